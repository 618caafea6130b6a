/*
 * Reads the offline ads' labels and creatives from JSON and later picks their texts by language.
 * Load finds and reads the file, then hands its text to Parse, which checks the fields it uses and
 * stops at the first fault with a message naming its place. A fault anywhere rejects the whole
 * file, so Load returns either a complete inventory or an empty one.
 */
#include "engine/platform/ads/offline/OfflineAdInventory.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// Refuses an empty object, so a text that passes has at least one language for Pick to return. On
// failure `out` may hold the entries copied so far; Parse passes parts of a local inventory that
// it then drops.
bool ReadText(const json& node, const std::string& where, LocalizedText& out, std::string& error) {
    if (!node.is_object() || node.empty()) {
        error = where + " must be an object of language code -> text";
        return false;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!it.value().is_string()) {
            error = where + "." + it.key() + " must be a string";
            return false;
        }
        out[it.key()] = it.value().get<std::string>();
    }
    return true;
}

// "#RRGGBB" -> colour.
bool ReadColor(const json& node, const std::string& where, glm::vec4& out, std::string& error) {
    // A value that is not a string becomes "", which fails the length test and gets the same
    // message as a malformed colour.
    std::string text = node.is_string() ? node.get<std::string>() : "";
    unsigned rgb = 0;
    bool ok = text.size() == 7 && text[0] == '#';
    // `ok` ends the loop at the first character that is not a hex digit; the value built up by
    // then is not used.
    for (size_t i = 1; ok && i < 7; ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        ok = digit >= 0;
        rgb = rgb * 16 + unsigned(digit);
    }
    if (!ok) {
        error = where + " must be a colour \"#RRGGBB\"";
        return false;
    }
    // "#FF8000" splits into 255, 128 and 0, giving about 1.0, 0.502 and 0.0; alpha is fixed at 1.
    out = {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f, 1};
    return true;
}

}  // namespace

bool OfflineAdInventory::Parse(std::string_view text, OfflineAdInventory& out, std::string& error) {
    // The `false` turns exceptions off: malformed text gives a discarded value, tested next.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    OfflineAdInventory inventory;
    if (root.contains("labels")) {
        const json& labels = root["labels"];
        if (!labels.is_object()) {
            error = "labels must be an object";
            return false;
        }
        for (auto it = labels.begin(); it != labels.end(); ++it)
            if (!ReadText(it.value(), "labels." + it.key(), inventory.labels[it.key()], error)) return false;
    }
    // A missing key becomes a null value, which the array check rejects; an empty array passes.
    // Labels, in contrast, may be left out.
    const json& creatives = root.contains("creatives") ? root["creatives"] : json();
    if (!creatives.is_array()) {
        error = "creatives must be an array";
        return false;
    }
    for (size_t i = 0; i < creatives.size(); ++i) {
        const json& node = creatives[i];
        std::string where = "creatives[" + std::to_string(i) + "]";
        if (!node.is_object()) {
            error = where + " must be an object";
            return false;
        }
        OfflineCreative creative;
        if (!node.contains("id") || !node["id"].is_string() || node["id"].get<std::string>().empty()) {
            error = where + ".id must be a non-empty string";
            return false;
        }
        creative.id = node["id"].get<std::string>();
        where = "creatives." + creative.id;
        // Messages name the creative by its id from here on, no longer by its index.
        for (auto [key, field] : {std::pair{"headline", &creative.headline}, std::pair{"body", &creative.body},
                                  std::pair{"action", &creative.action}}) {
            if (!node.contains(key)) {
                error = where + "." + key + " is missing";
                return false;
            }
            if (!ReadText(node[key], where + "." + key, *field, error)) return false;
        }
        if (!node.contains("picture") || !node["picture"].is_string()) {
            error = where + ".picture must be an asset path";
            return false;
        }
        creative.picture = node["picture"].get<std::string>();
        if (!node.contains("color") || !ReadColor(node["color"], where + ".color", creative.color, error)) {
            // ReadColor sets its own message, so an empty `error` means the key is missing. This
            // relies on the caller passing `error` in empty.
            if (error.empty()) error = where + ".color is missing";
            return false;
        }
        inventory.list.push_back(std::move(creative));
    }
    // Reached only when everything passed; on a failure `out` keeps what it held.
    out = std::move(inventory);
    return true;
}

OfflineAdInventory OfflineAdInventory::Load(const std::string& relativePath) {
    OfflineAdInventory inventory;
    std::filesystem::path path = FindAsset(relativePath);
    if (path.empty()) {
        Log::Error("Offline ads: " + relativePath + " not found in the asset folders; no ad will fill.");
        return inventory;
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    // If the file could not be read, Parse is skipped and `error` stays empty, which selects
    // "cannot be read".
    if (!file || !Parse(text.str(), inventory, error))
        Log::Error("Offline ads: " + path.string() + ": " + (error.empty() ? "cannot be read" : error) +
                   "; no ad will fill.");
    return inventory;
}

std::string OfflineAdInventory::Label(std::string_view key, std::string_view language) const {
    auto it = labels.find(key);
    // An unknown label shows its own key instead of an empty text.
    if (it == labels.end()) return std::string(key);
    return Pick(it->second, language);
}

std::string OfflineAdInventory::Pick(const LocalizedText& text, std::string_view language) {
    // The match is exact: "pt-BR" does not find "pt". A text with only "de", asked for "fr", has
    // no "en" either and gives the "de" entry.
    if (auto it = text.find(language); it != text.end()) return it->second;
    if (auto it = text.find("en"); it != text.end()) return it->second;
    return text.empty() ? std::string() : text.begin()->second;
}

}  // namespace engine
