/*
 * Builds the interstitial's screen and lays it out again every frame from the current canvas size.
 * Build creates the objects once and keeps references to those that move or change, and Layout
 * then sizes them and decides whether the countdown or the close button is visible. The two share
 * one corner and are never meant to be seen together. Taps on the card and the close button are
 * passed to onClick and onClose, which the owner sets after Build.
 */
#include "engine/platform/ads/offline/OfflineInterstitialScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/ads/offline/OfflineAdArtwork.h"
#include "engine/platform/ads/offline/OfflineAdInventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

using namespace offline_ads;

OfflineInterstitialScreen* OfflineInterstitialScreen::Build(Art& art, std::shared_ptr<const OfflineAdArtwork> artwork,
                                                            const OfflineCreative& creative, const ScreenTexts& texts,
                                                            double closeDelaySeconds,
                                                            std::function<float()> displayScale) {
    GameObject* root = OverlayRoot("Ad_Interstitial", 30010, displayScale());
    auto* self = root->AddComponent<OfflineInterstitialScreen>();
    // Starts the clock and finds the canvas, so it must come before the Layout call at the end of
    // Build.
    self->Opened(std::move(displayScale));
    self->closeDelaySeconds = closeDelaySeconds;

    // The backdrop catches every tap the card and the button do not.
    glm::vec4 deep = glm::vec4(glm::vec3(creative.color) * 0.85f, 1);
    Picture(Node("backdrop", root), art.Get("ui/ads/plain.png"), deep, true);
    GameObject* burst = CreateUIObject("burst", root);
    // The burst lies over the backdrop as decoration only; it takes no taps, which leaves them to
    // the backdrop.
    Picture(burst, art.Get("ui/ads/burst.png"))->raycastTarget = false;
    self->burst = burst;

    GameObject* card = CreateUIObject("card", root);
    Image* paper = Picture(card, art.Get("ui/ads/card.png", {36, 36, 36, 36}), kWhite, true);
    auto* button = card->AddComponent<Button>();
    button->targetGraphic = paper;
    button->onClick.AddListener([self] {
        if (self->onClick) self->onClick();
    });
    self->card = card;
    GameObject* dish = CreateUIObject("dish", card);
    artwork->Build(dish, art, creative);
    self->dish = dish;
    Label(Node("headline", card, {0.06f, 0.29f}, {0.94f, 0.42f}), texts.headline, 26, kInk,
          TextAnchor::MiddleCenter);
    Label(Node("body", card, {0.08f, 0.19f}, {0.92f, 0.29f}), texts.body, 15, kInk * glm::vec4(1, 1, 1, 0.75f),
          TextAnchor::UpperCenter);
    self->action = ActionButton(card, art, creative, texts.action, 20);

    GameObject* badge = Badge(root, art, texts.ad, {32, 19});
    Pin(badge, {0, 1}, {32, 19}, {12, -12});

    GameObject* countdown = CreateUIObject("countdown", root);
    Pin(countdown, {1, 1}, {40, 40}, {-12, -12});
    Picture(countdown, art.Get("ui/ads/ring.png"))->raycastTarget = false;
    self->countdownText = Label(countdown, "", 18, kWhite, TextAnchor::MiddleCenter);
    self->countdown = countdown;

    Button* close = CloseButton(root, art);
    Pin(&close->gameObject(), {1, 1}, {40, 40}, {-12, -12});
    close->onClick.AddListener([self] {
        if (self->onClose) self->onClose();
    });
    // Hidden from the start; Layout switches it on when the delay has passed.
    close->gameObject().SetActive(false);
    self->close = &close->gameObject();

    // Places everything now instead of waiting for the first Update. It comes last because it
    // works on the references stored above.
    self->Layout();
    return self;
}

void OfflineInterstitialScreen::Layout() {
    // The screen in dp, from the canvas root's rectangle.
    glm::vec2 screen = RectOf(gameObject()).sizeDelta;
    // A square larger than the longer side, so it reaches past the edges in portrait and
    // landscape: 400x800 gives 1040.
    if (GameObject* b = burst.get()) Pin(b, {0.5f, 0.5f}, glm::vec2(std::max(screen.x, screen.y) * 1.3f));
    // The card follows the screen up to a fixed limit. On 400x800 the width is 352 (88%), while
    // the height would be 624 and is held at 560.
    glm::vec2 cardSize{std::min(screen.x * 0.88f, 420.0f), std::min(screen.y * 0.78f, 560.0f)};
    if (GameObject* c = card.get()) Pin(c, {0.5f, 0.5f}, cardSize);
    // Bounded by both card dimensions to leave room for the texts below: a 352x560 card gives the
    // smaller of 274.56 and 291.2, so 274.56.
    float side = std::min(cardSize.x * 0.78f, cardSize.y * 0.52f);
    if (GameObject* d = dish.get()) Pin(d, {0.5f, 1}, {side, side}, {0, -cardSize.y * 0.04f});
    if (GameObject* a = action.get())
        Pin(a, {0.5f, 0}, {std::min(cardSize.x * 0.7f, 260.0f), 50}, {0, cardSize.y * 0.05f});

    // With a delay of 3 and 0.4 seconds elapsed, 2.6 is left and the countdown shows 3. At 0 or
    // below the ad can be closed, so a delay of 0 shows the button from the first layout.
    double left = closeDelaySeconds - elapsed();
    bool closable = left <= 0;
    // Both objects are switched only when their state differs, not every frame.
    if (GameObject* c = close.get(); c && c->activeSelf() != closable) c->SetActive(closable);
    if (GameObject* c = countdown.get(); c && c->activeSelf() == closable) c->SetActive(!closable);
    if (Text* t = countdownText.get(); t && !closable) t->SetText(std::to_string(int(std::ceil(left))));
}

}  // namespace engine
