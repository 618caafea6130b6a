// The close-up view's object tree: only a bar of three buttons along the bottom edge, so the
// dish fills the screen.
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Services/SceneServices.h"
#include "game/UI/Common/PanelButton.h"
#include "game/UI/Common/PanelFrame.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/UI_Lib/ScaleFitter.h"
#include "game/UI/UI_Zoom/UI_Zoom.h"

UI_Zoom* UI_Zoom::Build(engine::GameObject* canvas) {
    using namespace UIBuild;
    engine::GameObject* root = PanelFrame::Root("UI_Zoom", canvas);
    auto* panel = root->AddComponent<UI_Zoom>();
    SceneServices::Current().zoom = panel;
    // The view hides the banner while open: no room to keep free for it.
    panel->reserveAdSpace = false;

    // A strip along the bottom, its design width fitted to the screen's width.
    engine::GameObject* strip = Node("Bar", root);
    engine::RectTransform& s = engine::RectOf(*strip);
    s.anchorMin = {0, 0};
    s.anchorMax = {1, 0};
    s.pivot = {0.5f, 0};
    s.sizeDelta = {0, 120};
    engine::GameObject* bar = Node("Buttons", strip);
    auto* fitter = bar->AddComponent<ScaleFitter>();
    fitter->m_AspectMode = ScaleFitter::AspectMode::FitInParent;
    fitter->m_size = {500, 84};
    fitter->m_pivot = {0.5f, 0.5f};
    fitter->m_padding = {40, 36};
    fitter->UpdateRect();
    auto* row = bar->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 14;

    engine::Ref<UI_Zoom> target(panel);
    for (auto [id, caption, look, icon] : {std::tuple{"dish", "Zoom_Dish", &kYellowButton, "Dish"},
                                           std::tuple{"parts", "Zoom_Parts", &kGreenButton, "Garnish"},
                                           std::tuple{"exit", "Zoom_Exit", &kCreamButton, "Arrow_Left"}}) {
        std::string pressed = id;
        PanelButton(bar, id, caption, *look, icon, [target, pressed] {
            if (UI_Zoom* p = target.get()) p->ButtonIsPressed(pressed);
        });
    }
    return panel;
}
