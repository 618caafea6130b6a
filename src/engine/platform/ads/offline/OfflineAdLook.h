#pragma once
// The pieces the offline network's screens are built from: its pictures (ui/ads/, painted by
// tools/ui_art), canvas nodes, labels, the "Ad" badge, the close button and the call to action
// (the creative's own artwork is OfflineAdArtwork's). Screens are laid out in dp: their
// canvases scale by the display scale.
#include <map>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprite.h"

namespace engine {

class GameObject;
class Image;
class Text;
class Button;
struct OfflineCreative;

namespace offline_ads {

// The pictures are painted at three times their size in dp.
constexpr float kArtScale = 3;

inline const glm::vec4 kInk{0x4A / 255.0f, 0x2E / 255.0f, 0x1F / 255.0f, 1};  // text on light paper
inline const glm::vec4 kWhite{1, 1, 1, 1};

// The network's pictures by file, loaded once. A missing or unreadable file logs an error
// naming it and gives a magenta square, so the hole shows.
class Art {
public:
    std::shared_ptr<Sprite> Get(const std::string& file, glm::vec4 border = glm::vec4(0));

private:
    std::map<std::string, std::shared_ptr<Sprite>> cache;
};

// The texts of one screen, in the device's language.
struct ScreenTexts {
    std::string headline, body, action;  // the creative's
    std::string ad;                      // the badge: "Ad"
    std::string rewardIn;                // the video's countdown: "Reward in {0} s"
};

// A canvas root named `name` in front of everything below `sortingOrder`, kept across scene
// loads, one canvas unit per dp at `displayScale`.
GameObject* OverlayRoot(const std::string& name, int sortingOrder, float displayScale);
// A canvas element under `parent`, anchored to fill the part `min`..`max` of it.
GameObject* Node(const std::string& name, GameObject* parent, glm::vec2 min = {0, 0}, glm::vec2 max = {1, 1});
// Places a stretched element `left`, `bottom`, `right`, `top` dp inside its parent's edges.
void Inset(GameObject* o, float left, float bottom, float right, float top);
// Anchors an element at `anchor` of its parent (also its pivot), `size` dp, moved by `offset`.
void Pin(GameObject* o, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0});
// An image of `sprite` on `o`; `sliced` for the sliced furniture, else kept in proportion.
Image* Picture(GameObject* o, std::shared_ptr<Sprite> sprite, glm::vec4 color = kWhite, bool sliced = false);
// A text under `parent` filling it, not catching the pointer.
Text* Label(GameObject* parent, const std::string& content, int sizeDp, glm::vec4 color, TextAnchor alignment,
            const std::string& name = "Text");
// The "Ad" badge: `label` on a butter plate, `size` dp.
GameObject* Badge(GameObject* parent, Art& art, const std::string& label, glm::vec2 size);
// A close button named "close", 40 dp: a dark disc with a white cross.
Button* CloseButton(GameObject* parent, Art& art);
// A call-to-action pill in the creative's colour with `caption`.
GameObject* ActionButton(GameObject* parent, Art& art, const OfflineCreative& creative, const std::string& caption,
                         int sizeDp);

}  // namespace offline_ads
}  // namespace engine
