#include "game/Logo/StartupScenes.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Logo/Larkhollow.h"
#include "game/Logo/Logo.h"
#include "game/Logo/ReferenceCanvasScaler.h"
#include "game/Services/SceneServices.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UISprite.h"
#include "game/UI/UI_Lib/ScaleFitter.h"

namespace {

using engine::GameObject;

// The interface's warm cream.
const glm::vec4 kCream{1, 0xF6 / 255.0f, 0xE4 / 255.0f, 1};
// Widths on the 480-unit reference canvas.
constexpr float kSplashWidth = 300;
constexpr float kLogoWidth = 240;  // as the loading screen draws it

// A canvas on the 480-unit reference canvas, in front of the main scene's.
GameObject* MakeCanvas(const char* name) {
    GameObject* root = engine::CreateUIObject(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = StartupScenes::kSortingOrder;
    root->AddComponent<ReferenceCanvasScaler>();
    return root;
}

// A picture of the library `width` units wide at its own proportion, its centre `offset` from
// the canvas's centre; nothing when the library has no such picture.
engine::Image* CentredPicture(GameObject* parent, const char* name, const char* id, float width, glm::vec2 offset) {
    std::shared_ptr<engine::Sprite> sprite = UISprite(id);
    if (!sprite) return nullptr;
    GameObject* o = engine::CreateUIObject(name, parent);
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    engine::Rect px = sprite->PixelRect();
    engine::RectTransform& r = engine::RectOf(*o);
    r.sizeDelta = {width, px.width > 0 ? width * px.height / px.width : 0};
    r.anchoredPosition = offset;
    return image;
}

// A full-screen image: a plain colour, or a picture covering the screen at its proportion.
engine::Image* Backdrop(GameObject* parent, glm::vec4 color) {
    GameObject* o = engine::CreateUIObject("Background", parent);
    engine::RectOf(*o).StretchToParent();
    auto* image = o->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

namespace StartupScenes {

void BuildSplash(engine::Scene&) {
    GameObject* root = MakeCanvas("Larkhollow");
    Backdrop(root, kCream);
    CentredPicture(root, "Picture", "Larkhollow_Splash", kSplashWidth, {0, 24});
    engine::Text* text = UIBuild::Label(root, "Loading", 24, UIBuild::kCocoa, engine::TextAnchor::MiddleCenter,
                                        "Loading");
    engine::RectTransform& r = engine::RectOf(text->gameObject());
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.sizeDelta = {kSplashWidth, 40};
    r.anchoredPosition = {0, -190};
    root->AddComponent<Larkhollow>()->loadingText = text;
}

void BuildLogo(engine::Scene&) {
    GameObject* root = MakeCanvas("Logo");
    // Cream, under the loading screen's background covering the screen at its proportion.
    Backdrop(root, kCream);
    if (std::shared_ptr<engine::Sprite> sprite = UISprite("GLS_Background")) {
        engine::Rect px = sprite->PixelRect();
        GameObject* o = engine::CreateUIObject("Cover", root);
        auto* fitter = o->AddComponent<ScaleFitter>();
        fitter->m_AspectMode = ScaleFitter::AspectMode::EnvelopeParent;
        fitter->m_size = {480, px.width > 0 ? 480 * px.height / px.width : 480};
        // A unit of bleed on every side: the fitter's rectangle falls a hair short of the screen.
        GameObject* picture = engine::CreateUIObject("Picture", o);
        engine::RectOf(*picture).StretchToParent();
        engine::RectOf(*picture).sizeDelta = {2, 2};
        auto* image = picture->AddComponent<engine::Image>();
        image->sprite = sprite;
        image->raycastTarget = false;
    }
    CentredPicture(root, "Picture", "GLS_Logo", kLogoWidth, {0, 0});
    SceneServices::Current().logo = root->AddComponent<Logo>();
}

}  // namespace StartupScenes

void RegisterStartupScenes(engine::SceneManager& scenes) {
    scenes.Register(StartupScenes::kSplash, StartupScenes::BuildSplash);
    scenes.Register(StartupScenes::kLogo, StartupScenes::BuildLogo);
}
