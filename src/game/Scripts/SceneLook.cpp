/*
 * Gives a built sandbox scene its looks: generated meshes, painted textures, cameras, particles,
 * backdrop and shadows. Apply runs the dressing steps in order around one Dressing value, which
 * supplies the art and collects the materials that foods cast shadows on. The pan, dish and table
 * add to that collection, so the shadow camera, which takes it over, is made last. Most parts of
 * the scene may be absent, and the step for an absent part is skipped. Foods are dressed on their
 * library templates, and sizzle and steam are registered as templates to be built on demand.
 */
#include "game/Scripts/SceneLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/LayerTable.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/Background/Background.h"
#include "game/Effect/Effect.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Oil.h"
#include "game/Food/Decoration.h"
#include "game/Food/Food.h"
#include "game/Food/FoodLibrary.h"
#include "game/Food/Sizzle.h"
#include "game/GeneralAsset/FXAA.h"
#include "game/GeneralAsset/ForceRenderRate.h"
#include "game/GeneralAsset/Orientation.h"
#include "game/GeneralAsset/ShaderManager.h"
#include "game/Scripts/ArtTextures.h"
#include "game/Scripts/Cam.h"
#include "game/Scripts/Dish.h"
#include "game/Scripts/FoodShadow.h"
#include "game/Scripts/GameShaders.h"
#include "game/Scripts/PlayerCamera.h"
#include "game/Scripts/ShadowCamera.h"
#include "game/Scripts/Zoom.h"
#include "game/Seasonings/Seasoning.h"
#include "game/Seasonings/Seasonings.h"
#include "game/Stove/Stove.h"

namespace {
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using TexturePtr = std::shared_ptr<engine::Texture>;

constexpr float kPi = 3.14159265f;

// ---------------------------------------------------------------------------------------------
// Meshes
// ---------------------------------------------------------------------------------------------

struct ProfilePoint {
    glm::vec2 p;       // (r, y)
    glm::vec2 normal;  // toward the profile's front (left of the direction of travel)
};

// The profile as a polyline, arcs cut every `stepDegrees` or finer.
std::vector<ProfilePoint> SampleProfile(const engine::RevolutionProfile& profile, float stepDegrees) {
    // Neighbouring segments share their joint, which is written once and keeps the normal of the
    // segment that reached it first.
    std::vector<ProfilePoint> out;
    // A quarter turn counterclockwise: travelling along (1, 0) gives the normal (0, 1).
    auto left = [](glm::dvec2 t) { return glm::normalize(glm::vec2(float(-t.y), float(t.x))); };
    for (const auto& s : profile.segments()) {
        if (s.kind == engine::RevolutionProfile::Segment::Kind::Line) {
            const glm::vec2 n = left(s.StartTangent());
            // The start is written only for the very first segment; later ones begin at the point
            // already stored.
            if (out.empty()) out.push_back({glm::vec2(s.start), n});
            out.push_back({glm::vec2(s.end), n});
            continue;
        }
        // The sweep is in radians, and rounding up keeps each cut within the limit: a quarter
        // circle at 8 degrees gives 90 / 8 = 11.25, so 12 steps of 7.5 degrees. The floor of 1
        // still gives a tiny arc its end point.
        const int steps = std::max(1, int(std::ceil(std::fabs(s.sweep) * 57.2958 / stepDegrees)));
        // Step 0 is the joint with the previous segment, so it is skipped unless the arc opens the
        // profile.
        for (int k = out.empty() ? 0 : 1; k <= steps; ++k) {
            const double a = s.startAngle + s.sweep * double(k) / steps;
            const glm::dvec2 point = s.center + s.radius * glm::dvec2(std::cos(a), std::sin(a));
            // The derivative of the circle points along a growing angle; a negative sweep travels
            // the other way, so the tangent is reversed to keep the normal on the left.
            const glm::dvec2 tangent = (s.sweep > 0 ? 1.0 : -1.0) * glm::dvec2(-std::sin(a), std::cos(a));
            out.push_back({glm::vec2(point), left(tangent)});
        }
    }
    return out;
}

// Turns a (r, y) polyline about Y. `uv(i, k, point)` gives each point's texture coordinate for
// profile index i and column k (0..sides, the last column repeats the first for seams).
template <class UvFn>
std::shared_ptr<Mesh> Lathe(const std::vector<glm::vec2>& line, int sides, UvFn uv, const char* name) {
    // Each profile point becomes a ring of sides + 1 vertices. The extra column sits on the first
    // one but can carry its own texture coordinate, so a wrapping u can run to 1 instead of
    // jumping back to 0 across the last strip.
    auto mesh = std::make_shared<Mesh>(name);
    std::vector<glm::vec3> points;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;
    const int rows = int(line.size());
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k <= sides; ++k) {
            const float a = 2 * kPi * float(k) / float(sides);
            const glm::vec3 p(line[size_t(i)].x * std::cos(a), line[size_t(i)].y, line[size_t(i)].x * std::sin(a));
            points.push_back(p);
            uvs.push_back(uv(i, k, p));
        }
    for (int i = 0; i + 1 < rows; ++i)
        for (int k = 0; k < sides; ++k) {
            // With 48 sides a ring holds 49 vertices, so the quad at i = 1, k = 0 has a = 49, b =
            // 50 on its own ring and c = 98, d = 99 on the next. The outer loop stops one ring
            // early because c and d reach into the next one.
            const int a = i * (sides + 1) + k, b = a + 1, c = a + sides + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, d, a, d, b});
        }
    mesh->SetVertices(std::move(points));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Planar from above: u, v = 0.5 + (x, z) / (2 * radius).
