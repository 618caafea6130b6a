// The result screen: the reveal's rhythm, the rows' counts, bars and checks, the stars and their
// sound, closing it early, and the new-record celebration.
#include "game/UI/UI_Result/UI_Result.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/UI/Common/UI_Button.h"
#include "support/game/PanelTestScene.h"
#include "game/UI/UI_Result/NewRecordUI.h"
#include "game/UI/UI_Result/UI_Result_Bar.h"
#include "game/UI/UI_Result/UI_Result_Check.h"
#include "game/UI/UI_Result/UI_Result_Value.h"
#include "game/UI/UI_Result/UI_Stars.h"
#include "support/LogCapture.h"

using panel_test::kStep;

namespace {

// Builds a result whose shares add up to one. The total is written after CalculateScores so that
// the calculation cannot replace it, which also means it need not agree with the scores of the
// rows.
ResultData Record(bool hasFace, int total = 120) {
    ResultData r;
    r.cooked = 0.8f;
    r.burned = 0.12f;
    r.raw = 0.08f;
    r.hasFace = hasFace;
    r.facingUp = hasFace ? 1 : 0;
    r.directFire = 4.2f;
    r.CalculateScores();
    r.score_total = total;
    return r;
}

class ResultTest : public ::testing::Test {
protected:
    ResultTest() {
        result = UI_Result::Build(scene.canvas);
        scene.Ready();
    }
    // Empty stars are enabled images too, so being enabled is not enough: only the sprite's name
    // tells a full star from an empty one.
    int FullStars() const {
        int full = 0;
        for (auto& img : result->stars->img_stars)
            if (img->isEnabled() && img->sprite && img->sprite->name == "Star") ++full;
        return full;
    }
    // Looks at the whole chain of parents, so a row that is switched on inside a hidden panel does
    // not count as shown.
    bool Shown(UI_Result_Instance* row) { return row->gameObject().activeInHierarchy(); }

