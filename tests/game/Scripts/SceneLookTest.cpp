// The sandbox dressed for the screen, headless: what the dressing wires up, and that it leaves
// the simulation alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/Food/Food.h"
#include "game/Food/FoodLibrary.h"
#include "game/Food/Sizzle.h"
#include "game/Game/Game.h"
#include "game/Scripts/PlayerCamera.h"
#include "game/Scripts/SandboxPlay.h"
#include "game/Scripts/SceneLook.h"
#include "game/Scripts/ShadowCamera.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {
// The sandbox with or without its dressing. Both variants go through the same steps except for
// SceneLook::Apply, so a difference between them can only come from the dressing. Undressed,
// `look` keeps its default handles.
struct Dressed {
    testing_support::TestWorld world;
    SandboxScene::Handles scene;
    SceneLook::Handles look;
    explicit Dressed(bool dress = true) {
        world->objects.BeginConstruction();
        scene = SandboxScene::Build(TOSSPAN_ASSET_DIR);
        // Comes after Build, whose handles it works on, and before construction ends and the first
        // frame runs.
        if (dress) look = SceneLook::Apply(scene);
        engine::GameObject::Create("SandboxPlay")->AddComponent<SandboxPlay>()->scene = scene;
        world->objects.EndConstruction();
        world.Frames(1);
    }
};

// One texture stands for the whole set of built art. Where it is absent, the checks that need the
// pictures are left out and the rest still run.
bool ArtBuilt() { return std::filesystem::exists(TOSSPAN_BUILD_ASSET_DIR "/textures/egg_raw.png"); }
}  // namespace

TEST(SceneLook, WiresTheCamerasShadowsAndFoodLooks) {
    // Declared before the scene, so messages logged while it is being built are counted as well.
    testing_support::LogCapture log;
    Dressed d;
    const int shadowLayer = engine::LayerTable::Current().IndexOf(SceneLook::kShadowLayer);
    // Must stop the test on failure: the index is used as a shift count below, and shifting by a
    // negative number is undefined.
    ASSERT_GE(shadowLayer, 0);
    EXPECT_EQ(d.scene.camera->cullingMask & (1 << shadowLayer), 0) << "the game camera does not see the blobs";
    EXPECT_EQ(PlayerCamera::currentCamera(), d.scene.camera);
    ASSERT_NE(d.look.shadow, nullptr);
    auto* shadowCamera = d.look.shadow->gameObject().GetComponent<engine::Camera>();
    // Equality, not just a set bit: the shadow camera may see this layer and nothing else.
    EXPECT_EQ(shadowCamera->cullingMask, 1 << shadowLayer);
    EXPECT_LT(shadowCamera->depth, d.scene.camera->depth) << "shadows are drawn first";
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(d.look.shadow->materials.empty());
    for (const auto& m : d.look.shadow->materials) EXPECT_EQ(m->GetTexture("_ShadowTex"), shadowCamera->targetTexture);

    for (const auto& ref : d.scene.library->foods) {
        Food* food = ref.get();
        ASSERT_TRUE(food->shadow) << food->id;
        EXPECT_EQ(food->shadow->layer, shadowLayer);
        EXPECT_TRUE(food->shadow->transform().IsChildOf(food->transform())) << "copied with the food";
        // Skips only the texture checks; the shadow checks above hold for each food with or
        // without the art.
        if (!ArtBuilt()) continue;
        auto material = food->model->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        EXPECT_EQ(material->shader().name(), "Custom/Food");
        EXPECT_NE(material->GetTexture("_TexRaw")->name.find("_raw"), std::string::npos) << food->id;
        EXPECT_NE(material->GetTexture("_TexBRN")->name.find("_burned"), std::string::npos) << food->id;
    }
    // The sizzle keeps the simulation's six sprites.
    engine::GameObject* sizzle = engine::World::Current().objects.InstantiateTemplate("Sizzle");
    EXPECT_EQ(sizzle->GetComponent<Sizzle>()->children.size(), 6u);

    // Many frames, so a temporary that is not given back in some frame remains in the count.
    d.world.Frames(30);
    EXPECT_EQ(engine::Graphics::Current().temporaries().activeCount(), 0);
    // Warnings are tolerated when the art has not been built, errors in neither case.
    if (ArtBuilt()) {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << log.Dump();
    }
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

TEST(SceneLook, TheDressedSandboxPlaysLikeTheBareOne) {
    // Each run has its own world, which is gone when the lambda returns, so the two never exist
    // together and their order does not matter.
    auto run = [](bool dress) {
        Dressed d(dress);
        d.world.Frames(240);
        std::vector<glm::vec3> positions;
        for (const FoodStatus& s : d.scene.game->currentFoodStatus) positions.push_back(s.food->transform().position());
        return positions;
    };
    // The positions are compared exactly, with no tolerance, along with the number and order of
    // the foods. The dressing may therefore not disturb the simulation even by a rounding error
    // over the 240 frames.
    EXPECT_EQ(run(true), run(false));
}
