/*
 * Logs a missing component as an error: "Dish" gives "Dish not found."
 */
#include "game/GeneralAsset/SceneLookup.h"

#include <string>

#include "engine/core/Log.h"

void ReportMissingInScene(std::string_view name) {
    std::string message(name);
    message += " not found.";
    engine::Log::Error(message);
}
