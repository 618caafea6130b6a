/*
 * Reads XML texts into items by parsing the document and walking its tree recursively. Parse hands
 * the document root to Collect, which gathers each matching element's language children through
 * AppendInnerText, and RawText later picks one language from the result.
 */
#include "game/SL/SLSource.h"

#include <cstring>
#include <pugixml.hpp>

namespace {

// All text below `node`, as an XML DOM's InnerText gives it: every text and CDATA run in
// document order, nested elements included.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            AppendInnerText(child, out);
    }
}

// Names match exactly, case included. `language` is written only on a match, so callers must test
// the result before reading it.
bool LanguageOfElement(const char* name, LanguageType& language) {
    if (std::strcmp(name, "english") == 0) language = LanguageType::En;
    else if (std::strcmp(name, "japanese") == 0) language = LanguageType::Jp;
    else if (std::strcmp(name, "indonesian") == 0) language = LanguageType::Id;
    else return false;
    return true;
}

void Collect(const pugi::xml_node& node, std::string_view element, std::vector<SLSource::Item>& items) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (element == child.name()) {
            SLSource::Item item;
            // pugixml gives an empty attribute for a missing one, whose value is "", so this needs
            // no check.
            item.id = child.attribute("id").value();
            for (pugi::xml_node text : child.children()) {
                LanguageType language;
                if (text.type() != pugi::node_element || !LanguageOfElement(text.name(), language)) continue;
                std::string inner;
                AppendInnerText(text, inner);
                item.texts.emplace_back(language, std::move(inner));
            }
            // Pushed before the recursion below, so an outer item precedes the items nested in it.
            items.push_back(std::move(item));
        }
        // Items may hold items: the walk goes on below every element, in document order.
        Collect(child, element, items);
    }
}

}  // namespace

std::string SLSource::Item::RawText(LanguageType language) const {
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (it->first == language) return it->second;
    return "";
}

bool SLSource::Parse(std::string_view xml, std::vector<Item>& items, std::string& error,
                     std::string_view element) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return false;
    }
    // Reached only after a successful parse, so a malformed source leaves `items` as it was;
    // otherwise new items follow those already there.
    Collect(document, element, items);
    return true;
}
