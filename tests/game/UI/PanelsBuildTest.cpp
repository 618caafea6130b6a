// The talking panels as the main scene builds them: from the real asset library, named for the
// headless player, laid out for a portrait and a landscape screen.
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/AutoPlay/AutoPlay.h"
#include "game/AutoPlay/UI_AutoPlay.h"
#include "game/Lib/Lib.h"
#include "support/game/TalkScene.h"
#include "game/UI/UI_Choices/UI_Choices.h"
#include "game/UI/UI_Dialogue/UI_Dialogue.h"
#include "game/UI/UI_FancyMessage/UI_FancyMessage.h"
#include "game/UI/UI_Tutorial/UI_Tutorial.h"

using talk_test::TalkScene;

namespace {

// The object at "a/b/c": `b` anywhere below the active object `a`, then `c` anywhere below `b`.
engine::GameObject* AtPath(const std::string& path) {
    // The first segment is looked up among the world's objects and each later one in the subtree
    // of the last match. For "UI_Choices/cancel" the slash is at 10, so Find gets "UI_Choices",
    // then "cancel" runs to the end of the string. A path without a slash is just the Find.
    size_t slash = path.find('/');
    engine::GameObject* at = engine::World::Current().objects.Find(path.substr(0, slash));
    // A segment that is not found leaves `at` null, which ends the loop, so a broken path gives
    // nullptr rather than the deepest match.
    while (at && slash != std::string::npos) {
        size_t next = path.find('/', slash + 1);
        std::string name =
            path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
        engine::GameObject* found = nullptr;
        // The start object is excluded so that a child segment cannot match its own parent. The
        // visitor hands out const references, hence the cast for callers that need a mutable
        // object.
        at->VisitTree(false, [&](const engine::GameObject& o) {
            if (&o != at && o.name == name) found = const_cast<engine::GameObject*>(&o);
            return found == nullptr;
        });
        at = found;
        slash = next;
    }
    return at;
}

// Half a unit of rounding is allowed on every edge: on a 540 wide screen a rectangle from -0.5 to
// 540.5 still passes.
bool Inside(const engine::Rect& inner, glm::vec2 screen) {
    return inner.x >= -0.5f && inner.y >= -0.5f && inner.x + inner.width <= screen.x + 0.5f &&
           inner.y + inner.height <= screen.y + 0.5f;
}

// The dialogue, note, choices, album and automatic mode are all open at once here, so a single
// pass covers their layouts.
TEST(PanelsBuild, FromTheLibraryWithoutAWarningNamedAndLaidOutForBothOrientations) {
    TalkScene scene;
    const std::filesystem::path source(TOSSPAN_ASSET_DIR), built(TOSSPAN_BUILD_ASSET_DIR);
    // The panels take their pictures and sound from the shared library instance, so it is set
    // before the first Build.
    Lib::SetInstance(Lib::LoadManifest((source / "lib.json").string(), {built.string()}));
    UI_Tutorial* album = UI_Tutorial::Build(scene.canvas);  // under the others
    UI_Dialogue* dialogue = UI_Dialogue::Build(scene.canvas);
    UI_Note* note = UI_Note::Build(scene.canvas);
    UI_FancyMessage* banner = UI_FancyMessage::Build(scene.canvas);
    UI_Choices* choices = UI_Choices::Build(scene.canvas);
    AutoPlay* autoPlay = AutoPlay::Build(scene.canvas);
    // Comes after every Build because it registers only the panels that exist by then.
    scene.Register();
    autoPlay->Enter();
    choices->Enter("?", {{"A"}, {"B"}});
    // Has to follow Enter, which withdraws the permission to cancel.
    choices->AllowCancel();
    dialogue->Enter({"Hello"});
    note->Enter({"Note"});
    album->Enter("First");
    scene.Frames(2);
    // Errors count as well as warnings, and the captured log is printed on failure.
    EXPECT_EQ(scene.log.Count(engine::LogLevel::Warning) + scene.log.ErrorCount(), 0u) << scene.log.Dump();

    // What the pictures and the sound are.
    ASSERT_TRUE(banner->side_top->texture && banner->side_bottom->texture);
    EXPECT_EQ(banner->side_top->texture->wrapMode, engine::WrapMode::Repeat);
    EXPECT_NE(banner->side_top->texture, banner->side_bottom->texture);
    TextTypeBehaviour* typist = dialogue->messageSystem->textTypeBehaviour.get();
    ASSERT_TRUE(typist->audioSource && typist->audioSource->clip());
    EXPECT_EQ(typist->audioSource->clip()->Name(), "Typing");
    EXPECT_TRUE(typist->audioSource->loop());
    EXPECT_TRUE(dialogue->messageSystem->blinkArrow->sprite);

    // Each control is there and a tap on its middle reaches it (nothing covers it).
    engine::UISystem::Current().Layout();
    for (const char* path :
         {"UI_Choices/cancel", "UI_Choices/0", "UI_Choices/1", "UI_AutoPlay/exit", "UI_AutoPlay/fast"}) {
        engine::GameObject* control = AtPath(path);
        ASSERT_NE(control, nullptr) << path;
        // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the control.
        // The Layout call above makes these positions current.
        const auto corners = engine::RectOf(*control).GetWorldCorners();
        engine::Graphic* hit =
            engine::UISystem::Current().Raycast((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f);
        ASSERT_NE(hit, nullptr) << path;
        bool within = false;
        // The ray may hit a child of the control, such as its label, so the walk goes up from the
        // hit graphic and accepts the control at any level.
        for (const engine::Transform* t = &hit->transform(); t; t = t->parent())
            within |= &t->gameObject() == control;
        EXPECT_TRUE(within) << path << " is covered by " << hit->gameObject().name;
    }
    // Under the choices here (only one talking panel is open at a time in the game).
    EXPECT_NE(AtPath("UI_Dialogue/click"), nullptr);
    EXPECT_NE(AtPath("UI_Note/click"), nullptr);
    // Two answers were given, so a third button must not be found.
    EXPECT_EQ(AtPath("UI_Choices/2"), nullptr);

    // A screen size and the width the dialogue box should take on it: 500 of 540 in portrait, 780
    // of 960 in landscape.
    struct Shape {
        glm::vec2 screen;
        float boxWidth;
    };
    for (const Shape& shape : {Shape{{540, 960}, 500}, Shape{{960, 540}, 780}}) {
        SCOPED_TRACE(shape.screen.x);
        // The frame after the change lets the panels react to the new size before the layout is
        // forced and measured.
        engine::Input::Current().SetScreen(shape.screen, 96);
        scene.Frames(1);
        engine::UISystem::Current().Layout();
        engine::Rect box = engine::RectOf(dialogue->messageSystem->gameObject()).WorldRect();
        EXPECT_NEAR(box.width, shape.boxWidth, 0.5f);
        EXPECT_TRUE(Inside(box, shape.screen));
        EXPECT_TRUE(Inside(engine::RectOf(*AtPath("UI_Note/Box")).WorldRect(), shape.screen));
        EXPECT_TRUE(Inside(engine::RectOf(*AtPath("UI_Choices/Window")).WorldRect(), shape.screen));
        EXPECT_TRUE(Inside(engine::RectOf(autoPlay->ui->gameObject()).WorldRect(), shape.screen));
        EXPECT_TRUE(Inside(engine::RectOf(banner->text->gameObject()).WorldRect(), shape.screen));

        // With a banner advertisement along the bottom (the room the advertising service asks
        // of every panel), the message boxes stay whole above it.
        const float bannerHeight = shape.screen.x < shape.screen.y ? 75.375f : 40.5f;
        // The list type is spelled out because the four pointers have different types and a bare
        // braced list could not be deduced. At 540x960 the reserved height is 75.375, at 960x540
        // it is 40.5.
        for (UI_Togglable* panel : std::initializer_list<UI_Togglable*>{dialogue, note, choices, album})
            panel->MakeSpaceForAds(bannerHeight);
        scene.Frames(1);
        engine::UISystem::Current().Layout();
        for (const char* path : {"UI_Dialogue/Box", "UI_Note/Box", "UI_Choices/Window", "UI_Tutorial/Card",
                                 "UI_Tutorial/prev", "UI_Tutorial/next"}) {
            engine::Rect r = engine::RectOf(*AtPath(path)).WorldRect();
            // `y` is the lower edge, so in portrait a box may start no lower than 74.875.
            EXPECT_GE(r.y, bannerHeight - 0.5f) << path << " runs under the banner";
            EXPECT_TRUE(Inside(r, shape.screen)) << path;
        }
        // The reserved room is given back, otherwise the landscape pass would measure its first
        // boxes with the portrait banner still in place.
        for (UI_Togglable* panel : std::initializer_list<UI_Togglable*>{dialogue, note, choices, album})
            panel->MakeSpaceForAds(0);
    }
    Lib::SetInstance(nullptr);
}

}  // namespace
