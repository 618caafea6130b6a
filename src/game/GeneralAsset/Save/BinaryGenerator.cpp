/*
 * Encodes the node list in memory, then writes it in one call.
 */
#include "game/GeneralAsset/Save/BinaryGenerator.h"

SaveStatus BinaryGenerator::GenerateBinary(const std::string& path) const {
    return SaveFileIo::Write(path, PrefsGeneric<std::vector<Prefs::Node>>::Encode(obj), true);
}
