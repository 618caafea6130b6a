// The interface's pictures as the library lists them (assets/lib.json) and tools/ui_art paints
// them into the build's assets.
#include "game/UI/Common/UISprite.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "game/Lib/Lib.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

TEST(UISpriteTest, EveryIconTheScreensNameIsThereClampedAndSlicedWhereItStretches) {
    testing_support::TestWorld world;
    const std::filesystem::path built(TOSSPAN_BUILD_ASSET_DIR), source(TOSSPAN_ASSET_DIR);
    // The test's executable depends on the painting (tests/CMakeLists.txt): no art is a fault.
    ASSERT_TRUE(std::filesystem::exists(built / "ui" / "icon_star.png")) << "the interface art was not painted";
    testing_support::LogCapture log;
    Lib::SetInstance(Lib::LoadManifest((source / "lib.json").string(), {built.string()}));
    for (const char* id :
         {"Star", "Star_Empty", "Valid", "Invalid", "Lock", "Slow_On", "Slow_Off", "Arrow_Left",
          "Arrow_Right", "Arrow_Down", "Option", "Link", "Zoom", "Dish", "Exit", "Close", "Done"}) {
        auto sprite = UISprite(id);
        ASSERT_TRUE(sprite && sprite->texture) << id;
        EXPECT_EQ(sprite->texture->width(), 128) << id;
        EXPECT_EQ(sprite->texture->wrapMode, engine::WrapMode::Clamp) << id;
        // Transparent corners, a painted middle.
        EXPECT_EQ(sprite->texture->GetPixel32(0, 0).w, 0) << id;
    }
    EXPECT_EQ(UISprite("STAR"), UISprite("star"));
    for (const char* id : {"Panel", "Panel_Inset", "Button_Red", "Button_Disabled", "Slider_Track"}) {
        auto sprite = UISprite(id);
        ASSERT_TRUE(sprite) << id;
        EXPECT_TRUE(sprite->HasBorder()) << id;
        engine::Rect px = sprite->PixelRect();
        EXPECT_LT(sprite->border.x + sprite->border.z, px.width) << id;
        EXPECT_LT(sprite->border.y + sprite->border.w, px.height) << id;
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ui/"));
    Lib::SetInstance(nullptr);
}

}  // namespace
