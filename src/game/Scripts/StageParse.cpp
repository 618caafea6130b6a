// Stage::FromJson: the reader of a stage file (docs/stage-format.md), apart from the scene, the
// play controller and the record, so that it can be read (and fuzzed) on its own.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Scripts/Stage.h"

namespace {
using nlohmann::json;

// A whole number in [low, high], or `fallback` when the key is absent. A fraction or a number out
// of range is an error: converting it would be undefined, and the stage not what the file says.
int Whole(const json& j, const char* key, int fallback, int low, int high, const std::string& meaning) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    const bool fits = it->is_number_unsigned() ? it->get<uint64_t>() <= uint64_t(high) && low <= 0
                      : it->is_number_integer() ? it->get<int64_t>() >= low && it->get<int64_t>() <= high
                                                : false;
    if (!fits) throw std::runtime_error(std::string(key) + " must be " + meaning);
    return int(it->is_number_unsigned() ? int64_t(it->get<uint64_t>()) : it->get<int64_t>());
}

lstring ReadTitle(const json& j) {
    lstring title;
    if (j.is_string()) {
        title.en = title.jp = title.id = j.get<std::string>();
        return title;
    }
    if (!j.is_object()) throw std::runtime_error("title is a string or {\"en\", \"jp\", \"id\"}");
    title.en = j.value("en", std::string());
    title.jp = j.value("jp", title.en);
    title.id = j.value("id", title.en);
    return title;
}
}  // namespace

std::shared_ptr<Stage> Stage::FromJson(std::string name, const std::string& text, std::string& error) {
    try {
        json j = json::parse(text);
        if (!j.is_object()) throw std::runtime_error("a stage is a JSON object");
        auto stage = std::make_shared<Stage>();
        const json& foods = j.at("foods");
        if (!foods.is_array() || foods.empty()) throw std::runtime_error("foods must be a non-empty array");
        for (const json& f : foods) {
            if (!f.is_object()) throw std::runtime_error("a food is {\"food\": kind, ...}");
            Entry e;
            e.kind = f.at("food").get<std::string>();
            e.flipNum = Whole(f, "flipNum", 0, 0, 99, "a whole number from 1 to 99 (0: the food's own)");
            if (f.contains("seasonings")) e.seasoningIDs = f["seasonings"].get<std::vector<std::string>>();
            stage->entries.push_back(std::move(e));
        }
        stage->requiredStars =
            Whole(j, "requiredStars", 0, 0, std::numeric_limits<int>::max(), "a whole number, 0 or more");
        stage->forceUnlock = j.value("forceUnlock", false);
        stage->title = ReadTitle(j.at("title"));
        stage->name = std::move(name);
        return stage;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}
