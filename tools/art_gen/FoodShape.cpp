/*
 * Maps a food's texture coordinates to positions on its mesh, and fills the table of mesh outlines
 * from a folder of JSON files. The loader walks the folder, sorts the paths and turns each usable
 * file into one entry keyed by its id. Unusable files are skipped without stopping the load, and
 * values a file lacks keep the struct's defaults.
 */
#include "FoodShape.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "Shapes.h"

namespace art {

FoodShape::Point FoodShape::At(float u, float v) const {
    Point p;
    const float du = 2.0f * u - 1.0f, dv = 2.0f * v - 1.0f;
    p.angle = std::atan2(dv, du);
    if (shape == "capsule") {
        // The smaller cross dimension sets the radius, and v is unrolled into arc length: sizeZ 1
        // and thickness 0.1 give radius 0.05, so z runs from 0 to about 0.314.
        const float radius = 0.5f * std::fmin(sizeZ, thickness);
        p.x = du * 0.5f * sizeX;
        p.z = v * 2.0f * 3.14159265f * radius;
        p.rho = std::fabs(du);
        return p;
    }
    p.x = du * 0.5f * sizeX;
    p.z = dv * 0.5f * sizeZ;
    // The norm uses the -1..1 coordinates, so rho does not depend on the food's size. A dome
    // ignores squareness; elsewhere the exponent is held at 1 or more, since below 1 the outline
    // would turn concave.
    p.rho = SuperNorm(du, dv, shape == "dome" ? 2.0f : std::fmax(1.0f, squareness));
    return p;
}

FoodShapes LoadFoodShapes(const std::string& folder, std::string* warnings) {
    namespace fs = std::filesystem;
    FoodShapes shapes;
    auto warn = [&](const std::string& text) {
        if (warnings) *warnings += text + "\n";
    };
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code overload a missing folder sets `error` and yields no entries instead of
    // throwing.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (error || files.empty()) {
        warn("no food kinds in " + folder);
        return shapes;
    }
    // Directory order is unspecified; sorting makes the result repeatable when two files share an
    // id, as the later path overwrites the earlier.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::ifstream file(path);
        // The false argument turns off exceptions: malformed text comes back as a discarded value,
        // which the next check skips.
        const nlohmann::json food = nlohmann::json::parse(file, nullptr, false);
        // Other data in the folder (lists, notes) has no food id: not a food kind.
        if (food.is_discarded() || !food.is_object() || !food.contains("id") || !food["id"].is_string() ||
            !food.contains("mesh"))
            continue;
        FoodShape s;
        if (food.contains("mesh") && food["mesh"].is_object()) {
            const auto& m = food["mesh"];
            // Wrongly typed values keep the default instead of stopping the build here; the
            // food loader reports them.
            auto number = [&](const char* key, float fallback) {
                return m.contains(key) && m[key].is_number() ? m[key].get<float>() : fallback;
            };
            if (m.contains("shape") && m["shape"].is_string()) s.shape = m["shape"].get<std::string>();
            s.sizeX = number("sizeX", s.sizeX);
            s.sizeZ = number("sizeZ", s.sizeZ);
            s.thickness = number("thickness", s.thickness);
            s.squareness = number("squareness", s.squareness);
            s.crimps = int(number("crimps", float(s.crimps)));
        }
        shapes[food["id"].get<std::string>()] = s;
    }
    return shapes;
}

}  // namespace art
