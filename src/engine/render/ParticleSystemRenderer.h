#pragma once
// Draws the particles of the ParticleSystem on its object as quads that always face the camera
// (billboards), with its material (the built-in "Particles/Billboard" by default: "_MainTex"
// times "_Color" times the particle's colour, alpha blended).
//
// The quads are built on the CPU, once per change of the particles, in world coordinates: each
// corner carries the particle's centre as its position and its offset from the centre (in view
// units, already scaled and turned) in the normal's x and y, which the vertex stage adds in view
// space. One mesh thus serves every camera. Size and opacity follow the particle's age.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer();
    ParticleSystemRenderer(const ParticleSystemRenderer& other);

    // Size at the end of a particle's life, as a share of its size at birth (linear between).
    float endSizeScale = 1;
    // Shares of the lifetime over which a particle fades in (from its birth) and out (toward its
    // death); 0 keeps it fully opaque there.
    float fadeInShare = 0;
    float fadeOutShare = 0;

    // The quads as last built (positions are particle centres, see above).
    const Mesh* meshToDraw() const override;
    // The quads are in world coordinates already.
    glm::mat4 localToWorld() const override { return glm::mat4(1); }

    // The name of the default material's shader.
    static constexpr const char* kDefaultShader = "Particles/Billboard";

private:
    void Rebuild(const ParticleSystem& system) const;

    // Built lazily by meshToDraw (a const query) and kept for the following calls.
    mutable Mesh quads;
    mutable uint64_t builtStamp = ~uint64_t(0);
    mutable const ParticleSystem* builtFrom = nullptr;
};

}  // namespace engine
