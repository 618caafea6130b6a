// Pictures drawn by the GL backend on an offscreen context, checked pixel by pixel. Each test
// runs on OpenGL 3.3 core and on GLES 3.0, and fails where that context cannot be had.
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "support/GlSceneTest.h"
#include "support/LogCapture.h"
#include "support/SharedGlContext.h"
#include "support/TestWorld.h"
#include "support/TempPath.h"

using namespace engine;

namespace {

// An empty subclass, so that these tests form a suite of their own; world, camera, Spawn, Quad,
// Solid and Screen come from the base fixture.
class GlRender : public testing_support::GlSceneTest {};

// Named at file scope as well, because the plain TEST further down has no fixture to inherit the
// size or the context helper from.
constexpr int kSize = testing_support::GlSceneTest::kSize;
using testing_support::GlSceneTest;

}  // namespace

TEST_P(GlRender, DrawsAColouredTriangle) {
    testing_support::LogCapture log;
    auto mesh = std::make_shared<Mesh>("triangle");
    mesh->SetVertices({{-4, -4, 0}, {0, 4, 0}, {4, -4, 0}});
    // One colour on all three corners leaves nothing to interpolate, so the inside is flat. The
    // 0.5 green becomes 0.5 * 255 = 127.5, which is expected as 128.
    mesh->SetColors(std::vector<glm::vec4>(3, glm::vec4(1, 0.5f, 0, 1)));
    mesh->SetTriangles({0, 1, 2});
    Spawn(mesh, std::make_shared<Material>(BuiltinShader::UnlitVertexColor));
    world->Frames(1);
    const Texture2D picture = Screen();
    ASSERT_EQ(picture.width(), kSize);
    EXPECT_EQ(picture.GetPixel32(32, 24), Color32(255, 128, 0, 255)) << "inside";
    // Rows count from the bottom of the picture, so y = 61 of 64 lies near the top.
    EXPECT_EQ(picture.GetPixel32(2, 61), Color32(0, 0, 0, 255)) << "top-left corner, outside";
    EXPECT_EQ(picture.GetPixel32(32, 62), Color32(0, 0, 0, 255)) << "above the apex";
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

TEST_P(GlRender, ColoursChangedEveryFrameReachThePicture) {
    auto mesh = Quad(-5, -5, 5, 5, 0);
    mesh->MarkDynamic();
    Spawn(mesh, std::make_shared<Material>(BuiltinShader::UnlitVertexColor));
    // The picture is read back after every frame. A buffer that kept the previous upload would
    // show the colour of the round before, and no two neighbouring rounds share a colour.
    for (const glm::vec4 colour : {glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1), glm::vec4(0, 1, 0, 1)}) {
        mesh->SetColors(std::vector<glm::vec4>(4, colour));
        world->Frames(1);
        EXPECT_EQ(Screen().GetPixel32(32, 32), ToColor32(colour));
    }
}

// Counts how a camera's frames end: drawn, or its kept picture reused.
class FrameCounter : public Component, public CameraRenderListener {
public:
    // Each frame should raise exactly one of the two, so together they tell whether a frame was
    // drawn or saved.
    int drawn = 0, reused = 0;
    void OnPostRender(Camera&) override { ++drawn; }
    void OnPictureReused(Camera&) override { ++reused; }
};

