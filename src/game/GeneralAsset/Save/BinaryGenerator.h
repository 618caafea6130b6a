#pragma once
// Writes the binary encoding of a save ("data.bin"): one record stream of the binary object
// encoding whose root is the node list, exactly the stream's bytes.
#include <string>
#include <vector>

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/SaveFileIo.h"

class BinaryGenerator {
public:
    BinaryGenerator() = default;
    explicit BinaryGenerator(std::vector<Prefs::Node> obj) : obj(std::move(obj)) {}

    // The object to write.
    std::vector<Prefs::Node> obj;

    // Writes the stream to `path` (synced to disk).
    SaveStatus GenerateBinary(const std::string& path) const;
};
