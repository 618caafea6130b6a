#pragma once
// Sharing a text on the social network: the network's intent for a new post, opened outside the
// game with the text filled in. The endpoint is a setting of the build (TOSSPAN_SHARE_ENDPOINT,
// see generate.cmake beside this file): the intent's address, whose path is "/intent/tweet" on
// the service's host.
//
//     if (Tweet* t = Tweet::s()) t->Share("I cooked a pancake!");
//     // opens <endpoint>?text=I%20cooked%20a%20pancake%21&lang=en
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class Tweet : public engine::Component {
public:
    // The scene's Tweet (SceneServices::tweet, filled where the options panel makes it);
    // nullptr while there is none. Not owned.
    static Tweet* s();

    // ShareToTwitter(text).
    void Share(const std::string& text) { ShareToTwitter(text); }
    // Opens ShareAddress(endpoint(), text). False, with the reason in the log, when the build
    // has no endpoint or the desktop refuses the address.
    static bool ShareToTwitter(const std::string& text);

    // endpoint + "?text=" + the escaped text + "&lang=" + the escaped language code "en" (the
    // same whatever the game's language).
    static std::string ShareAddress(std::string_view endpoint, std::string_view text);
    // A query value with every byte outside A-Z a-z 0-9 - . _ ~ written as %XX (capitals), so
    // a space is "%20" and UTF-8 text goes byte by byte.
    static std::string EscapeQueryValue(std::string_view value);
    // The build's share endpoint.
    static std::string endpoint();
};
