/*
 * Builds and runs a small panel with a thank-you text, a picture and two buttons. Build registers
 * the panel with the scene services, which is where instance() looks for it, and wires both
 * buttons to ButtonIsPressed by id. Enter shows the panel and keeps a callback; Exit hides it and
 * hands control back through that callback.
 */
#include "game/UI/UI_Recommend/UI_Recommend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Lib/LinkSettings.h"
#include "game/Services/Instance.h"
#include "game/UI/Common/PanelButton.h"
#include "game/UI/Common/PanelFrame.h"
#include "game/UI/Common/UIBuild.h"

UI_Recommend* UI_Recommend::instance() { return RequiredInstance(&SceneServices::recommend, "UI_Recommend"); }

void UI_Recommend::Enter(std::function<void()> exitAction) {
    Show();
    onExit = std::move(exitAction);
}

void UI_Recommend::ButtonIsPressed(const std::string& id) {
    if (id == "exit") {
        Exit();
    } else if (id == "open") {
        if (LinkSettings* links = LinkSettings::instance()) engine::UrlOpener::Open(links->storeAddress);
    }
}

void UI_Recommend::Exit() {
    Hide();
    // The callback is taken out of the member before it runs. It can therefore call Enter again
    // with a new action without that one being cleared here, and a second Exit finds nothing to
    // run.
    std::function<void()> action = std::move(onExit);
    onExit = nullptr;
    if (action) action();
}

UI_Recommend* UI_Recommend::Build(engine::GameObject* canvas) {
    using namespace UIBuild;
    engine::GameObject* root = PanelFrame::Root("UI_Recommend", canvas);
    auto* panel = root->AddComponent<UI_Recommend>();
    SceneServices::Current().recommend = panel;
    PanelFrame::Card frame = PanelFrame::MakeCard(root, {460, 520}, {640, 460}, "");
    panel->adSpaceTargets.push_back(frame.safeArea);

    auto* column = frame.body->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 14;
    column->padding = {0, 0, 12, 0};
    column->childAlignment = engine::TextAnchor::MiddleCenter;
    // Without forced expansion the children keep their own heights, and spare height goes to the
    // one with a flexible weight, the picture.
    column->childForceExpandHeight = false;

    engine::Text* thanks = PanelFrame::SLLabel(frame.body, "Recommend_Thank", 30, {0xC8 / 255.0f, 0x43 / 255.0f, 0x2F / 255.0f, 1},
                                               engine::TextAnchor::MiddleCenter, "Thanks");
    Size(&thanks->gameObject(), 44);
    engine::GameObject* dish = Node("Picture", frame.body);
    Picture(dish, "Dish", false)->raycastTarget = false;
    Size(dish, 70, 1);
    engine::Text* check =
        PanelFrame::SLLabel(frame.body, "Recomment_Check", 23, kCocoa, engine::TextAnchor::MiddleCenter, "Message");
    Size(&check->gameObject(), 64);

    auto send = [panel](std::string id) {
        // The button holds a Ref and not the raw pointer, so a press that arrives after the panel
        // is gone does nothing.
        engine::Ref<UI_Recommend> target(panel);
        return [target, id] {
            if (UI_Recommend* p = target.get()) p->ButtonIsPressed(id);
        };
    };
    PanelButton(frame.body, "open", "Recommend_Open", kGreenButton, "Play", send("open"), 70);
    PanelButton(frame.body, "exit", "Panel_Close", kCreamButton, "Close", send("exit"), 60);
    return panel;
}
