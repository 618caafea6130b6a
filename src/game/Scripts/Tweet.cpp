/*
 * Turns a text into a web address and hands it to the platform to open. ShareToTwitter gives up
 * early when there is no endpoint; otherwise ShareAddress joins endpoint, text and language,
 * passing both values through EscapeQueryValue so that an & or = in the text stays part of the
 * text.
 */
#include "game/Scripts/Tweet.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/UrlOpener.h"
#include "game/Services/Instance.h"

#ifndef TOSSPAN_SHARE_ENDPOINT
#define TOSSPAN_SHARE_ENDPOINT ""
#endif

Tweet* Tweet::s() { return OptionalInstance(&SceneServices::tweet); }

std::string Tweet::endpoint() { return TOSSPAN_SHARE_ENDPOINT; }

bool Tweet::ShareToTwitter(const std::string& text) {
    const std::string at = endpoint();
    if (at.empty()) {
        engine::Log::Error("Share: this build has no share endpoint (TOSSPAN_SHARE_ENDPOINT).");
        return false;
    }
    return engine::UrlOpener::Open(ShareAddress(at, text));
}

std::string Tweet::ShareAddress(std::string_view endpoint, std::string_view text) {
    std::string address(endpoint);
    address += "?text=";
    address += EscapeQueryValue(text);
    address += "&lang=";
    address += EscapeQueryValue("en");
    return address;
}

std::string Tweet::EscapeQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        // Unsigned, because a plain char may be negative for a UTF-8 byte, and c >> 4 would then
        // index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // High four bits first, then the low four: '!' is 0x21, so it becomes %21.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}
