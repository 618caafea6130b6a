#pragma once
// The values the advertising interface (AdsSdk.h) passes between the game and a network: sizes
// in density-independent points (dp; pixels = dp x the display scale), requests, errors, paid
// values, rewards and the response information of a served ad.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AdSize {
    // As a width: the whole width of the screen.
    static constexpr int kFullWidth = -1;

    int width = 320;  // dp
    int height = 50;  // dp
};

// Where a banner view sits on the screen.
enum class AdPosition { Top, Bottom };

// What a load asks for; every load takes a new one.
struct AdRequest {
    std::vector<std::string> keywords;
};

// Why a load or a showing failed. `code` is the network's own number (docs/offline-ads.md for
// the offline network's).
struct AdError {
    int code = 0;
    std::string domain;
    std::string message;

    // "Code: 3, Domain: offline-ads, Message: No fill."
    std::string ToString() const;
};

// What an impression earned.
struct AdValue {
    int64_t valueMicros = 0;  // millionths of the currency unit
    std::string currencyCode;  // ISO 4217, "USD"
};

// What a rewarded ad grants once watched.
struct Reward {
    double amount = 0;
    std::string type;
};

// Which network and creative served an ad.
struct ResponseInfo {
    std::string responseId;
    std::string adapter;
    std::string creative;

    // { "responseId": "...", "adapter": "...", "creative": "..." }
    std::string ToString() const;
};

// What Initialize reports when the network is ready.
struct InitializationStatus {
    std::string adapter;
    bool ready = false;
};

}  // namespace engine
