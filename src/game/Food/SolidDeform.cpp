/*
 * Places the model relative to the food and the camera each frame, then heats the rest points in
 * world space and uploads their colours if the food is being heated. The placement comes before
 * the heating test, so it also happens in the air and with the fire out.
 */
#include "game/Food/SolidDeform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/Food/Food.h"
#include "game/Food/PlayReferee.h"

void SolidDeform::ApplyDeformation() {
    Food* f = food.get();
    if (!f) return;
    engine::Transform& t = f->transform();
    const glm::vec3 position = t.position();
    if (engine::GameObject* m = model()) {
        glm::vec3 c(0);
        if (engine::Camera* cam = engine::Camera::main()) {
            glm::vec3 d = cam->transform().position() - position;
            float l = glm::length(d);
            // A camera practically at the food gives no direction, so the model stays on the food
            // instead of dividing by zero.
            c = l > 1e-5f ? d / l : glm::vec3(0);
        }
        m->transform().SetPosition(position + c * camDist);
    }
    PlayReferee* game = PlayReferee::instance();
    const bool heating = currentCollider && game && game->fireOn;
    if (!heating) return;
    HeatContext heat = BeginHeat(true);
    const glm::mat4 toWorld = t.localToWorldMatrix();
    for (size_t i = 0; i < cols.size() && i < orgVrts.size(); ++i)
        HeatPoint(heat, i, glm::vec3(toWorld * glm::vec4(orgVrts[i], 1)));
    if (mesh && roundCols.size() == size_t(mesh->vertexCount())) mesh->SetColors(roundCols);
}
