#include "game/Scripts/Scene/MainWorld.h"

#include "engine/core/AssetPaths.h"

// Index:
//   [SECTION] Materials and drawn objects
//   [SECTION] Services, display and cameras
//   [SECTION] Table and backdrop
//   [SECTION] Pan, stove, dish, ground
//   [SECTION] Foods and the run-time templates
//   [SECTION] Spawner, seasonings, effects, sound, play controller
//   [SECTION] Build

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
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
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/Background/Background.h"
#include "game/Effect/Effect.h"
#include "game/Effect/SizzleSound.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Move.h"
#include "game/FlyingPan/Oil.h"
#include "game/FlyingPan/Sensitivity.h"
#include "game/Food/Food.h"
#include "game/Food/FoodKind.h"
#include "game/Food/FoodLibrary.h"
#include "game/Food/FoodMesh.h"
#include "game/Food/FoodResources.h"
#include "game/Food/Ground.h"
#include "game/Food/Sizzle.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Display/FXAA.h"
#include "game/GeneralAsset/Display/ForceRenderRate.h"
#include "game/GeneralAsset/Display/Orientation.h"
#include "game/GeneralAsset/Display/ShaderManager.h"
#include "game/GeneralAsset/Jobs/Wait.h"
#include "game/GeneralScripts/CanvasTouchDetector.h"
#include "game/GeneralScripts/sInput.h"
#include "game/Scripts/ArtTextures.h"
#include "game/Scripts/Cam.h"
#include "game/Scripts/Dish.h"
#include "game/Scripts/FoodController.h"
#include "game/Scripts/FoodShadow.h"
#include "game/Scripts/GameShaders.h"
#include "game/Scripts/PlayAreaFit.h"
#include "game/Scripts/PlayerCamera.h"
#include "game/Scripts/Scene/GeneralHosts.h"
#include "game/Scripts/SceneMeshes.h"
#include "game/Scripts/ShadowCamera.h"
#include "game/Scripts/Zoom.h"
#include "game/Seasonings/Seasonings.h"
#include "game/Seasonings/Ssng_shake.h"
#include "game/Services/SceneServices.h"
#include "game/Stove/Stove.h"

namespace {
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::Transform;
using TexturePtr = std::shared_ptr<engine::Texture>;
using MaterialPtr = std::shared_ptr<Material>;

// Where the dish stands once brought (it waits 5 units to the left), and the sky behind it all.
const glm::vec3 kDishPosition(3.2f, -0.3f, 0.4f);
const glm::vec4 kSky(0.63f, 0.83f, 0.97f, 1);
// The main camera: 40 units back on its holder, which turns the view down by Cam::normalTilt.
constexpr float kCameraDistance = 40;
// The top of the garden table, 2 units below the pan.
constexpr float kTableY = -2.0f;
// Draw order of the stove's flames and the dish: the flames, which write no depth, come after
// everything opaque (so the stove and the table do not paint over them) and before the dish,
// which passes over the stove as it slides in and must hide the flames it covers (their tips
// stand higher than its floor) rather than show them through itself. The dish's decorations,
// transparent, follow it.
constexpr int kFlameQueue = engine::RenderQueue::GeometryLast + 1;
constexpr int kDishQueue = engine::RenderQueue::GeometryLast + 2;
// The pan's handle: it leaves the rim this many degrees from +x toward -z (to the right and a
// little toward the player), this long.
constexpr float kHandleYaw = 35;
constexpr float kHandleLength = 1.7f;
// The stove's enamel box, around its centre (which stands 0.6 below the pan).
const glm::vec3 kStovePosition(0, -0.6f, 0);
constexpr glm::vec2 kStoveHalf(1.7f, 1.4f);
constexpr float kStoveTop = -0.12f;
// The dish's outer radius (its widest look) and how high it stands.
constexpr float kDishRadius = 1.27f, kDishHeight = 0.2f;

// What the main camera must always show (PlayAreaFit): the stove box, the pan with its handle at
// every place it can reach (the edge of its limit and the middle), and the dish where it stands
// once brought.
std::vector<glm::vec3> PlayArea() {
    std::vector<glm::vec3> points;
    const engine::RevolutionProfile profile = SceneMeshes::PanProfile();
    const float outer = profile.maximum().x + 0.05f, rim = profile.maximum().y;
    const glm::vec2 dir(std::cos(glm::radians(kHandleYaw)), -std::sin(glm::radians(kHandleYaw)));
    std::vector<glm::vec3> pan;
    for (int k = 0; k < 16; ++k) {
        const float a = glm::radians(22.5f * float(k));
        pan.emplace_back(outer * std::cos(a), rim, outer * std::sin(a));
        pan.emplace_back(std::cos(a), -0.15f, std::sin(a));  // the bottom, dipped by a bounce
    }
    const float reach = outer - 0.1f + kHandleLength + 0.13f;
    const float lift = rim + kHandleLength * std::sin(glm::radians(8.0f)) + 0.13f;
    pan.emplace_back(dir.x * reach, lift, dir.y * reach);
    pan.emplace_back(dir.x * reach, rim - 0.2f, dir.y * reach);
    std::vector<glm::vec3> places{glm::vec3(0)};
    for (int k = 0; k < 32; ++k) {
        const float a = glm::radians(11.25f * float(k));
        places.push_back(FryingPan::moveLimit * glm::vec3(std::cos(a), 0, std::sin(a)));
    }
    for (const glm::vec3& at : places)
        for (const glm::vec3& p : pan) points.push_back(at + p);
    for (int k = 0; k < 24; ++k) {
        const float a = glm::radians(15.0f * float(k));
        const glm::vec3 r(kDishRadius * std::cos(a), 0, kDishRadius * std::sin(a));
        points.push_back(kDishPosition + r + glm::vec3(0, -kDishHeight, 0));
        points.push_back(kDishPosition + r + glm::vec3(0, 0.05f, 0));
    }
    for (float x : {-kStoveHalf.x, kStoveHalf.x})
        for (float z : {-kStoveHalf.y, kStoveHalf.y})
            for (float y : {kTableY, kStovePosition.y + kStoveTop})
                points.emplace_back(kStovePosition.x + x, y, kStovePosition.z + z);
    return points;
}

// =============================================================================================
// [SECTION] Materials and drawn objects
// =============================================================================================

TexturePtr Tex(const std::string& id) { return id.empty() ? nullptr : TexturePtr(ArtTextures::Current().Get(id)); }

MaterialPtr Textured(const char* shader, TexturePtr texture, const std::string& name) {
    auto m = std::make_shared<Material>(shader, name);
    if (texture) m->SetMainTexture(std::move(texture));
    return m;
}

// A material that the shadow camera darkens (it finds them by their shader).
MaterialPtr Receiver(const std::string& textureId, const std::string& name) {
    return Textured(GameShaders::ShadowReceiver, Tex(textureId), name);
}

GameObject* Drawn(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                  std::vector<MaterialPtr> materials) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    return go;
}

