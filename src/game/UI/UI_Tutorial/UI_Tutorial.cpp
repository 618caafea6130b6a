#include "game/UI/UI_Tutorial/UI_Tutorial.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralScripts/sButton.h"
#include "game/Lib/Lib.h"
#include "game/SL/SL.h"
#include "game/Services/Instance.h"
#include "game/UI/Common/OrientedRect.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UISprite.h"
#include "game/UI/UI_Tutorial/TutorialData.h"

namespace {

using engine::GameObject;
using namespace UIBuild;

// The most page markers the card has room for; longer albums show the first ones.
constexpr int kMaxDots = 6;
constexpr float kDotSize = 30, kDotSpacing = 36;

// The card: portrait 500 x 610 a little above the middle; landscape 640 x 500 between the two
// page controls. Inside it the picture (4:3) on top, the caption below, the page stars last.
constexpr glm::vec2 kPortraitCard{500, 610}, kLandscapeCard{640, 500};
constexpr glm::vec2 kPortraitPicture{460, 345}, kLandscapePicture{420, 315};
// The room the card and its page controls take around the safe area's centre, with a margin of
// 10: upright the card (centred 70 up) over the controls below it; lying, the card between the
// controls at its sides.
constexpr glm::vec2 kPortraitSpan{520, 2 * (70 + kPortraitCard.y * 0.5f) + 20};
constexpr glm::vec2 kLandscapeSpan{kLandscapeCard.x + 2 * (80 + 50) + 20, kLandscapeCard.y + 20};

// A page control: an icon on a candy button, named `id` (it sends `id`).
sButton* PageButton(GameObject* parent, const char* id, const char* sprite, const char* icon, engine::Image** iconOut) {
    GameObject* o = Node(id, parent);
    auto* button = o->AddComponent<sButton>();
    button->targetGraphic = Picture(o, sprite);
    GameObject* face = Node("icon", o);
    engine::RectOf(*face).StretchToParent();
    engine::RectOf(*face).sizeDelta = {-34, -34};
    engine::RectOf(*face).anchoredPosition = {0, 3};
    engine::Image* image = Picture(face, icon, false);
    image->raycastTarget = false;
    if (iconOut) *iconOut = image;
    return button;
}

}  // namespace

UI_Tutorial* UI_Tutorial::instance() { return RequiredInstance(&SceneServices::album, "UI_Tutorial"); }

