#pragma once
// The node list of "data.bin" read in one pass straight into nodes, without building the record
// graph first. It reads the form the game and the .NET formatter write: the header, the game's
// library, the list's class record with its _items array of references, then one node record
// after another (the first describing the class, the rest ClassWithId), their strings inline,
// null, or referring back to a string read before.
//
// Any other form, valid or not, is left to the graph reader: this one answers "not mine" and
// DecodeNodeList (BinaryCodec.h) reads the stream again through engine/nrbf/Reader.h. So what it
// accepts decodes exactly as through the graph, and every error is reported by the graph reader.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/GeneralAsset/Serialization/NodeFields.h"

// The nodes in list order, or nothing when the stream is not in the form above.
std::optional<std::vector<NodeFields>> ReadNodeListDirect(std::span<const uint8_t> stream);