int PanLayer() { return engine::LayerTable::Current().Add(MainWorld::kPanLayer); }
int ShadowLayer(const MainWorld::Options& o) {
    return o.shadows ? engine::LayerTable::Current().Add(MainWorld::kShadowLayer) : -1;
}

// =============================================================================================
// [SECTION] Services, display and cameras
// =============================================================================================

GameObject* BuildServices(Transform* parent) {
    GameObject* root = GameObject::Create("Services", parent);
    SceneServices::Current().touchDetector = root->AddComponent<CanvasTouchDetector>();
    root->AddComponent<sInput>();
    SceneServices::Current().sensitivity = root->AddComponent<Sensitivity>();
    root->AddComponent<Move>();
    return root;
}

template <class T>
GameObject* BuildSingle(const char* name, Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<T>();
    return root;
}

// The game camera's common set-up: the sky, the shadow blobs left out, low-resolution rendering
// with anti-aliasing, and the view kept narrow when `zoom`.
engine::Camera* GameCamera(GameObject& go, const std::string& id, bool zoom, int shadowLayer) {
    auto* camera = go.AddComponent<engine::Camera>();
    camera->fieldOfView = 14;
    camera->backgroundColor = kSky;
    if (shadowLayer >= 0) camera->cullingMask &= ~(1 << shadowLayer);
    auto* fxaa = go.AddComponent<FXAA>();
    // Our shaders leave alpha at 1; green stands in for the luma (one pass instead of two).
    fxaa->luminanceSource = FXAA::LuminanceMode::Green;
    // The low-quality variant (a shorter edge search) keeps a phone-sized frame within budget
    // on software renderers; at 240 pixels the edges it leaves are under a pixel.
    fxaa->lowQuality = true;
    fxaa->enabled = [] { return PlayerCamera::antialias() > 0; };
    // A still scene (the stage select, the options) is drawn once and then shown again.
    camera->reuseStillPicture = true;
    auto* player = go.AddComponent<PlayerCamera>();
    player->id = id;
    player->filters.push_back(fxaa);
    if (zoom) go.AddComponent<Zoom>()->cam = camera;
    return camera;
}

GameObject* BuildCam(const MainWorld::Options& o, Transform* parent) {
    GameObject* holder = GameObject::Create("Cam", parent);
    holder->transform().SetLocalRotation(engine::Quat::AngleAxis(Cam::normalTilt, glm::vec3(1, 0, 0)));
    SceneServices::Current().cam = holder->AddComponent<Cam>();
    GameObject* go = GameObject::Create("Main Camera", &holder->transform());
    go->tag = "MainCamera";
    go->transform().SetLocalPosition(glm::vec3(0, 0, -kCameraDistance));
    engine::Camera* camera = GameCamera(*go, "Main", false, ShadowLayer(o));
    camera->nearClipPlane = 20;
    camera->farClipPlane = 140;
    if (o.zoom) {
        auto* fit = go->AddComponent<PlayAreaFit>();
        fit->cam = camera;
        fit->distance = kCameraDistance;
        fit->points = PlayArea();
    }
    return holder;
}

