/*
 * Builds the in-play display and answers its two buttons and the play controller's calls. Both
 * buttons send their id to ButtonIsPressed, which either leaves play or deals with slow motion.
 * The on/off state is not kept here: RefreshToggle reads it from the game, so it has to run after
 * a change for the picture to follow. The overlay's pulse is an endless routine started and
 * stopped under one name, which EnterSlowEffect and ExitSlowEffect must share.
 */
#include "game/UI/UI_Game/UI_Game.h"

#include "game/GeneralAsset/Jobs/Routine.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Flags/Flags.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/SL/SL.h"
#include "game/SL/SLText.h"
#include "game/Scripts/SlowMode.h"
#include "game/Services/Instance.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UISprite.h"
#include "game/UI/Common/UI_Button.h"
#include "game/UI/UI_StageSelect/UI_StageSelect.h"

UI_Game* UI_Game::instance() { return RequiredInstance(&SceneServices::uiGame, "UI_Game"); }

UI_Game* UI_Game::Build(engine::GameObject* canvas, Game* game) {
    using namespace UIBuild;
    engine::GameObject* root = Node("UI_Game", canvas);
    engine::RectOf(*root).StretchToParent();
    // Play goes on under it: it does not hold the job queue (which would freeze the pan).
    root->AddComponent<Togglable>()->pauseModalThread = false;
    auto* ui = root->AddComponent<UI_Game>();
    // Fills the slot that instance() reads; a second Build would take the slot over from the first
    // panel.
    SceneServices::Current().uiGame = ui;
    ui->game = game;

    // The overlay first, so the buttons draw over it; it never takes the pointer from the pan.
    engine::GameObject* overlay = Node("img_slowEffect", root);
    engine::RectOf(*overlay).StretchToParent();
    ui->img_slowEffect = Picture(overlay, "Slow_Vignette", false);
    ui->img_slowEffect->preserveAspect = false;
    ui->img_slowEffect->raycastTarget = false;
    ui->img_slowEffect->SetEnabled(false);

    engine::GameObject* area = Node("Area", root);
    engine::RectOf(*area).StretchToParent();
    // Only Area is listed as ad space. The overlay is its sibling, so a change to Area's rectangle
    // leaves the overlay covering the whole root.
    ui->adSpaceTargets.emplace_back(&engine::RectOf(*area));
    engine::GameObject* layouts = Node("Layouts", area);
    layouts->SetActive(false);

    // The listeners keep a handle and test it at the press, so a press that finds no panel does
    // nothing.
    engine::Ref<UI_Game> self(ui);
    auto wire = [self](UI_Button* b, const char* id) {
        b->gameObject().name = id;
        // An owned copy of the id, so the listener does not depend on how long the caller's
        // characters live.
        std::string sent = id;
        b->onClick.AddListener([self, sent] {
            if (UI_Game* g = self.get()) g->ButtonIsPressed(sent);
        });
        return b;
    };
    ui->btn_exit = wire(MakeButton(area, "", kCreamButton, "Exit"), "exit");
    // Both placements are the same, so the button keeps its corner, 14 units in from the left and
    // the top, whatever the screen's shape.
    PlaceByShape(&ui->btn_exit->gameObject(), layouts, At({0, 1}, {14, -14}, {80, 80}),
                 At({0, 1}, {14, -14}, {80, 80}));
    for (engine::Image* image : ui->btn_exit->gameObject().GetComponentsInChildren<engine::Image>(true))
        if (image->gameObject().name == "icon") Size(&image->gameObject(), 50, -1, 50);
    ui->btn_slow = wire(MakeButton(area, SL::Get(SL::ID::Slow), kGreenButton, "Slow_Off"), "slow");
    PlaceByShape(&ui->btn_slow->gameObject(), layouts, At({1, 1}, {-14, -14}, {176, 80}),
                 At({1, 1}, {-14, -14}, {176, 80}));
    if (engine::Text* label = ui->btn_slow->text.get()) label->gameObject().AddComponent<SLText>()->slID = "Slow";
    // The picture to switch is found by its object name. Without an "icon" img_toggle stays empty
    // and RefreshToggle does nothing.
    for (engine::Image* image : ui->btn_slow->gameObject().GetComponentsInChildren<engine::Image>(true))
        if (image->gameObject().name == "icon") ui->img_toggle = image;
    ui->sprite_toggle = {UISprite("Slow_On"), UISprite("Slow_Off")};
    return ui;
}

void UI_Game::Enter() {
    Show();
    RefreshToggle();
    ExitSlowEffect();
    // Not while the first launch's tutorial coaches the player: its script ends it.
    ShowExitButton(bool(Flags::First()) && !(isCoaching && isCoaching()));
}

void UI_Game::Exit() {
    Hide();
    ExitSlowEffect();
}

void UI_Game::ShowExitButton(bool b) {
    if (UI_Button* button = btn_exit.get()) button->gameObject().SetActive(b);
}

void UI_Game::ButtonIsPressed(const std::string& id) {
    if (id == "exit") {
        if (onExit) onExit();
        if (Game* game = Game::instance()) game->Exit();
        if (UI_StageSelect* select = UI_StageSelect::instance()) select->Enter(select->currentStageIndex);
    } else if (id == "slow") {
        // While slow motion is locked the press only starts the offer and returns, so neither the
        // game's setting nor the picture changes here.
        if (!SlowMode::IsAllowed()) {
            Routine::Run(PromptSlowMode());
            return;
        }
        if (Game* game = Game::instance()) game->SetSlowMode(!game->isSlowModeEnabled);
        RefreshToggle();
    }
}

void UI_Game::RefreshToggle() {
    engine::Image* image = img_toggle.get();
    // Both pictures must be there, as the index below can be 0 or 1.
    if (!image || sprite_toggle.size() < 2) return;
    Game* play = game.get();
    // The condition groups as (play && enabled) ? 0 : 1, so a missing game shows the "off"
    // picture.
    image->sprite = sprite_toggle[play && play->isSlowModeEnabled ? 0 : 1];
}

void UI_Game::EnterSlowEffect() {
    // A call on an inactive panel is dropped, not postponed: Enter clears the effect and does not
    // start it, so the caller has to ask again once the panel shows.
    if (!gameObject().activeInHierarchy()) return;
    RestartRoutine("CR_EnterSlowEffect", CR_EnterSlowEffect());
}

void UI_Game::ExitSlowEffect() {
    StopRoutine("CR_EnterSlowEffect");
    if (engine::Image* overlay = img_slowEffect.get()) overlay->SetEnabled(false);
}

engine::Routine UI_Game::CR_EnterSlowEffect() {
    engine::Ref<engine::Image> overlay = img_slowEffect;
    if (overlay) {
        overlay->SetEnabled(true);
        // Only the colour is reset to white; the alpha is kept here and set by the loop below.
        overlay->color = {1, 1, 1, overlay->color.w};
    }
    for (;;) {
        // Looked up again on every pass, because the image may go away between two frames; the
        // loop then idles until it is stopped.
        if (engine::Image* image = overlay.get()) {
            // x = 16 x the game clock, wrapped into 0..2: a triangle wave of 1/8 s.
            double x = std::fmod(16.0 * world().time.time, 2.0);
            // Clock 0 gives x = 0 and alpha 0.3; 1/32 s gives x = 0.5 and 0.4; 1/16 s gives x = 1
            // and the peak 0.5; at 1/8 s x wraps to 0 and alpha is back at 0.3.
            image->color.w = float(0.3 + 0.2 * (1.0 - std::abs(x - 1.0)));
        }
        co_await engine::NextFrame();
    }
}
