/*
 * Reads the JSON text of one food kind into a FoodKind. Parse starts from the struct's own
 * defaults and overwrites what the text gives, using small helpers for vectors, colours, whole
 * numbers and meshes. The helpers report trouble by throwing, and Parse turns any such exception
 * into an empty result with a message, so a half-read kind never leaves it.
 */
#include "game/Food/FoodKind.h"

// The reader of a food kind's JSON (docs/food-format.md), apart from the template building in
// FoodKind.cpp so that it can be read (and fuzzed) without the scene.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;

glm::vec3 Vec3(const json& j) { return glm::vec3(j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()); }
// Fewer than three numbers throws through at(); a missing fourth gives alpha 1.
glm::vec4 Color(const json& j) {
    return glm::vec4(j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.size() > 3 ? j.at(3).get<float>() : 1.0f);
}

// An integer field: a whole number that fits, or the default when absent. A fraction or a number
// out of range is an error (converting it would be undefined, and the kind would not be what
// the file says).
template <class T>
T Whole(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // The unsigned test comes first because the library also counts unsigned numbers as integers,
    // and a huge one read as signed could wrap to a negative. For a uint32_t field, 4294967295
    // passes, while -1 and 4294967296 are refused; 6.0 is refused too, being stored as a float.
    const bool fits = it->is_number_unsigned()  ? it->get<uint64_t>() <= uint64_t(std::numeric_limits<T>::max())
                      : it->is_number_integer() ? it->get<int64_t>() >= int64_t(std::numeric_limits<T>::min()) &&
                                                      it->get<int64_t>() <= int64_t(std::numeric_limits<T>::max())
                                                : false;
    if (!fits) throw std::runtime_error(std::string(key) + " must be a whole number from " +
                                        std::to_string(std::numeric_limits<T>::min()) + " to " +
                                        std::to_string(std::numeric_limits<T>::max()));
    // The value is already known to fit T, so going through int64_t loses nothing for the int and
    // uint32_t fields read here.
    return T(it->is_number_unsigned() ? int64_t(it->get<uint64_t>()) : it->get<int64_t>());
}

FoodMeshParams ParseMesh(const json& j) {
    FoodMeshParams m;
    // Each default comes from FoodMeshParams itself, so it is kept in one place; a key that is
    // present with the wrong type throws.
    m.shape = j.value("shape", m.shape);
    m.sizeX = j.value("sizeX", m.sizeX);
    m.sizeZ = j.value("sizeZ", m.sizeZ);
    m.thickness = j.value("thickness", m.thickness);
    m.squareness = j.value("squareness", m.squareness);
    m.taper = j.value("taper", m.taper);
    m.wobble = j.value("wobble", m.wobble);
    m.crimps = Whole(j, "crimps", m.crimps);
    m.crimpDepth = j.value("crimpDepth", m.crimpDepth);
    m.rings = Whole(j, "rings", m.rings);
    m.segments = Whole(j, "segments", m.segments);
    m.seed = Whole(j, "seed", m.seed);
    return m;
}
}  // namespace

std::optional<FoodKind> FoodKind::Parse(const std::string& jsonText, std::string* error) {
    try {
        json j = json::parse(jsonText);
        FoodKind k;
        k.id = j.at("id").get<std::string>();
        // Only the exact text "solid" selects solid deformation; an absent key or any other text
        // gives soft.
        k.soft = j.value("deform", std::string("soft")) != "solid";
        k.camDist = j.value("camDist", 0.0f);
        // A missing "tuning" becomes an empty object, so every factor below keeps its default.
        const json t = j.value("tuning", json::object());
        k.kineticFCE = t.value("kineticFCE", k.kineticFCE);
        k.staticFCE = t.value("staticFCE", k.staticFCE);
        k.flipFactor = t.value("flipFactor", k.flipFactor);
        k.oilFactor = t.value("oilFactor", k.oilFactor);
        k.gravityFactor = t.value("gravityFactor", k.gravityFactor);
        k.pullBackFactor = t.value("pullBackFactor", k.pullBackFactor);
        k.burnFactor = t.value("burnFactor", k.burnFactor);
        k.stickSpeed = t.value("stickSpeed", k.stickSpeed);
        k.stickLevel = t.value("stickLevel", k.stickLevel);
        // This and the next two keys sit at the top level, not inside "tuning".
        k.flipNum = Whole(j, "flipNum", k.flipNum);
        k.hasFace = j.value("hasFace", k.hasFace);
        k.seasoningIDs = j.value("seasoningIDs", std::vector<std::string>{});
        k.mesh = ParseMesh(j.at("mesh"));
        if (j.contains("colors")) {
            const json& c = j["colors"];
            // The contains() tests are required: operator[] on a const object must not be given an
            // absent key.
            if (c.contains("raw")) k.rawColor = Color(c["raw"]);
            if (c.contains("cooked")) k.cookedColor = Color(c["cooked"]);
            if (c.contains("burned")) k.burnedColor = Color(c["burned"]);
        }
        for (const json& d : j.value("decorations", json::array())) {
            FoodDecorationKind dk;
            dk.name = d.value("name", std::string("decoration"));
            // A decoration without a mesh or position throws, which rejects the whole kind and not
            // just that decoration.
            dk.mesh = ParseMesh(d.at("mesh"));
            dk.position = Vec3(d.at("position"));
            if (d.contains("color")) dk.color = Color(d["color"]);
            k.decorations.push_back(dk);
        }
        return k;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}