// The zoom view's close-up: the brought dish from 26 units, looking down nearly from above (so
// that the table fills a phone's view), its view kept at about 8 degrees (3.6 units across at
// the dish in portrait).
GameObject* BuildZoomCamera(const MainWorld::Options& o, Transform* parent) {
    GameObject* go = GameObject::Create("ZoomCamera", parent);
    const glm::quat facing = engine::Quat::AngleAxis(80, glm::vec3(1, 0, 0));
    go->transform().SetPosition(kDishPosition - facing * glm::vec3(0, 0, 26));
    go->transform().SetRotation(facing);
    engine::Camera* camera = GameCamera(*go, "Zoom", true, ShadowLayer(o));
    camera->nearClipPlane = 10;
    camera->farClipPlane = 60;
    camera->SetEnabled(false);
    return go;
}

// =============================================================================================
// [SECTION] Table and backdrop
// =============================================================================================

// The garden table with its gingham cloth under the stove, and a strip of its wooden top at the
// far edge.
GameObject* BuildTable(Transform* parent) {
    // It reaches far toward the player: a portrait screen's view comes down steeply in front.
    GameObject* table = Drawn("Table", parent, engine::PrimitiveMesh::Plane(60, 40, glm::vec2(30, 20), "table"),
                              {Receiver("table_cloth", "table cloth")});
    table->transform().SetPosition(glm::vec3(0, kTableY, -16.0f));
    GameObject* edge = Drawn("edge", &table->transform(), engine::PrimitiveMesh::Plane(60, 0.5f, glm::vec2(30, 0.25f), "table edge"),
                             {Textured(GameShaders::Basic, Tex("table_wood"), "table wood")});
    edge->transform().SetPosition(glm::vec3(0, kTableY - 0.01f, 4.2f));
    return table;
}

// The backdrop layers far behind the table, each facing the main camera, placed by where they
// should show on screen; the whole backdrop drifts with the drag (Background).
GameObject* BuildBackground(Transform* parent) {
    GameObject* root = GameObject::Create("Background", parent);
    root->AddComponent<Background>();
    const glm::quat facing = engine::Quat::AngleAxis(Cam::normalTilt, glm::vec3(1, 0, 0));
    const glm::vec3 eye = facing * glm::vec3(0, 0, -kCameraDistance);
    const glm::vec3 forward = facing * glm::vec3(0, 0, 1), up = facing * glm::vec3(0, 1, 0);
    // Per layer, far to near: distance along the view, and the band of view slopes (height /
    // distance) it covers; the table's far edge lies at a slope of about 0.045.
    struct Layer {
        float distance, bottom, top, drift;
    };
    static const Layer kLayers[] = {{90, 0.0f, 0.26f, 1}, {85, 0.04f, 0.125f, 0}, {80, 0.035f, 0.1f, 0},
                                    {75, 0.033f, 0.07f, 0}};
    const std::vector<std::string>& ids = ArtTextures::Current().backdrop();
    for (size_t i = 0; i < ids.size() && i < std::size(kLayers); ++i) {
        const Layer& l = kLayers[i];
        const float height = (l.top - l.bottom) * l.distance;
        const float width = 160;
        auto texture = Tex(ids[i]);
        const float aspect = texture && texture->height() > 0 ? float(texture->width()) / float(texture->height()) : 2;
        auto mesh = engine::PrimitiveMesh::Quad(width, height, glm::vec2(0.5f, 0), ids[i]);
        std::vector<glm::vec2> uv = mesh->uv();
        for (glm::vec2& t : uv) t.x *= width / (height * aspect);
        mesh->SetUVs(std::move(uv));
        auto m = Textured(GameShaders::Backdrop, texture, ids[i]);
        m->SetRenderQueue(engine::RenderQueue::AlphaTest + int(i));
        m->SetVector("_Drift", glm::vec4(l.drift, 0, 0, 0));
        GameObject* layer = Drawn(ids[i], &root->transform(), mesh, {m});
        layer->transform().SetPosition(eye + forward * l.distance + up * (l.bottom * l.distance));
        layer->transform().SetRotation(facing);
    }
    return root;
}

// =============================================================================================
// [SECTION] Pan, stove, dish, ground
// =============================================================================================

