#pragma once
// One food kind as data (assets/foods/<kind>.json, described in docs/food-format.md): its
// simulation tuning, soft or solid deformation, procedural mesh, colours for its raw, cooked and
// burned looks, and decorations. BuildTemplate() makes the template object the food library
// keeps: a Food (or Meal) with its deformation component and a "model" child that draws the mesh.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/Food/FoodMesh.h"

namespace engine {
class GameObject;
class Texture;
class Transform;
}  // namespace engine

// The painted look of a food kind (the game's art, docs/art.md). A missing texture falls back
// to the kind's own colour for that doneness.
struct FoodLook {
    struct Textures {
        std::shared_ptr<engine::Texture> raw, cooked, burned;
    };
    Textures body;  // the food material's "_TexRaw", "_TexCKD", "_TexBRN"
    // By decoration name: drawn with `decorationShader`, which blends the three by "_Rate".
    std::map<std::string, Textures> decorations;
    std::string decorationShader;
};

struct FoodDecorationKind {
    std::string name;
    FoodMeshParams mesh;
    glm::vec3 position{0};  // food-local rest position
    glm::vec4 color{1};
};

struct FoodKind {
    std::string id;
    bool soft = true;
    float camDist = 0;
    float kineticFCE = 1, staticFCE = 1, flipFactor = 1, oilFactor = 0, gravityFactor = 1;
    float pullBackFactor = 1, burnFactor = 0.1f, stickSpeed = 0, stickLevel = 1;
    int flipNum = 1;
    bool hasFace = false;
    std::vector<std::string> seasoningIDs;
    FoodMeshParams mesh;
    glm::vec4 rawColor{1}, cookedColor{1}, burnedColor{0.2f, 0.1f, 0.05f, 1};
    std::vector<FoodDecorationKind> decorations;

    // Parses one kind. On failure: none, and `error` says which key was wrong.
    static std::optional<FoodKind> Parse(const std::string& jsonText, std::string* error = nullptr);
    // Reads and parses one kind file; none with an error in the log naming the file.
    static std::optional<FoodKind> LoadFile(const std::string& path);
    // The kinds of the asset library manifest's "food" list (assets/lib.json, see
    // docs/asset-library.md), in manifest order; each entry's file is relative to the
    // manifest's folder. A file that cannot be read or parsed is skipped with an error.
    static std::vector<FoodKind> LoadManifest(const std::string& manifestPath);

    // Makes the template (active, under `parent`) with its mesh, drawn with `look` when given
    // (else with speckled textures of the kind's colours, and decorations in their flat
    // colour); the rest data is not prepared yet (Food::SetupDeformable, then
    // FoodLibrary::MapAll).
    engine::GameObject* BuildTemplate(engine::Transform* parent, const FoodLook* look = nullptr) const;
};
