// The info text of a save folder ("info.txt"): "|key=value" per argument, no line breaks. Kept
// apart from the folder code so the reader stands on its own.
#include <string>
#include <string_view>
#include <vector>

#include "game/GeneralAsset/Save/PrefsFile.h"

std::string PrefsFile::InfoText(const Args& arguments) {
    std::string text;
    for (const std::string& key : arguments.Keys()) text += "|" + key + "=" + arguments.Read(key);
    return text;
}

PrefsFile::Args PrefsFile::ParseInfo(std::string_view text) {
    Args arguments;
    size_t start = 0;
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        std::string_view piece = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        start = bar == std::string_view::npos ? text.size() + 1 : bar + 1;

        std::vector<std::string_view> parts;
        size_t from = 0;
        while (from <= piece.size()) {
            size_t equals = piece.find('=', from);
            std::string_view part =
                piece.substr(from, equals == std::string_view::npos ? std::string_view::npos : equals - from);
            if (!part.empty()) parts.push_back(part);
            from = equals == std::string_view::npos ? piece.size() + 1 : equals + 1;
        }
        if (parts.empty()) continue;
        arguments.Add(std::string(parts[0]), parts.size() == 2 ? std::string(parts[1]) : std::string());
    }
    return arguments;
}