// The pan: iron inside, a darker outer wall, a pale lip, the wooden handle, and the oil film.
GameObject* BuildPan(Transform* parent) {
    GameObject* root = GameObject::Create("FryingPan", parent);
    root->layer = PanLayer();
    root->AddComponent<engine::RevolutionCollider>(SceneMeshes::PanProfile());
    auto* pan = root->AddComponent<FryingPan>();
    SceneServices::Current().fryingPan = pan;

    const engine::RevolutionProfile profile = SceneMeshes::PanProfile();
    const float outer = profile.maximum().x;
    std::vector<glm::vec2> inside, outside;
    for (const SceneMeshes::ProfilePoint& s : SceneMeshes::SampleProfile(profile, 8)) {
        inside.push_back(s.p);
        // The wall is 0.05 thick, under and outside the cooking surface.
        const glm::vec2 o = s.p - s.normal * 0.05f;
        outside.push_back(glm::vec2(std::max(o.x, 0.0f), o.y));
    }
    const float yMin = outside.front().y, yMax = std::max(outside.back().y, yMin + 1e-3f);
    GameObject* model = Drawn("model", &root->transform(), SceneMeshes::Lathe(inside, 48, SceneMeshes::PlanarUv(outer), "pan inside"),
                              {Receiver("pan_iron", "pan inside")});
    pan->model = model;
    auto wallUv = [yMin, yMax](int, int k, const glm::vec3& p) {
        return glm::vec2(float(k) / 48, (p.y - yMin) / (yMax - yMin));
    };
    Drawn("outside", &model->transform(), SceneMeshes::Lathe(outside, 48, wallUv, "pan outside"),
          {Textured(GameShaders::Basic, Tex("pan_outside"), "pan outside")});
    // The lip joins the two rims; it shows the pale edge of the inside texture.
    Drawn("lip", &model->transform(), SceneMeshes::Lathe({inside.back(), outside.back()}, 48, SceneMeshes::PlanarUv(outer), "pan lip"),
          {Textured(GameShaders::Basic, Tex("pan_iron"), "pan lip")});
    // The handle leaves the rim to the right and a little toward the player, rising gently.
    GameObject* handle = Drawn("handle", &model->transform(), SceneMeshes::Tube(kHandleLength, 0.11f, 0.13f, "pan handle"),
                               {Textured(GameShaders::Basic, Tex("pan_handle"), "pan handle")});
    const float yaw = kHandleYaw;
    const glm::vec2 dir(std::cos(glm::radians(yaw)), -std::sin(glm::radians(yaw)));
    handle->transform().SetLocalPosition(glm::vec3(dir.x * (outer - 0.1f), profile.maximum().y - 0.06f, dir.y * (outer - 0.1f)));
    handle->transform().SetLocalRotation(engine::Quat::AngleAxis(yaw, glm::vec3(0, 1, 0)) *
                                         engine::Quat::AngleAxis(8, glm::vec3(0, 0, 1)));

    FoodMeshParams film;
    film.sizeX = film.sizeZ = 2.0f;
    film.thickness = 0;
    film.taper = 0;
    film.rings = 1;
    film.segments = 16;
    auto oilMaterial = Textured(GameShaders::Oil, Tex("oil_surface"), "oil");
    oilMaterial->SetColor(glm::vec4(1, 0.95f, 0.8f, 0.45f));
    oilMaterial->SetTextureScale("_MainTex", glm::vec2(1.5f));
    // The film lies a hair above the pan's bottom, so an empty pan's film (the oil routine puts
    // it back at its origin) never fights the bottom for the same depth.
    auto filmMesh = FoodMesh::Make(film, "oil");
    std::vector<glm::vec3> lifted = filmMesh->vertices();
    for (glm::vec3& v : lifted) v.y += 0.004f;
    filmMesh->SetVertices(lifted);
    auto* oil = Drawn("Oil", &root->transform(), filmMesh, {oilMaterial})->AddComponent<Oil>();
    oil->pan = pan;
    SceneServices::Current().oil = oil;
    return root;
}

// The shadow camera rides with the pan, looking straight down over it and a little toward the
// dish, and renders only the blobs. Every material of the scene drawn with the receiving shader
// at the time it is made gets its picture.
GameObject* BuildShadowCamera(const MainWorld::Options& o, Transform* parent) {
    const int layer = ShadowLayer(o);
    GameObject* go = GameObject::Create("ShadowCamera", parent);
    go->transform().SetLocalPosition(glm::vec3(0.6f, 6, 0.2f));
    go->transform().SetLocalRotation(engine::Quat::AngleAxis(90, glm::vec3(1, 0, 0)));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 3.2f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 20;
    camera->depth = -10;
    camera->cullingMask = layer >= 0 ? 1 << layer : 0;
    camera->backgroundColor = glm::vec4(1);
    auto target = std::make_shared<engine::RenderTexture>(128, 128, 16);
    target->name = "shadow";
    target->wrapMode = engine::WrapMode::Clamp;
    camera->targetTexture = target;
    camera->reuseStillPicture = true;  // its target keeps the last drawing
    auto* shadow = go->AddComponent<ShadowCamera>();
    for (engine::MeshRenderer* r : engine::FindObjectsOfType<engine::MeshRenderer>(true))
        for (const MaterialPtr& m : r->sharedMaterials())
            if (m && m->shader().name() == GameShaders::ShadowReceiver &&
                std::find(shadow->materials.begin(), shadow->materials.end(), m) == shadow->materials.end())
                shadow->materials.push_back(m);
    // The blob sprite is soft already: no blur pass.
    return go;
}

