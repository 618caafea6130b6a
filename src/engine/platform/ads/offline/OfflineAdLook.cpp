/*
 * Builds the widgets of the offline ad screens out of canvas objects. OverlayRoot makes the scaled
 * canvas, Node stretches elements inside it, and Inset or Pin then adjusts their rectangles. The
 * badge, close button and action button combine Picture and Label with sprites from the Art the
 * caller passes in, so screens sharing an Art share its loaded textures.
 */
#include "engine/platform/ads/offline/OfflineAdLook.h"

#include <glm/glm.hpp>

#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/ads/offline/OfflineAdInventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::offline_ads {

std::shared_ptr<Sprite> Art::Get(const std::string& file, glm::vec4 border) {
    auto it = cache.find(file);
    if (it != cache.end()) return it->second;
    std::shared_ptr<Texture2D> texture;
    std::filesystem::path path = FindAsset(file);
    std::string error = "not found in the asset folders";
    if (!path.empty()) texture = Texture2D::LoadFromFile(path.string(), &error);
    if (!texture) {
        Log::Error("Offline ads: " + file + ": " + error + ".");
        texture = std::make_shared<Texture2D>(8, 8);
        texture->Fill({1, 0, 1, 1});
        border = glm::vec4(0);
    }
    // Sliced and scaled pictures must not sample the opposite edge.
    texture->wrapMode = WrapMode::Clamp;
    auto sprite = Sprite::FromTexture(file, std::move(texture), border);
    cache[file] = sprite;
    return sprite;
}

GameObject* OverlayRoot(const std::string& name, int sortingOrder, float displayScale) {
    GameObject* root = CreateUIObject(name);
    DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->scaleFactor = displayScale;
    canvas->FitScreen(Input::Current().screenSize());
    return root;
}

GameObject* Node(const std::string& name, GameObject* parent, glm::vec2 min, glm::vec2 max) {
    GameObject* o = CreateUIObject(name, parent);
    RectTransform& r = RectOf(*o);
    r.SetAnchors(min, max);
    // With stretched anchors sizeDelta is added to the anchored part's size, so zero fills it
    // exactly.
    r.sizeDelta = {0, 0};
    r.anchoredPosition = {0, 0};
    return o;
}

void Inset(GameObject* o, float left, float bottom, float right, float top) {
    RectTransform& r = RectOf(*o);
    // The halved offsets below hold only for a centred pivot. In a parent 200 wide, left 10 and
    // right 30 give a sizeDelta of -40 and an offset of -10: 160 wide, from 10 to 170.
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {-(left + right), -(bottom + top)};
    r.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void Pin(GameObject* o, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    RectTransform& r = RectOf(*o);
    r.SetAnchors(anchor, anchor);
    // Sharing the anchor as pivot lines up matching corners: anchor {1, 1} with offset {-8, -8}
    // leaves 8 dp free at the top and right.
    r.pivot = anchor;
    r.sizeDelta = size;
    r.anchoredPosition = offset;
}

Image* Picture(GameObject* o, std::shared_ptr<Sprite> sprite, glm::vec4 color, bool sliced) {
    auto* image = o->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    if (sliced) {
        image->type = Image::Type::Sliced;
        image->pixelsPerUnitMultiplier = 1 / kArtScale;
    } else {
        image->preserveAspect = true;
    }
    return image;
}

Text* Label(GameObject* parent, const std::string& content, int sizeDp, glm::vec4 color, TextAnchor alignment,
            const std::string& name) {
    GameObject* o = Node(name, parent);
    auto* text = o->AddComponent<Text>(content);
    text->fontSize = sizeDp;
    text->color = color;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

// Sets the size but no position, which is the caller's to choose. The font size is cut to a whole
// number: a badge 16 high gets int(9.92) = 9.
GameObject* Badge(GameObject* parent, Art& art, const std::string& label, glm::vec2 size) {
    GameObject* badge = CreateUIObject("badge", parent);
    RectOf(*badge).sizeDelta = size;
    Picture(badge, art.Get("ui/ads/badge.png", {12, 12, 12, 12}), kWhite, true)->raycastTarget = false;
    Label(badge, label, int(size.y * 0.62f), kInk, TextAnchor::MiddleCenter);
    return badge;
}

Button* CloseButton(GameObject* parent, Art& art) {
    GameObject* close = CreateUIObject("close", parent);
    RectOf(*close).sizeDelta = {40, 40};
    Image* image = Picture(close, art.Get("ui/ads/close.png"));
    auto* button = close->AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}

// Sets neither a size nor a Button component; a caller that needs them adds them to the returned
// object.
GameObject* ActionButton(GameObject* parent, Art& art, const OfflineCreative& creative, const std::string& caption,
                         int sizeDp) {
    GameObject* action = CreateUIObject("action", parent);
    Picture(action, art.Get("ui/ads/button.png", {40, 40, 40, 40}), creative.color, true);
    Label(action, caption, sizeDp, kWhite, TextAnchor::MiddleCenter);
    return action;
}

}  // namespace engine::offline_ads
