#pragma once
// What the offline network can serve: house ads (creatives) and the texts of the network's own
// screens, each in several languages, read from a JSON file under the asset
// folders (format in docs/offline-ads.md). Texts are picked in the device's language, as a
// network's ads are, falling back to English.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// Language code ("en", "ja", "id") -> text.
using LocalizedText = std::map<std::string, std::string, std::less<>>;

struct OfflineCreative {
    std::string id;
    LocalizedText headline;  // what is advertised
    LocalizedText body;      // one line below it
    LocalizedText action;    // the button's word
    std::string picture;     // asset path of its picture (what OfflineAdArtwork shows)
    glm::vec4 color{1, 1, 1, 1};  // the advertiser's colour
};

class OfflineAdInventory {
public:
    // Reads `relativePath` from the asset folders. An unreadable or malformed file logs an error
    // naming it and gives an empty inventory (every load then finds no fill).
    static OfflineAdInventory Load(const std::string& relativePath);
    // Parses the file's text; false with `error` (naming the bad key) when it is malformed.
    static bool Parse(std::string_view json, OfflineAdInventory& out, std::string& error);

    const std::vector<OfflineCreative>& creatives() const { return list; }
    bool empty() const { return list.empty(); }

    // The network's own text `key` ("ad", "rewardIn", "rewarded") in `language`; the key
    // itself when the file has no such label.
    std::string Label(std::string_view key, std::string_view language) const;

    // `text` in `language`, else in English, else in any language it has; "" when empty.
    static std::string Pick(const LocalizedText& text, std::string_view language);

private:
    std::vector<OfflineCreative> list;
    std::map<std::string, LocalizedText, std::less<>> labels;
};

}  // namespace engine
