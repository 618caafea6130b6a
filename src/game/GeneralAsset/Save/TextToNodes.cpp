// Prefs::TextToNodes: reads the text encoding of a save ("data.txt"), one "<node>" per line.
#include <string>

#include "engine/core/Log.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/TextPattern.h"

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
    std::vector<std::string> errors;
    std::vector<Node> nodes = TextToNodes(text, &errors);
    for (const std::string& error : errors) engine::Log::Error(error);
    return nodes;
}

std::vector<Prefs::Node> Prefs::TextToNodes(std::string_view text, std::vector<std::string>* errors) {
    std::vector<Node> nodes;
    size_t line = 1, counted = 0;  // line number of offset `counted`
    for (const TextPattern::Match& match : NodePattern().FindAll(text)) {
        std::string_view body = text.substr(match.offset, match.length);
        std::string path(PathPattern().FirstMatch(body).value_or(""));
        std::string tag(TypePattern().FirstMatch(body).value_or(""));
        std::string_view value = ValuePattern().FirstMatch(body).value_or("");

        Node node(path);
        node.type = tag;
        if (!node.SetValueString(value)) {
            for (; counted < match.offset; ++counted) line += text[counted] == '\n';
            if (errors)
                errors->push_back("Cannot read the saved node " + path + " (line " + std::to_string(line) + "): \"" +
                                  std::string(value) + "\" " + PrefsTags::DescribeBadValue(tag, value));
            continue;
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}
