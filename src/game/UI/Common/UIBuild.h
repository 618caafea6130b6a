#pragma once
// Small builders for interface pieces made in code: nodes, library pictures, labels and the
// game's candy buttons. The art is drawn at twice its size, so sliced sprites use half their
// pixel borders.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class GameObject;
class Image;
class LayoutElement;
class Text;
}  // namespace engine
class UI_Button;

namespace UIBuild {

// The palette's text colours.
inline const glm::vec4 kCocoa{0x4A / 255.0f, 0x2E / 255.0f, 0x1F / 255.0f, 1};
inline const glm::vec4 kWhite{1, 1, 1, 1};

// A canvas element under `parent`.
engine::GameObject* Node(const char* name, engine::GameObject* parent);
// Sizes a layout reads for the element (-1 leaves one unset); adds a LayoutElement when needed.
engine::LayoutElement* Size(engine::GameObject* o, float preferredH, float flexibleH = -1, float preferredW = -1,
                            float flexibleW = -1);
// A picture from the library's icons, 9-sliced (panels, buttons) or kept in proportion (icons).
engine::Image* Picture(engine::GameObject* o, const char* id, bool sliced = true);
// A text element under `parent` that does not catch the pointer.
engine::Text* Label(engine::GameObject* parent, const std::string& content, int size, glm::vec4 color,
                    engine::TextAnchor alignment, const char* name = "Text");

struct ButtonLook {
    const char* sprite;         // e.g. "Button_Red"
    const char* pressedSprite;  // e.g. "Button_Red_Pressed"
    glm::vec4 textColor;
};
inline const ButtonLook kRedButton{"Button_Red", "Button_Red_Pressed", kWhite};
inline const ButtonLook kYellowButton{"Button_Yellow", "Button_Yellow_Pressed", kCocoa};
inline const ButtonLook kGreenButton{"Button_Green", "Button_Green_Pressed", kWhite};
inline const ButtonLook kCreamButton{"Button_Cream", "Button_Cream_Pressed", kCocoa};

// A UI_Button: a stretched background and a foreground holding an icon and/or a label.
// `pressed` draws it held down (for pictures of the look); `enabled` false makes it disabled.
UI_Button* MakeButton(engine::GameObject* parent, const std::string& caption, const ButtonLook& look,
                      const char* icon = nullptr, bool pressed = false, bool enabled = true);

// Where an element sits in its parent's rectangle for one screen shape.
struct Place {
    glm::vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 position{0, 0};  // anchored position
    glm::vec2 size{0, 0};      // size delta
};
// A fixed-size element whose anchor and pivot are the same point of the parent (0..1).
inline Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return Place{anchor, anchor, anchor, position, size};
}
// Sets `o`'s rectangle from `place`.
void Apply(engine::GameObject* o, const Place& place);
// Switches `o` between two placements with the parent's shape (RectSwitcher): `landscape` while
// the parent is wider than tall, else `portrait`. The two template rectangles go under
// `templates`, an inactive holder. Applied at once.
void PlaceByShape(engine::GameObject* o, engine::GameObject* templates, const Place& landscape,
                  const Place& portrait);

}  // namespace UIBuild