TEST_P(GlRender, AStillSceneIsDrawnOnceUntilSomethingItDrawsChanges) {
    camera->reuseStillPicture = true;
    // Adding the component to the camera's own object is all it takes for the callbacks to arrive;
    // nothing registers it by hand.
    auto* counter = camera->gameObject().AddComponent<FrameCounter>();
    auto texture = Solid({1, 0, 0, 1});
    auto material = std::make_shared<Material>(BuiltinShader::UnlitTexture);
    material->SetMainTexture(texture);
    MeshRenderer* quad = Spawn(Quad(-2, -2, 2, 2, 0), material);
    world->Frames(3);
    // The first of the three frames has no kept picture and must be drawn; the other two reuse it.
    EXPECT_EQ(counter->drawn, 1);
    EXPECT_EQ(counter->reused, 2);

    // Each change of what the camera draws gives one new drawing, then stillness again.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the quad moves", [&] { quad->transform().SetPosition({1, 0, 0}); }},
        {"a material value", [&] { material->SetColor(glm::vec4(0.5f, 1, 1, 1)); }},
        {"the texture's pixels", [&] {
             texture->Fill({0, 1, 0, 1});
             texture->Apply();
         }},
        {"the camera turns", [&] { camera->fieldOfView = 80; }},
        {"a new renderer", [&] { Spawn(Quad(-4, -4, -3, -3, 0), material); }},
        {"the listener asks", [&] { camera->ForgetStillPicture(); }},
    };
    // The changes run in order and pile up on the same scene. Two frames follow each one: the
    // first must draw, the second must reuse, so drawn + 1 fails both when a change goes unnoticed
    // and when the camera keeps redrawing.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const int drawn = counter->drawn;
        change();
        world->Frames(2);
        EXPECT_EQ(counter->drawn, drawn + 1);
    }
    // By now the texture is green and the material colour is (0.5, 1, 1, 1). Its halved red meets
    // a texel without red, so the result is still pure green.
    EXPECT_EQ(Screen().GetPixel32(40, 32), Color32(0, 255, 0, 255)) << "the last drawing is what shows";

    // A global value alone may lag for globalsLagFrames frames, then it is drawn too.
    const int drawn = counter->drawn;
    // Nothing in the scene is touched here, only a global value, so the camera may go on reusing
    // its picture for a while.
    Shader::SetGlobalFloat("_Drift", 0.5f);
    world->Frames(2);
    EXPECT_EQ(counter->drawn, drawn) << "within the lag";
    // Long enough to pass the lag. The count rises by one and not more, so the late drawing also
    // happens just once.
    world->Seconds(0.2);
    EXPECT_EQ(counter->drawn, drawn + 1);
}

// One profile only: the upload is the same code on both, and on GLES LeakSanitizer's exit scan
// trips over a dynamic TLS block of Mesa's GLES libraries in this test's process (the test itself
// passes).
TEST(GlRenderCore, APictureOnlyDrawnFreesItsPixelsOnceUploaded) {
    // Without the fixture the test builds its scene by hand, and the order matters: first a
    // context, then a world, then the backend installed into that world.
    std::string error;
    ASSERT_TRUE(GlSceneTest::SharedContext(GlProfile::Core33, error)) << error;
    testing_support::TestWorld world;
    ASSERT_TRUE(GlRenderBackend::Install(*world, kSize, kSize, &error)) << error;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // At 90 degrees and 5 units away the view reaches 5 * tan(45°) = 5 units to each side, so the
    // quad from -5 to 5 fills the screen exactly.
    camera->fieldOfView = 90;
    camera->transform().SetPosition({0, 0, -5});
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->Fill({0, 0, 1, 1});
    // The texture stops being readable at once, but its pixels have to stay until a frame has
    // uploaded them.
    texture->Apply(/*makeNoLongerReadable=*/true);
    EXPECT_FALSE(texture->isReadable());
    EXPECT_EQ(texture->GetPixels32().size(), 1u) << "kept until the GPU has them";
    auto material = std::make_shared<Material>(BuiltinShader::UnlitTexture);
    material->SetMainTexture(texture);
    auto mesh = std::make_shared<Mesh>("quad");
    mesh->SetVertices({{-5, -5, 0}, {-5, 5, 0}, {5, 5, 0}, {5, -5, 0}});
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    GameObject* quad = GameObject::Create("quad");
    quad->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    // Drawing the quad makes the backend upload the texture, and that is what releases the pixels.
    // The size must survive the release.
    world.Frames(1);
    EXPECT_TRUE(texture->pixelsReleased());
    EXPECT_TRUE(texture->GetPixels32().empty());
    EXPECT_EQ(texture->width(), 1);
    {
        // The capture surrounds only the read that is expected to log an error. Reading a released
        // pixel gives Color32(0) and does not crash.
        testing_support::LogCapture log;
        EXPECT_EQ(texture->GetPixel32(0, 0), Color32(0));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "pixels were freed"));
    }
    // This frame starts with no pixels left in main memory, so blue can come only from the
    // uploaded copy.
    world.Frames(1);
    Texture2D picture(1, 1);
    ASSERT_TRUE(Graphics::Current().ReadPixels(nullptr, picture, &error)) << error;
    EXPECT_EQ(picture.GetPixel32(32, 32), Color32(0, 0, 255, 255)) << "drawn from the GPU's copy";
}

