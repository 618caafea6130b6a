#pragma once
// The reader of the asset library's manifest (assets/lib.json, format in docs/asset-library.md):
// JSON text to entries, each entry's file looked up under the asset roots. Kept apart from Lib
// so that it can be read (and fuzzed) without the loaders behind the lists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Lib/LibEntry.h"

class LibManifest {
public:
    // The entries of every list, in manifest order. Files are looked for under `roots` in order.
    // None, with `error` set, when the text is no JSON object; an unknown list, a list that is no
    // array or an entry without an id is skipped with a warning, and a named file that no root
    // holds is kept (its path empty) with an error in the log.
    static std::optional<std::vector<LibEntry>> Parse(std::string_view json, const std::vector<std::string>& roots,
                                                      std::string& error);
};
