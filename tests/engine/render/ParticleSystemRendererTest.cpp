// Billboard quads built from a particle system: one quad per live particle, its corner offsets
// (in the normal's x and y) scaled by size over life, opacity by the fades, rebuilt only when
// the particles changed.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
struct Burst {
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = nullptr;
};

Burst MakeBurst() {
    GameObject* go = GameObject::Create("burst");
    go->transform().SetPosition({1, 2, 3});
    Burst b;
    b.system = go->AddComponent<ParticleSystem>();
    b.system->startSpeed = 0;
    b.system->startSize = 2;
    b.system->startLifetime = 1;
    b.system->color = {1, 0.5f, 0.25f, 0.8f};
    b.renderer = go->AddComponent<ParticleSystemRenderer>();
    return b;
}
}  // namespace

TEST(ParticleSystemRenderer, BuildsOneCameraFacingQuadPerParticleAtItsCentre) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    Burst b = MakeBurst();
    world.Frames(1);
    EXPECT_EQ(b.renderer->meshToDraw()->vertexCount(), 0) << "nothing to draw before a burst";
    b.system->Emit(3);
    const Mesh* mesh = b.renderer->meshToDraw();
    ASSERT_EQ(mesh->vertexCount(), 12);
    EXPECT_EQ(mesh->triangles().size(), 18u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(mesh->vertices()[size_t(i)], glm::vec3(1, 2, 3));
        // Upright at birth: the corners lie half the size out on both view axes.
        EXPECT_FLOAT_EQ(std::abs(mesh->normals()[size_t(i)].x), 1.0f);
        EXPECT_FLOAT_EQ(std::abs(mesh->normals()[size_t(i)].y), 1.0f);
        EXPECT_EQ(mesh->colors()[size_t(i)], glm::vec4(1, 0.5f, 0.25f, 0.8f));
    }
    EXPECT_EQ(b.renderer->localToWorld(), glm::mat4(1));
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

TEST(ParticleSystemRenderer, SizeAndOpacityFollowTheParticlesAge) {
    testing_support::TestWorld world;
    Burst b = MakeBurst();
    b.renderer->endSizeScale = 0.5f;
    b.renderer->fadeOutShare = 0.5f;
    b.system->Emit(1);
    world.Frames(45, 1.0 / 60.0);  // three quarters of its life
    const Mesh* mesh = b.renderer->meshToDraw();
    ASSERT_EQ(mesh->vertexCount(), 4);
    // Size 2 shrinking to 1 at death: 1.25 at 3/4, corners 0.625 out.
    EXPECT_NEAR(std::abs(mesh->normals()[0].x), 0.625f, 1e-3f);
    // Fading over the last half: at 3/4 it has half its opacity left.
    EXPECT_NEAR(mesh->colors()[0].w, 0.4f, 1e-3f);
    world.Frames(20);
    EXPECT_EQ(b.renderer->meshToDraw()->vertexCount(), 0) << "the dead leave the mesh";
}

TEST(ParticleSystemRenderer, TurnedParticlesTurnTheirCornersAndRebuildOnlyOnChange) {
    testing_support::TestWorld world;
    Burst b = MakeBurst();
    b.system->rotationSpeed = 90;  // degrees per second
    b.system->Emit(1);
    world.Frames(30);  // half a second: 45 degrees
    const Mesh* mesh = b.renderer->meshToDraw();
    const auto stamp = mesh->changeStamp(Mesh::Channel::Normals);
    // The corner (-1, -1) turned by 45 degrees lies on the view's -y axis at sqrt(2).
    EXPECT_NEAR(mesh->normals()[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(mesh->normals()[0].y, -std::sqrt(2.0f), 1e-4f);
    EXPECT_EQ(b.renderer->meshToDraw()->changeStamp(Mesh::Channel::Normals), stamp) << "asking again rebuilds nothing";
}

TEST(ParticleSystemRenderer, DrawsThroughAnyCameraInTheTransparentQueue) {
    testing_support::TestWorld world;
    Burst b = MakeBurst();
    Camera* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->transform().SetPosition({1, 2, -5});
    b.system->Emit(2);
    world.Frames(1);
    const auto calls = Graphics::Current().CollectDrawCalls(*camera);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].renderer, b.renderer);
    EXPECT_GT(calls[0].queue, 2500);
}
