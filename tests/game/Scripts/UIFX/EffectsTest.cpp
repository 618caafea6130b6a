// The small display effects: the queued central message, the drifting score, pop-up words and
// star markers.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralScripts/sUI.h"
#include "game/Scripts/UIFX/CentralMessage.h"
#include "game/Scripts/UIFX/Pop.h"
#include "game/Scripts/UIFX/Stars.h"
#include "game/Scripts/UIFX/UIFX_AddScore.h"
#include "game/Scripts/UIFX/UIFX_Library.h"
#include "support/TestWorld.h"

namespace {
// The text is read from the TextMesh on the message's own object. That component must exist, since
// the pointer is not checked.
std::string Shown(CentralMessage* m) { return m->gameObject().GetComponent<engine::TextMesh>()->text(); }
}  // namespace

// The clock starts at the first AddMessage: "one" is still up at 2.9 s, "two" at 3.1 s, "three" at
// 6.1 s, and at 9.1 s the queue is empty. Each check stays 0.1 s away from a change, so a frame of
// rounding cannot tip it.
TEST(CentralMessage, ThreeMessagesInOneFrameShowThreeSecondsEachThenTheCapsuleGoes) {
    testing_support::TestWorld world;
    CentralMessage* m = CentralMessage::Build(nullptr);
    EXPECT_EQ(CentralMessage::s(), m);
    EXPECT_FALSE(m->back->activeSelf());
    std::vector<std::string> told;
    GameEvents::SetListener([&](const GameEvent& e) {
        // Find gives a pointer that is dereferenced unchecked, so every "Message" event must carry
        // a "text" that holds a string.
        if (e.name == "Message") told.push_back(std::get<std::string>(*e.Find("text")));
    });
    m->AddMessage("one");
    m->AddMessage("two");
    m->AddMessage("three");
    EXPECT_EQ(Shown(m), "one");
    EXPECT_TRUE(m->back->activeSelf());
    EXPECT_TRUE(m->displaying);
    world.Seconds(2.9);
    EXPECT_EQ(Shown(m), "one");
    world.Seconds(0.2);
    EXPECT_EQ(Shown(m), "two");
    world.Seconds(3);
    EXPECT_EQ(Shown(m), "three");
    world.Seconds(3);
    EXPECT_EQ(Shown(m), "");
    EXPECT_FALSE(m->back->activeSelf());
    EXPECT_FALSE(m->displaying);
    EXPECT_EQ(told, (std::vector<std::string>{"one", "two", "three"}));
    // The listener refers to the local list, so it is taken off before that list goes out of
    // scope.
    GameEvents::SetListener({});
}

// Ten seconds is a whole number of periods, so no partial period skews the share. A tenth of 600
// frames is 60, and the tolerance accepts 48 to 72, less than two frames of error per period.
TEST(CentralMessage, TheTextBlinksOffForATenthOfEachPeriod) {
    testing_support::TestWorld world;
    CentralMessage* m = CentralMessage::Build(nullptr);
    m->AddMessage("hello");
    auto* renderer = m->gameObject().GetComponent<engine::MeshRenderer>();
    int off = 0;
    const int frames = 600;  // 10 s: 7 periods of 1/0.7 s
    for (int i = 0; i < frames; ++i) {
        world.Frames(1);
        if (!renderer->isEnabled()) ++off;
        // After this step 171 frames have run, or 2.85 s, just inside the first message's three
        // seconds. The next one is added at 5.85 s, just before the second message ends at 6 s.
        if (i == 170) m->AddMessage("again");  // keep something on screen
        if (i == 350) m->AddMessage("and again");
    }
    EXPECT_NEAR(double(off) / frames, 0.1, 0.02);
}

