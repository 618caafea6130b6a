// LinkSettings' reader of assets/links.json, in a file of its own (the fuzz target
// fuzz/link_list builds it alone).
#include <nlohmann/json.hpp>

#include "game/Lib/LinkSettings.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool LinkSettings::IsOpenableAddress(std::string_view address) {
    for (char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return StartsWith(address, "https://") || StartsWith(address, "http://") || StartsWith(address, "mailto:");
}

// Stops at the first problem, describing it in `error` and returning null, so a caller never gets
// half-read settings. On success `error` is left untouched.
std::unique_ptr<LinkSettings> LinkSettings::FromJson(std::string_view json, std::string& error) {
    nlohmann::json document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto settings = std::make_unique<LinkSettings>();
    // Writes `out` before checking it, so a refused value stays there; the callers then return
    // null, which discards the settings or the row holding it.
    auto address = [&](const nlohmann::json& value, const std::string& where, std::string& out) {
        if (!value.is_string()) {
            error = where + " is not a string";
            return false;
        }
        out = value.get<std::string>();
        if (!IsOpenableAddress(out)) {
            error = where + " \"" + out + "\" is not an https://, http:// or mailto: address";
            return false;
        }
        return true;
    };

    // Both addresses are required, and their messages name the key alone.
    for (auto [key, out] : {std::pair{"store", &settings->storeAddress}, std::pair{"donation", &settings->donationAddress}}) {
        auto value = document.find(key);
        if (value == document.end()) {
            error = std::string("\"") + key + "\" is missing";
            return nullptr;
        }
        if (!address(*value, std::string("\"") + key + "\"", *out)) return nullptr;
    }

    auto links = document.find("links");
    if (links == document.end() || !links->is_array()) {
        error = "\"links\" is missing or not an array";
        return nullptr;
    }
    for (size_t i = 0; i < links->size(); ++i) {
        const nlohmann::json& row = (*links)[i];
        // Zero-based position used in the messages: a bad address in the third row is reported as
        // links[2].address.
        const std::string where = "links[" + std::to_string(i) + "]";
        if (!row.is_object()) {
            error = where + " is not an object";
            return nullptr;
        }
        Link link;
        auto title = row.find("title");
        // An empty title is refused like a missing one.
        if (title == row.end() || !title->is_string() || title->get<std::string>().empty()) {
            error = where + ".title is missing or not a string";
            return nullptr;
        }
        link.title = title->get<std::string>();
        // The icon is optional: without the key `link.icon` keeps its default, but a value of
        // another type fails the whole document.
        if (auto icon = row.find("icon"); icon != row.end()) {
            if (!icon->is_string()) {
                error = where + ".icon is not a string";
                return nullptr;
            }
            link.icon = icon->get<std::string>();
        }
        auto target = row.find("address");
        if (target == row.end()) {
            error = where + ".address is missing";
            return nullptr;
        }
        if (!address(*target, where + ".address", link.address)) return nullptr;
        settings->links.push_back(std::move(link));
    }
    return settings;
}
