#include "game/UI/UI_Flip/UI_Flip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Food/Food.h"
#include "game/GeneralAsset/SceneLookup.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/UI_Flip/UI_Flip_Instance.h"

UI_Flip* UI_Flip::instance() {
    UI_Flip* found = FindInScene<UI_Flip>();
    if (!found) engine::Log::Error("UI_Flip not found.");
    return found;
}

UI_Flip* UI_Flip::Build(engine::GameObject* canvas) {
    using namespace UIBuild;
    // Over the whole canvas, so a counter's position is canvas-local (origin at the centre).
    engine::GameObject* layer = Node("UI_Flip", canvas);
    engine::RectOf(*layer).StretchToParent();
    auto* flip = layer->AddComponent<UI_Flip>();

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
