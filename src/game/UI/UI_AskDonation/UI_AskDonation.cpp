/*
 * Asks the player for a donation and remembers a refusal. Build makes the panel and registers it
 * with the scene's services, where instance finds it. Every control sends its id to
 * ButtonIsPressed, which opens the donation link, hides the panel for now, or raises the
 * HideDonation flag and hides it. Enter tests that same flag, so a lasting refusal takes effect at
 * the next call.
 */
#include "game/UI/UI_AskDonation/UI_AskDonation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Flags/Flags.h"
#include "game/Lib/LinkSettings.h"
#include "game/Services/Instance.h"
#include "game/UI/Common/PanelButton.h"
#include "game/UI/Common/PanelFrame.h"
#include "game/UI/Common/UIBuild.h"

UI_AskDonation* UI_AskDonation::instance() { return RequiredInstance(&SceneServices::askDonation, "UI_AskDonation"); }

void UI_AskDonation::Enter() {
    if (Flags::HideDonation()) return;
    Show();
}

void UI_AskDonation::Exit() { Hide(); }

void UI_AskDonation::UserExit() {
    // Enter tests this value only for being non-zero, so any count above zero keeps the panel
    // away.
    ++Flags::HideDonation();
    Hide();
}

void UI_AskDonation::ButtonIsPressed(const std::string& id) {
    if (id == "donate") {
        // Opening the link leaves the panel up. Without link settings the press does nothing.
        if (LinkSettings* links = LinkSettings::instance()) engine::UrlOpener::Open(links->donationAddress);
    } else if (id == "later") {
        Exit();
    } else if (id == "exit") {
        UserExit();
    }
}

UI_AskDonation* UI_AskDonation::Build(engine::GameObject* canvas) {
    using namespace UIBuild;
    engine::GameObject* root = PanelFrame::Root("UI_AskDonation", canvas);
    auto* panel = root->AddComponent<UI_AskDonation>();
    SceneServices::Current().askDonation = panel;
    PanelFrame::Card frame = PanelFrame::MakeCard(root, {460, 560}, {620, 430}, "Donation_Title");
    panel->adSpaceTargets.push_back(frame.safeArea);

    auto* column = frame.body->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 14;
    column->childAlignment = engine::TextAnchor::MiddleCenter;
    column->childForceExpandHeight = false;

    engine::GameObject* heart = Node("Heart", frame.body);
    Picture(heart, "Heart", false)->raycastTarget = false;
    Size(heart, 78, 0);
    engine::Text* message = PanelFrame::SLLabel(frame.body, "Donation_Message", 22, kCocoa,
                                                engine::TextAnchor::MiddleCenter, "Message");
    Size(&message->gameObject(), 112, 1);

    // Makes one click handler per id. The handler keeps its own copy of the id, because the
    // parameter is gone once send returns, and a Ref instead of the bare pointer, so a click after
    // the panel is destroyed is ignored.
    auto send = [panel](std::string id) {
        engine::Ref<UI_AskDonation> target(panel);
        return [target, id] {
            if (UI_AskDonation* p = target.get()) p->ButtonIsPressed(id);
        };
    };
    PanelButton(frame.body, "donate", "Donation_Donate", kGreenButton, "Heart", send("donate"), 70);
    engine::GameObject* row = Node("Row", frame.body);
    Size(row, 60, 0);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 12;
    PanelButton(row, "later", "Donation_Later", kCreamButton, nullptr, send("later"));
    // The control named "exit" leads to UserExit, the lasting refusal. The plain Exit belongs to
    // "later".
    PanelButton(row, "exit", "Donation_Never", kCreamButton, nullptr, send("exit"));
    return panel;
}
