/*
 * Turns the burn rate at a food's position into visible child sprites and sound heat, once a
 * frame. Gather fills two parallel lists, so one index names a sprite and its renderer; OnCloned
 * passes both through the clone map and clears the food. currentFood therefore has to be set on
 * the copy before the routine started by Enter makes its first pass, or the object destroys
 * itself.
 */
#include "game/Food/Sizzle.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/Effect/SizzleSound.h"
#include "game/Food/Food.h"
#include "game/Food/PlayReferee.h"
#include "game/Stove/Stove.h"

void Sizzle::Gather() {
    children.clear();
    renderers.clear();
    for (engine::Transform* child : transform().children()) {
        children.push_back(&child->gameObject());
        renderers.push_back(child->gameObject().GetComponent<engine::Renderer>());
    }
}

void Sizzle::OnCloned(const engine::CloneMap& map) {
    for (auto& c : children) c = map.Map(c);
    for (auto& r : renderers) r = map.Map(r);
    currentFood.reset();
}

void Sizzle::Enter() { StartRoutine("CR_Enter", CR_Enter()); }

engine::Routine Sizzle::CR_Enter() {
    const glm::quat base = engine::Quat::AngleAxis(30, glm::vec3(1, 0, 0));
    auto& random = engine::Random::Current();
    for (;;) {
        Food* food = currentFood.get();
        if (!food || food->IsDestroyed()) {
            engine::Destroy(&gameObject());
            co_return;
        }
        PlayReferee* game = PlayReferee::instance();
        Stove* stove = game ? game->stove.get() : nullptr;
        const glm::vec3 position = food->transform().position();
        float rate = stove ? stove->GetBurnRate(position, food->isDirectFire) : 0.0f;
        // Away from the open flame only a food lying on the pan sizzles, whatever rate the stove
        // gives.
        if (!food->isDirectFire && food->state != Food::State::OnPan) rate = 0;
        const int n = int(children.size());
        shown = 0;
        for (int k = 0; k < n; ++k) {
            engine::GameObject* sprite = children[size_t(k)].get();
            engine::Renderer* r = renderers[size_t(k)].get();
            // At rate 0.5 with 8 children the left side is 4.4, so k = 0 to 4 pass and five
            // sprites show; at rate 0 none does, as 0 > 0 fails.
            bool show = rate * 1.1f * float(n) > float(k);
            if (r) r->SetEnabled(show);
            if (!show || !sprite) continue;
            ++shown;
            if (r) r->SetSharedMaterial(food->isDirectFire ? mt_fire : mt_oil);
            float r1 = random.value(), r2 = random.value();
            sprite->transform().SetPosition(position + glm::vec3(r1 - 0.5f, 0, r2 - 0.5f));
            // Back to the base tilt first: Rotate adds to the current rotation, so the jitter
            // would otherwise pile up over the frames.
            sprite->transform().SetRotation(base);
            float r3 = random.value(), r4 = random.value(), r5 = random.value();
            sprite->transform().Rotate(glm::vec3((r3 - 0.5f) * 45, (r4 - 0.5f) * 45, (r5 - 0.5f) * 45),
                                       engine::Space::Self);
        }
        if (SizzleSound* sound = SizzleSound::instance()) sound->SetHeat(0.5f * rate);
        co_await engine::NextFrame();
    }
}
