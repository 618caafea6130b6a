#include "FoodShape.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Shapes.h"

namespace art {

FoodShape::Point FoodShape::At(float u, float v) const {
    Point p;
    const float du = 2.0f * u - 1.0f, dv = 2.0f * v - 1.0f;
    p.angle = std::atan2(dv, du);
    if (shape == "capsule") {
        const float radius = 0.5f * std::fmin(sizeZ, thickness);
        p.x = du * 0.5f * sizeX;
        p.z = v * 2.0f * 3.14159265f * radius;
        p.rho = std::fabs(du);
        return p;
    }
    p.x = du * 0.5f * sizeX;
    p.z = dv * 0.5f * sizeZ;
    p.rho = SuperNorm(du, dv, shape == "dome" ? 2.0f : std::fmax(1.0f, squareness));
    return p;
}

FoodShapes LoadFoodShapes(const std::string& folder, std::string* warnings) {
    namespace fs = std::filesystem;
    FoodShapes shapes;
    auto warn = [&](const std::string& text) {
        if (warnings) *warnings += text + "\n";
    };
    std::ifstream listFile(fs::path(folder) / "library.json");
    const nlohmann::json list = nlohmann::json::parse(listFile, nullptr, false);
    if (list.is_discarded() || !list.contains("foods") || !list["foods"].is_array()) {
        warn("no food list in " + folder);
        return shapes;
    }
    for (const auto& name : list["foods"]) {
        if (!name.is_string()) continue;
        std::ifstream file(fs::path(folder) / name.get<std::string>());
        const nlohmann::json food = nlohmann::json::parse(file, nullptr, false);
        if (food.is_discarded() || !food.contains("id") || !food["id"].is_string()) {
            warn("unreadable food " + name.get<std::string>());
            continue;
        }
        FoodShape s;
        if (food.contains("mesh") && food["mesh"].is_object()) {
            const auto& m = food["mesh"];
            s.shape = m.value("shape", s.shape);
            s.sizeX = m.value("sizeX", s.sizeX);
            s.sizeZ = m.value("sizeZ", s.sizeZ);
            s.thickness = m.value("thickness", s.thickness);
            s.squareness = m.value("squareness", s.squareness);
            s.crimps = m.value("crimps", s.crimps);
        }
        shapes[food["id"].get<std::string>()] = s;
    }
    return shapes;
}

}  // namespace art
