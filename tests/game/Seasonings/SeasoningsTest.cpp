// Summoning a seasoning: the shaker above the food for a second.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/Food/Food.h"
#include "support/game/SimSandbox.h"
#include "game/Seasonings/Seasoning.h"
#include "game/Seasonings/Seasonings.h"

namespace {

// The scene's list keeps ownership; the pointer is good only while the sandbox lives. An unknown
// id gives null, which most callers here do not check.
Seasoning* Find(const char* id) {
    for (auto& s : Seasonings::s()->ssngs)
        if (s->id == id) return s.get();
    return nullptr;
}

// Reads the model's renderer, so it can disagree with the showing flag; the tests check both.
bool Visible(Seasoning* s) { return s->model->GetComponent<engine::Renderer>()->isEnabled(); }

TEST(Seasonings, SceneHoldsSaltPepperAndSauceAllHidden) {
    SimSandbox sim;
    ASSERT_EQ(Seasonings::s()->ssngs.size(), 3u);
    for (const char* id : {"Salt", "Pepper", "Sauce"}) {
        Seasoning* s = Find(id);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_FALSE(s->showing);
        EXPECT_FALSE(Visible(s));
    }
}

// At 60 frames a second the second summon comes at 0.5 s. The next check is at 1.25 s, past the
// first summon's second but only 0.75 s after the second one. Sixteen more frames make 61 since
// then, just over a second.
TEST(Seasonings, ASecondSummonWithinTheSecondKeepsTheShakerUntilASecondAfterIt) {
    SimSandbox sim;
    Seasoning* salt = Find("Salt");
    Seasonings::s()->Summon("Salt", glm::vec3(0.5f, -0.3f, 0.2f));
    EXPECT_TRUE(salt->showing);
    EXPECT_TRUE(Visible(salt));
    EXPECT_TRUE(salt->particle->isPlaying());
    EXPECT_EQ(salt->transform().position(), glm::vec3(0.5f, 2, 0.2f)) << "always at height 2";
    sim.Frames(30);
    Seasonings::s()->Summon("Salt", glm::vec3(-1, 5, 0));
    EXPECT_EQ(salt->transform().position(), glm::vec3(-1, 2, 0));
    sim.Frames(45);  // 1.25 s after the first
    EXPECT_TRUE(salt->showing);
    glm::vec3 shake = salt->model->transform().localPosition();
    EXPECT_GT(glm::length(shake), 0.0f);
    // Each axis may shift by up to 0.2, so the farthest offset is a corner of that cube, 0.2 times
    // the square root of 3, about 0.346. The last term allows for float rounding.
    EXPECT_LE(glm::length(shake), 0.2f * 1.7321f + 1e-5f);
    sim.Frames(16);  // past 1 s after the second
    EXPECT_FALSE(salt->showing);
    EXPECT_FALSE(Visible(salt));
    EXPECT_FALSE(salt->particle->isPlaying());
}

TEST(Seasonings, AnUnknownIdShowsNothing) {
    SimSandbox sim;
    Seasonings::s()->Summon("Ketchup", glm::vec3(0));
    for (auto& s : Seasonings::s()->ssngs) EXPECT_FALSE(s->showing);
}

TEST(Seasonings, AFoodSeasonsByFlipIndex) {
    SimSandbox sim;
    Food* steak = sim.Place("Steak", {0, 0.5f, 0});
    steak->Season(1);  // "Salt"
    EXPECT_TRUE(Find("Salt")->showing);
    EXPECT_FALSE(Find("Pepper")->showing);
    // No frame has run since the first call, so Salt is still showing and only Pepper can reveal a
    // wrong pick.
    steak->Season(5);  // no such entry
    steak->Season(-1);
    EXPECT_FALSE(Find("Pepper")->showing);
}

}  // namespace