TEST(UIFX_AddScore, DriftsUpFromItsPointAndGoesBackToThePoolAfterHalfASecond) {
    testing_support::TestWorld world;
    engine::GameObject* canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>()->referenceResolution = {540, 960};
    engine::GameObject* container = engine::CreateUIObject("UIFX", canvas);
    // Stretched over the canvas, the container shares its centre, so an anchored position of zero
    // means the middle of the canvas.
    engine::RectOf(*container).StretchToParent();
    UIFX_AddScore::RegisterEffect();
    UIFX_Library::Initialize();
    world.Frames(1);

    auto* fx = UIFX_Library::Spawn<UIFX_AddScore>(UIFX_AddScore::kName);
    ASSERT_TRUE(fx);
    fx->SetText("+10");
    fx->SetPosition({0, 0, 0});
    fx->Enter();
    EXPECT_EQ(fx->text->text(), "+10");
    // No camera: the point is the canvas centre.
    EXPECT_EQ(sUI::WP2UIP(fx->iniPos), glm::vec2(0));
    // Fifteen of the thirty frames give half of the 50 units, 25. One frame moves the score about
    // 1.7 units, so the tolerance of 2 allows for a single frame either way.
    world.Frames(15);  // a quarter of a second: halfway
    const glm::vec2 half = fx->rectTransform().anchoredPosition;
    EXPECT_NEAR(half.y, 25, 2);
    // The sideways drift ends at most 20 units away, so halfway it is at most 10; the extra half
    // unit leaves room for rounding.
    EXPECT_LE(std::abs(half.x), 10.5f);
    // That makes 35 frames, five more than the half second needs. The height must still be exactly
    // 50, so the drift has to stop at its end and not run past it.
    world.Frames(20);
    const glm::vec2 end = fx->rectTransform().anchoredPosition;
    EXPECT_FLOAT_EQ(end.y, 50);
    EXPECT_EQ(end.x, std::round(end.x));
    // The sideways end is not fixed by the test: a whole number from -20 to 19 passes.
    EXPECT_GE(end.x, -20);
    EXPECT_LE(end.x, 19);
    EXPECT_FALSE(fx->gameObject().activeSelf());
    // The next spawn takes the same copy, its label its own.
    auto* again = UIFX_Library::Spawn<UIFX_AddScore>(UIFX_AddScore::kName);
    EXPECT_EQ(again, fx);
    EXPECT_EQ(again->text->gameObject().transform().parent(), &again->transform());
}

TEST(Pop, MakePopWritesEveryTextAndGoesAwayOnItsOwn) {
    testing_support::TestWorld world;
    Pop* pop = Pop::MakePop({1, 2, 3}, "Nice!");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->transform().position(), glm::vec3(1, 2, 3));
    ASSERT_EQ(pop->texts.size(), 2u);
    for (const auto& t : pop->texts) {
        EXPECT_EQ(t->text(), "Nice!");
        EXPECT_EQ(t->transform().parent(), &pop->transform());
    }
    // The reference turns false once the object is destroyed, which the raw pointer cannot show.
    // After the last wait only the reference may be used.
    engine::Ref<Pop> ref(pop);
    world.Seconds(0.6);
    ASSERT_TRUE(ref);
    // The word started at height 2, so after 0.6 s it must have risen by more than 0.3 while still
    // alive.
    EXPECT_GT(pop->transform().position().y, 2.3f);
    world.Seconds(1);
    EXPECT_FALSE(ref);
}

TEST(Stars, SetStarsFillsTheFirstNAndHideStopsDrawingThemAll) {
    testing_support::TestWorld world;
    Stars* row = Stars::Build(nullptr);
    ASSERT_EQ(row->stars.size(), 3u);
    row->SetStars(2);
    // Materials are compared by identity, so a star must use the row's own full or empty material
    // and not a copy of it.
    auto material = [&](int i) { return row->stars[size_t(i)]->GetComponent<engine::MeshRenderer>()->sharedMaterial(); };
    EXPECT_EQ(material(0), row->starFullMat);
    EXPECT_EQ(material(1), row->starFullMat);
    EXPECT_EQ(material(2), row->starEmptyMat);
    row->Hide();
    // Hiding is checked on the renderers, one per star, and not on whether the objects are active.
    for (const auto& s : row->stars) EXPECT_FALSE(s->GetComponent<engine::MeshRenderer>()->isEnabled());
    row->Show();
    for (const auto& s : row->stars) EXPECT_TRUE(s->GetComponent<engine::MeshRenderer>()->isEnabled());
}
