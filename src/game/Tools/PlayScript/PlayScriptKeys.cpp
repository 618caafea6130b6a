/*
 * Turns a key's written name into an engine key code in two stages: a fixed table of named keys is
 * searched first, then a one-character letter or digit is computed from its distance to the first
 * of its range. There is no state, and a name that fits neither stage gives an empty optional,
 * which callers must test before use.
 */
#include "game/Tools/PlayScript/PlayScriptKeys.h"

namespace PlayScriptKeys {

namespace {

struct KeyName {
    const char* name;
    engine::KeyCode key;
};
constexpr KeyName kKeys[] = {
    {"Escape", engine::KeyCode::Escape},         {"Return", engine::KeyCode::Return},
    {"Space", engine::KeyCode::Space},           {"Backspace", engine::KeyCode::Backspace},
    {"Tab", engine::KeyCode::Tab},               {"Left", engine::KeyCode::LeftArrow},
    {"Right", engine::KeyCode::RightArrow},      {"Up", engine::KeyCode::UpArrow},
    {"Down", engine::KeyCode::DownArrow},        {"Left Shift", engine::KeyCode::LeftShift},
    {"Right Shift", engine::KeyCode::RightShift}, {"Left Ctrl", engine::KeyCode::LeftControl},
    {"Right Ctrl", engine::KeyCode::RightControl}, {"`", engine::KeyCode::BackQuote},
    {"F1", engine::KeyCode::F1},                 {"F2", engine::KeyCode::F2},
    {"F3", engine::KeyCode::F3},                 {"F4", engine::KeyCode::F4},
    {"F5", engine::KeyCode::F5},                 {"F6", engine::KeyCode::F6},
    {"F7", engine::KeyCode::F7},                 {"F8", engine::KeyCode::F8},
    {"F9", engine::KeyCode::F9},                 {"F10", engine::KeyCode::F10},
    {"F11", engine::KeyCode::F11},               {"F12", engine::KeyCode::F12},
    {"Delete", engine::KeyCode::Delete},         {"Home", engine::KeyCode::Home},
    {"End", engine::KeyCode::End},
};

}  // namespace

std::optional<engine::KeyCode> FromName(const std::string& name) {
    // The match is exact and case-sensitive: "escape" is not "Escape" and ends as no key.
    for (const KeyName& k : kKeys)
        if (name == k.name) return k.key;
    if (name.size() == 1) {
        char c = name[0];
        // Needs the letter codes to be consecutive in KeyCode: "C" gives A + 2, and so does "c"
        // below.
        if (c >= 'A' && c <= 'Z') return engine::KeyCode(int(engine::KeyCode::A) + (c - 'A'));
        if (c >= 'a' && c <= 'z') return engine::KeyCode(int(engine::KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return engine::KeyCode(int(engine::KeyCode::Alpha0) + (c - '0'));
    }
    return std::nullopt;
}

}  // namespace PlayScriptKeys