// The camping stove under the pan: full heat within 1.1 of its centre (all of the pan's flat
// bottom), none beyond 2.2; the open flame reaches 2.0, just past the rim. Its enamel box stands
// on the table; eight flames on the burner's ring peek out under the pan.
GameObject* BuildStove(Transform* parent) {
    GameObject* root = GameObject::Create("Stove", parent);
    root->transform().SetPosition(kStovePosition);
    auto* stove = root->AddComponent<Stove>();
    SceneServices::Current().stove = stove;
    stove->pan = SceneServices::Current().fryingPan;
    stove->radius = 2.2f;
    stove->radius_directFire = 2.0f;
    GameObject* fire = GameObject::Create("fireParent", &root->transform());
    auto flameMesh = engine::PrimitiveMesh::Quad(0.42f, 0.78f, glm::vec2(0.5f, 0.05f), "flame");
    auto flameMaterial = Textured(engine::BuiltinShader::UnlitTransparent, Tex("flame"), "flame");
    flameMaterial->SetRenderQueue(kFlameQueue);
    for (int k = 0; k < 8; ++k) {
        GameObject* flame = Drawn("flame", &fire->transform(), flameMesh, {flameMaterial});
        const float a = glm::radians(45.0f * float(k));
        flame->transform().SetLocalPosition(glm::vec3(1.05f * std::cos(a), 0, 1.05f * std::sin(a)));
    }
    stove->fireParent = fire;
    const float top = kStoveTop, bottom = kTableY - root->transform().position().y;
    Drawn("model", &root->transform(), SceneMeshes::StoveBox({-kStoveHalf.x, bottom, -kStoveHalf.y}, {kStoveHalf.x, top, kStoveHalf.y}),
          {Textured(GameShaders::Basic, Tex("stove_top"), "stove top"),
           Textured(GameShaders::Basic, Tex("stove_body"), "stove body")});
    return root;
}

// The dish's shapes, one per look: all share the collider's floor (flat at height 0 out to
// r = 0.9), so a served food sits on whichever is shown.
std::vector<glm::vec2> DishLine(const std::string& look) {
    if (look == "dish_wood") {
        // A round board: flat on top, a bevelled edge, 0.16 thick.
        return {{0, 0}, {1.22f, 0}, {1.27f, -0.04f}, {1.27f, -0.16f}, {1.12f, -0.2f}};
    }
    engine::RevolutionProfile p(glm::vec2(0, 0));
    if (look == "dish_floral") {
        // A plate with a broad, nearly flat rim.
        p.LineTo(glm::vec2(0.85f, 0)).TurnArc(0.3f, 40).Line(0.05f).TurnArc(0.3f, -32).Line(0.14f);
    } else if (look == "dish_blue") {
        // A deeper plate.
        p.LineTo(glm::vec2(0.85f, 0)).TurnArc(0.45f, 42).Line(0.12f);
    } else {
        p = SceneMeshes::DishProfile();
    }
    return SceneMeshes::ProfileLine(p, 8);
}

// The dish, right of the pan; it waits inactive 5 units further left until brought. Its looks
// (one shown at a time, the first at start) and the decoration parts lying on its well near the
// rim, toward the viewer's left (one shown at a time).
GameObject* BuildDish(Transform* parent) {
    GameObject* root = GameObject::Create("Dish", parent);
    root->layer = PanLayer();
    root->transform().SetPosition(kDishPosition);
    root->AddComponent<engine::RevolutionCollider>(SceneMeshes::DishProfile());
    auto* dish = root->AddComponent<Dish>();
    SceneServices::Current().dish = dish;
    const ArtTextures& art = ArtTextures::Current();
    std::vector<std::string> looks = art.dishModels();
    if (looks.empty()) looks.push_back("dish_white");
    for (size_t i = 0; i < looks.size(); ++i) {
        const std::vector<glm::vec2> line = DishLine(looks[i]);
        float outer = 0;
        for (const glm::vec2& p : line) outer = std::max(outer, p.x);
        MaterialPtr material = Receiver(looks[i], "dish " + looks[i]);
        material->SetRenderQueue(kDishQueue);
        GameObject* model = Drawn("model " + looks[i], &root->transform(),
                                  SceneMeshes::Lathe(line, 48, SceneMeshes::PlanarUv(outer), looks[i]), {material});
        if (i > 0) model->SetActive(false);
        dish->dishModels.push_back(model);
    }
    dish->model = dish->dishModels.front();
    dish->currentDish = dish->dishModels.front();

    auto partMesh = engine::PrimitiveMesh::Plane(0.55f, 0.55f, glm::vec2(1), "dish part");
    for (size_t i = 0; i < art.dishParts().size(); ++i) {
        const std::string& id = art.dishParts()[i];
        GameObject* part = Drawn("part " + id, &root->transform(), partMesh,
                                 {Textured(engine::BuiltinShader::UnlitTransparent, Tex(id), id)});
        part->transform().SetLocalPosition(glm::vec3(-0.55f, 0.03f, -0.45f));
        part->transform().SetLocalRotation(engine::Quat::AngleAxis(25.0f * float(i), glm::vec3(0, 1, 0)));
        if (i > 0) part->SetActive(false);
        dish->dishParts.push_back(part);
    }
    if (!dish->dishParts.empty()) dish->currentParts = dish->dishParts.front();
    return root;
}