//   UI_Tutorial        Togglable, the panel
//     Veil             dims the game and keeps the pointer from the pan while the album is open
//     SafeArea         the screen above the banner advertisement (the panel's ad-space target)
//       Fit            scaled to keep the card and the controls inside it
//         Card         where the page sits (by the screen's shape)
//           content    the page, bounced on each page change: Frame, Picture, Caption, Dots
//         prev, next   the page controls
UI_Tutorial* UI_Tutorial::Build(GameObject* canvas) {
    GameObject* root = Node("UI_Tutorial", canvas);
    engine::RectOf(*root).StretchToParent();
    root->AddComponent<Togglable>();
    auto* panel = root->AddComponent<UI_Tutorial>();
    SceneServices::Current().album = panel;

    GameObject* veil = Node("Veil", root);
    engine::RectOf(*veil).StretchToParent();
    veil->AddComponent<engine::Image>()->color = {0.16f, 0.09f, 0.05f, 0.45f};

    GameObject* safeArea = Node("SafeArea", root);
    engine::RectOf(*safeArea).StretchToParent();
    panel->safeArea = &engine::RectOf(*safeArea);
    panel->adSpaceTargets.emplace_back(&engine::RectOf(*safeArea));
    GameObject* fit = Node("Fit", safeArea);
    engine::RectOf(*fit).StretchToParent();
    panel->fit = &engine::RectOf(*fit);

    GameObject* card = Node("Card", fit);
    OrientRect(card, RectPlacement::Centre(kPortraitCard, {0, 70}), RectPlacement::Centre(kLandscapeCard, {0, 0}));
    GameObject* content = Node("content", card);
    engine::RectOf(*content).StretchToParent();
    panel->content = &engine::RectOf(*content);
    Picture(content, "Panel")->raycastTarget = false;

    // The picture, on an inset a little larger than itself.
    const auto pictureOffset = [](glm::vec2 cardSize, glm::vec2 picture, float top) {
        return glm::vec2(0, cardSize.y * 0.5f - top - picture.y * 0.5f);
    };
    GameObject* frame = Node("Frame", content);
    OrientRect(frame, RectPlacement::Centre(kPortraitPicture + 16.0f, pictureOffset(kPortraitCard, kPortraitPicture + 16.0f, 14)),
               RectPlacement::Centre(kLandscapePicture + 16.0f, pictureOffset(kLandscapeCard, kLandscapePicture + 16.0f, 12)));
    Picture(frame, "Panel_Inset")->raycastTarget = false;
    GameObject* pictureObject = Node("Picture", content);
    OrientRect(pictureObject, RectPlacement::Centre(kPortraitPicture, pictureOffset(kPortraitCard, kPortraitPicture, 22)),
               RectPlacement::Centre(kLandscapePicture, pictureOffset(kLandscapeCard, kLandscapePicture, 20)));
    auto* picture = pictureObject->AddComponent<engine::RawImage>();
    picture->raycastTarget = false;
    panel->image = picture;

    // The caption fills the room between the picture and the page stars.
    GameObject* captionArea = Node("Caption", content);
    OrientRect(captionArea, RectPlacement::Inset(30, 30, 22 + kPortraitPicture.y + 18, 62),
               RectPlacement::Inset(24, 24, 20 + kLandscapePicture.y + 14, 54));
    engine::Text* caption = Label(captionArea, "", 26, kCocoa, engine::TextAnchor::MiddleCenter, "Text");
    engine::RectOf(caption->gameObject()).StretchToParent();
    caption->lineSpacing = 1.1f;
    panel->text = caption;

    // The page stars in a row along the card's bottom, centred on the pages there are
    // (ShowPage places them).
    GameObject* dots = Node("Dots", content);
    OrientRect(dots, RectPlacement::Bottom({260, 34}, 20), RectPlacement::Bottom({260, 30}, 18));
    for (int i = 0; i < kMaxDots; ++i) {
        GameObject* dot = Node("dot", dots);
        engine::RectOf(*dot).sizeDelta = {kDotSize, kDotSize};
        Picture(dot, "Star_Empty", false)->raycastTarget = false;
    }
    panel->dots = dots;

    // The page controls: below the card when upright, at its sides when lying.
    engine::Ref<UI_Tutorial> self(panel);
    auto wire = [self](sButton* button, const char* id) {
        std::string sent = id;
        button->onClick.AddListener([self, sent] {
            if (UI_Tutorial* p = self.get()) p->ButtonIsPressed(sent);
        });
    };
    sButton* prev = PageButton(fit, "prev", "Button_Cream", "Arrow_Left", nullptr);
    wire(prev, "prev");
    panel->prevButton = prev;
    OrientRect(&prev->gameObject(), RectPlacement::Centre({120, 100}, {-130, 70 - kPortraitCard.y * 0.5f - 74}),
               RectPlacement::Centre({100, 100}, {-kLandscapeCard.x * 0.5f - 80, -40}));
    engine::Image* nextIcon = nullptr;
    sButton* next = PageButton(fit, "next", "Button_Green", "Arrow_Right", &nextIcon);
    wire(next, "next");
    OrientRect(&next->gameObject(), RectPlacement::Centre({150, 100}, {110, 70 - kPortraitCard.y * 0.5f - 74}),
               RectPlacement::Centre({100, 100}, {kLandscapeCard.x * 0.5f + 80, -40}));
    panel->nextIcon = nextIcon;
    return panel;
}

void UI_Tutorial::LateUpdate() {
    engine::RectTransform* area = safeArea.get();
    engine::RectTransform* scaled = fit.get();
    if (!area || !scaled) return;
    const engine::Rect room = area->rect();
    const glm::vec2 need = room.width > room.height ? kLandscapeSpan : kPortraitSpan;
    const float s = std::clamp(std::min(room.width / need.x, room.height / need.y), 0.1f, 1.0f);
    if (scaled->transform().localScale().x != s) scaled->transform().SetLocalScale({s, s, 1});
}

