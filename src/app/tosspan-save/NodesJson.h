#pragma once
// The JSON form of a node list (docs/save-format.md): what `tosspan-save dump` prints and what
// `convert` reads back. Apart from the tool's commands so that it can be read (and fuzzed) alone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GeneralAsset/Save/Prefs.h"

// A float as JSON: the shortest decimal that reads back to the same float; NaN and the
// infinities (which JSON lacks) as the text the save formats use.
nlohmann::ordered_json FloatJson(float value);
// A string as JSON, null for none.
nlohmann::ordered_json StringJson(const std::optional<std::string>& text);
// The list as an array of node objects, every field present.
nlohmann::ordered_json NodesJson(const std::vector<Prefs::Node>& nodes);
// Reads an array of node objects (missing fields keep their defaults). None, with `error`
// ("PATH: node 3 (line 20): value_int ... is out of range ...") when the text is not such an
// array or a value does not fit its field.
std::optional<std::vector<Prefs::Node>> NodesFromJson(const std::string& path, const std::string& text,
                                                      std::string& error);
// `text` with bytes that are not printable ASCII as \xNN, for a message quoting raw input.
std::string Printable(std::string_view text);