// The ground: a wide floor whose top lies 2 units below the pan (the table's height).
GameObject* BuildGround(Transform* parent) {
    GameObject* root = GameObject::Create("Ground", parent);
    root->layer = PanLayer();
    root->transform().SetPosition(glm::vec3(0, -2.5f, 0));
    root->AddComponent<engine::BoxCollider>()->size = glm::vec3(40, 1, 40);
    root->AddComponent<Ground>();
    return root;
}

// =============================================================================================
// [SECTION] Foods and the run-time templates
// =============================================================================================

FoodLook LookOf(const std::string& foodId) {
    FoodLook look;
    look.decorationShader = GameShaders::Decoration;
    const ArtTextures::FoodArt* art = ArtTextures::Current().Food(foodId);
    if (!art) return look;
    look.body = {Tex(art->looks.raw), Tex(art->looks.cooked), Tex(art->looks.burned)};
    for (const auto& [name, l] : art->decorations) look.decorations[name] = {Tex(l.raw), Tex(l.cooked), Tex(l.burned)};
    return look;
}

// The food templates, painted, with their rest data prepared (influences for the soft ones)
// and, with shadows, a blob each that only the shadow camera sees.
GameObject* BuildFoodLibrary(const MainWorld::Options& o, Transform* parent) {
    const int shadowLayer = ShadowLayer(o);
    std::shared_ptr<Mesh> blobMesh;
    MaterialPtr blobMaterial;
    if (shadowLayer >= 0) {
        blobMesh = engine::PrimitiveMesh::Plane(1, 1, glm::vec2(1), "shadow blob");
        blobMaterial = Textured(GameShaders::ShadowCaster, Tex("shadow"), "shadow blob");
        blobMaterial->SetColor(glm::vec4(0.28f, 0.2f, 0.26f, 0.75f));
    }
    GameObject* root = GameObject::Create("FoodLibrary", parent);
    GameObject* foodParent = GameObject::Create("foodParent", &root->transform());
    for (const FoodKind& kind : FoodKind::LoadManifest(o.assetFolder + "/lib.json")) {
        const FoodLook look = LookOf(kind.id);
        GameObject* t = kind.BuildTemplate(&foodParent->transform(), &look);
        Food* food = t->GetComponent<Food>();
        if (!food) continue;
        food->SetupDeformable();
        if (!blobMesh) continue;
        GameObject* blob = Drawn("shadow", &t->transform(), blobMesh, {blobMaterial});
        blob->layer = shadowLayer;
        float size = 1;
        if (GameObject* model = food->model.get())
            if (auto* filter = model->GetComponent<engine::MeshFilter>(); filter && filter->sharedMesh()) {
                const glm::vec3 extent = filter->sharedMesh()->bounds().size();
                size = std::max(extent.x, extent.z);
            }
        blob->AddComponent<FoodShadow>()->diameter = size * 1.25f;
        food->shadow = blob;
    }
    auto* library = root->AddComponent<FoodLibrary>();
    SceneServices::Current().foodLibrary = library;
    library->foodParent = foodParent;
    library->MapAll();
    return root;
}

// The sizzle sprites (six per food, as the simulation counts them), the steam of a served food
// and the cloak of a locked stage's foods.
void RegisterRunTimeTemplates(engine::World& world) {
    const ArtTextures& art = ArtTextures::Current();
    auto oil = Textured(engine::BuiltinShader::UnlitTransparent, Tex(art.Sizzle("oil")), "mt_oil");
    auto fire = Textured(engine::BuiltinShader::UnlitAdditive, Tex(art.Sizzle("fire")), "mt_fire");
    auto sprite = engine::PrimitiveMesh::Quad(0.3f, 0.3f, glm::vec2(0.5f, 0.1f), "sizzle sprite");
    world.objects.RegisterTemplate("Sizzle", [oil, fire, sprite](Transform* parent) {
        GameObject* root = GameObject::Create("Sizzle", parent);
        auto* s = root->AddComponent<Sizzle>();
        s->mt_oil = oil;
        s->mt_fire = fire;
        for (int k = 0; k < 6; ++k) Drawn("sprite", &root->transform(), sprite, {oil});
        s->Gather();
        return root;
    });
    auto steam = Textured(engine::BuiltinShader::ParticlesBillboard, Tex(art.Particle("steam")), "steam");
    world.objects.RegisterTemplate("steam", [steam](Transform* parent) {
        GameObject* root = GameObject::Create("steam", parent);
        auto* ps = root->AddComponent<engine::ParticleSystem>();
        ps->seed = 21;
        ps->rateOverTime = 6;
        ps->startSpeed = 0.4f;
        ps->startLifetime = 1.5f;
        ps->coneAngle = 15;
        ps->startSize = 0.5f;
        ps->color = glm::vec4(1, 1, 1, 0.55f);
        auto* r = root->AddComponent<engine::ParticleSystemRenderer>();
        r->SetSharedMaterial(steam);
        r->endSizeScale = 1.8f;
        r->fadeInShare = 0.2f;
        r->fadeOutShare = 0.6f;
        ps->Play();
        return root;
    });
    // A locked stage's foods show as dark silhouettes.
    auto cloak = std::make_shared<Material>(engine::BuiltinShader::UnlitColor, "Cloak");
    cloak->SetColor(glm::vec4(0.1f, 0.1f, 0.12f, 1));
    FoodResources::SetMaterial("Cloak", cloak);
}

