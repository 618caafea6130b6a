#pragma once
// A fixture for pictures drawn by the GL backend on an offscreen context, checked pixel by pixel:
// a fresh World with the GL backend on the shared context of the test's profile (OpenGL 3.3 core
// or GLES 3.0), a 90° camera 5 units in front of the origin looking at it (at depth 5 the view
// spans -5..5), and the pieces such tests build from. Fails where that context cannot be had.
// Header-only, for tests that link the render module.
//
//     class MyGl : public testing_support::GlSceneTest {};
//     INSTANTIATE_TEST_SUITE_P(Profiles, MyGl, testing_support::kGlProfiles, testing_support::GlProfileName);
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "support/SharedGlContext.h"
#include "support/TestWorld.h"

namespace testing_support {

class GlSceneTest : public ::testing::TestWithParam<engine::GlProfile> {
public:
    // The pictures' size, pixels; the shared context of `profile` at that size, made current.
    static constexpr int kSize = 64;
    static engine::GlContext* SharedContext(engine::GlProfile profile, std::string& error) {
        return SharedGlContext(profile, kSize, kSize, error);
    }

protected:
    void SetUp() override {
        std::string error;
        if (!SharedContext(GetParam(), error)) GTEST_FAIL() << "no offscreen GL context here: " << error;
        world = std::make_unique<TestWorld>();
        ASSERT_TRUE(engine::GlRenderBackend::Install(**world, kSize, kSize, &error)) << error;
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->fieldOfView = 90;
        camera->transform().SetPosition({0, 0, -5});
        camera->backgroundColor = {0, 0, 0, 1};
    }
    void TearDown() override { world.reset(); }  // the backend goes while its context is current

    // A rectangle at depth z facing the camera (clockwise as seen from it).
    static std::shared_ptr<engine::Mesh> Quad(float x0, float y0, float x1, float y1, float z) {
        auto mesh = std::make_shared<engine::Mesh>("quad");
        mesh->SetVertices({{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}});
        mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }
    static engine::MeshRenderer* Spawn(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
        engine::GameObject* go = engine::GameObject::Create(mesh->name);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
    static engine::Texture2D Screen() {
        engine::Texture2D picture(1, 1);
        std::string error;
        EXPECT_TRUE(engine::Graphics::Current().ReadPixels(nullptr, picture, &error)) << error;
        return picture;
    }
    static std::shared_ptr<engine::Texture2D> Solid(const glm::vec4& color) {
        auto t = std::make_shared<engine::Texture2D>(1, 1);
        t->Fill(color);
        t->Apply();
        return t;
    }

    std::unique_ptr<TestWorld> world;
    engine::Camera* camera = nullptr;
};

inline const auto kGlProfiles = ::testing::Values(engine::GlProfile::Core33, engine::GlProfile::Es30);

inline std::string GlProfileName(const ::testing::TestParamInfo<engine::GlProfile>& info) {
    return info.param == engine::GlProfile::Es30 ? "Gles30" : "Gl33Core";
}

}  // namespace testing_support
