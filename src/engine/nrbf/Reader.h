#pragma once
// Reads an MS-NRBF stream into a Graph. Accepts every record form the format allows for
// object graphs: objects inline or behind MemberReferences (forward ones too), strings shared
// by reference, both null-run records in arrays, library records anywhere and in any order,
// classes with or without member type information, all array records. Method-call records are
// refused. Bytes after the end record are ignored.
//
// Nothing from the stream is trusted: counts and lengths are checked against the bytes that
// remain before anything is reserved, nesting is limited, references are only resolved (never
// followed), so malformed input gives an error and never a crash, a hang or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/nrbf/Graph.h"

namespace engine::nrbf {

struct ReadLimits {
    // Records nested inline inside other records, beyond which the stream is refused.
    int maxDepth = 64;
};

struct ReadError {
    std::string message;  // what was wrong, e.g. "BinaryArray length -1"
    size_t offset = 0;    // byte offset in the stream where reading stopped
};

// Reads one stream. On failure returns nothing and fills `error` when given. The graph borrows
// `stream`: its strings point into those bytes.
std::optional<Graph> Read(std::span<const uint8_t> stream, ReadError* error = nullptr,
                          const ReadLimits& limits = {});

}  // namespace engine::nrbf
