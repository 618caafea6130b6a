#pragma once
// The text form of "generic" preference values and of the index entry: the binary object
// encoding (BinaryCodec.h) of the value as Base64.
//
// The text encodes what a growable memory buffer holds after the stream was written into it:
// the stream, then zero bytes up to the buffer's capacity (256 bytes, doubled as often as
// needed). Readers stop at the stream's end record, so the padding is never read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/GeneralAsset/Serialization/DateTime.h"
#include "game/GeneralAsset/Serialization/NodeFields.h"
#include "game/SL/LanguageType.h"

std::string Serialize(LanguageType value);
std::string Serialize(const DateTime& value);
std::string Serialize(std::span<const std::string> strings);
std::string Serialize(std::span<const NodeFields> nodes);

// Nothing for an empty text (silently: a value never stored), or with an error in the log for
// text that is not Base64 or not a stream of the type asked for. The callers' defaults:
// LanguageType::En and the zero DateTime for the value types, "absent" for the lists.
std::optional<LanguageType> DeserializeLanguageType(std::string_view text);
std::optional<DateTime> DeserializeDateTime(std::string_view text);
std::optional<std::vector<std::string>> DeserializeStringList(std::string_view text);
std::optional<std::vector<NodeFields>> DeserializeNodeList(std::string_view text);

// The two halves of the above, for callers that hold a stream of their own.
// Base64 of `stream` padded with zero bytes to MemoryStreamCapacity(stream.size()).
std::string StreamToGenericText(std::span<const uint8_t> stream);
// The Base64-decoded bytes (padding included); nothing, logged, when `text` is not Base64.
std::optional<std::vector<uint8_t>> GenericTextToStream(std::string_view text);
// Capacity of a .NET MemoryStream after `bytesWritten` bytes went into a new one in writes of
// at most 256 bytes each (which is how the binary formatter writes): 0, 256, 512, 1024, ...
size_t MemoryStreamCapacity(size_t bytesWritten);