auto PlanarUv(float radius) {
    // With radius 2 the centre maps to 0.5 and x = 2 to 1, so the full disc fills the texture. The
    // radius is captured by value, so the returned function can outlive this call.
    return [radius](int, int, const glm::vec3& p) { return glm::vec2(0.5f + p.x / (2 * radius), 0.5f + p.z / (2 * radius)); };
}

// A tube along +x of `length`, `radius` at the start and `endRadius` at the end, 8 sides;
// u along it, v once around (v = 0.25 on top).
std::shared_ptr<Mesh> Tube(float length, float radius, float endRadius, const char* name) {
    auto mesh = std::make_shared<Mesh>(name);
    // Six rows mean seven rings of nine vertices, 63 in all before the caps.
    const int sides = 8, rows = 6;
    std::vector<glm::vec3> points;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;
    for (int i = 0; i <= rows; ++i) {
        const float t = float(i) / rows;
        const float r = radius + (endRadius - radius) * t;
        for (int k = 0; k <= sides; ++k) {
            const float a = 2 * kPi * float(k) / sides;
            // Flattened a little, like a real handle.
            points.emplace_back(t * length, r * 0.7f * std::sin(a), r * std::cos(a));
            uvs.emplace_back(t, float(k) / sides);
        }
    }
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < sides; ++k) {
            const int a = i * (sides + 1) + k, b = a + 1, c = a + sides + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, d, a, d, b});
        }
    // End caps.
    for (int end = 0; end <= 1; ++end) {
        // The first vertex of the ring this cap closes: 0 for the start and 6 * 9 = 54 for the far
        // end.
        const int ring = end * rows * (sides + 1);
        // Read before the centre is appended, so it is the index the centre is about to get: 63
        // for the first cap and 64 for the second.
        const int centre = int(points.size());
        points.emplace_back(end * length, 0, 0);
        uvs.emplace_back(float(end), 0.25f);
        for (int k = 0; k < sides; ++k) triangles.insert(triangles.end(), {centre, ring + k, ring + k + 1});
    }
    mesh->SetVertices(std::move(points));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// An axis-aligned box from `min` to `max` with two sub-meshes: 0 the top face (uv planar over
// it), 1 the front (-z) and the two sides (uv across each face, v up).
std::shared_ptr<Mesh> StoveBox(const glm::vec3& min, const glm::vec3& max) {
    auto mesh = std::make_shared<Mesh>("stove");
    std::vector<glm::vec3> p;
    std::vector<glm::vec2> uv;
    // Adds four corners of its own for each face, so that adjoining faces can have different
    // texture coordinates along a shared edge. The corners must come in the order of the uv list:
    // lower left, upper left, upper right, lower right. The returned indices are the face's two
    // triangles.
    auto face = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        const int base = int(p.size());
        p.insert(p.end(), {a, b, c, d});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        return std::vector<int>{base, base + 1, base + 2, base, base + 2, base + 3};
    };
    std::vector<int> top = face({min.x, max.y, min.z}, {min.x, max.y, max.z}, {max.x, max.y, max.z}, {max.x, max.y, min.z});
    std::vector<int> sides = face({min.x, min.y, min.z}, {min.x, max.y, min.z}, {max.x, max.y, min.z}, {max.x, min.y, min.z});
    // The side faces are appended to the front's triangles so that all three are drawn with one
    // material. The back and the underside get no faces.
    for (int i : face({min.x, min.y, max.z}, {min.x, max.y, max.z}, {min.x, max.y, min.z}, {min.x, min.y, min.z}))
        sides.push_back(i);
    for (int i : face({max.x, min.y, min.z}, {max.x, max.y, min.z}, {max.x, max.y, max.z}, {max.x, min.y, max.z}))
        sides.push_back(i);
    mesh->SetVertices(std::move(p));
    mesh->SetUVs(std::move(uv));
    // The count is set first so that sub-mesh 1 exists when its triangles are assigned. The order
    // matches the material list in DressStove: top, then body.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(std::move(top), 0);
    mesh->SetTriangles(std::move(sides), 1);
    return mesh;
}

