/*
 * Builds the sandbox's three on-screen buttons on a canvas of their own, then keeps the
 * slow-motion icon in step with the game. Presses go outward through the click listeners to the
 * sandbox, the dish or the game. The slow state comes back only by polling in Update, so a change
 * made elsewhere shows as well.
 */
#include "game/Tools/Sandbox/SandboxHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Game/Game.h"
#include "game/SL/SL.h"
#include "game/Scripts/Dish.h"
#include "game/Tools/Sandbox/SandboxPlay.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UISprite.h"
#include "game/UI/Common/UI_Button.h"

namespace {
// The design size the canvas scales from: the game's portrait phone screen.
constexpr float kDesignWidth = 540, kDesignHeight = 960;
constexpr float kButtonSize = 84;
}  // namespace

SandboxHud* SandboxHud::Build(SandboxPlay* play) {
    using namespace UIBuild;
    engine::GameObject* root = engine::CreateUIObject("HudCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {kDesignWidth, kDesignHeight};
    canvas->sortingOrder = 10;
    auto* hud = root->AddComponent<SandboxHud>();
    hud->play = play;

    // A bar along the bottom edge; the buttons keep their size and sit at its right.
    engine::GameObject* bar = Node("Bar", root);
    auto& r = engine::RectOf(*bar);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    // With the anchors stretched across the width, the x value is relative to the parent: on a
    // 540-wide canvas the bar is 516, leaving 12 at either side.
    r.sizeDelta = {-24, kButtonSize};
    r.anchoredPosition = {0, 96};  // above the banner advertisement
    auto* row = bar->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleRight;
    row->childForceExpandWidth = false;
    row->childControlWidth = true;
    row->spacing = 12;

    auto square = [&](UI_Button* b, float width) {
        Size(&b->gameObject(), kButtonSize, -1, width);
        return b;
    };
    hud->reset = square(MakeButton(bar, "", kCreamButton, "Exit"), kButtonSize);
    hud->dish = square(MakeButton(bar, "", kYellowButton, "Dish"), kButtonSize);
    hud->slow = square(MakeButton(bar, SL::Get(SL::ID::Slow), kGreenButton, "Slow_Off"), kButtonSize * 2);
    // The slow button's icon is the first picture in its face.
    for (auto* image : hud->slow->gameObject().GetComponentsInChildren<engine::Image>())
        if (image->sprite && image->sprite->name.rfind("Slow_", 0) == 0) hud->slowIcon = image;

    // The reference is looked up at the press, so a sandbox that has gone by then makes the button
    // do nothing.
    hud->reset->onClick.AddListener([hud] {
        if (SandboxPlay* p = hud->play.get()) p->Reset();
    });
    hud->dish->onClick.AddListener([] {
        if (Dish* d = Dish::instance()) d->Bring();
    });
    hud->slow->onClick.AddListener([] {
        if (Game* g = Game::instance()) g->SetSlowMode(!g->isSlowModeEnabled);
    });
    return hud;
}

void SandboxHud::Update() {
    Game* game = Game::instance();
    bool on = game && game->isSlowModeEnabled;
    // shownSlow starts false to match the Slow_Off picture given in Build, so the sprite is looked
    // up again only when the state flips. A missing Game counts as off.
    if (on == shownSlow || !slowIcon) return;
    shownSlow = on;
    slowIcon->sprite = UISprite(on ? "Slow_On" : "Slow_Off");
}
