/*
 * Turns the particle list into one mesh with four points and two triangles per particle.
 * meshToDraw compares the system and its change stamp with those of the last build and calls
 * Rebuild only when either differs, so repeated queries between changes return the same quads.
 * Rebuild fills local arrays first, then hands them to the mesh in a fixed order.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

ParticleSystemRenderer::ParticleSystemRenderer() : quads("Particles") {
    quads.MarkDynamic();
    SetSharedMaterial(std::make_shared<Material>(kDefaultShader, "Default-Particle"));
}

// The cached quads are not copied: builtFrom starts null, so the copy builds its own when first
// asked for its mesh.
ParticleSystemRenderer::ParticleSystemRenderer(const ParticleSystemRenderer& other)
    : Renderer(other),
      endSizeScale(other.endSizeScale),
      fadeInShare(other.fadeInShare),
      fadeOutShare(other.fadeOutShare),
      quads("Particles") {
    quads.MarkDynamic();
}

const Mesh* ParticleSystemRenderer::meshToDraw() const {
    const ParticleSystem* system = gameObject().GetComponent<ParticleSystem>();
    if (!system) return nullptr;
    if (system != builtFrom || system->changeStamp() != builtStamp) Rebuild(*system);
    return &quads;
}

void ParticleSystemRenderer::Rebuild(const ParticleSystem& system) const {
    builtFrom = &system;
    builtStamp = system.changeStamp();
    const auto& particles = system.particles();
    const size_t n = particles.size();
    std::vector<glm::vec3> positions, corners;
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;
    positions.reserve(n * 4);
    corners.reserve(n * 4);
    colors.reserve(n * 4);
    uvs.reserve(n * 4);
    triangles.reserve(n * 6);
    static const glm::vec2 kCorner[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    static const glm::vec2 kUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const ParticleSystem::Particle& p : particles) {
        // Share of life spent, 0 to 1; a lifetime of zero counts as fully aged, which avoids
        // dividing by zero.
        const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        float alpha = 1;
        if (fadeInShare > 0 && life < fadeInShare) alpha = std::min(alpha, life / fadeInShare);
        // With fadeOutShare 0.25, a life of 0.9 gives 0.1 / 0.25 = 0.4; where both fades overlap,
        // the smaller alpha wins.
        if (fadeOutShare > 0 && life > 1 - fadeOutShare) alpha = std::min(alpha, (1 - life) / fadeOutShare);
        const float half = 0.5f * p.size * (1 + (endSizeScale - 1) * life);
        const float angle = p.rotation * 0.017453292f;
        const float c = std::cos(angle) * half, s = std::sin(angle) * half;
        glm::vec4 color = system.color;
        color.w *= alpha;
        const int base = int(positions.size());
        for (int k = 0; k < 4; ++k) {
            const glm::vec2 q = kCorner[k];
            positions.push_back(p.position);
            corners.emplace_back(q.x * c - q.y * s, q.x * s + q.y * c, 0);
            colors.push_back(color);
            uvs.push_back(kUv[k]);
        }
        for (int t : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + t);
    }
    // Triangles first so that no list ever points past the points.
    quads.SetTriangles({});
    // Points go in before the other arrays, whose setters reject a count that differs from
    // vertexCount().
    quads.SetVertices(std::move(positions));
    quads.SetNormals(std::move(corners));
    quads.SetColors(std::move(colors));
    quads.SetUVs(std::move(uvs));
    quads.SetTriangles(std::move(triangles));
}

}  // namespace engine
