#include "game/GeneralScripts/GUILoadingScreen/GUILoadingScreen.h"

#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Lib/Lib.h"
#include "game/Services/Instance.h"

namespace {

// In front of every other canvas of the game.
constexpr int kSortingOrder = 32000;

// A picture of the library's icon list, clamped at its edges as the interface's pictures are.
void LoadMissing(std::shared_ptr<engine::Sprite>& slot, const char* key) {
    if (slot) return;
    Lib* lib = Lib::instance();
    if (!lib) return;
    slot = lib->icon().GetByID(key);
    if (slot && slot->texture) slot->texture->wrapMode = engine::WrapMode::Clamp;
}

// Height of a picture `width` wide at the sprite's proportion (0 without a picture).
float HeightAt(const std::shared_ptr<engine::Sprite>& sprite, float width) {
    if (!sprite) return 0;
    engine::Rect px = sprite->PixelRect();
    return px.width > 0 ? width * px.height / px.width : 0;
}

// Puts an element at a rectangle of the reference canvas (top-left origin, y down).
void Place(engine::GameObject& o, const engine::Rect& r) {
    engine::RectTransform& t = engine::RectOf(o);
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0, 1};
    t.anchoredPosition = {r.x, -r.y};
    t.sizeDelta = {r.width, r.height};
}

engine::Image* MakeImage(const char* name, engine::GameObject* parent) {
    auto* image = engine::CreateUIObject(name, parent)->AddComponent<engine::Image>();
    image->raycastTarget = false;
    return image;
}

// Shows `image` with `sprite` at `r`, or hides it when there is no picture to show.
void ShowPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, const engine::Rect& r, bool on = true) {
    if (!image) return;
    image->sprite = sprite;
    image->SetEnabled(on && sprite);
    Place(image->gameObject(), r);
}

}  // namespace

GUILoadingScreen::State& GUILoadingScreen::state() {
    return engine::World::Current().registry.Get<State>();
}

GUILoadingScreen* GUILoadingScreen::instance() { return OptionalInstance(&SceneServices::loadingScreen); }

GUILoadingScreen* GUILoadingScreen::Build() {
    if (GUILoadingScreen* kept = instance()) return kept;
    // Its own object, kept across scene loads, with the elements made at once (so a call from
    // inside a scene build finds them in place); its canvas stays off until the first Enter.
    engine::GameObject* root = engine::CreateUIObject("GUILoadingScreen");
    engine::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* screen = root->AddComponent<GUILoadingScreen>();
    screen->canvas = canvas;
    auto* background = engine::CreateUIObject("Background", root)->AddComponent<engine::RawImage>();
    background->raycastTarget = false;
    engine::RectOf(background->gameObject()).StretchToParent();
    screen->background = background;
    screen->logo = MakeImage("Logo", root);
    screen->strip = MakeImage("Strip", root);
    screen->larkhollow = MakeImage("Larkhollow", root);
    screen->backBar = MakeImage("BackBar", root);
    screen->frontBar = MakeImage("FrontBar", root);
    canvas->SetEnabled(false);
    SceneServices::Current().loadingScreen = screen;
    return screen;
}

void GUILoadingScreen::Enter(Mode mode) {
    State& s = state();
    GUILoadingScreen* screen = RequiredInstance(&SceneServices::loadingScreen, "GUILoadingScreen");
    if (!screen) {
        s.mode = mode;
        return;
    }

    // The reference canvas: 480 units on the shorter side. A screen without pixels (a window
    // shrunk to nothing) is laid out as a square.
    glm::vec2 screenSize = engine::Input::Current().screenSize();
    float width = screenSize.x, height = screenSize.y;
    if (width <= 0 || height <= 0) width = height = float(s.refSize);
    const float ref = float(s.refSize);
    if (height < width) {
        s.orgHeight = ref;
        s.orgWidth = width / height * ref;
    } else {
        s.orgWidth = ref;
        s.orgHeight = height / width * ref;
    }
    const float k = std::min(width, height) / ref;
    s.scale = {k, k, 1};
    s.scaledMat = glm::scale(glm::mat4(1), s.scale);

    LoadMissing(s.backgroundTex, "GLS_Background");
    LoadMissing(s.frontBarTex, "GLS_FrontBar");
    LoadMissing(s.backBarTex, "GLS_BackBar");
    LoadMissing(s.circleTex, "GLS_Circle");
    LoadMissing(s.logoTex, "GLS_Logo");
    LoadMissing(s.larkhollowTex, "GLS_Larkhollow");

    // The logo in the middle, the maker's mark touching the bottom.
    const float logoWidth = ref * s.logoSize;
    const float logoHeight = HeightAt(s.logoTex, logoWidth);
    s.logoRect = {(s.orgWidth - logoWidth) * 0.5f, (s.orgHeight - logoHeight) * 0.5f, logoWidth, logoHeight};
    const float markWidth = s.orgWidth * s.larkhollowSize;
    const float markHeight = HeightAt(s.larkhollowTex, markWidth);
    s.larkhollowRect = {(s.orgWidth - markWidth) * 0.5f, s.orgHeight - markHeight, markWidth, markHeight};

    s.mode = mode;
    s.drawing = true;
    screen->Show(true);
    screen->Draw();
}

