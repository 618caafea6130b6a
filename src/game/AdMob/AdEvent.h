#pragma once
// Tells the headless player and tests what an advertisement did: the event "Ad" with its
// "kind" ("banner", "interstitial", "rewarded") and "event" ("loaded", "loadFailed", "opened",
// "impression", "clicked", "closed", "failedToOpen", "notReady", "reward").
#include <string_view>

void EmitAdEvent(std::string_view kind, std::string_view event);
