/*
 * Builds a scrolling panel of links and closes it with a callback. Build makes the frame and the
 * scroll view, stores the content area and only then calls MakeRows, which fills that area with
 * one button per link. Enter stores the caller's action and Exit takes it out again and runs it,
 * so each Enter leads to at most one run. The listeners hold handles and test them when pressed.
 */
#include "game/UI/UI_LinkList/UI_LinkList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/Lib/LinkSettings.h"
#include "game/Services/Instance.h"
#include "game/UI/Common/PanelButton.h"
#include "game/UI/Common/PanelFrame.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UI_Button.h"
#include "game/UI/UI_LinkList/UI_LinkList_Instance.h"

UI_LinkList* UI_LinkList::instance() { return RequiredInstance(&SceneServices::linkList, "UI_LinkList"); }

void UI_LinkList::Enter(std::function<void()> exitAction) {
    Show();
    // Entering again before Exit replaces the stored action, and the earlier one is then not run.
    onExit = std::move(exitAction);
}

void UI_LinkList::Exit() {
    Hide();
    // Taken out and cleared before it runs, so an action that calls Enter again keeps the new
    // action it stores, and a second Exit finds nothing to run. A moved-from std::function has no
    // specified content, hence the explicit nullptr.
    std::function<void()> action = std::move(onExit);
    onExit = nullptr;
    if (action) action();
}

void UI_LinkList::ButtonIsPressed(const std::string& id) {
    if (id == "exit") Exit();
}

void UI_LinkList::MakeRows(const LinkSettings& settings) {
    using namespace UIBuild;
    engine::RectTransform* list = contents.get();
    // Without a content area nothing is destroyed or built.
    if (!list) return;
    // Gone at once, so the list's layout never sees the old rows.
    auto old = list->transform().children();
    for (engine::Transform* child : old) engine::DestroyImmediate(&child->gameObject());
    for (size_t i = 0; i < settings.links.size(); ++i) {
        const LinkSettings::Link& link = settings.links[i];
        // An empty icon name is passed as nullptr, not as an empty string. The pointer belongs to
        // the link's own string, so the settings must stay unchanged during the call.
        UI_Button* button = MakeButton(&list->gameObject(), "", kCreamButton, link.icon.empty() ? nullptr : link.icon.c_str());
        engine::GameObject* row = &button->gameObject();
        row->name = std::to_string(i);
        Size(row, 58);
        // Relies on MakeButton's child order: the second child is the face, and it must carry the
        // horizontal layout adjusted below.
        engine::GameObject* face = &row->transform().GetChild(1)->gameObject();
        auto* layout = face->GetComponent<engine::HorizontalLayoutGroup>();
        layout->childAlignment = engine::TextAnchor::MiddleLeft;
        layout->padding = {20, 16, 4, 8};
        layout->spacing = 12;
        engine::Text* title = PanelFrame::SLLabel(face, link.title, 23, kCocoa, engine::TextAnchor::MiddleLeft, "Title");
        title->wrap = false;
        // The title has a width share of 1 and the arrow none, so the row's spare width goes to
        // the title and the arrow ends up at the right.
        Size(&title->gameObject(), -1, -1, 100, 1);
        engine::GameObject* arrow = Node("Arrow", face);
        Picture(arrow, "Arrow_Right", false)->raycastTarget = false;
        Size(arrow, 26, -1, 26);
        auto* instance = row->AddComponent<UI_LinkList_Instance>();
        // The row keeps its own copy of the address, so opening it later does not need the
        // settings.
        instance->address = link.address;
        engine::Ref<UI_LinkList_Instance> target(instance);
        button->onClick.AddListener([target] {
            if (UI_LinkList_Instance* row = target.get()) row->Open();
        });
    }
}

UI_LinkList* UI_LinkList::Build(engine::GameObject* canvas) {
    using namespace UIBuild;
    engine::GameObject* root = PanelFrame::Root("UI_LinkList", canvas);
    auto* panel = root->AddComponent<UI_LinkList>();
    SceneServices::Current().linkList = panel;
    PanelFrame::Card frame = PanelFrame::MakeCard(root, {460, 560}, {640, 520}, "Link_Title");
    panel->adSpaceTargets.push_back(frame.safeArea);

    auto* column = frame.body->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 14;
    // Without forced expansion the spare height goes to the list inset, which has a share of 1,
    // and is not split with the close button.
    column->childForceExpandHeight = false;

    engine::GameObject* frameInset = Node("List", frame.body);
    Picture(frameInset, "Panel_Inset");
    Size(frameInset, 200, 1);
    engine::ScrollView view = engine::CreateScrollView("Scroll", frameInset);
    PanelFrame::Inset(view.root, 12, 12, 12, 12);
    view.layout->padding = {4, 4, 6, 6};
    view.layout->spacing = 6;
    view.layout->childForceExpandHeight = false;
    panel->contents = view.content;
    // Must follow the assignment of contents, or MakeRows would return at once. Without settings
    // the panel is still built, with an empty list.
    if (LinkSettings* settings = LinkSettings::instance()) panel->MakeRows(*settings);

    engine::Ref<UI_LinkList> target(panel);
    PanelButton(frame.body, "exit", "Panel_Close", kRedButton, "Close", [target] {
        if (UI_LinkList* p = target.get()) p->ButtonIsPressed("exit");
    }, 66);
    return panel;
}
