/*
 * Builds the score label's template and animates each spawned copy. Enter restarts CR_Move, which
 * places the label from iniPos every frame and ends by calling Exit, so the copy returns to its
 * pool without help from the caller. The copy must be active when Enter is called, which
 * SpawnEffect sees to.
 */
#include "game/Scripts/UIFX/UIFX_AddScore.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GeneralScripts/OutlineShadow.h"
#include "game/GeneralScripts/sUI.h"
#include "game/Scripts/UIFX/UIFX_Library.h"
#include "game/UI/Common/UIBuild.h"

void UIFX_AddScore::RegisterEffect() {
    UIFX_Library::RegisterEffect(kName, [](engine::Transform* parent) {
        engine::GameObject* o = engine::CreateUIObject(kName, parent ? &parent->gameObject() : nullptr);
        engine::RectTransform& r = engine::RectOf(*o);
        r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
        r.sizeDelta = {160, 48};
        auto* fx = o->AddComponent<UIFX_AddScore>();
        engine::Text* label = UIBuild::Label(o, "", 34, {1, 0.83f, 0.35f, 1}, engine::TextAnchor::MiddleCenter, "text");
        engine::RectOf(label->gameObject()).StretchToParent();
        label->wrap = false;
        auto* outline = label->gameObject().AddComponent<OutlineShadow>();
        outline->effectColor = {0.36f, 0.23f, 0.16f, 1};
        outline->effectDistance = {2, 2};
        fx->text = label;
        return o;
    });
}

void UIFX_AddScore::SetText(const std::string& value) {
    if (engine::Text* t = text.get()) t->SetText(value);
}

void UIFX_AddScore::Enter() {
    UIFX::Enter();
    if (gameObject().activeInHierarchy()) RestartRoutine("CR_Move", CR_Move());
}

// Otherwise SetText on a copy would write to the label of the object it was cloned from.
void UIFX_AddScore::OnCloned(const engine::CloneMap& map) { text = map.Map(text); }

engine::Routine UIFX_AddScore::CR_Move() {
    // A whole number of canvas units sideways, -20 to 19, and 50 up, over half a second.
    const glm::vec2 offset{float(engine::Random::Current().Range(-20, 20)), 50};
    float f = 0;
    for (;;) {
        // Doubling the frame time takes f from 0 to 1 in half a second; the cap makes the last
        // frame land exactly on the full offset.
        f = std::min(1.0f, f + 2 * world().time.deltaTime);
        // The world point is converted again each frame, so the label follows it if the camera
        // moves or SetPosition is called during the drift.
        rectTransform().anchoredPosition = sUI::WP2UIP(iniPos) + f * offset;
        // One full sine turn: 5 degrees at f = 0.25, -5 at 0.75 and back upright at 1, so a reused
        // copy isn't left tilted.
        const float degrees = 5 * std::sin(2 * std::numbers::pi_v<float> * f);
        transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
        if (f >= 1) break;
        co_await engine::NextFrame();
    }
    Exit();
}