void UI_Tutorial::Enter(const std::string& id, std::function<void()> exitAction) {
    onExit = std::move(exitAction);
    Show();
    currentIndex = 0;
    currentAlbum.reset();
    if (Lib* lib = Lib::instance()) currentAlbum = lib->tutorialData().GetByID(id);
    if (!currentAlbum || currentAlbum->albumPictures.empty()) {
        // Nothing to show: close again at once, so whoever waits for the album goes on.
        if (currentAlbum) engine::Log::Error("UI_Tutorial: the album " + id + " has no pages.");
        currentAlbum.reset();
        isProcessing = false;
        Hide();
        if (onExit) onExit();
        return;
    }
    Shift(0);
    isProcessing = true;
    enterTime = world().time.unscaledTime;
}

void UI_Tutorial::Shift(int add) {
    if (!currentAlbum) return;
    const int count = int(currentAlbum->albumPictures.size());
    currentIndex += add;
    if (currentIndex > count - 1) {
        currentIndex = count - 1;
        Exit();
        return;
    }
    if (currentIndex < 0) currentIndex = 0;
    ShowPage();
    RestartRoutine("CR_Bounce", CR_Bounce());
    if (GameEvents::Listening())
        if (engine::Text* caption = text.get())
            GameEvents::Emit(GameEvent("Message").With("panel", gameObject().name).With("text", caption->text()));
}

void UI_Tutorial::ShowPage() {
    if (!currentAlbum || currentIndex < 0 || currentIndex >= int(currentAlbum->albumPictures.size())) return;
    const AlbumPicture& page = currentAlbum->albumPictures[size_t(currentIndex)];
    if (engine::RawImage* picture = image.get()) {
        picture->texture = page.Shown();
        picture->color = picture->texture ? glm::vec4(1) : glm::vec4(0);
    }
    if (engine::Text* caption = text.get()) caption->SetText(page.SLID_subtitle.empty() ? "" : SL::Get(page.SLID_subtitle));

    const int count = int(currentAlbum->albumPictures.size());
    if (GameObject* row = dots.get()) {
        // The row also holds its placement templates.
        std::vector<GameObject*> stars;
        for (int i = 0; i < row->transform().childCount(); ++i)
            if (GameObject& child = row->transform().GetChild(i)->gameObject(); child.name == "dot") stars.push_back(&child);
        const int shown = std::min(count, int(stars.size()));
        for (int i = 0; i < int(stars.size()); ++i) {
            GameObject& dot = *stars[size_t(i)];
            dot.SetActive(i < shown && count > 1);
            engine::RectOf(dot).anchoredPosition = {(float(i) - float(shown - 1) * 0.5f) * kDotSpacing, 0};
            if (auto* star = dot.GetComponent<engine::Image>()) star->sprite = UISprite(i <= currentIndex ? "Star" : "Star_Empty");
        }
    }
    if (engine::Image* icon = nextIcon.get()) icon->sprite = UISprite(currentIndex == count - 1 ? "Done" : "Arrow_Right");
    // Back is there on the first page too (it stays there), only faded.
    if (sButton* back = prevButton.get())
        for (const auto& graphic : back->graphics())
            if (engine::Graphic* g = graphic.get()) g->color.w = currentIndex == 0 ? 0.5f : 1.0f;
}

void UI_Tutorial::Exit() {
    if (world().time.unscaledTime - enterTime < kExitGuardSeconds) return;
    Hide();
    isProcessing = false;
    if (onExit) onExit();
}

void UI_Tutorial::Close() {
    onExit = {};
    isProcessing = false;
    Hide();
}

void UI_Tutorial::ButtonIsPressed(const std::string& id) {
    if (id == "next") Shift(1);
    else if (id == "prev") Shift(-1);
}

void UI_Tutorial::OnLanguageChange(LanguageType) {
    if (isProcessing) ShowPage();
}

engine::Routine UI_Tutorial::CR_Bounce() {
    // The page drops from kBounceHeight, touches its place at a quarter of the time, rebounds
    // to half the height at half time and settles at three quarters.
    float f = 0;
    for (;;) {
        if (engine::RectTransform* area = content.get())
            area->anchoredPosition = {0, kBounceHeight * (1 - f) * std::abs(std::cos(2 * std::numbers::pi_v<float> * f))};
        if (f >= 1) break;
        co_await engine::NextFrame();
        f = std::min(1.0f, f + world().time.deltaTime / kBounceSeconds);
    }
}
