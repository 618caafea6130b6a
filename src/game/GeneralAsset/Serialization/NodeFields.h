#pragma once
// The eight fields of one preference-tree node as the binary save file ("data.bin") holds
// them, in member order. A plain record: Prefs::Node converts to and from it.
#include <cstdint>
#include <optional>
#include <string>

struct NodeFields {
    bool isPending = false;
    bool isDeleted = false;
    bool isUsed = false;
    // Null and empty differ in the file: a null string is an ObjectNull record.
    std::optional<std::string> path;
    std::optional<std::string> type;
    int32_t value_int = 0;
    float value_float = 0;
    std::optional<std::string> value_string;

    bool operator==(const NodeFields&) const = default;
};
