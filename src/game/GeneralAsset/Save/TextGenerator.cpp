/*
 * Builds the whole text in memory before the target is opened, then hands it over in one call.
 * Node2Str() appends to the string that ToText() owns; an empty list still gives the opening and
 * closing lines.
 */
#include "game/GeneralAsset/Save/TextGenerator.h"

SaveStatus TextGenerator::GenerateText(const std::string& path) const {
    return SaveFileIo::Write(path, ToText(), true);
}

std::string TextGenerator::ToText() const {
    std::string text = "<nodes>\n";
    for (const Prefs::Node& node : nodes) Node2Str(node, text);
    text += "</nodes>";
    return text;
}

void TextGenerator::Node2Str(const Prefs::Node& node, std::string& text) {
    if (!node.isUsed || node.isDeleted) return;
    text += "<node><path>";
    text += node.Path();
    text += "</path><type>";
    text += node.Type();
    text += "</type><value>";
    text += node.GetValueString();
    text += "</value></node>\n";
}
