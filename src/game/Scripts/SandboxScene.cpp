/*
 * Assembles the cooking scene in code, from primitive meshes, flat colours and the food manifest.
 * Register stores Build under a scene name; when Build runs it first registers the effect
 * templates, then creates services, camera, pan, stove, dish, ground, foods, spawner, seasonings
 * and effects, and last the play controller, which is given the stove and dish. The pan and dish
 * profiles each feed both a collider and a drawn mesh, so what is seen and what is hit come from
 * one curve.
 */
#include "game/Scripts/SandboxScene.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/RevolutionCollider.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Effect/Effect.h"
#include "game/Effect/SizzleSound.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Move.h"
#include "game/FlyingPan/Oil.h"
#include "game/Food/Food.h"
#include "game/Food/FoodKind.h"
#include "game/Food/FoodLibrary.h"
#include "game/Food/FoodMesh.h"
#include "game/Food/FoodResources.h"
#include "game/Food/Sizzle.h"
#include "game/Game/Game.h"
#include "game/Game/Ground.h"
#include "game/Game/Sensitivity.h"
#include "game/GeneralScripts/CanvasTouchDetector.h"
#include "game/GeneralScripts/sInput.h"
#include "game/Scripts/Dish.h"
#include "game/Scripts/FoodController.h"
#include "game/Seasonings/Seasonings.h"
#include "game/Seasonings/Ssng_shake.h"
#include "game/Stove/Stove.h"

#ifndef TOSSPAN_SOURCE_ASSET_DIR
// Without a definition from the build, the fallback is a relative path, so it depends on the
// working directory.
#define TOSSPAN_SOURCE_ASSET_DIR "assets"
#endif