// =============================================================================================
// [SECTION] Spawner, seasonings, effects, sound, play controller
// =============================================================================================

// The spawner, half a unit above the pan's centre (foods appear 1.5 up).
GameObject* BuildFoodController(Transform* parent) {
    GameObject* root = GameObject::Create("FoodController", parent);
    auto* spawner = root->AddComponent<FoodController>();
    SceneServices::Current().foodController = spawner;
    GameObject* point = GameObject::Create("instantiatePoint", &root->transform());
    point->transform().SetPosition(glm::vec3(0, 0.5f, 0));
    spawner->instantiatePoint = point;
    return root;
}

// Three shakers, each with its shower of grains.
GameObject* BuildSeasonings(Transform* parent) {
    const ArtTextures& art = ArtTextures::Current();
    GameObject* root = GameObject::Create("Seasonings", parent);
    const struct {
        const char* id;
        glm::vec4 color;
    } shakers[] = {{"Salt", glm::vec4(0.95f, 0.95f, 0.95f, 1)},
                   {"Pepper", glm::vec4(0.15f, 0.12f, 0.1f, 1)},
                   {"Sauce", glm::vec4(0.45f, 0.15f, 0.05f, 1)}};
    FoodMeshParams shape;
    shape.shape = "capsule";
    shape.sizeX = 0.5f;
    shape.sizeZ = shape.thickness = 0.22f;
    shape.rings = 6;
    shape.segments = 12;
    uint32_t seed = 31;
    for (const auto& s : shakers) {
        GameObject* holder = GameObject::Create(s.id, &root->transform());
        auto* shake = holder->AddComponent<Ssng_shake>();
        shake->id = s.id;
        auto body = std::make_shared<Material>(engine::BuiltinShader::UnlitColor, s.id);
        body->SetColor(s.color);
        GameObject* model = Drawn("model", &holder->transform(), FoodMesh::Make(shape, s.id), {body});
        model->transform().SetLocalRotation(engine::Quat::AngleAxis(90, glm::vec3(0, 0, 1)));
        shake->model = model;
        GameObject* shower = GameObject::Create("particle", &holder->transform());
        shower->transform().SetLocalRotation(engine::Quat::AngleAxis(180, glm::vec3(1, 0, 0)));
        auto* ps = shower->AddComponent<engine::ParticleSystem>();
        ps->seed = seed++;
        ps->rateOverTime = 40;
        ps->startSpeed = 1.5f;
        ps->coneAngle = 12;
        ps->gravityModifier = 0.5f;
        ps->startSize = 0.08f;
        ps->color = s.color;
        const std::string grain = art.Seasoning(s.id);
        shower->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(
            Textured(engine::BuiltinShader::ParticlesBillboard, Tex(grain.empty() ? art.Particle("splash") : grain), "grain"));
        shake->particle = ps;
    }
    SceneServices::Current().seasonings = root->AddComponent<Seasonings>();
    return root;
}

GameObject* BuildEffect(Transform* parent) {
    const ArtTextures& art = ArtTextures::Current();
    GameObject* root = GameObject::Create("Effect", parent);
    Effect::Look look;
    look.smoke = Tex(art.Particle("smoke"));
    look.star = Tex(art.Particle("star"));
    look.splash = Tex(art.Particle("splash"));
    look.spin = Tex(art.Particle("spin"));
    auto* effect = root->AddComponent<Effect>();
    effect->BuildSystems(look);
    SceneServices::Current().effect = effect;
    return root;
}

// The frying sound; it hears whether the fire burns from the play controller (BuildGame).
GameObject* BuildSizzleSound(Transform* parent) {
    GameObject* root = GameObject::Create("SizzleSound", parent);
    SceneServices::Current().sizzleSound = root->AddComponent<SizzleSound>();
    return root;
}

