#pragma once
// The tutorial's picture album: one picture with a caption per page, paged forward and back
// with the controls "UI_Tutorial/next" and "UI_Tutorial/prev", closed by paging past the last
// page. Each page drops in from above with a bounce. The album refuses to close during its first
// half second, so the tap that ended one album (or the one before it) cannot close the next.
//
//     UI_Tutorial::instance()->Enter("Move", [] { /* closed */ });
//
// Every page shown tells the event "Message" {panel: "UI_Tutorial", text: caption}.
// One in the scene.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GeneralAsset/Panels/UI_Togglable.h"
#include "game/SL/ILanguage.h"

namespace engine {
class GameObject;
}
class TutorialData;
class sButton;

class UI_Tutorial : public UI_Togglable, public ILanguage {
public:
    // Seconds after Enter during which Exit is refused (unscaled, as the interface's guards).
    static constexpr double kExitGuardSeconds = 0.5;
    // The page bounce: canvas units the page drops from, and its length in seconds.
    static constexpr float kBounceHeight = 50;
    static constexpr float kBounceSeconds = 0.5f;

    // The album open, or null. Shared with the library, which owns the albums.
    std::shared_ptr<TutorialData> currentAlbum;
    engine::Ref<engine::RawImage> image;  // the page's picture
    engine::Ref<engine::Text> text;       // its caption
    int currentIndex = 0;                 // the page shown, from 0
    bool isProcessing = false;            // an album is open
    engine::Ref<engine::RectTransform> content;  // the page's area, bounced on each page change
    // The screen above the banner advertisement (the ad-space target) and, inside it, the card
    // with its page controls, scaled down when that room is shorter than they are.
    engine::Ref<engine::RectTransform> safeArea, fit;
    double enterTime = 0;                 // unscaled clock at Enter
    std::function<void()> onExit;         // run when the album closes

    // The scene's album panel, or nullptr with "UI_Tutorial not found.".
    static UI_Tutorial* instance();
    // The panel "UI_Tutorial" under the main canvas, laid out for portrait and landscape.
    static UI_Tutorial* Build(engine::GameObject* canvas);

    // The card and its page controls fit above the banner: shrinks them (never enlarges) when
    // the room left is smaller than they are.
    void LateUpdate() override;

    // Opens the album named `id` (of the library's tutorialData) at its first page; `onExit`
    // runs when it closes. An album the library does not have (or one without pages) is logged
    // and closes at once, running `onExit`, so whoever waits for it goes on.
    void Enter(const std::string& id, std::function<void()> onExit = {});
    // Pages by `add`: past the last page the album closes (Exit); before the first it stays on
    // the first. Shows the page's picture and caption and restarts the bounce.
    void Shift(int add);
    // Closes the album and runs onExit; ignored within kExitGuardSeconds of Enter.
    void Exit();
    // Closes the album at once, guard or not, without running onExit: its script has ended.
    void Close();
    // "next" and "prev" page by 1 and -1; other ids do nothing.
    void ButtonIsPressed(const std::string& id);

    // The caption and picture follow the language (the page stays).
    void OnLanguageChange(LanguageType language) override;

private:
    // Puts the page at currentIndex on screen.
    void ShowPage();
    engine::Routine CR_Bounce();

    // Page markers along the bottom of the card: a star per page, filled up to the page shown.
    engine::Ref<engine::GameObject> dots;
    // The forward control's icon: an arrow, or a check mark on the last page.
    engine::Ref<engine::Image> nextIcon;
    // The back control, faded on the first page.
    engine::Ref<sButton> prevButton;
};
