/*
 * Plays a house ad as a timed video and tells its owner whether it was watched to the end or
 * skipped. Build creates the objects once, Layout drives the artwork, countdown, caption and
 * progress bar from the same elapsed time, and Update detects the end. Exactly one flag, done,
 * separates the two outcomes: onFinished is called when it is set, and onSkip only while it is
 * not. The close button is available from the start, so leaving early is possible at any moment.
 */
#include "engine/platform/ads/offline/OfflineRewardedScreen.h"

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

namespace {
// Fills in the first {0} only: "{0} s left" with 4 becomes "4 s left". A pattern without the
// placeholder comes back unchanged.
std::string Format(std::string pattern, int value) {
    size_t at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, std::to_string(value));
    return pattern;
}
}  // namespace

OfflineRewardedScreen* OfflineRewardedScreen::Build(Art& art, std::shared_ptr<const OfflineAdArtwork> artwork,
                                                    const OfflineCreative& creative, const ScreenTexts& texts,
                                                    double videoSeconds, std::function<float()> displayScale) {
    GameObject* root = OverlayRoot("Ad_Rewarded", 30020, displayScale());
    auto* self = root->AddComponent<OfflineRewardedScreen>();
    // Starts the clock that the playback and the end of the video are measured by; Layout at the
    // end of Build already reads it.
    self->Opened(std::move(displayScale));
    self->videoSeconds = videoSeconds;
    self->rewardIn = texts.rewardIn;
    // Shared ownership is kept because Layout plays the artwork every frame. The parameter is
    // empty from here on, so the code below goes through self->artwork.
    self->artwork = std::move(artwork);

    glm::vec4 night = glm::vec4(glm::vec3(creative.color) * 0.45f, 1);
    Picture(Node("backdrop", root), art.Get("ui/ads/plain.png"), night, true);
    GameObject* burst = CreateUIObject("burst", root);
    Picture(burst, art.Get("ui/ads/burst.png"), {1, 1, 1, 0.6f})->raycastTarget = false;
    self->burst = burst;

    // The video: a clear area that takes the clicks, the artwork playing inside it.
    GameObject* video = CreateUIObject("video", root);
    // Fully transparent, but still a raycast target, so the whole square reacts to taps and not
    // just the artwork.
    Image* area = Picture(video, art.Get("ui/ads/plain.png"), {1, 1, 1, 0}, true);
    auto* button = video->AddComponent<Button>();
    button->targetGraphic = area;
    button->onClick.AddListener([self] {
        if (self->onClick) self->onClick();
    });
    self->artwork->Build(video, art, creative);
    self->video = video;

    GameObject* headline = CreateUIObject("headline", root);
    Label(headline, texts.headline, 28, kWhite, TextAnchor::MiddleCenter);
    self->headline = headline;
    GameObject* action = ActionButton(root, art, creative, texts.action, 20);
    auto* actionButton = action->AddComponent<Button>();
    actionButton->targetGraphic = action->GetComponent<Image>();
    // Reports through the same onClick as the video area, so the owner sees one kind of click.
    actionButton->onClick.AddListener([self] {
        if (self->onClick) self->onClick();
    });
    self->action = action;

    GameObject* badge = Badge(root, art, texts.ad, {32, 19});
    Pin(badge, {0, 1}, {32, 19}, {12, -12});
    GameObject* ring = CreateUIObject("countdown", root);
    Pin(ring, {0, 1}, {36, 36}, {12, -40});
    Picture(ring, art.Get("ui/ads/ring.png"))->raycastTarget = false;
    self->seconds = Label(ring, "", 16, kWhite, TextAnchor::MiddleCenter);
    GameObject* caption = CreateUIObject("caption", root);
    Pin(caption, {0, 1}, {220, 36}, {56, -40});
    self->caption = Label(caption, "", 15, kWhite, TextAnchor::MiddleLeft);

    // Anchored to both bottom corners with its pivot on the lower edge: a width delta of 0 spans
    // the screen, and the height is 5 dp.
    GameObject* bar = Node("progress", root, {0, 0}, {1, 0});
    RectOf(*bar).pivot = {0.5f, 0};
    RectOf(*bar).sizeDelta = {0, 5};
    Picture(bar, art.Get("ui/ads/plain.png"), {1, 1, 1, 0.25f}, true)->raycastTarget = false;
    GameObject* fill = Node("fill", bar);
    Image* progress = Picture(fill, art.Get("ui/ads/plain.png"), {1, 1, 1, 0.9f});
    progress->preserveAspect = false;
    // A filled image draws only the share given by fillAmount, which Layout sets; the aspect ratio
    // is released so that it can stretch over the whole bar.
    progress->type = Image::Type::Filled;
    progress->raycastTarget = false;
    self->progress = progress;

    Button* close = CloseButton(root, art);
    Pin(&close->gameObject(), {1, 1}, {40, 40}, {-12, -12});
    close->onClick.AddListener([self] {
        // Once the video has ended a tap on the close button no longer counts as a skip.
        if (!self->done && self->onSkip) self->onSkip();
    });

    self->Layout();
    return self;
}

void OfflineRewardedScreen::Update() {
    // The base class lays the screen out first, so the final state of the video is set before
    // onFinished is called.
    OfflineFullScreen::Update();
    if (!done && elapsed() >= videoSeconds) {
        // Set before the callback, so the end is reported once. The callback comes last because
        // its handler may take this screen away.
        done = true;
        if (onFinished) onFinished();
    }
}

void OfflineRewardedScreen::Layout() {
    glm::vec2 screen = RectOf(gameObject()).sizeDelta;
    // Held at the video's length, so the artwork, countdown and bar stop at their end values if a
    // frame runs past it.
    double t = std::min(elapsed(), videoSeconds);
    if (GameObject* b = burst.get()) Pin(b, {0.5f, 0.5f}, glm::vec2(std::max(screen.x, screen.y) * 1.3f));
    // The tightest of the three limits wins: on 400x800 they are 344, 400 and 380, so the video is
    // 344 dp square.
    float side = std::min({screen.x * 0.86f, screen.y * 0.5f, 380.0f});
    if (GameObject* v = video.get()) Pin(v, {0.5f, 0.5f}, {side, side}, {0, screen.y * 0.03f});
    if (GameObject* h = headline.get())
        Pin(h, {0.5f, 0.5f}, {screen.x * 0.9f, 44}, {0, screen.y * 0.03f + side * 0.66f + 24});
    // The offsets follow the video's size so that the texts and button stay clear of it. On
    // 400x800 the video sits at 24, the headline at about 275 and this button at -184 from the
    // middle.
    if (GameObject* a = action.get())
        Pin(a, {0.5f, 0.5f}, {std::min(screen.x * 0.6f, 260.0f), 50}, {0, screen.y * 0.03f - side * 0.5f - 36});

    if (GameObject* v = video.get(); v && artwork) artwork->Play(v, side, t);

    // Rounded up, so a 5 second video at 1.2 seconds shows 4, and 0 appears only at the end.
    int left = int(std::ceil(videoSeconds - t));
    if (Text* s = seconds.get()) s->SetText(std::to_string(std::max(left, 0)));
    if (Text* c = caption.get()) c->SetText(Format(rewardIn, std::max(left, 0)));
    // At 1.2 of 5 seconds the bar is 0.24 full. A video without length counts as complete, which
    // avoids dividing by zero.
    if (Image* p = progress.get()) p->fillAmount = float(videoSeconds > 0 ? t / videoSeconds : 1);
}

}  // namespace engine