// The play controller, holding the scene's stove, dish and spawner; the scene's referee of the
// foods, and the frying sound's fire.
GameObject* BuildGame(Transform* parent) {
    GameObject* root = GameObject::Create("Game", parent);
    auto* game = root->AddComponent<Game>();
    SceneServices& services = SceneServices::Current();
    game->stove = services.stove;
    game->dish = services.dish;
    if (!game->stove) engine::Log::Error("Game: the scene has no Stove.");
    if (!game->dish) engine::Log::Error("Game: the scene has no Dish.");
    game->spawner = services.foodController;
    services.game = game;
    services.referee = game;
    if (SizzleSound* sound = services.sizzleSound.get())
        sound->fireOn = [play = engine::Ref<Game>(game)] { return play && play->fireOn; };
    return root;
}

template <class T>
T* Find(GameObject* root) {
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
}
}  // namespace

// =============================================================================================
// [SECTION] Build
// =============================================================================================

std::string MainWorld::DefaultAssetFolder() {
    if (const char* dir = std::getenv("TOSSPAN_ASSET_DIR"); dir && *dir) return dir;
    return engine::DataAssetFolder().string();
}

void MainWorld::RegisterTemplates(const Options& options) {
    engine::World& world = engine::World::Current();
    GameShaders::Register();
    auto& objects = world.objects;
    const Options o = options;
    objects.RegisterTemplate("Services", BuildServices);
    objects.RegisterTemplate("ShaderManager", [](Transform* p) { return BuildSingle<ShaderManager>("ShaderManager", p); });
    objects.RegisterTemplate("Orientation", [](Transform* p) { return BuildSingle<Orientation>("Orientation", p); });
    objects.RegisterTemplate("ForceRenderRate", [](Transform* p) { return BuildSingle<ForceRenderRate>("ForceRenderRate", p); });
    objects.RegisterTemplate("Cam", [o](Transform* p) { return BuildCam(o, p); });
    objects.RegisterTemplate("ZoomCamera", [o](Transform* p) { return BuildZoomCamera(o, p); });
    objects.RegisterTemplate("Table", BuildTable);
    objects.RegisterTemplate("Background", BuildBackground);
    objects.RegisterTemplate("FryingPan", BuildPan);
    objects.RegisterTemplate("ShadowCamera", [o](Transform* p) { return BuildShadowCamera(o, p); });
    objects.RegisterTemplate("Stove", BuildStove);
    objects.RegisterTemplate("Dish", BuildDish);
    objects.RegisterTemplate("Ground", BuildGround);
    objects.RegisterTemplate("FoodLibrary", [o](Transform* p) { return BuildFoodLibrary(o, p); });
    objects.RegisterTemplate("FoodController", BuildFoodController);
    objects.RegisterTemplate("Seasonings", BuildSeasonings);
    objects.RegisterTemplate("Effect", BuildEffect);
    objects.RegisterTemplate("SizzleSound", BuildSizzleSound);
    objects.RegisterTemplate("Game", BuildGame);
    RegisterRunTimeTemplates(world);
}

MainWorld::Handles MainWorld::Build(const Options& options) {
    RegisterTemplates(options);
    auto make = [](const char* name, Transform* parent = nullptr) { return engine::InstantiateTemplate(name, parent); };
    Handles h;
    // Services first: their Updates and the drag reader's routine run before the rest.
    make("Services");
    if (options.afterServices) options.afterServices();
    // The pan input's click is the tap that ends a Wait early.
    Wait::SetClickSource(&sInput::click);
    h.shaders = Find<ShaderManager>(make("ShaderManager"));
    h.orientation = Find<Orientation>(make("Orientation"));
    SceneServices::Current().orientation = h.orientation;
    if (options.pacing) h.pacer = Find<ForceRenderRate>(make("ForceRenderRate"));
    SceneServices::Current().forceRenderRate = h.pacer;

    GameObject* cam = make("Cam");
    h.cam = Find<Cam>(cam);
    h.camera = Find<engine::Camera>(cam);
    h.player = Find<PlayerCamera>(cam);
    h.fxaa = Find<FXAA>(cam);
    h.fit = Find<PlayAreaFit>(cam);
    h.zoomCamera = Find<engine::Camera>(make("ZoomCamera"));
    make("Table");
    h.background = Find<Background>(make("Background"));

    GameObject* pan = make("FryingPan");
    h.pan = Find<FryingPan>(pan);
    h.oil = Find<Oil>(pan);
    h.stove = Find<Stove>(make("Stove"));
    h.dish = Find<Dish>(make("Dish"));
    make("Ground");
    h.library = Find<FoodLibrary>(make("FoodLibrary"));
    h.spawner = Find<FoodController>(make("FoodController"));
    make("Seasonings");
    make("Effect");
    make("SizzleSound");
    h.game = Find<Game>(make("Game"));
    // Last: it gathers the shadow-receiving materials of everything above.
    if (options.shadows && pan) h.shadow = Find<ShadowCamera>(make("ShadowCamera", &pan->transform()));
    if (options.generalHosts) GeneralHosts::Build();

    PlayerCamera::Show("Main");
    return h;
}
