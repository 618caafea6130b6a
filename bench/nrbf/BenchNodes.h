#pragma once
// The node list both benchmarks use, and tools/dotnet-check builds the same one in C#: keep the
// two in step. Five kinds of node in turn, as a grown save holds them.
#include <string>
#include <vector>

#include "game/GeneralAsset/Serialization/NodeFields.h"

inline std::vector<NodeFields> BenchNodes(int count) {
    std::vector<NodeFields> nodes;
    nodes.reserve(count);
    for (int i = 0; i < count; i++) {
        NodeFields node;
        node.isPending = i % 7 == 0;
        node.isUsed = true;
        node.path = "local/bench/group_" + std::to_string(i / 5) + "/item_" + std::to_string(i);
        switch (i % 5) {
            case 0: node.type = "int"; node.value_int = i * 7; break;
            case 1: node.type = "bool"; node.value_int = i & 1; break;
            case 2: node.type = "float"; node.value_float = static_cast<float>(i) * 0.25f; break;
            case 3: node.type = "string"; node.value_string = "value " + std::to_string(i); break;
            default:
                node.type = "flag";
                node.value_string = "Flag" + std::to_string(i) + "," + std::to_string(i % 13);
                break;
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}