    panel_test::PanelScene scene;
    UI_Result* result = nullptr;
};

// When each step of the reveal happened, in seconds of game time after Enter.
struct Timeline {
    std::map<std::string, double> first;
    // An emplace on a key that exists changes nothing, so marking the same step on every frame
    // keeps the time it was first seen.
    void Mark(const std::string& what, double t) { first.emplace(what, t); }
    // A step that never happened gives -1, which falls below every lower bound and so fails the
    // check.
    double At(const std::string& what) const {
        auto it = first.find(what);
        return it == first.end() ? -1 : it->second;
    }
};

TEST_F(ResultTest, TheRevealTakesASecondToTheTotalAndHalfASecondMoreToTheStarsAFifthLongerWithTheFaceRow) {
    struct Case {
        bool hasFace;
        double total, stars;
    };
    for (Case c : {Case{false, 1.0, 1.5}, Case{true, 1.2, 1.7}}) {
        SCOPED_TRACE(c.hasFace ? "with the face-up row" : "without it");
        // Throws away sounds left by the case before, so the points counted below belong to this
        // reveal alone.
        scene.sounds->Take();
        const double start = scene.world->time.time;
        result->Enter(Record(c.hasFace));
        Timeline line;
        int points = 0;
        auto look = [&] {
            double t = scene.world->time.time - start;
            for (const std::string& s : scene.sounds->Take()) {
                if (s == "point") ++points;
                line.Mark(s, t);
            }
            if (Shown(result->check_center.get())) line.Mark("center", t);
            if (Shown(result->value_directFire.get())) line.Mark("directFire", t);
            if (!result->text_total->text().empty()) line.Mark("total", t);
        };
        // Looks once before any frame has run, which is how the first row's sound can be found at
        // exactly 0. It also catches a total left over from the previous case, as that would be
        // marked at 0 as well.
        look();
        EXPECT_EQ(line.At("point"), 0) << "the first row comes within Enter";
        while (scene.world->time.time - start < 2.5) {
            scene.world.Frames(1, kStep);
            look();
        }
        // Each wait ends on the first frame at or after its time: up to a frame late each.
        const int waits = c.hasFace ? 6 : 5;
        EXPECT_GE(line.At("total"), c.total);
        EXPECT_LE(line.At("total"), c.total + waits * kStep);
        EXPECT_GE(line.At("star"), c.stars);
        EXPECT_LE(line.At("star"), c.stars + (waits + 1) * kStep);
        // The face-up row sits between these two, so with it they are two waits apart instead of
        // one.
        EXPECT_NEAR(line.At("directFire") - line.At("center"), c.hasFace ? 0.4 : 0.2, 2 * kStep);
        EXPECT_EQ(points, c.hasFace ? 6 : 5);
        EXPECT_EQ(Shown(result->check_faceUp.get()), c.hasFace);
        EXPECT_EQ(result->text_total->text(), "120");
    }
}

TEST_F(ResultTest, TheStarsFollowTheTotalAndOnlyEarnedStarsSound) {
    struct Case {
        int total, stars;
    };
    // The totals sit on the edges: 49 earns nothing and 50 the first star, 149 still gives two and
    // 150 the third, and 400 shows that three is the most.
    for (Case c : {Case{49, 0}, Case{50, 1}, Case{149, 2}, Case{150, 3}, Case{400, 3}}) {
        SCOPED_TRACE(c.total);
        scene.sounds->Take();
        result->Enter(Record(false, c.total));
        bool starSound = false;
        // Runs frame by frame and empties the sounds each time. The 4.5 s go well beyond the
        // stars' arrival at 1.5 s, so their bounce is over when the scale is compared with exactly
        // 1.
        for (int i = 0; i < 4.5 / kStep; ++i) {
            scene.world.Frames(1, kStep);
            for (const std::string& s : scene.sounds->Take()) starSound |= s == "star";
        }
        EXPECT_EQ(FullStars(), c.stars);
        EXPECT_EQ(starSound, c.stars > 0);
        for (auto& img : result->stars->img_stars) {
            EXPECT_TRUE(img->isEnabled()) << "every star shows, full or empty";
            EXPECT_EQ(img->transform().localScale(), glm::vec3(1)) << "at rest after the bounce";
        }
    }
}

TEST_F(ResultTest, AnyCookedShareShowsAtLeastATenthOfTheBarAndNoneShowsNoBar) {
    struct Case {
        float cooked, anchor;
        bool drawn;
    };
    // A share of 0.03 is raised to 0.1 so that it can be seen, 0.6 is kept as it is, and 0 is not
    // raised but has its image switched off.
    for (Case c : {Case{0.03f, 0.1f, true}, Case{0, 0, false}, Case{0.6f, 0.6f, true}}) {
        SCOPED_TRACE(c.cooked);
        ResultData r = Record(false);
        r.cooked = c.cooked;
        result->Enter(r);
        scene.Wait(1.0);
        engine::RectTransform* bar = result->bar_cooked->bar.get();
        // The bar's width is the right anchor as a fraction of its parent. The size delta has to
        // stay zero, or it would add to that width.
        EXPECT_FLOAT_EQ(bar->anchorMax.x, c.anchor);
        EXPECT_EQ(bar->anchorMin, glm::vec2(0, 0));
        EXPECT_EQ(bar->anchorMax.y, 1);
        EXPECT_EQ(bar->sizeDelta, glm::vec2(0, 0));
        EXPECT_EQ(bar->gameObject().GetComponent<engine::Image>()->isEnabled(), c.drawn);
    }
}

TEST_F(ResultTest, ABurnedScoreCountsDownInPurpleAndAZeroIsBrownFromTheFirstFrame) {
    ResultData r = Record(false);
    r.score_burned = -12;
    r.score_cooked = 0;
    result->Enter(r);
    // No frame has run since Enter, so the text and colour of the first row must be set within
    // Enter itself.
    engine::Text* cooked = result->bar_cooked->text_score.get();
    EXPECT_EQ(cooked->text(), "0");
    EXPECT_EQ(cooked->color, UI_Result_Instance::kZeroColor);

    scene.Wait(0.2);  // the burned row comes in
    engine::Text* burned = result->bar_burned->text_score.get();
    ASSERT_TRUE(Shown(result->bar_burned.get()));
    double start = scene.world->time.time;
    // Starts above zero so that a first reading of 0 passes the check that the number never rises.
    int last = 1;
    while (burned->text() != "-12") {
        ASSERT_LT(scene.world->time.time - start, 0.5) << "still " << burned->text();
        int shown = std::stoi(burned->text());
        EXPECT_LE(shown, last) << "it only counts down";
        EXPECT_GE(shown, -12);
        last = shown;
        EXPECT_EQ(burned->color, UI_Result_Instance::kNegativeColor);
        scene.world.Frames(1, kStep);
    }
    // 12 points at 100 a second.
    EXPECT_NEAR(scene.world->time.time - start, 0.12, 2 * kStep);
    EXPECT_EQ(burned->color, UI_Result_Instance::kNegativeColor);
    scene.Wait(1);
    EXPECT_EQ(burned->text(), "-12") << "never past its score";
}

TEST_F(ResultTest, TheScoreTextRoundsHalvesToEvenAndTheBonusIsAPercentage) {
    UI_Result_Instance* cooked = result->bar_cooked.get();
    EXPECT_EQ(cooked->ScoreText(2.5f), "2");
    EXPECT_EQ(cooked->ScoreText(3.5f), "4");
    EXPECT_EQ(cooked->ScoreText(-0.001f), "0");
    // The colour comes from the unrounded score, so a tiny negative already takes the negative
    // colour while its text still reads 0. That is why the burned row has its colour from its
    // first frame.
    EXPECT_EQ(UI_Result_Instance::ScoreColor(-0.001f), UI_Result_Instance::kNegativeColor);
    EXPECT_EQ(result->value_directFire->ScoreText(8), "+8%");
    // 4.25 is exact in binary and so a true tie, which goes to the even digit: 4.2, not 4.3.
    EXPECT_EQ(result->value_directFire->ValueText(4.25f), "4.2 s");
}

TEST_F(ResultTest, ExitBeforeTheRevealEndsClosesAtOnceAndTheRevealStops) {
    result->Enter(Record(true, 160));
    // At 0.45 s only the rows due at 0, 0.2 and 0.4 s have come in; the total is not due until 1.2
    // s.
    scene.Wait(0.45);
    ASSERT_TRUE(result->isProcessing);
    scene.sounds->Take();
    scene.Tap("UI_Result/exit");
    scene.Wait(UI_Button::kDelaySeconds);
    EXPECT_FALSE(result->isProcessing) << "the play controller goes on at once";
    EXPECT_FALSE(Togglable::IsVisible("UI_Result"));
    // Long enough for the remaining rows, the total and the stars to have come, had the reveal
    // gone on behind the closed panel.
    scene.Wait(2);
    for (const std::string& s : scene.sounds->Take()) {
        EXPECT_NE(s, "point") << "no more rows";
        EXPECT_NE(s, "star");
    }
    EXPECT_TRUE(result->text_total->text().empty());
}

TEST_F(ResultTest, ANewBestScoreIsCelebratedAfterTheStarsWithApplauseAndConfetti) {
    NewRecordUI* record = result->newRecord.get();
    engine::GameObject* badge = record->model.get();
    const glm::vec3 size = badge->transform().localScale();

    // The same score is entered twice and only the flag differs, so the celebration follows the
    // flag and not the total.
    result->Enter(Record(false, 120), false);
    bool applause = false;
    for (int i = 0; i < 3 / kStep; ++i) {
        scene.world.Frames(1, kStep);
        for (const std::string& s : scene.sounds->Take()) applause |= s == "applause";
    }
    EXPECT_FALSE(applause);
    EXPECT_FALSE(badge->activeSelf());

    result->Enter(Record(false, 120), true);
    // Before the stars have all come in, nothing yet.
    scene.Wait(2.0);
    EXPECT_FALSE(badge->activeSelf());
    // Stops on the very frame the applause is heard, so the checks below catch the badge while it
    // is still large and the confetti just after its start.
    ASSERT_TRUE(scene.WaitFor([&] {
        for (const std::string& s : scene.sounds->Take())
            if (s == "applause") return true;
        return false;
    }));
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_GT(badge->transform().localScale().x, size.x * 3) << "it drops in from four times its size";
    engine::ParticleSystem* confetti = record->particle.get();
    EXPECT_TRUE(confetti->gameObject().activeInHierarchy());
    EXPECT_GT(confetti->particleCount(), 10) << "already in full flow";
    scene.Wait(0.5);
    EXPECT_EQ(badge->transform().localScale(), size);

    scene.Tap("UI_Result/exit");
    scene.Wait(0.5);
    EXPECT_FALSE(badge->activeSelf());
    // Leaving the screen must stop the routine as well as hide the badge, or it would go on
    // working on a closed screen.
    EXPECT_FALSE(record->IsRunning("Go"));
}

}  // namespace
