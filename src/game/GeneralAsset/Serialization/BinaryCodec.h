#pragma once
// The binary object encoding (MS-NRBF) of the four graphs the game stores:
//   - the node list of "data.bin", a List<Prefs+Node>;
//   - the index entry "playerPrefsDictionary", a List<string>;
//   - a language, a boxed LanguageType;
//   - a time stamp, a boxed System.DateTime.
//
// Encoders write the records the .NET binary formatter writes for the same graph, byte for
// byte: lists grown by one Add per element (capacity 0, 4, 8, 16, ..., _version = count), a
// type tag repeated in several nodes written once and then referenced (the game's tags are
// shared literals), every other string written where it occurs.
//
// Decoders accept any stream a conforming writer may produce for the graph (see
// engine/nrbf/Reader.h). For a malformed stream, or one whose root is some other type, they log
// an error and return nothing; the callers' defaults are "no node list", "no index" (an empty
// tree), LanguageType::En and the zero DateTime.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/GeneralAsset/Serialization/DateTime.h"
#include "game/GeneralAsset/Serialization/NodeFields.h"
#include "game/SL/LanguageType.h"

// The node list, in list order.
std::vector<uint8_t> EncodeNodeList(std::span<const NodeFields> nodes);
// Decoding reads the usual form straight into nodes (NodeListReader.h) and any other through
// the record graph.
std::optional<std::vector<NodeFields>> DecodeNodeList(std::span<const uint8_t> stream);
// The same through the record graph alone: the tests and the fuzzer check that both agree.
std::optional<std::vector<NodeFields>> DecodeNodeListThroughGraph(std::span<const uint8_t> stream);

// A list of strings. A null element decodes as "".
std::vector<uint8_t> EncodeStringList(std::span<const std::string> strings);
std::optional<std::vector<std::string>> DecodeStringList(std::span<const uint8_t> stream);

// Any value of value__ is returned as it stands, defined member or not.
std::vector<uint8_t> EncodeLanguageType(LanguageType value);
std::optional<LanguageType> DecodeLanguageType(std::span<const uint8_t> stream);

// Ticks outside 0..DateTime::kMaxTicks are clamped into it when encoding. A stream whose kind
// bits say "local, ambiguous daylight-saving hour" decodes as Local.
std::vector<uint8_t> EncodeDateTime(const DateTime& value);
std::optional<DateTime> DecodeDateTime(std::span<const uint8_t> stream);

// Capacity of a .NET List<T> after `count` Adds to an empty list: 0, then 4, doubling.
int32_t ListCapacityAfterAdds(size_t count);