// ---------------------------------------------------------------------------------------------
// Objects and materials
// ---------------------------------------------------------------------------------------------

std::shared_ptr<Material> Textured(const char* shader, TexturePtr texture, const std::string& name) {
    auto m = std::make_shared<Material>(shader, name);
    // Without a texture the material keeps whatever main texture its shader starts with.
    if (texture) m->SetMainTexture(std::move(texture));
    return m;
}

// Materials are matched to the mesh's sub-meshes by position, so a mesh with two sub-meshes needs
// its two materials in the same order.
GameObject* Drawn(const std::string& name, engine::Transform* parent, std::shared_ptr<Mesh> mesh,
                  std::vector<std::shared_ptr<Material>> materials) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    return go;
}

// Passes null through, so callers can test the renderer alone.
engine::MeshRenderer* RendererOf(GameObject* go) { return go ? go->GetComponent<engine::MeshRenderer>() : nullptr; }

// What the dressing collects on the way: the materials that receive the foods' shadows.
struct Dressing {
    ArtTextures& art;
    std::vector<std::shared_ptr<Material>> receivers;
    // -1 means shadows are off; the steps that deal with blobs or the shadow camera test for 0 or
    // more.
    int shadowLayer = -1;

    // An empty id gives no texture and does not reach the art lookup, so optional looks can be
    // passed straight in.
    TexturePtr Tex(const std::string& id) { return id.empty() ? nullptr : art.Get(id); }
    // Use this rather than Textured for a surface that foods cast shadows on: a material left out
    // of receivers is not handed to the shadow camera at the end of Apply.
    std::shared_ptr<Material> Receiver(const std::string& textureId, const std::string& name) {
        auto m = Textured(GameShaders::ShadowReceiver, Tex(textureId), name);
        receivers.push_back(m);
        return m;
    }
};

