/*
 * Keeps one counter over its food: CR_Follow refreshes anchor from the food's position once a
 * frame, then UI_Flip::LateUpdate reads the anchors of the counters shown and hands back a spread
 * position through PlaceAt. The bounce changes only the scale, so it can run beside the following.
 */
#include "game/UI/UI_Flip/UI_Flip_Instance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Food/Food.h"
#include "game/GeneralScripts/sUI.h"
#include "game/UI/Common/UI_NodeLine.h"

engine::RectTransform& UI_Flip_Instance::rectTransform() const { return engine::RectOf(gameObject()); }

// The object must be active already, or only the target is stored and nothing follows it. This
// also stops a bounce, so it belongs before SetCount.
void UI_Flip_Instance::Enter(Food* food) {
    target = food;
    StopAllRoutines();
    if (gameObject().activeInHierarchy()) StartRoutine("CR_Follow", CR_Follow());
}

void UI_Flip_Instance::SetCount(int count) {
    if (cr_bounce) StopRoutine(cr_bounce);
    if (gameObject().activeInHierarchy()) cr_bounce = StartRoutine("CR_Bounce", CR_Bounce());
    const bool done = count <= 0;
    if (engine::Text* t = text.get()) {
        t->gameObject().SetActive(!done);
        if (!done) t->SetText(std::to_string(count));
    }
    if (engine::Image* mark = img_done.get()) mark->gameObject().SetActive(done);
}

void UI_Flip_Instance::Exit() { StopAllRoutines(); }

void UI_Flip_Instance::OnCloned(const engine::CloneMap& map) {
    text = map.Map(text);
    img_done = map.Map(img_done);
    stem = map.Map(stem);
    // These two belong to the template: if kept, the copy would hold the template's food and its
    // bounce handle.
    target.reset();
    cr_bounce = {};
}

void UI_Flip_Instance::Follow() {
    Food* food = target.get();
    if (!food || food->IsDestroyed()) return;
    anchor = sUI::WP2UIP(food->transform().position()) + glm::vec2(0, kHeightAbove);
    rectTransform().anchoredPosition = anchor;
}

void UI_Flip_Instance::PlaceAt(glm::vec2 position, const engine::Transform& layer) {
    // The anchor stays untouched, so the next spread starts from the wanted place and not from the
    // shifted one.
    rectTransform().anchoredPosition = position;
    UI_NodeLine* line = stem.get();
    if (!line) return;
    const float aside = position.x - anchor.x;
    const bool away = std::abs(aside) > 2 || std::abs(position.y - anchor.y) > 2;
    line->gameObject().SetActive(away);
    if (!away) return;
    // From the bubble's lower edge to the food's point.
    const float lower = rectTransform().sizeDelta.y * 0.5f;
    // With anchor (100, 200), position (130, 200) and a bubble 66 high, the line runs from (130,
    // 167) to (100, 150).
    const glm::vec2 from = position - glm::vec2(0, lower), to = anchor - glm::vec2(0, kHeightAbove);
    line->waveWidth = std::max(1.0f, std::abs(to.x - from.x));
    rectTransform().ApplyChain();
    line->SetPoints(layer.TransformPoint(glm::vec3(from, 0)), layer.TransformPoint(glm::vec3(to, 0)));
}

engine::Routine UI_Flip_Instance::CR_Follow() {
    // A food that is gone leaves its counter where it was.
    while (target && !target->IsDestroyed()) {
        Follow();
        co_await engine::NextFrame();
    }
}

engine::Routine UI_Flip_Instance::CR_Bounce() {
    // Two swings that die out in half a second: 1 + 0.3 (1 - f) sin(4 pi f).
    float f = 0;
    for (;;) {
        f = std::min(1.0f, f + 2 * world().time.deltaTime);
        // At f = 0.125 the sine is 1 and s is 1.2625; at f = 1 the factor (1 - f) brings the scale
        // back to 1 before the loop ends.
        float s = 1 + 0.3f * (1 - f) * std::sin(4 * std::numbers::pi_v<float> * f);
        transform().SetLocalScale({s, s, 1});
        if (f >= 1) break;
        co_await engine::NextFrame();
    }
}
