#pragma once
// Writes the text encoding of a save ("data.txt"), UTF-8:
//     <nodes>
//     <node><path>local/Flags/First</path><type>flag</type><value>First,1</value></node>
//     </nodes>                                              (no line feed after the last line)
// One line per node in use and not deleted, in list order. Nothing is escaped, so a value holding
// a line feed or "</value>" does not read back whole (the binary encoding keeps it exactly).
#include <string>
#include <vector>

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/SaveFileIo.h"

class TextGenerator {
public:
    TextGenerator() = default;
    explicit TextGenerator(std::vector<Prefs::Node> nodes) : nodes(std::move(nodes)) {}

    std::vector<Prefs::Node> nodes;

    // Writes the text to `path` (synced to disk).
    SaveStatus GenerateText(const std::string& path) const;
    // The whole text.
    std::string ToText() const;
    // Appends the line of one node (with its line feed); nodes not in use or deleted add nothing.
    static void Node2Str(const Prefs::Node& node, std::string& text);
};