TEST_P(GlRender, TheFinalCopyToTheScreenKeepsPixelsCrisp) {
    // A 2x1 picture stretched over 64x64: nearest sampling gives two flat halves.
    Texture2D small(2, 1);
    small.filterMode = FilterMode::Bilinear;  // the copy samples nearest regardless
    small.SetPixel32(0, 0, Color32(255, 0, 0, 255));
    small.SetPixel32(1, 0, Color32(0, 0, 255, 255));
    small.Apply();
    Graphics& graphics = Graphics::Current();
    // No world frame runs in this test, so the copy needs its own begin and end around it.
    graphics.backend().BeginFrame(kSize, kSize);
    graphics.BlitToScreen(small);
    graphics.backend().EndFrame();
    const Texture2D picture = Screen();
    // Columns 31 and 32 meet at the seam. The centre of column 31 falls at 31.5 / 64 * 2 = 0.98,
    // in the red texel, and that of column 32 at 1.02, in the blue one. Bilinear sampling would
    // blend both to purple here.
    EXPECT_EQ(picture.GetPixel32(31, 10), Color32(255, 0, 0, 255));
    EXPECT_EQ(picture.GetPixel32(32, 10), Color32(0, 0, 255, 255));

    const auto path = testing_support::TempPath("gl-screenshot.png");
    std::string error;
    ASSERT_TRUE(graphics.SaveScreenshot(path.string(), &error)) << error;
    auto loaded = Texture2D::LoadFromFile(path.string(), &error);
    // Removed before the assertion, which would otherwise leave the function with the file still
    // on disk.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->GetPixels32(), picture.GetPixels32());
}

TEST_P(GlRender, AShaderThatDoesNotBuildDrawsMagentaAndSaysSo) {
    testing_support::LogCapture log;
    ShaderDesc broken;
    broken.name = "Test/Broken";
    ShaderPass pass;
    // The sources declare neither a version nor ObjectToClipPos, a_Position and FragColor; the
    // engine has to supply those around them. Only the fragment stage is broken, by a name nobody
    // declares.
    pass.vertexSource = "void main() { gl_Position = ObjectToClipPos(a_Position); }";
    pass.fragmentSource = "void main() { FragColor = undefinedThing; }";
    broken.passes.push_back(pass);
    Spawn(Quad(-5, -5, 5, 5, 0), std::make_shared<Material>(Shader::Register(broken)));
    // Two frames, because one could not show whether the error is logged again on each draw.
    world->Frames(2);
    EXPECT_EQ(Screen().GetPixel32(32, 32), Color32(255, 0, 255, 255));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "logged once, not every frame\n" << log.Dump();
}

TEST_P(GlRender, GlobalValuesReachShadersThatDoNotSetThem) {
    // The static runs the lambda once per process, so the runs on the different profiles share one
    // registered shader.
    static const Shader* ambient = [] {
        ShaderDesc desc;
        desc.name = "Test/Ambient";
        ShaderPass pass;
        pass.vertexSource = "void main() { gl_Position = ObjectToClipPos(a_Position); }";
        pass.fragmentSource = "uniform vec4 _Amb; void main() { FragColor = _Amb; }";
        desc.passes.push_back(pass);
        return Shader::Register(desc);
    }();
    // The material never sets _Amb, which leaves the global value as the only source for the
    // uniform. It is set after the material exists, so it must be looked up at drawing time.
    Spawn(Quad(-5, -5, 5, 5, 0), std::make_shared<Material>(ambient));
    Shader::SetGlobalColor("_Amb", {0.5f, 0.5f, 0.5f, 1});
    world->Frames(1);
    EXPECT_EQ(Screen().GetPixel32(32, 32), Color32(128, 128, 128, 255));
}

// Runs every TEST_P above once for each entry of kGlProfiles. The GlRenderCore test is a plain
// TEST and stays outside.
INSTANTIATE_TEST_SUITE_P(Profiles, GlRender, testing_support::kGlProfiles, testing_support::GlProfileName);
