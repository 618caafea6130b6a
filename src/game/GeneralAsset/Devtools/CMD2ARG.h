#pragma once
// The developer console's command-line parser: a line into words, and the key/value text of a
// save folder's info file ("|key=value" per pair) into pairs and back, with the very reader and
// writer the save folders use (PrefsFile::ParseInfo, PrefsFile::InfoText).
#include <string>
#include <string_view>
#include <vector>

#include "game/GeneralAsset/Basics/SafeDictionary.h"

class CMD2ARG {
public:
    // The separators: words, pairs, and a key from its value.
    static constexpr char kWordSeparator = ' ';
    static constexpr char kPairSeparator = '|';
    static constexpr char kValueSeparator = '=';

    // The words of `command`: split at every space, empty pieces dropped; none for "".
    static std::vector<std::string> ArgArray(std::string_view command);
    // The pairs of a key/value text: pieces between "|" split at "=", empty parts dropped; one
    // part is a key with an empty value, more than two keep the first as the key with an empty
    // value, a piece with no part is skipped.
    static SafeDictionary<std::string, std::string> ArgDic(std::string_view command);
    // The text of `dic`: "|" + key + "=" + value per pair, in order; a repeated key is written
    // once per occurrence, each time with the value of its first occurrence.
    static std::string DicToArg(const SafeDictionary<std::string, std::string>& dic);
};
