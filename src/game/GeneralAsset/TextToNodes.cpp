// Prefs::TextToNodes: reads the text encoding of a save ("data.txt"), one "<node>" per line.
#include <string>

#include "engine/core/Log.h"
#include "game/GeneralAsset/Prefs.h"
#include "game/GeneralAsset/TextPattern.h"

namespace {

// The patterns of the text encoding, exactly as the format has always been read. Each finds the
// shortest run of characters (no line feed) between an opening and a closing element.
const TextPattern& NodePattern() {
    static const TextPattern pattern("(?<=(<node>))(.*?)(?=(</node>))");
    return pattern;
}
const TextPattern& PathPattern() {
    static const TextPattern pattern("(?<=(<path>))(.*?)(?=(</path>))");
    return pattern;
}
const TextPattern& TypePattern() {
    static const TextPattern pattern("(?<=(<type>))(.*?)(?=(</type>))");
    return pattern;
}
const TextPattern& ValuePattern() {
    static const TextPattern pattern("(?<=(<value>))(.*?)(?=(</value>))");
    return pattern;
}

}  // namespace

std::vector<Prefs::Node> Prefs::TextToNodes(std::string_view text) {
    std::vector<Node> nodes;
    for (const TextPattern::Match& match : NodePattern().FindAll(text)) {
        std::string_view line = text.substr(match.offset, match.length);
        std::string path(PathPattern().FirstMatch(line).value_or(""));
        std::string tag(TypePattern().FirstMatch(line).value_or(""));
        std::string_view value = ValuePattern().FirstMatch(line).value_or("");

        Node node(path);
        node.type = tag;
        if (!node.SetValueString(value)) {
            engine::Log::Error("Cannot read the saved node " + path + ": \"" + std::string(value) +
                               "\" is not a value of type " + tag);
            continue;
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}
