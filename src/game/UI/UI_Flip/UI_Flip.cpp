#include "game/UI/UI_Flip/UI_Flip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Food/Food.h"
#include "game/Services/Instance.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UI_NodeLine.h"
#include "game/UI/UI_Flip/UI_Flip_Instance.h"

UI_Flip* UI_Flip::instance() { return RequiredInstance(&SceneServices::flip, "UI_Flip"); }

UI_Flip* UI_Flip::Build(engine::GameObject* canvas) {
    using namespace UIBuild;
    // Over the whole canvas, so a counter's position is canvas-local (origin at the centre).
    engine::GameObject* layer = Node("UI_Flip", canvas);
    engine::RectOf(*layer).StretchToParent();
    auto* flip = layer->AddComponent<UI_Flip>();
    SceneServices::Current().flip = flip;

    // The template: a bubble with the number, or the check mark once the food is done.
    engine::GameObject* counter = Node("Counter", layer);
    Apply(counter, At({0.5f, 0.5f}, {0, 0}, {56, 66}));
    Picture(counter, "Flip_Bubble", false)->raycastTarget = false;
    auto* instance = counter->AddComponent<UI_Flip_Instance>();
    engine::Text* number = Label(counter, "0", 34, kCocoa, engine::TextAnchor::MiddleCenter, "text");
    engine::RectOf(number->gameObject()).StretchToParent();
    // The disc is the upper part of the bubble; its point reaches down to the food.
    engine::RectOf(number->gameObject()).anchoredPosition = {0, 6};
    number->wrap = false;
    instance->text = number;
    engine::GameObject* done = Node("img_done", counter);
    Apply(done, At({0.5f, 0.5f}, {0, 6}, {44, 44}));
    instance->img_done = Picture(done, "Done", false);
    instance->img_done->raycastTarget = false;
    done->SetActive(false);
    // The line to the food, for a counter moved aside (under the bubble).
    engine::GameObject* stemObject = Node("stem", counter);
    stemObject->transform().SetSiblingIndex(0);
    auto* stem = stemObject->AddComponent<UI_NodeLine>();
    stem->color = kCocoa;
    stem->lineWidth = 3;
    stem->wavePos = 0;
    stem->divisionCount = 1;  // straight, corner to corner
    stem->raycastTarget = false;
    stemObject->SetActive(false);
    instance->stem = stem;
    counter->SetActive(false);
    flip->p_instance = instance;
    return flip;
}

void UI_Flip::Enter() {
    if (!pool) {
        if (!p_instance) engine::Log::Error("UI_Flip: no counter template.");
        pool = std::make_unique<ObjectPool<UI_Flip_Instance>>(p_instance.get(), &transform());
    }
    instanceDic.clear();
}

void UI_Flip::SetCount(Food* food, int count) {
    if (!food) return;
    UI_Flip_Instance* counter = CounterOf(food);
    if (!counter) {
        // Without Enter there is no pool yet; a stage started in a test harness may skip it.
        if (!pool) Enter();
        counter = pool->GetAndActivate();
        if (!counter) return;
        instanceDic[food->GetInstanceID()] = counter;
        counter->Enter(food);
    }
    counter->SetCount(count);
}

void UI_Flip::Exit() {
    if (!pool) return;
    pool->MarkAllActive(false);
    for (const auto& copy : pool->all())
        if (UI_Flip_Instance* counter = copy.get()) {
            counter->Exit();
            counter->gameObject().SetActive(false);
        }
}

UI_Flip_Instance* UI_Flip::CounterOf(const Food* food) const {
    if (!food) return nullptr;
    auto it = instanceDic.find(food->GetInstanceID());
    return it == instanceDic.end() ? nullptr : it->second.get();
}

std::vector<glm::vec2> UI_Flip::Spread(const std::vector<glm::vec2>& anchors, glm::vec2 size, float gap) {
    std::vector<glm::vec2> at = anchors;
    const float needX = size.x + gap, needY = size.y + gap;
    // Left to right as the foods stand (at the same x, in the given order): a bubble never
    // passes another, so the row reads in the foods' order and does not shuffle from frame to
    // frame as they move.
    std::vector<size_t> rank(anchors.size());
    {
        std::vector<size_t> order(anchors.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return anchors[a].x < anchors[b].x; });
        for (size_t k = 0; k < order.size(); ++k) rank[order[k]] = k;
    }
    // Each pass pushes every overlapping pair apart, half each; a few dozen settle any handful.
    for (int pass = 0; pass < 200; ++pass) {
        bool moved = false;
        for (size_t i = 0; i < at.size(); ++i)
            for (size_t j = i + 1; j < at.size(); ++j) {
                if (std::abs(at[j].y - at[i].y) >= needY) continue;
                const size_t left = rank[i] < rank[j] ? i : j, right = left == i ? j : i;
                const float short_ = needX - (at[right].x - at[left].x);
                if (short_ <= 1e-3f) continue;
                at[left].x -= short_ * 0.5f;
                at[right].x += short_ * 0.5f;
                moved = true;
            }
        if (!moved) break;
    }
    return at;
}

void UI_Flip::LateUpdate() {
    if (!pool) return;
    std::vector<UI_Flip_Instance*> shown;
    std::vector<glm::vec2> anchors;
    for (const auto& copy : pool->all())
        if (UI_Flip_Instance* counter = copy.get(); counter && counter->gameObject().activeSelf()) {
            shown.push_back(counter);
            anchors.push_back(counter->anchor);
        }
    if (shown.empty() || !p_instance) return;
    const std::vector<glm::vec2> at = Spread(anchors, p_instance->rectTransform().sizeDelta);
    engine::RectOf(gameObject()).ApplyChain();
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->PlaceAt(at[i], transform());
}
