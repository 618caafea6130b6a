#pragma once
// The game's own addresses, a setting of the build: the rows of the link list (each a title from
// the string library, an icon and an address) and the maker's page in the app store that the
// recommendation panel opens, and the donation page of the donation request. Read from assets/links.json (docs/links.md), a data asset of the
// asset library under "Links":
//
//     for (const LinkSettings::Link& link : LinkSettings::instance()->links) ...
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

struct LibEntry;

class LinkSettings : public engine::Object {
public:
    struct Link {
        std::string title;    // a string-library entry's name ("Link_Website")
        std::string icon;     // an icon of the asset library ("Link"); "" for none
        std::string address;  // https://, http:// or mailto:
    };

    std::vector<Link> links;
    // The maker's developer page in the app store.
    std::string storeAddress;
    // Where a donation is made.
    std::string donationAddress;

    // The asset library's "Links", found on first use; nullptr (with an error) when absent.
    // Owned by the asset library.
    static LinkSettings* instance();

    // Reads the settings; nothing, with the reason in `error`, when the text is malformed, a
    // field is missing or has the wrong type, or an address is not one the game opens.
    static std::unique_ptr<LinkSettings> FromJson(std::string_view json, std::string& error);
    // The data asset of a "Links" entry of the library (a file); nullptr with the reason logged.
    static std::shared_ptr<engine::Object> LoadLibAsset(const LibEntry& entry);

    // An address the game hands to the desktop: "https://", "http://" or "mailto:" followed by
    // something, without spaces or control characters.
    static bool IsOpenableAddress(std::string_view address);
};
