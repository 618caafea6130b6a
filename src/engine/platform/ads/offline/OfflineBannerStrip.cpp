/*
 * Assembles a banner ad as one row of interface objects on its own overlay root and keeps that
 * root's canvas matched to the screen. Build creates the tree once, with measurements in dp
 * derived from the ad size. After that Update rescales and refits the canvas each frame through
 * the stored displayScale callback. Taps travel from the strip's button to onClick, which the
 * owner may set after Build.
 */
#include "engine/platform/ads/offline/OfflineBannerStrip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/ads/offline/OfflineAdArtwork.h"
#include "engine/platform/ads/offline/OfflineAdInventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

using namespace offline_ads;

OfflineBannerStrip* OfflineBannerStrip::Build(Art& art, const OfflineAdArtwork& artwork, const OfflineCreative& creative,
                                              const ScreenTexts& texts, AdSize size, AdPosition position,
                                              std::function<float()> displayScale) {
    // The scale is asked for here, before the callback is moved into the component below, so Build
    // needs a callable displayScale.
    GameObject* root = OverlayRoot("Ad_Banner", 30000, displayScale());
    auto* self = root->AddComponent<OfflineBannerStrip>();
    self->canvas = root->GetComponent<Canvas>();
    self->displayScale = std::move(displayScale);

    const float w = float(size.width), h = float(size.height);
    GameObject* strip = CreateUIObject("strip", root);
    Pin(strip, {0.5f, position == AdPosition::Bottom ? 0.0f : 1.0f}, {w, h});
    Image* backdrop = Picture(strip, art.Get("ui/ads/strip.png", {8, 8, 8, 8}), kWhite, true);
    auto* button = strip->AddComponent<Button>();
    button->targetGraphic = backdrop;
    // onClick is looked up at the tap, not now; while it is empty a tap does nothing.
    button->onClick.AddListener([self] {
        if (self->onClick) self->onClick();
    });

    // Thumbnail, texts and the button from left to right.
    const float thumb = h - 8;
    GameObject* dish = CreateUIObject("dish", strip);
    Pin(dish, {0, 0.5f}, {thumb, thumb}, {6, 0});
    artwork.Build(dish, art, creative);
    GameObject* badge = Badge(strip, art, texts.ad, {24, 14});
    Pin(badge, {0, 1}, {24, 14}, {3, -3});

    const float actionWidth = std::clamp(h * 1.5f, 70.0f, 120.0f);
    GameObject* action = ActionButton(strip, art, creative, texts.action, int(std::clamp(h * 0.24f, 12.0f, 18.0f)));
    Pin(action, {1, 0.5f}, {actionWidth, h * 0.58f}, {-8, 0});

    // Insets that keep the texts clear of the dish and the button. For a 320x50 strip the thumb is
    // 42 and the button 75, so the texts start at 56, end 91 before the right edge and get 173 dp.
    const float left = thumb + 14, right = actionWidth + 16;
    GameObject* headline = Node("headline", strip, {0, 0.45f}, {1, 1});
    Inset(headline, left, 0, right, 5);
    Label(headline, texts.headline, int(std::clamp(h * 0.28f, 13.0f, 22.0f)), kInk, TextAnchor::LowerLeft);
    GameObject* body = Node("body", strip, {0, 0}, {1, 0.45f});
    Inset(body, left, 4, right, 2);
    Label(body, texts.body, int(std::clamp(h * 0.19f, 10.0f, 15.0f)), kInk * glm::vec4(1, 1, 1, 0.75f),
          TextAnchor::UpperLeft);
    return self;
}

void OfflineBannerStrip::Update() {
    if (Canvas* c = canvas.get(); c && displayScale) {
        c->scaleFactor = displayScale();
        c->FitScreen(Input::Current().screenSize());
    }
}

}  // namespace engine
