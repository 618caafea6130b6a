#pragma once
// Holds the mesh its object's MeshRenderer draws. `sharedMesh` may be shared by many objects
// (a template's mesh); mesh() gives this object a copy of its own on first use, so editing it
// (a soft food bending its points) changes this object only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    // A copy shares the mesh; its mesh() makes its own copy again.
    MeshFilter(const MeshFilter& other) : Component(other), shared(other.shared) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return shared; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        shared = std::move(mesh);
        ownsCopy = false;
    }
    // This object's own mesh: a copy of the shared one made on first call (an empty mesh when
    // there is none), kept as the shared mesh from then on.
    Mesh& mesh();

private:
    std::shared_ptr<Mesh> shared;
    bool ownsCopy = false;
};

}  // namespace engine
