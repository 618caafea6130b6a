/*
 * Builds the automatic mode's log panel and handles its two buttons. Lines come in through Log,
 * which keeps a bounded list, rewrites the whole text from it and schedules a scroll to the
 * bottom. Clicks pass through ButtonIsPressed by id, either to Fastforward, which flips the flag
 * held by AutoPlay, or to Exit, which ends in AutoPlay destroying this panel.
 */
#include "game/AutoPlay/UI_AutoPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/AutoPlay/AutoPlay.h"
#include "game/UI/Common/OrientedRect.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UISprite.h"
#include "game/UI/Common/UI_Button.h"

namespace {
constexpr float kButtonHeight = 46;
}

UI_AutoPlay* UI_AutoPlay::Build(engine::GameObject* canvas) {
    using namespace UIBuild;
    engine::GameObject* root = Node("UI_AutoPlay", canvas);
    // Across the full width at the top, with a margin of 8 on each side and above.
    RectPlacement portrait;
    portrait.anchorMin = {0, 1};
    portrait.anchorMax = {1, 1};
    portrait.pivot = {0.5f, 1};
    portrait.sizeDelta = {-16, 300};
    portrait.anchoredPosition = {0, -8};
    // In landscape the top half of the screen's left side at most: on a wide phone (844x390) a
    // panel of fixed height reached down over the stage select's arrows and play button.
    RectPlacement landscape;
    landscape.anchorMin = {0, 0.5f};
    landscape.anchorMax = {0, 1};
    landscape.pivot = {0, 1};
    // The height is half the screen less 8, and the panel hangs 8 below the top, so its lower edge
    // lies at mid-screen: on a height of 390 it runs from 8 to 195.
    landscape.sizeDelta = {440, -8};
    landscape.anchoredPosition = {8, -8};
    OrientRect(root, portrait, landscape);
    auto* panel = root->AddComponent<UI_AutoPlay>();
    // A dark pane that lets taps through everywhere but on the log and the buttons.
    auto* pane = Picture(root, "Fader");
    pane->type = engine::Image::Type::Simple;
    pane->color = {0.10f, 0.07f, 0.05f, 0.72f};
    pane->raycastTarget = false;

    engine::ScrollView scroll = engine::CreateScrollView("Scroll", root);
    // The 64 kept free is for the button row: 8 under it, its height of 46, and 10 between it and
    // the log.
    RectPlacement::Inset(10, 10, 10, kButtonHeight + 18).ApplyTo(engine::RectOf(*scroll.root));
    scroll.layout->padding = {4, 4, 0, 6};
    scroll.layout->childControlHeight = true;
    // A log to watch: taps on it reach the game under it (the in-game exit button lies there).
    if (auto* catcher = scroll.viewport->gameObject().GetComponent<engine::Image>()) catcher->raycastTarget = false;
    panel->scrollRect = scroll.scrollRect;
    panel->cg_scroll = scroll.root->AddComponent<engine::CanvasGroup>();
    engine::Text* log =
        Label(&scroll.content->gameObject(), "", 17, {0.95f, 0.93f, 0.88f, 1}, engine::TextAnchor::UpperLeft);
    panel->text = log;

    engine::GameObject* row = Node("Buttons", root);
    auto& r = engine::RectOf(*row);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    r.sizeDelta = {-20, kButtonHeight};
    r.anchoredPosition = {0, 8};
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleRight;
    layout->childForceExpandWidth = false;
    layout->spacing = 10;
    // The click handlers hold this reference instead of the bare pointer, so a click after the
    // panel is gone does nothing.
    engine::Ref<UI_AutoPlay> self(panel);
    // The id serves both as the object's name and as the word handed to ButtonIsPressed, so it
    // must match a branch there.
    auto wire = [&](UI_Button* button, const char* id, float width) {
        button->gameObject().name = id;
        Size(&button->gameObject(), kButtonHeight, -1, width);
        std::string pressed = id;
        button->onClick.AddListener([self, pressed] {
            if (UI_AutoPlay* p = self.get()) p->ButtonIsPressed(pressed);
        });
        return button;
    };
    // Only Fastforward rewrites this label; a call to AutoPlay::SetFast from elsewhere leaves it
    // as it is.
    panel->btn_fast = wire(MakeButton(row, "Fast OFF", kYellowButton), "fast", 150);
    wire(MakeButton(row, "", kCreamButton, "Exit"), "exit", 70);
    return panel;
}

void UI_AutoPlay::Log(const std::string& message) {
    textList.push_back(message);
    while (int(textList.size()) > kMaxLines) textList.erase(textList.begin());
    // Each line is preceded by a break, the first included, so the text starts with an empty line.
    std::string all;
    for (const std::string& line : textList) {
        all += '\n';
        all += line;
    }
    if (engine::Text* t = text.get()) t->SetText(std::move(all));
    // A burst of lines leads to a single scroll, 0.1 s after the last of them.
    CancelInvoke("DropScroll");
    Invoke("DropScroll", kScrollDelaySeconds, [this] { DropScroll(); });
}

void UI_AutoPlay::Exit() {
    // The text must be printed first, because leaving the mode destroys the panel that holds it.
    // For the same reason nothing here may use the panel's members after the call below.
    PrintLog();
    if (AutoPlay* autoPlay = AutoPlay::instance()) autoPlay->Exit();
}

void UI_AutoPlay::PrintLog() {
    engine::Text* t = text.get();
    // Without a text object just the heading is logged.
    engine::Log::Info("AUTO-----------\n" + (t ? t->text() : std::string()));
}

void UI_AutoPlay::Fastforward() {
    // The label is set from the flag as read back, not from the intended value: with no current
    // World the flag stays false and the label stays "Fast OFF".
    AutoPlay::SetFast(!AutoPlay::isFast());
    if (UI_Button* button = btn_fast.get())
        if (engine::Text* label = button->text.get())
            label->SetText(AutoPlay::isFast() ? "Fast ON" : "Fast OFF");
}

void UI_AutoPlay::DropScroll() {
    if (engine::ScrollRect* scroll = scrollRect.get())
        scroll->SetNormalizedPosition({scroll->normalizedPosition().x, 0});
}

void UI_AutoPlay::ButtonIsPressed(const std::string& id) {
    if (id == "exit")
        Exit();
    else if (id == "fast")
        Fastforward();
    else
        engine::Log::Warning("UI_AutoPlay: no button " + id);
}