// The pan: iron inside, a darker outer wall, a pale lip, and the wooden handle.
void DressPan(Dressing& d, FryingPan& pan) {
    GameObject* model = pan.model.get();
    if (!model) return;
    const engine::RevolutionProfile profile = SandboxScene::PanProfile();
    const std::vector<ProfilePoint> samples = SampleProfile(profile, 8);
    const float outer = profile.maximum().x;
    // Both lines get one point per sample, so equal indices face each other across the wall and
    // the two last points are the two rims that the lip joins.
    std::vector<glm::vec2> inside, outside;
    for (const ProfilePoint& s : samples) {
        inside.push_back(s.p);
        // The wall is 0.05 thick, under and outside the cooking surface.
        glm::vec2 o = s.p - s.normal * 0.05f;
        // Near the axis the offset could push a point past the centre, where the lathe would fold
        // it over to the other side: r = 0.01 with a normal of x = 0.5 gives -0.015, which is held
        // at 0.
        outside.push_back(glm::vec2(std::max(o.x, 0.0f), o.y));
    }
    // The wall's texture runs up from the first outer point to the rim. The 1e-3 margin keeps the
    // division by yMax - yMin from being a division by zero on a flat profile.
    const float yMin = outside.front().y, yMax = std::max(outside.back().y, yMin + 1e-3f);
    auto insideMesh = Lathe(inside, 48, PlanarUv(outer), "pan inside");
    auto outsideMesh = Lathe(
        outside, 48,
        [yMin, yMax](int, int k, const glm::vec3& p) { return glm::vec2(float(k) / 48, (p.y - yMin) / (yMax - yMin)); },
        "pan outside");
    // The lip joins the two rims; it shows the pale edge of the inside texture.
    auto lipMesh = Lathe({inside.back(), outside.back()}, 48, PlanarUv(outer * 1.0f), "pan lip");

    // The inside goes on the pan's existing model, while the wall, lip and handle are added as its
    // children and so move with it.
    if (auto* filter = model->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(insideMesh);
    if (auto* r = RendererOf(model)) r->SetSharedMaterial(d.Receiver("pan_iron", "pan inside"));
    Drawn("outside", &model->transform(), outsideMesh,
          {Textured(GameShaders::Basic, d.Tex("pan_outside"), "pan outside")});
    Drawn("lip", &model->transform(), lipMesh, {Textured(GameShaders::Basic, d.Tex("pan_iron"), "pan lip")});

    // The handle leaves the rim to the right and a little toward the player, rising gently.
    GameObject* handle = Drawn("handle", &model->transform(), Tube(1.7f, 0.11f, 0.13f, "pan handle"),
                               {Textured(GameShaders::Basic, d.Tex("pan_handle"), "pan handle")});
    const float yaw = 35;  // degrees from +x toward -z
    // At 35 degrees this is about (0.82, -0.57), the same direction in which the yaw below turns
    // the tube's +x axis. Changing one without the other would leave the handle pointing away from
    // where it is attached.
    const glm::vec2 dir(std::cos(glm::radians(yaw)), -std::sin(glm::radians(yaw)));
    // The tube starts 0.1 inside the outer radius and 0.06 below the rim, so its end is buried in
    // the wall and shows no gap.
    handle->transform().SetLocalPosition(glm::vec3(dir.x * (outer - 0.1f), profile.maximum().y - 0.06f, dir.y * (outer - 0.1f)));
    // The right-hand rotation acts first: the tube is tilted 8 degrees up about z while it still
    // lies along x, and the tilted tube is then swung round by the yaw.
    handle->transform().SetLocalRotation(engine::Quat::AngleAxis(yaw, glm::vec3(0, 1, 0)) *
                                         engine::Quat::AngleAxis(8, glm::vec3(0, 0, 1)));
}

// The camping stove: an enamel box under the pan, its flames as sprites.
void DressStove(Dressing& d, Stove& stove) {
    // The stove's own point is the heat source, 0.6 under the pan; the box stands on the table.
    const float tableY = -2.0f;
    // Both heights are relative to the stove. If the stove stands at y = -0.6, bottom is -2 + 0.6
    // = -1.4, which puts the foot of the box at the table's height. That height must agree with
    // the table placed in BuildGarden.
    const float top = -0.12f, bottom = tableY - stove.transform().position().y;
    GameObject* box = Drawn("model", &stove.transform(), StoveBox({-1.7f, bottom, -1.4f}, {1.7f, top, 1.4f}),
                            {Textured(GameShaders::Basic, d.Tex("stove_top"), "stove top"),
                             Textured(GameShaders::Basic, d.Tex("stove_body"), "stove body")});
    (void)box;
    if (GameObject* fire = stove.fireParent.get()) {
        auto flameMesh = engine::PrimitiveMesh::Quad(0.42f, 0.78f, glm::vec2(0.5f, 0.05f), "flame");
        auto flameMaterial = Textured(engine::BuiltinShader::UnlitTransparent, d.Tex("flame"), "flame");
        // The flames share one mesh and one material, so a change to either shows on the whole
        // ring.
        for (engine::Transform* flame : fire->transform().children()) {
            // On the burner's ring (the top plate's well), so the front ones peek out under the pan.
            const glm::vec3 p = flame->localPosition();
            // Keeps each flame's direction and sets its distance to 1.05, so (0.5, 0, 0) moves to
            // (1.05, 0, 0). A flame at the centre has no direction to normalize and stays where it
            // is.
            if (glm::length(p) > 1e-3f) flame->SetLocalPosition(glm::normalize(p) * 1.05f);
            if (auto* filter = flame->gameObject().GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(flameMesh);
            if (auto* r = RendererOf(&flame->gameObject())) r->SetSharedMaterial(flameMaterial);
        }
    }
}

// The dish: its alternative looks (one shown at a time) and decoration parts on its rim.
void DressDish(Dressing& d, Dish& dish) {
    const engine::RevolutionProfile profile = SandboxScene::DishProfile();
    std::vector<glm::vec2> line;
    for (const ProfilePoint& s : SampleProfile(profile, 8)) line.push_back(s.p);
    const float outer = profile.maximum().x;
    auto mesh = Lathe(line, 48, PlanarUv(outer), "dish");
    std::vector<std::string> looks = d.art.dishModels();
    // At least one look is guaranteed, which is what makes models.front() below valid.
    if (looks.empty()) looks.push_back("dish_white");

    GameObject* first = dish.dishModels.empty() ? nullptr : dish.dishModels.front().get();
    std::vector<engine::Ref<GameObject>> models;
    for (size_t i = 0; i < looks.size(); ++i) {
        // The dish's existing model is reused for the first look; the others become new children
        // beside it.
        GameObject* model = i == 0 && first ? first : GameObject::Create("model " + looks[i], &dish.transform());
        // A reused model may already have these components, so they are added only where missing
        // and then filled in the same way for old and new models.
        if (!model->GetComponent<engine::MeshFilter>()) model->AddComponent<engine::MeshFilter>();
        if (!model->GetComponent<engine::MeshRenderer>()) model->AddComponent<engine::MeshRenderer>();
        model->GetComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        RendererOf(model)->SetSharedMaterial(d.Receiver(looks[i], "dish " + looks[i]));
        // The first look stays as it was and the rest are hidden, which agrees with currentDish
        // being set to the first below.
        if (i > 0) model->SetActive(false);
        models.push_back(model);
    }
    dish.dishModels = models;
    dish.currentDish = models.front();
    // A model that was already set is kept, since other code may be holding on to it.
    if (!dish.model) dish.model = models.front();

    // Parts lie on the well near the rim, toward the viewer's left.
    auto partMesh = engine::PrimitiveMesh::Plane(0.55f, 0.55f, glm::vec2(1), "dish part");
    std::vector<engine::Ref<GameObject>> parts;
    // The parts lie on the same spot, each turned 25 degrees further than the last (0, 25, 50),
    // and the first alone is left showing.
    for (size_t i = 0; i < d.art.dishParts().size(); ++i) {
        const std::string& id = d.art.dishParts()[i];
        GameObject* part = Drawn("part " + id, &dish.transform(), partMesh,
                                 {Textured(engine::BuiltinShader::UnlitTransparent, d.Tex(id), id)});
        part->transform().SetLocalPosition(glm::vec3(-0.55f, 0.03f, -0.45f));
        part->transform().SetLocalRotation(engine::Quat::AngleAxis(25.0f * float(i), glm::vec3(0, 1, 0)));
        if (i > 0) part->SetActive(false);
        parts.push_back(part);
    }
    // With no parts in the art the dish keeps the lists it came with.
    if (!parts.empty()) {
        dish.dishParts = parts;
        dish.currentParts = parts.front();
    }
}

// Foods: the painted looks on every template, decorations by "_Rate", a shadow blob each.
void DressFoods(Dressing& d, FoodLibrary& library, const std::shared_ptr<Mesh>& blobMesh,
                const std::shared_ptr<Material>& blobMaterial) {
    // The templates under the library's parent (its list is only filled when it wakes).
    GameObject* parent = library.foodParent.get();
    if (!parent) return;
    for (engine::Transform* child : parent->transform().children()) {
        Food* food = child->gameObject().GetComponent<Food>();
        if (!food) continue;
        // May be null for a food with no painted art. The look and decoration steps are then
        // skipped, but the food still gets its shadow.
        const ArtTextures::FoodArt* art = d.art.Food(food->id);
        GameObject* model = food->model.get();
        if (art && model)
            if (auto* r = RendererOf(model); r && r->sharedMaterial()) {
                // A copy keeps the shader and the other settings of the template's material while
                // leaving the original, which other renderers may share, untouched.
                auto m = std::make_shared<Material>(*r->sharedMaterial());
                for (auto [property, id] : {std::pair{"_TexRaw", art->looks.raw}, std::pair{"_TexCKD", art->looks.cooked},
                                            std::pair{"_TexBRN", art->looks.burned}}) {
                    // A missing look leaves the copied material's own texture in that slot.
                    if (id.empty()) continue;
                    auto texture = d.Tex(id);
                    // A negative bias picks a more detailed mip level, which keeps the painted
                    // surface crisper at small sizes. It is set on the texture, so it applies
                    // wherever that texture is used.
                    texture->mipMapBias = -1;
                    m->SetTexture(property, texture);
                }
                r->SetSharedMaterial(m);
            }
        if (model && art)
            for (Decoration* decoration : model->GetComponentsInChildren<Decoration>(true)) {
                // Decorations are matched to their art by the name of their game object; one with
                // no entry, or without a renderer, keeps its present material.
                auto looks = art->decorations.find(decoration->gameObject().name);
                engine::MeshRenderer* r = decoration->meshRenderer.get();
                if (looks == art->decorations.end() || !r) continue;
                auto m = std::make_shared<Material>(GameShaders::Decoration, decoration->gameObject().name);
                m->SetTexture("_TexRaw", d.Tex(looks->second.raw));
                m->SetTexture("_TexCKD", d.Tex(looks->second.cooked));
                m->SetTexture("_TexBRN", d.Tex(looks->second.burned));
                r->SetSharedMaterial(m);
            }
        // A template that already has a shadow is left alone, so dressing it again would not stack
        // a second blob.
        if (blobMesh && d.shadowLayer >= 0 && !food->shadow) {
            GameObject* blob = Drawn("shadow", &food->transform(), blobMesh, {blobMaterial});
            blob->layer = d.shadowLayer;
            auto* shadow = blob->AddComponent<FoodShadow>();
            // The blob is a quarter wider than the longer horizontal side of the mesh: 1.2 by 0.8
            // gives a diameter of 1.5. Without a mesh the size of 1 stands, giving 1.25.
            float size = 1;
            if (model)
                if (auto* filter = model->GetComponent<engine::MeshFilter>(); filter && filter->sharedMesh()) {
                    const glm::vec3 extent = filter->sharedMesh()->bounds().size();
                    size = std::max(extent.x, extent.z);
                }
            shadow->diameter = size * 1.25f;
            food->shadow = blob;
        }
    }
}

// The sizzle sprites (six per food, as the simulation counts them) and the steam of a served food.
void RegisterTemplates(Dressing& d) {
    engine::World& world = engine::World::Current();
    // Materials and meshes are made once here and captured by value, so the builders below keep
    // them alive after this function returns and each object built shares them.
    auto oil = Textured(engine::BuiltinShader::UnlitTransparent, d.Tex(d.art.Sizzle("oil")), "mt_oil");
    auto fire = Textured(engine::BuiltinShader::UnlitAdditive, d.Tex(d.art.Sizzle("fire")), "mt_fire");
    auto sprite = engine::PrimitiveMesh::Quad(0.3f, 0.3f, glm::vec2(0.5f, 0.1f), "sizzle sprite");
    world.objects.RegisterTemplate("Sizzle", [oil, fire, sprite](engine::Transform* parent) {
        GameObject* root = GameObject::Create("Sizzle", parent);
        auto* s = root->AddComponent<Sizzle>();
        s->mt_oil = oil;
        s->mt_fire = fire;
        // The sprites start with the oil material; the Sizzle holds both materials so that it can
        // change them. Gather comes after the loop, when all six children exist.
        for (int k = 0; k < 6; ++k) Drawn("sprite", &root->transform(), sprite, {oil});
        s->Gather();
        return root;
    });
    auto steam = Textured(engine::BuiltinShader::ParticlesBillboard, d.Tex(d.art.Particle("steam")), "steam");
    world.objects.RegisterTemplate("steam", [steam](engine::Transform* parent) {
        GameObject* root = GameObject::Create("steam", parent);
        auto* ps = root->AddComponent<engine::ParticleSystem>();
        // A fixed seed gives the steam the same random sequence whenever the template is built,
        // which keeps runs repeatable.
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
        // Started last, once the emission settings and the renderer are in place.
        ps->Play();
        return root;
    });
}

// The garden around the stove: the table with its cloth, and the backdrop layers far behind,
// each facing the camera, placed by where they should show on screen.
Background* BuildGarden(Dressing& d, const engine::Camera& camera) {
    GameObject* table = Drawn("Table", nullptr, engine::PrimitiveMesh::Plane(26, 12, glm::vec2(13, 6), "table"),
                              {d.Receiver("table_cloth", "table cloth")});
    table->transform().SetPosition(glm::vec3(0, -2.0f, -2.0f));
    // The table's far edge: a strip of the wooden top under the cloth.
    GameObject* edge = Drawn("Table edge", nullptr, engine::PrimitiveMesh::Plane(26, 0.5f, glm::vec2(13, 0.25f), "table edge"),
                             {Textured(GameShaders::Basic, d.Tex("table_wood"), "table wood")});
    // With both planes centred on their positions, the cloth ends at z = -2 + 6 = 4 and the strip
    // runs from 3.95 to 4.45. Lying 0.01 lower, it stays hidden under the cloth where they overlap
    // and does not flicker against it.
    edge->transform().SetPosition(glm::vec3(0, -2.01f, 4.2f));

    GameObject* root = GameObject::Create("Background");
    auto* background = root->AddComponent<Background>();
    // The layers are laid out from the camera's pose at this moment, so the camera must already be
    // in place when the garden is built.
    const glm::vec3 eye = camera.transform().position();
    const glm::quat facing = camera.transform().rotation();
    const glm::vec3 forward = facing * glm::vec3(0, 0, 1), up = facing * glm::vec3(0, 1, 0);
    // Per layer, far to near: distance along the view, and the band of view slopes (height /
    // distance) it covers; the table's far edge lies at a slope of about 0.045.
    struct Layer {
        float distance, bottom, top, drift;
    };
    // Matched to the backdrop ids by position. The first, farthest layer is the one with a drift
    // of 1; the others stand still.
    static const Layer kLayers[] = {{90, 0.0f, 0.26f, 1}, {85, 0.04f, 0.125f, 0}, {80, 0.035f, 0.1f, 0},
                                    {75, 0.033f, 0.07f, 0}};
    const std::vector<std::string>& ids = d.art.backdrop();
    // Stops at the shorter of the two lists: extra ids are ignored, and fewer ids leave the nearer
    // layers out.
    for (size_t i = 0; i < ids.size() && i < std::size(kLayers); ++i) {
        const Layer& l = kLayers[i];
        // A band of slopes times the distance gives world units: the first layer is (0.26 - 0) *
        // 90 = 23.4 high.
        const float height = (l.top - l.bottom) * l.distance;
        const float width = 160;
        auto texture = d.Tex(ids[i]);
        // A missing texture or one of zero height counts as twice as wide as high, which avoids
        // dividing by zero.
        const float aspect = texture && texture->height() > 0 ? float(texture->width()) / float(texture->height()) : 2;
        auto mesh = engine::PrimitiveMesh::Quad(width, height, glm::vec2(0.5f, 0), ids[i]);
        std::vector<glm::vec2> uv = mesh->uv();
        // Repeats the picture across the quad at its own proportions instead of stretching it: at
        // 23.4 high with an aspect of 2 one copy is 46.8 wide, so u runs to 160 / 46.8, about 3.4.
        for (glm::vec2& t : uv) t.x *= width / (height * aspect);
        mesh->SetUVs(std::move(uv));
        auto m = Textured(GameShaders::Backdrop, texture, ids[i]);
        // Each nearer layer gets a higher queue than the one behind it, so the layers are drawn
        // from far to near.
        m->SetRenderQueue(engine::RenderQueue::AlphaTest + int(i));
        m->SetVector("_Drift", glm::vec4(l.drift, 0, 0, 0));
        GameObject* layer = Drawn(ids[i], &root->transform(), mesh, {m});
        // Moves out along the view and then up to the lower slope of the band: the second layer
        // sits 85 ahead and 0.04 * 85 = 3.4 above the line of sight.
        layer->transform().SetPosition(eye + forward * l.distance + up * (l.bottom * l.distance));
        layer->transform().SetRotation(facing);
    }
    return background;
}
}  // namespace

SceneLook::Handles SceneLook::Apply(const SandboxScene::Handles& scene, const Options& options) {
    // Comes first because the dressing steps below create materials by these shaders' names.
    GameShaders::Register();
    Handles h;
    Dressing d{ArtTextures::Current(), {}, -1};
    // When shadows are off the layer stays -1, and the tests further down leave out the blobs, the
    // mask change and the shadow camera together.
    if (options.shadows) d.shadowLayer = engine::LayerTable::Current().Add(kShadowLayer);

    GameObject* services = GameObject::Create("Display");
    h.shaders = services->AddComponent<ShaderManager>();
    h.orientation = services->AddComponent<Orientation>();
    if (options.pacing) h.pacer = services->AddComponent<ForceRenderRate>();

    // The game camera: low resolution, anti-aliased, narrow.
    engine::Camera* camera = scene.camera;
    if (camera) {
        // Cam belongs on the object that holds the camera; for a camera without a parent h.cam is
        // left unset.
        if (engine::Transform* holder = camera->transform().parent()) h.cam = holder->gameObject().AddComponent<Cam>();
        // Has to stay beyond the farthest backdrop layer, which BuildGarden puts 90 away, or the
        // sky would be clipped.
        camera->farClipPlane = 140;
        camera->backgroundColor = glm::vec4(0.63f, 0.83f, 0.97f, 1);
        // Clears the one bit of the shadow layer, so the blobs do not show up as objects in the
        // game picture. The shadow camera uses the opposite mask.
        if (d.shadowLayer >= 0) camera->cullingMask &= ~(1 << d.shadowLayer);
        GameObject& go = camera->gameObject();
        h.fxaa = go.AddComponent<FXAA>();
        // Our shaders leave alpha at 1; green stands in for the luma (one pass instead of two).
        h.fxaa->luminanceSource = FXAA::LuminanceMode::Green;
        // The low-quality variant (a shorter edge search) keeps a phone-sized frame within
        // budget on software renderers; at 240 pixels the edges it leaves are under a pixel.
        h.fxaa->lowQuality = true;
        h.player = go.AddComponent<PlayerCamera>();
        h.player->filters.push_back(h.fxaa);
        // Optional because the zoom alters the view, and a caller that needs the view to be
        // independent of the screen's shape leaves it out.
        if (options.zoom) {
            h.zoom = go.AddComponent<Zoom>();
            h.zoom->cam = camera;
        }
    }

    if (scene.pan) DressPan(d, *scene.pan);
    if (scene.oil)
        if (auto* r = scene.oil->gameObject().GetComponent<engine::MeshRenderer>()) {
            auto m = Textured(GameShaders::Oil, d.Tex("oil_surface"), "oil");
            m->SetColor(glm::vec4(1, 0.95f, 0.8f, 0.45f));
            m->SetTextureScale("_MainTex", glm::vec2(1.5f));
            r->SetSharedMaterial(m);
        }
    if (scene.stove) DressStove(d, *scene.stove);
    if (scene.dish) DressDish(d, *scene.dish);

    std::shared_ptr<Mesh> blobMesh;
    std::shared_ptr<Material> blobMaterial;
    // With shadows off both stay null, and DressFoods takes a null mesh as a sign to add no blobs.
    if (d.shadowLayer >= 0) {
        blobMesh = engine::PrimitiveMesh::Plane(1, 1, glm::vec2(1), "shadow blob");
        blobMaterial = Textured(GameShaders::ShadowCaster, d.Tex("shadow"), "shadow blob");
        blobMaterial->SetColor(glm::vec4(0.28f, 0.2f, 0.26f, 0.75f));
    }
    // Dressing the templates once is enough for foods copied from them afterwards; copies made
    // earlier are not touched.
    if (scene.library) DressFoods(d, *scene.library, blobMesh, blobMaterial);
    RegisterTemplates(d);

    if (Effect* effect = Effect::instance()) {
        Effect::Look look;
        look.smoke = d.Tex(d.art.Particle("smoke"));
        look.star = d.Tex(d.art.Particle("star"));
        look.splash = d.Tex(d.art.Particle("splash"));
        look.spin = d.Tex(d.art.Particle("spin"));
        effect->DressSystems(look);
    }
    if (Seasonings* seasonings = Seasonings::s())
        for (const auto& ref : seasonings->ssngs)
            if (Seasoning* s = ref.get())
                if (engine::ParticleSystem* ps = s->particle.get()) {
                    // A seasoning without grain art of its own falls back to the splash picture.
                    std::string grain = d.art.Seasoning(s->gameObject().name);
                    auto* r = ps->gameObject().AddComponent<engine::ParticleSystemRenderer>();
                    r->SetSharedMaterial(Textured(engine::BuiltinShader::ParticlesBillboard,
                                                  d.Tex(grain.empty() ? d.art.Particle("splash") : grain), "grain"));
                    // Raises very small grains to 0.08 so they remain visible and leaves larger
                    // ones at their own size.
                    ps->startSize = std::max(ps->startSize, 0.08f);
                }

    // The backdrop is placed from the camera's pose, so without a camera there is neither table
    // nor garden and h.background stays unset.
    if (camera) h.background = BuildGarden(d, *camera);

    // The shadow camera rides with the pan, looking straight down over it and a little toward
    // the dish, and renders only the blobs.
    if (d.shadowLayer >= 0 && scene.pan) {
        GameObject* go = GameObject::Create("ShadowCamera", &scene.pan->transform());
        go->transform().SetLocalPosition(glm::vec3(0.6f, 6, 0.2f));
        // A quarter turn about x takes the forward axis from +z to -y, straight down.
        go->transform().SetLocalRotation(engine::Quat::AngleAxis(90, glm::vec3(1, 0, 0)));
        auto* shadowCamera = go->AddComponent<engine::Camera>();
        shadowCamera->orthographic = true;
        // This is half the height of the view, so the square target covers 6.4 units with 128
        // pixels, about 0.05 units per pixel.
        shadowCamera->orthographicSize = 3.2f;
        shadowCamera->nearClipPlane = 0.1f;
        shadowCamera->farClipPlane = 20;
        // Cameras with a lower depth draw earlier, so the shadow texture can be ready before a
        // camera of higher depth draws the surfaces that use it.
        shadowCamera->depth = -10;
        shadowCamera->cullingMask = 1 << d.shadowLayer;
        // Pixels that no blob covers stay white.
        shadowCamera->backgroundColor = glm::vec4(1);
        auto target = std::make_shared<engine::RenderTexture>(128, 128, 16);
        target->name = "shadow";
        // Surfaces reach beyond the area this camera sees. Clamping repeats the border pixel
        // there, where wrapping would show the foods' shadows again further out.
        target->wrapMode = engine::WrapMode::Clamp;
        shadowCamera->targetTexture = target;
        h.shadow = go->AddComponent<ShadowCamera>();
        // The list must be complete at this point: a receiver created after this line would have
        // to be added to the shadow camera separately.
        h.shadow->materials = d.receivers;
        // The blob sprite is soft already: no blur pass.
    }

    PlayerCamera::Show("Main");
    return h;
}
