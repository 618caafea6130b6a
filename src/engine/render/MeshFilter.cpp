/*
 * Copies the shared mesh the first time an editable one is asked for, then hands out that copy.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh& MeshFilter::mesh() {
    if (!ownsCopy) {
        auto copy = shared ? std::make_shared<Mesh>(*shared) : std::make_shared<Mesh>();
        if (shared) copy->name = shared->name + " (Instance)";
        shared = std::move(copy);
        ownsCopy = true;
    }
    return *shared;
}

}  // namespace engine
