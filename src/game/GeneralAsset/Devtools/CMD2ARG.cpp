/*
 * Splits a console line into words itself and leaves key/value text, in both directions, to
 * PrefsFile.
 */
#include "game/GeneralAsset/Devtools/CMD2ARG.h"

#include "game/GeneralAsset/Save/PrefsFile.h"

std::vector<std::string> CMD2ARG::ArgArray(std::string_view command) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= command.size()) {
        size_t space = command.find(kWordSeparator, start);
        if (space == std::string_view::npos) space = command.size();
        // A leading or doubled space gives space == start and adds nothing: "a  b" yields "a" and
        // "b".
        if (space > start) words.emplace_back(command.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

SafeDictionary<std::string, std::string> CMD2ARG::ArgDic(std::string_view command) {
    return PrefsFile::ParseInfo(command);
}

std::string CMD2ARG::DicToArg(const SafeDictionary<std::string, std::string>& dic) {
    return PrefsFile::InfoText(dic);
}
