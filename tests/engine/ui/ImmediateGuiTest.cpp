// The immediate-mode interface: its logic runs every frame from Input whether or not anything
// draws it; on a GL context it is drawn over the canvas.
#include "engine/ui/ImmediateGui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/gl/ImmediateGuiRendering.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/gl/UIRendering.h"
#include "support/LogCapture.h"
#include "support/SharedGlContext.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A window without decoration or padding at (x, y) units holding one button of (w, h) units.
void ButtonWindow(const char* name, ImVec2 at, ImVec2 size, int& clicks) {
    ImGui::SetNextWindowPos(at);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoDecoration);
    if (ImGui::Button("press", size)) ++clicks;
    ImmediateGui::Current().NameLastItem(std::string(name) + "/press");
    ImGui::End();
    ImGui::PopStyleVar();
}

TEST(ImmediateGui, RunsItsWindowsHeadlessFromInputAndTellsWhereNamedItemsAreInPixels) {
    testing_support::TestWorld world;
    Input& input = Input::Current();
    input.SetScreen({400, 200}, 96);
    ImmediateGui& gui = ImmediateGui::Current();
    gui.SetScale(2);
    int clicks = 0;
    const int id = gui.AddWindow([&] { ButtonWindow("Tools", ImVec2(10, 20), ImVec2(50, 30), clicks); });
    world.Frames(1);
    // Units (10, 20) .. (60, 50), y down, are pixels x 20 .. 120 and, y up, 100 .. 160.
    const std::optional<Rect> press = gui.FindItem("Tools/press");
    ASSERT_TRUE(press);
    EXPECT_EQ(*press, (Rect{20, 100, 100, 60}));
    EXPECT_EQ(gui.displaySize(), glm::vec2(200, 100));

    // A press and a release on it, one frame each: one click, seen by the window function.
    input.SetMousePosition(press->center());
    input.SetMouseButton(0, true);
    world.Frames(1);
    EXPECT_TRUE(gui.wantsPointer());
    input.SetMouseButton(0, false);
    world.Frames(1);
    EXPECT_EQ(clicks, 1);
    // A press elsewhere and a release on it is no click.
    input.SetMousePosition({300, 20});
    input.SetMouseButton(0, true);
    world.Frames(1);
    input.SetMousePosition(press->center());
    input.SetMouseButton(0, false);
    world.Frames(1);
    EXPECT_EQ(clicks, 1);

    gui.RemoveWindow(id);
    world.Frames(1);
    EXPECT_FALSE(gui.FindItem("Tools/press"));
    EXPECT_EQ(gui.frameCount(), 5) << "with no window the frame is skipped";
}

TEST(ImmediateGui, AWindowShownOnlyAtTimesCostsNoFrameAndNoFontUntilItShows) {
    testing_support::TestWorld world;
    ImmediateGui& gui = ImmediateGui::Current();
    bool open = false;
    int drawn = 0;
    gui.AddWindow(
        [&] {
            ++drawn;
            ImGui::Begin("Console");
            ImGui::End();
        },
        [&] { return open; });
    world.Frames(3);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(gui.frameCount(), 0);
    EXPECT_FALSE(gui.fontLoaded());
    EXPECT_EQ(gui.drawData(), nullptr);

    open = true;
    world.Frames(2);
    EXPECT_EQ(drawn, 2);
    EXPECT_TRUE(gui.fontLoaded());
    EXPECT_NE(gui.drawData(), nullptr);

    open = false;
    world.Frames(1);
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(gui.drawData(), nullptr) << "nothing left on the screen";
    EXPECT_TRUE(gui.fontLoaded()) << "kept for the next opening";
}

TEST(ImmediateGui, ATextFieldWithTheKeyboardTakesTypedTextAndEditingKeys) {
    testing_support::TestWorld world;
    Input& input = Input::Current();
    std::string text;
    bool focus = true;
    ImmediateGui::Current().AddWindow([&] {
        ImGui::Begin("Field");
        if (focus) ImGui::SetKeyboardFocusHere();
        focus = false;
        ImGui::InputText("##line", &text);
        ImGui::End();
    });
    world.Frames(1);
    EXPECT_FALSE(ImmediateGui::Current().wantsKeyboard());
    world.Frames(1);  // focus asked for in the first frame is there in the second
    EXPECT_TRUE(ImmediateGui::Current().wantsKeyboard());
    input.AddText("ShowFPS");
    world.Frames(1);
    EXPECT_EQ(text, "ShowFPS");
    for (KeyCode key : {KeyCode::Backspace, KeyCode::LeftArrow, KeyCode::Delete}) {
        input.SetKey(key, true);
        world.Frames(1);
        input.SetKey(key, false);
        world.Frames(1);
    }
    EXPECT_EQ(text, "ShowF");  // one back, one left, the one after the caret gone
    input.SetKey(KeyCode::Home, true);
    world.Frames(1);
    input.SetKey(KeyCode::Home, false);
    input.AddText("x");
    world.Frames(1);
    EXPECT_EQ(text, "xShowF");
}

TEST(ImmediateGui, TheFontFollowsTheScaleAndFallsBackToTheBuiltInOne) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    ImmediateGui& gui = ImmediateGui::Current();
    gui.AddWindow([] {});  // frames run only while a window is there
    world.Frames(1);
    const unsigned first = gui.fontSerial();
    world.Frames(1);
    EXPECT_EQ(gui.fontSerial(), first);  // nothing changed
    gui.SetScale(1.8f);
    world.Frames(1);
    EXPECT_EQ(gui.fontSerial(), first + 1);  // rasterized again at the new size
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << log.Dump();  // the default font files exist

    gui.SetFont({"/no/such/font.ttf"}, 13);
    world.Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no font file opened")) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(ImmediateGuiRendering, DrawsOverTheCanvas) {
    constexpr int kW = 96, kH = 64;  // the shared context's size in this test program
    std::string error;
    ASSERT_TRUE(testing_support::SharedGlContext(GlProfile::Any, kW, kH, error)) << error;
    {
        testing_support::TestWorld world;
        Input::Current().SetScreen({kW, kH}, 96);
        GameObject* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* red = CreateUIObject("red", canvas);
        RectOf(*red).StretchToParent();
        red->AddComponent<Image>()->color = {1, 0, 0, 1};
        ASSERT_TRUE(GlRenderBackend::Install(*world, kW, kH, &error)) << error;
        ASSERT_TRUE(InstallUIRendering(*world, &error)) << error;
        ASSERT_TRUE(InstallImmediateGuiRendering(*world, &error)) << error;
        GameObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
        ImmediateGui::Current().AddWindow([] {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(kW / 2, kH));
            ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 1, 0, 1));
            ImGui::Begin("Green", nullptr, ImGuiWindowFlags_NoDecoration);
            ImGui::End();
            ImGui::PopStyleColor();
        });
        world.Frames(2);
        Texture2D picture(1, 1);
        ASSERT_TRUE(Graphics::Current().ReadPixels(nullptr, picture, &error)) << error;
        const glm::vec4 left = picture.GetPixel(10, kH / 2), right = picture.GetPixel(kW - 10, kH / 2);
        EXPECT_NEAR(left.x, 0, 0.02f);
        EXPECT_NEAR(left.y, 1, 0.02f);
        EXPECT_NEAR(right.x, 1, 0.02f);
        EXPECT_NEAR(right.y, 0, 0.02f);
    }
}

}  // namespace
