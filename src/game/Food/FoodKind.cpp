/*
 * Loads food kinds from JSON and builds scene templates out of them. LoadManifest walks the "food"
 * list and hands each file to LoadFile, which passes the text to Parse and logs what went wrong,
 * so one bad kind file costs only itself. BuildTemplate is a separate, later step: it reads a
 * finished kind without changing it and assembles a root object with the simulation and
 * deformation components, a model child and the decorations below that.
 */
#include "game/Food/FoodKind.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/Food/Decoration.h"
#include "game/Food/FoodShader.h"
#include "game/Food/Meal.h"
#include "game/Food/SoftDeform.h"
#include "game/Food/SolidDeform.h"

namespace {
using nlohmann::json;

// A small texture of one colour with a seeded speckle, so cooked food does not look flat.
std::shared_ptr<engine::Texture2D> Speckled(const glm::vec4& color, uint32_t seed) {
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    // Unsigned arithmetic wraps modulo 2^32 by definition, so a seed gives the same speckle on
    // every platform and run.
    uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // A generator of this form has weak low bits (the lowest one simply alternates), which
            // is why the shade below is taken from the top byte.
            state = state * 1664525u + 1013904223u;
            // The top byte maps 0..255 to 0.92..1.08: a channel of 0.5 ends up between 0.46 and
            // 0.54. One shade serves all three channels, so brightness varies but hue does not,
            // and alpha is left alone.
            float shade = 0.92f + 0.16f * float(state >> 24) / 255.0f;
            texture->SetPixel(x, y, glm::vec4(glm::vec3(color) * shade, color.w));
        }
    texture->Apply();
    return texture;
}
}  // namespace

std::optional<FoodKind> FoodKind::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("Food kind not found: " + path);
        return std::nullopt;
    }
    std::stringstream text;
    // The whole file is read before parsing; an empty one reaches Parse as an empty string and is
    // not caught here.
    text << in.rdbuf();
    std::string error;
    auto kind = Parse(text.str(), &error);
    if (!kind) engine::Log::Error("Food kind " + path + ": " + error);
    return kind;
}

std::vector<FoodKind> FoodKind::LoadManifest(const std::string& manifestPath) {
    std::vector<FoodKind> kinds;
    std::ifstream in(manifestPath, std::ios::binary);
    if (!in) {
        engine::Log::Error("Asset manifest not found: " + manifestPath);
        return kinds;
    }
    const std::string folder = std::filesystem::path(manifestPath).parent_path().string();
    // Malformed JSON, or a value of the wrong type such as a number for "file", throws and ends
    // the loop. The kinds already collected stay in the vector and are still returned.
    try {
        json manifest = json::parse(in);
        for (const json& entry : manifest.value("food", json::array())) {
            std::string file = entry.value("file", std::string());
            // An entry without a file name is passed over without a log line.
            if (file.empty()) continue;
            if (auto kind = LoadFile(folder + "/" + file)) kinds.push_back(std::move(*kind));
        }
    } catch (const std::exception& e) {
        engine::Log::Error("Asset manifest " + manifestPath + ": " + e.what());
    }
    return kinds;
}

engine::GameObject* FoodKind::BuildTemplate(engine::Transform* parent, const FoodLook* look) const {
    engine::GameObject* root = engine::GameObject::Create(id, parent);
    // The component is a Meal held through its Food base; FoodLibrary looks templates up as Food,
    // so it depends on that inheritance.
    Food* food = root->AddComponent<Meal>();
    food->id = id;
    food->kineticFCE = kineticFCE;
    food->staticFCE = staticFCE;
    food->flipFactor = flipFactor;
    food->oilFactor = oilFactor;
    food->gravityFactor = gravityFactor;
    food->pullBackFactor = pullBackFactor;
    food->burnFactor = burnFactor;
    food->stickSpeed = stickSpeed;
    food->stickLevel = stickLevel;
    food->flipNum = flipNum;
    food->hasFace = hasFace;
    food->seasoningIDs = seasoningIDs;
    // The two branches have unrelated pointer types, so each is cast to the common base for the
    // conditional to compile. Exactly one deformation component is added.
    Deformable* deform = soft ? static_cast<Deformable*>(root->AddComponent<SoftDeform>())
                              : static_cast<Deformable*>(root->AddComponent<SolidDeform>());
    deform->camDist = camDist;

    engine::GameObject* model = engine::GameObject::Create("model", &root->transform());
    model->AddComponent<engine::MeshFilter>()->SetSharedMesh(FoodMesh::Make(mesh, id));
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    // The shader has to be registered before a material is made with its name. Repeating this for
    // every kind is cheap because later calls return at once.
    FoodShader::Register();
    auto material = std::make_shared<engine::Material>(FoodShader::Name, id);
    const FoodLook::Textures* painted = look ? &look->body : nullptr;
    // Each picture falls back separately, so a look with only a raw picture still gets speckled
    // cooked and burned ones. The offsets 1 to 3 keep the seeds apart: mesh seed 1 uses 4, 5 and
    // 6, mesh seed 2 uses 7, 8 and 9.
    material->SetTexture("_TexRaw", painted && painted->raw ? painted->raw : Speckled(rawColor, mesh.seed * 3 + 1));
    material->SetTexture("_TexCKD",
                         painted && painted->cooked ? painted->cooked : Speckled(cookedColor, mesh.seed * 3 + 2));
    material->SetTexture("_TexBRN",
                         painted && painted->burned ? painted->burned : Speckled(burnedColor, mesh.seed * 3 + 3));
    renderer->SetSharedMaterial(material);
    food->model = model;

    // Decorations hang under the model rather than the root, so their positions are relative to
    // the model and they follow its movement.
    for (const FoodDecorationKind& d : decorations) {
        engine::GameObject* deco = engine::GameObject::Create(d.name, &model->transform());
        deco->transform().SetLocalPosition(d.position);
        deco->AddComponent<engine::MeshFilter>()->SetSharedMesh(FoodMesh::Make(d.mesh, id + "/" + d.name));
        auto* r = deco->AddComponent<engine::MeshRenderer>();
        // Without a look the iterator is only a placeholder that must not be compared or
        // dereferenced; the test of look comes first in the condition below for that reason.
        auto decoLook = look ? look->decorations.find(d.name) : std::map<std::string, FoodLook::Textures>::const_iterator();
        if (look && decoLook != look->decorations.end()) {
            auto m = std::make_shared<engine::Material>(look->decorationShader, d.name);
            m->SetTexture("_TexRaw", decoLook->second.raw);
            m->SetTexture("_TexCKD", decoLook->second.cooked);
            m->SetTexture("_TexBRN", decoLook->second.burned);
            r->SetSharedMaterial(m);
        } else {
            // The flat colour is used both when no look is given and when the look has no entry
            // under this decoration's name.
            auto m = std::make_shared<engine::Material>(engine::BuiltinShader::UnlitColor, d.name);
            m->SetColor(d.color);
            r->SetSharedMaterial(m);
        }
        deco->AddComponent<Decoration>()->meshRenderer = r;
    }
    return root;
}