void GUILoadingScreen::Exit() {
    State& s = state();
    s.drawing = false;
    if (GUILoadingScreen* screen = instance()) screen->Show(false);
}

void GUILoadingScreen::SetValue(float f) {
    state().value = std::clamp(f, 0.0f, 1.0f);
}

engine::Rect GUILoadingScreen::CircleRect(const State& s, int i, double seconds) {
    const double angle = seconds * double(i);
    const float x = 0.5f * s.orgWidth - float(std::sin(angle)) * float(s.orbitRat);
    const float y = 0.7f * s.orgHeight + float(std::cos(angle)) * float(s.orbitRat);
    const float size = float(s.circleRad);
    return {x - size * 0.5f, y - size * 0.5f, size, size};
}

engine::Rect GUILoadingScreen::BarRect(const State& s) {
    return {0.2f * s.orgWidth, 0.7f * s.orgHeight - 2, 0.6f * s.orgWidth, 4};
}

void GUILoadingScreen::Show(bool on) {
    if (engine::Canvas* c = canvas.get()) c->SetEnabled(on);
    // Its background covers the whole screen: nothing behind it needs drawing meanwhile.
    engine::Graphics::Of(world()).camerasCovered = on;
}

void GUILoadingScreen::LateUpdate() {
    if (state().drawing) Draw();
}

void GUILoadingScreen::Draw() {
    const State& s = state();
    engine::Canvas* c = canvas.get();
    if (!c) return;
    // The canvas is the reference canvas, scaled to the screen.
    c->scaleFactor = s.scale.x;

    // The background covers the screen at its own proportion, centred, its overhang cut off.
    if (engine::RawImage* bg = background.get()) {
        bg->texture = s.backgroundTex ? s.backgroundTex->texture : nullptr;
        bg->SetEnabled(bool(bg->texture));
        glm::vec2 screen = engine::Input::Current().screenSize();
        engine::Rect px = s.backgroundTex ? s.backgroundTex->PixelRect() : engine::Rect{};
        bg->uvRect = {0, 0, 1, 1};
        if (px.width > 0 && px.height > 0 && screen.x > 0 && screen.y > 0) {
            const float textureAspect = px.width / px.height, screenAspect = screen.x / screen.y;
            if (screenAspect > textureAspect) {
                const float shown = textureAspect / screenAspect;  // of the height
                bg->uvRect = {0, (1 - shown) * 0.5f, 1, shown};
            } else {
                const float shown = screenAspect / textureAspect;  // of the width
                bg->uvRect = {(1 - shown) * 0.5f, 0, shown, 1};
            }
        }
    }

    ShowPicture(logo.get(), s.logoTex, s.logoRect);
    if (engine::Image* bar = strip.get()) {
        bar->sprite = nullptr;
        bar->color = s.larkhollowBarColor;
        bar->SetEnabled(true);
        Place(bar->gameObject(),
              {0, s.larkhollowRect.y - 5, s.orgWidth, s.larkhollowRect.height + 5});
    }
    ShowPicture(larkhollow.get(), s.larkhollowTex, s.larkhollowRect);

    const bool barMode = s.mode == Mode::Bar;
    engine::Rect bar = BarRect(s);
    ShowPicture(backBar.get(), s.backBarTex, bar, barMode);
    bar.width *= s.value;
    ShowPicture(frontBar.get(), s.frontBarTex, bar, barMode);

    // As many circles as the state asks for, made when first needed.
    while (int(circles.size()) < s.circleCount)
        circles.push_back(MakeImage(("Circle" + std::to_string(circles.size() + 1)).c_str(), &gameObject()));
    const double seconds = world().time.time;
    for (int i = 1; i <= int(circles.size()); ++i)
        ShowPicture(circles[size_t(i - 1)].get(), s.circleTex, CircleRect(s, i, seconds),
               !barMode && i <= s.circleCount);
}
