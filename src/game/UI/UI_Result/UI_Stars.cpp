/*
 * Fills a row of star images from left to right and lets the earned ones bounce. Enter starts
 * CR_Enter, which hides the images, reveals them one at a time and starts a CR_Bounce for each
 * earned one. The animating flag stays set until the last bounce has ended, so OnEnable can tell
 * that a row was switched off midway and has ShowFinal put it into its end state.
 */
#include "game/UI/UI_Result/UI_Stars.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"
#include "game/GeneralAsset/Basics/CNS.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UISprite.h"

void UI_Stars::Enter(float value) {
    score = value;
    // Stops the bounces of an earlier fill too; they would go on scaling stars that the new fill
    // has just reset.
    StopAllRoutines();
    animating = true;
    StartRoutine("CR_Enter", CR_Enter());
}

void UI_Stars::OnEnable() {
    if (!animating) return;
    animating = false;
    ShowFinal();
}

void UI_Stars::ShowFinal() {
    const int full = CNS::Score2Stars(score);
    for (size_t i = 0; i < img_stars.size(); ++i)
        if (engine::Image* img = img_stars[i].get()) {
            img->SetEnabled(true);
            // With two stars earned of three, indices 0 and 1 are full and index 2 is empty.
            img->sprite = UISprite(int(i) < full ? "Star" : "Star_Empty");
            img->transform().SetLocalScale(glm::vec3(1));
        }
}

void UI_Stars::Exit() {
    StopAllRoutines();
    // Without this, OnEnable would show the hidden stars again after a fill that was stopped here.
    animating = false;
    for (auto& ref : img_stars)
        if (engine::Image* img = ref.get()) img->SetEnabled(false);
}

engine::Routine UI_Stars::CR_Enter() {
    const int full = CNS::Score2Stars(score);
    for (auto& ref : img_stars)
        if (engine::Image* img = ref.get()) {
            img->SetEnabled(false);
            img->transform().SetLocalScale(glm::vec3(1));
        }
    if (isFast)
        co_await engine::NextFrame();
    else
        co_await engine::Seconds(kFirstWait);
    for (size_t i = 0; i < img_stars.size(); ++i) {
        if (engine::Image* img = img_stars[i].get()) {
            img->SetEnabled(true);
            if (int(i) < full) {
                img->sprite = UISprite("Star");
                // Each star has its own routine name, so the bounces overlap and the wait below
                // can ask for each one.
                StartRoutine("CR_Bounce" + std::to_string(i), CR_Bounce(img_stars[i]));
            } else {
                img->sprite = UISprite("Star_Empty");
            }
        }
        co_await engine::Seconds(isFast ? kFastStarWait : kStarWait);
    }
    // The bounces of the last stars run on; at rest once they have ended.
    co_await engine::Until([this] {
        for (size_t i = 0; i < img_stars.size(); ++i)
            if (IsRunning("CR_Bounce" + std::to_string(i))) return false;
        return true;
    });
    animating = false;
}

// Four damped swings: 1 + 0.25 (1 - f) sin(-8 pi f) as f runs to 1 in two seconds.
engine::Routine UI_Stars::CR_Bounce(engine::Ref<engine::Image> img) {
    float f = 0;
    for (;;) {
        f = std::min(1.0f, f + world().time.deltaTime / kBounceSeconds);
        // Fetched again every frame, since the image may be gone after the wait.
        engine::Image* image = img.get();
        if (!image) co_return;
        // The star shrinks first: at f = 1/16, 0.125 s in, the sine is -1 and the scale 1 - 0.25 *
        // 15/16, about 0.77.
        float s = 1 + 0.25f * (1 - f) * std::sin(-8 * 3.14159265f * f);
        image->transform().SetLocalScale(glm::vec3(s));
        if (f >= 1) break;
        co_await engine::NextFrame();
    }
    if (engine::Image* image = img.get()) image->transform().SetLocalScale(glm::vec3(1));
}

UI_Stars* UI_Stars::Build(engine::GameObject* parent, float starSize, float spacing, int count) {
    using namespace UIBuild;
    engine::GameObject* row = Node("UI_Stars", parent);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* stars = row->AddComponent<UI_Stars>();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* star = Node(("Star" + std::to_string(i)).c_str(), row);
        engine::Image* image = Picture(star, "Star_Empty", false);
        image->raycastTarget = false;
        Size(star, starSize, -1, starSize);
        stars->img_stars.push_back(image);
    }
    // Stars plus the gaps between them: 3 stars of 40 at spacing 5 give 120 + 10 = 130.
    Size(row, starSize, -1, float(count) * starSize + float(count - 1) * spacing);
    return stars;
}
