#include "game/UI/UI_FancyMessage/UI_FancyMessage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralScripts/OutlineShadow.h"
#include "game/Lib/Lib.h"
#include "game/Services/Instance.h"
#include "game/UI/Common/UIBuild.h"

namespace {

constexpr float kPi = 3.14159265358979f;
// The band is wider than any screen, so it always runs off both edges.
constexpr float kBandWidth = 1600;
// The stripe pictures are 64 x 56 pixels drawn at twice their size.
constexpr float kStripeTileWidth = 32, kStripeHeight = 28;

float Fraction(double x) {
    return float(x - std::floor(x));
}

// The stripe picture with its texture set to repeat (it tiles along the band).
std::shared_ptr<engine::Texture> StripeTexture(const char* id) {
    Lib* lib = Lib::instance();
    if (!lib) return nullptr;
    std::shared_ptr<engine::Sprite> sprite = lib->icon().GetByID(id);
    if (!sprite || !sprite->texture) return nullptr;
    sprite->texture->wrapMode = engine::WrapMode::Repeat;
    return sprite->texture;
}

}  // namespace

UI_FancyMessage* UI_FancyMessage::instance() { return RequiredInstance(&SceneServices::fancyMessage, "UI_FancyMessage"); }

//   UI_FancyMessage   Togglable, the panel
//     Model           the band's area across the middle (scaled vertically)
//       side_top      stripe above the band
//       Inner         the band
//       side_bottom   stripe below the band
//       Text          the message
UI_FancyMessage* UI_FancyMessage::Build(engine::GameObject* canvas) {
    using namespace UIBuild;
    engine::GameObject* root = Node("UI_FancyMessage", canvas);
    engine::RectOf(*root).StretchToParent();
    // The banner only tells; the restarted attempt goes on under it.
    root->AddComponent<Togglable>()->pauseModalThread = false;
    auto* panel = root->AddComponent<UI_FancyMessage>();
    SceneServices::Current().fancyMessage = panel;

    engine::GameObject* modelObject = Node("Model", root);
    auto& band = engine::RectOf(*modelObject);
    band.sizeDelta = {kBandWidth, 150};
    band.anchoredPosition = {0, 40};
    panel->model = &band;

    auto stripe = [&](const char* name, const char* picture, bool above) {
        engine::GameObject* o = Node(name, modelObject);
        auto& r = engine::RectOf(*o);
        r.anchorMin = {0, above ? 1.0f : 0.0f};
        r.anchorMax = {1, above ? 1.0f : 0.0f};
        r.pivot = {0.5f, above ? 0.0f : 1.0f};
        r.sizeDelta = {0, kStripeHeight};
        auto* image = o->AddComponent<engine::RawImage>();
        image->texture = StripeTexture(picture);
        image->uvRect = {0, 0, kBandWidth / kStripeTileWidth, 1};
        image->raycastTarget = false;
        return image;
    };
    panel->side_top = stripe("side_top", "Stripe_Top", true);
    engine::GameObject* innerObject = Node("Inner", modelObject);
    engine::RectOf(*innerObject).StretchToParent();
    auto* innerImage = Picture(innerObject, "Fader");
    innerImage->type = engine::Image::Type::Simple;
    innerImage->raycastTarget = false;
    panel->inner = innerImage;
    panel->side_bottom = stripe("side_bottom", "Stripe_Bottom", false);

    engine::Text* message = Label(modelObject, "", 62, kWhite, engine::TextAnchor::MiddleCenter);
    // One line, centred on the screen's middle: a longer line runs out past the rectangle's
    // sides evenly, still on the band.
    message->wrap = false;
    engine::RectOf(message->gameObject()).sizeDelta = {500, 130};
    auto* outline = message->gameObject().AddComponent<OutlineShadow>();
    outline->effectColor = {0.2f, 0.1f, 0.05f, 0.35f};
    outline->effectDistance = {2, 2};
    panel->text = message;
    return panel;
}

void UI_FancyMessage::Enter(const std::string& message, const glm::vec4& col) {
    Show();
    const glm::vec4 lifted = col + glm::vec4(kStripeLift);
    if (engine::RawImage* top = side_top.get()) top->color = lifted;
    if (engine::RawImage* bottom = side_bottom.get()) bottom->color = lifted;
    if (engine::Image* band = inner.get()) band->color = col;
    if (engine::Text* t = text.get()) t->SetText(message);
    if (GameEvents::Listening())
        GameEvents::Emit(GameEvent("Message").With("panel", gameObject().name).With("text", message));
    StopAllRoutines();
    StartRoutine("CR_Enter", CR_Enter());
}

void UI_FancyMessage::Exit() {
    StopAllRoutines();
    isProcessing = false;
    Hide();
}

engine::Routine UI_FancyMessage::CR_Enter() {
    isProcessing = true;
    Show();
    StartRoutine("CR_Slide", CR_Slide());
    // The band opens from a tenth of its height and overshoots once on the way.
    float f = 0;
    do {
        f = std::min(1.0f, f + engine::Time::Current().deltaTime / kOpenSeconds);
        if (engine::RectTransform* band = model.get())
            band->transform().SetLocalScale({1, 0.1f + 0.9f * f + f * std::abs(std::sin(2 * kPi * f)), 1});
        co_await engine::NextFrame();
    } while (f < 1);
    co_await engine::Seconds(kShownSeconds);
    isProcessing = false;
    StopAllRoutines();
    Hide();
}

engine::Routine UI_FancyMessage::CR_Slide() {
    for (;;) {
        const double clock = engine::Time::Current().time;
        if (engine::RawImage* top = side_top.get()) top->uvRect.x = Fraction(clock);
        if (engine::RawImage* bottom = side_bottom.get()) bottom->uvRect.x = Fraction(-clock);
        co_await engine::NextFrame();
    }
}