namespace {
using engine::GameObject;

// The default shader suits opaque colours; callers here whose alpha is below 1 pass
// UnlitTransparent instead.
std::shared_ptr<engine::Material> ColorMaterial(const char* name, const glm::vec4& color,
                                                const char* shader = engine::BuiltinShader::UnlitColor) {
    auto m = std::make_shared<engine::Material>(shader, name);
    m->SetColor(color);
    return m;
}

// The indices are copied into a vector of int because that is what SetTriangles is given;
// positions and normals go over unchanged.
std::shared_ptr<engine::Mesh> MeshOf(const engine::TriangleMeshData& data, const char* name) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices(data.vertices);
    mesh->SetNormals(data.normals);
    std::vector<int> tris(data.indices.begin(), data.indices.end());
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

// Mesh and material are set as shared, so many objects can be drawn from one pair, as the eight
// flames and the sizzle sprites are.
GameObject* Drawn(const char* name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// Callers here pass a thickness of 0 for flat round sprites; the diameter goes to both horizontal
// sizes, so a value of 2 covers a radius of 1.
FoodMeshParams Disc(float diameter, float thickness) {
    FoodMeshParams p;
    p.sizeX = p.sizeZ = diameter;
    p.thickness = thickness;
    p.taper = 0;
    p.rings = 1;
    p.segments = 16;
    return p;
}

// Runs at every Build, while templates stay with the World, so each is registered only when its
// name is still absent. The Cloak material is set again each time.
void RegisterTemplates(engine::World& world) {
    if (!world.objects.HasTemplate("Sizzle")) {
        auto oil = ColorMaterial("mt_oil", glm::vec4(1, 1, 0.85f, 0.7f), engine::BuiltinShader::UnlitTransparent);
        auto fire = ColorMaterial("mt_fire", glm::vec4(1, 0.55f, 0.1f, 0.8f), engine::BuiltinShader::UnlitTransparent);
        auto sprite = FoodMesh::Make(Disc(0.12f, 0.0f), "sizzle_sprite");
        // The captures are shared pointers held by value: they keep the mesh and both materials
        // alive after this function returns, and every instance reuses them.
        world.objects.RegisterTemplate("Sizzle", [oil, fire, sprite](engine::Transform* parent) {
            GameObject* root = GameObject::Create("Sizzle", parent);
            auto* s = root->AddComponent<Sizzle>();
            s->mt_oil = oil;
            s->mt_fire = fire;
            for (int k = 0; k < 6; ++k) Drawn("sprite", &root->transform(), sprite, oil);
            // Called once the six sprites hang under the root; sprites added later would not be
            // there when it runs.
            s->Gather();
            return root;
        });
    }
    if (!world.objects.HasTemplate("steam")) {
        world.objects.RegisterTemplate("steam", [](engine::Transform* parent) {
            GameObject* root = GameObject::Create("steam", parent);
            auto* ps = root->AddComponent<engine::ParticleSystem>();
            ps->seed = 21;
            ps->rateOverTime = 6;
            ps->startSpeed = 0.4f;
            ps->startLifetime = 1.5f;
            ps->coneAngle = 15;
            ps->startSize = 0.25f;
            ps->color = glm::vec4(1, 1, 1, 0.4f);
            ps->Play();
            return root;
        });
    }
    FoodResources::SetMaterial("Cloak", ColorMaterial("Cloak", glm::vec4(0.1f, 0.1f, 0.12f, 1)));
}
}  // namespace

engine::RevolutionProfile SandboxScene::PanProfile() {
    // Flat to r = 1, then a rim of radius 0.56 bending up by 64.4 degrees to its lip at r = 1.505,
    // 0.32 up: the lip lies just past the 1.49 at which a sliding food is tossed, so nothing of
    // the pan reaches out under a food that has left it.
    engine::RevolutionProfile p(glm::vec2(0, 0));
    // The arc starts level at r = 1 and adds 0.56 * sin 64.4 = 0.505 outward and 0.56 * (1 - cos
    // 64.4) = 0.318 upward. Changing the radius or the angle moves the lip, which must stay beyond
    // the toss radius.
    p.LineTo(glm::vec2(1.0f, 0)).TurnArc(0.56f, 64.4f);
    return p;
}

engine::RevolutionProfile SandboxScene::DishProfile() {
    // A plate: flat to r = 0.9, then a low rim.
    engine::RevolutionProfile p(glm::vec2(0, 0));
    // The arc adds 0.5 * sin 35 = 0.287 outward and 0.5 * (1 - cos 35) = 0.09 upward, ending near
    // r = 1.19 before the last 0.1 of rim.
    p.LineTo(glm::vec2(0.9f, 0)).TurnArc(0.5f, 35).Line(0.1f);
    return p;
}

std::string SandboxScene::DefaultAssetFolder() {
    // A variable that is set but empty counts as unset. The text is copied into the returned
    // string, so later changes to the environment don't affect it.
    if (const char* dir = std::getenv("TOSSPAN_ASSET_DIR"); dir && *dir) return dir;
    return TOSSPAN_SOURCE_ASSET_DIR;
}

void SandboxScene::Register(const std::string& assetFolder) {
    // The folder is captured by value because the builder runs later, when the caller's string may
    // be gone. The handles from Build are dropped on this route.
    engine::World::Current().scenes.Register("Sandbox", [assetFolder](engine::Scene&) { Build(assetFolder); });
}

SandboxScene::Handles SandboxScene::Build(const std::string& assetFolder) {
    engine::World& world = engine::World::Current();
    Handles h;
    // Pan, dish and ground all get this one layer, so a query limited to it covers every surface a
    // food can land on here.
    const int panLayer = engine::LayerTable::Current().Add("Pan");
    RegisterTemplates(world);

    // Services first: their Updates run before the rest.
    GameObject* services = GameObject::Create("Services");
    services->AddComponent<CanvasTouchDetector>();
    services->AddComponent<sInput>();
    services->AddComponent<Sensitivity>();
    services->AddComponent<Move>();

    // Camera: the holder turns the view down by 53 degrees.
    GameObject* cam = GameObject::Create("Cam");
    cam->transform().SetLocalRotation(engine::Quat::AngleAxis(53, glm::vec3(1, 0, 0)));
    GameObject* mainCamera = GameObject::Create("Main Camera", &cam->transform());
    mainCamera->tag = "MainCamera";
    // The offset turns with the holder: 40 units back under a tilt of 53 degrees puts the camera
    // at about (0, 31.9, -24.1), still facing the origin.
    mainCamera->transform().SetLocalPosition(glm::vec3(0, 0, -40));
    h.camera = mainCamera->AddComponent<engine::Camera>();
    h.camera->fieldOfView = 14;
    // The pan is 40 units away, well inside the 20 to 80 range; moving the camera means checking
    // both planes.
    h.camera->nearClipPlane = 20;
    h.camera->farClipPlane = 80;

    // The pan, with its oil as a child.
    GameObject* panObject = GameObject::Create("FryingPan");
    panObject->layer = panLayer;
    panObject->AddComponent<engine::RevolutionCollider>(PanProfile());
    h.pan = panObject->AddComponent<FryingPan>();
    // Triangulated from the same profile as the collider above; a change to PanProfile reaches
    // both.
    GameObject* panModel = Drawn("model", &panObject->transform(), MeshOf(PanProfile().Triangulate(48, 10), "pan"),
                                 ColorMaterial("pan", glm::vec4(0.22f, 0.22f, 0.25f, 1)));
    h.pan->model = panModel;
    // The diameter of 2 matches the flat bottom of radius 1, so the oil ends where the rim begins
    // to rise.
    GameObject* oilObject = Drawn("Oil", &panObject->transform(), FoodMesh::Make(Disc(2.0f, 0.0f), "oil"),
                                  ColorMaterial("oil", glm::vec4(0.95f, 0.8f, 0.3f, 0.5f), engine::BuiltinShader::UnlitTransparent));
    h.oil = oilObject->AddComponent<Oil>();

    // The stove under the pan: full heat within 1.1 of its centre (all of the pan's flat bottom),
    // none beyond 2.2; the open flame reaches 2.0, just past the rim.
    GameObject* stoveObject = GameObject::Create("Stove");
    stoveObject->transform().SetPosition(glm::vec3(0, -0.6f, 0));
    h.stove = stoveObject->AddComponent<Stove>();
    h.stove->radius = 2.2f;
    h.stove->radius_directFire = 2.0f;
    GameObject* fire = GameObject::Create("fireParent", &stoveObject->transform());
    auto flameMaterial = ColorMaterial("flame", glm::vec4(0.3f, 0.5f, 1, 0.8f), engine::BuiltinShader::UnlitTransparent);
    auto flameMesh = FoodMesh::Make(Disc(0.2f, 0.0f), "flame");
    for (int k = 0; k < 8; ++k) {
        GameObject* flame = Drawn("flame", &fire->transform(), flameMesh, flameMaterial);
        // Eight steps of 45 degrees close the circle: k = 0 lies at (1.1, 0, 0) and k = 2 at (0,
        // 0, 1.1), relative to the stove.
        float a = glm::radians(45.0f * float(k));
        flame->transform().SetLocalPosition(glm::vec3(1.1f * std::cos(a), 0, 1.1f * std::sin(a)));
    }
    // The flames share this parent, so activating or deactivating it shows or hides them all
    // together, which is how SandboxPlay shows the fire.
    h.stove->fireParent = fire;

    // The dish, right of the pan; it waits inactive 5 units further left until brought.
    GameObject* dishObject = GameObject::Create("Dish");
    dishObject->layer = panLayer;
    // The centre is about 3.22 from the pan's; with the pan's lip at 1.505 and the plate reaching
    // about 1.27, roughly 0.4 stays free between them.
    dishObject->transform().SetPosition(glm::vec3(3.2f, -0.3f, 0.4f));
    dishObject->AddComponent<engine::RevolutionCollider>(DishProfile());
    h.dish = dishObject->AddComponent<Dish>();
    GameObject* dishModel = Drawn("model", &dishObject->transform(), MeshOf(DishProfile().Triangulate(48, 10), "dish"),
                                  ColorMaterial("dish", glm::vec4(0.95f, 0.95f, 0.92f, 1)));
    h.dish->model = dishModel;
    // The single model serves as the dish's model, as the only entry of its list and as the
    // current choice, so all three refer to one object.
    h.dish->dishModels.push_back(dishModel);
    h.dish->currentDish = dishModel;

    // The ground: a wide floor whose top lies 2 units below the pan.
    GameObject* groundObject = GameObject::Create("Ground");
    groundObject->layer = panLayer;
    // The box is 1 high and centred at -2.5, so its top is at -2; changing the height alone would
    // move the floor.
    groundObject->transform().SetPosition(glm::vec3(0, -2.5f, 0));
    auto* box = groundObject->AddComponent<engine::BoxCollider>();
    box->size = glm::vec3(40, 1, 40);
    groundObject->AddComponent<Ground>();

    // Food templates, prepared once: rest data for every kind, influences for the soft ones.
    GameObject* libraryObject = GameObject::Create("FoodLibrary");
    GameObject* foodParent = GameObject::Create("foodParent", &libraryObject->transform());
    for (const FoodKind& kind : FoodKind::LoadManifest(assetFolder + "/lib.json")) {
        GameObject* t = kind.BuildTemplate(&foodParent->transform());
        // A template without a Food component is left as built.
        if (Food* f = t->GetComponent<Food>()) f->SetupDeformable();
    }
    h.library = libraryObject->AddComponent<FoodLibrary>();
    h.library->foodParent = foodParent;
    // Comes after the templates hang under foodParent and the library knows that parent; mapping
    // earlier would find neither.
    h.library->MapAll();

    // The spawner, half a unit above the pan's centre (foods appear 1.5 up).
    GameObject* spawnerObject = GameObject::Create("FoodController");
    h.spawner = spawnerObject->AddComponent<FoodController>();
    GameObject* point = GameObject::Create("instantiatePoint", &spawnerObject->transform());
    point->transform().SetPosition(glm::vec3(0, 0.5f, 0));
    h.spawner->instantiatePoint = point;

    // Seasonings: three shakers.
    GameObject* seasonings = GameObject::Create("Seasonings");
    const struct {
        const char* id;
        glm::vec4 color;
    } shakers[] = {{"Salt", glm::vec4(0.95f, 0.95f, 0.95f, 1)},
                   {"Pepper", glm::vec4(0.15f, 0.12f, 0.1f, 1)},
                   {"Sauce", glm::vec4(0.45f, 0.15f, 0.05f, 1)}};
    FoodMeshParams shakerShape;
    shakerShape.shape = "capsule";
    shakerShape.sizeX = 0.5f;
    // Width and thickness are equal, giving a round capsule 0.5 long that lies along x until the
    // model is turned.
    shakerShape.sizeZ = shakerShape.thickness = 0.22f;
    shakerShape.rings = 6;
    shakerShape.segments = 12;
    uint32_t seed = 31;
    for (const auto& s : shakers) {
        GameObject* holder = GameObject::Create(s.id, &seasonings->transform());
        auto* shake = holder->AddComponent<Ssng_shake>();
        shake->id = s.id;
        GameObject* model = Drawn("model", &holder->transform(), FoodMesh::Make(shakerShape, s.id), ColorMaterial(s.id, s.color));
        // A quarter turn about z carries the long x axis onto y, so the shaker stands upright.
        // Only the model turns; the holder keeps its axes.
        model->transform().SetLocalRotation(engine::Quat::AngleAxis(90, glm::vec3(0, 0, 1)));
        shake->model = model;
        GameObject* shower = GameObject::Create("particle", &holder->transform());
        // Half a turn about x maps up to down, so this shower points opposite to the steam
        // template, which has no such turn.
        shower->transform().SetLocalRotation(engine::Quat::AngleAxis(180, glm::vec3(1, 0, 0)));
        auto* ps = shower->AddComponent<engine::ParticleSystem>();
        // The seeds run 31, 32, 33, so the three showers do not repeat one another's random
        // sequence.
        ps->seed = seed++;
        ps->rateOverTime = 40;
        ps->startSpeed = 1.5f;
        ps->coneAngle = 12;
        ps->gravityModifier = 0.5f;
        ps->startSize = 0.03f;
        ps->color = s.color;
        shake->particle = ps;
    }
    // Added once the three holders are its children.
    seasonings->AddComponent<Seasonings>();

    GameObject* effectObject = GameObject::Create("Effect");
    effectObject->AddComponent<Effect>()->BuildDefaultSystems();
    GameObject* sound = GameObject::Create("SizzleSound");
    sound->AddComponent<SizzleSound>();

    GameObject* gameObject = GameObject::Create("Game");
    h.game = gameObject->AddComponent<Game>();
    // Both pointers were filled above, so this wiring has to stay behind the stove and dish
    // blocks.
    h.game->stove = h.stove;
    h.game->dish = h.dish;
    // The handles are plain pointers into the scene and keep nothing alive; they must not be used
    // after its objects are destroyed.
    return h;
}
