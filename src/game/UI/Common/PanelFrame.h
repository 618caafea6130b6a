#pragma once
// The frame the game's pop-up panels share (the result screen, the link list, the
// recommendation, the donation request): the panel's root under the canvas, a dimmed backdrop
// that keeps taps off the scene, a safe area that the banner advertisement may shorten, and a
// paper card fitted to the screen with its design size for portrait and for landscape, under
// a ribbon carrying the panel's title.
//
//     engine::GameObject* root = PanelFrame::Root("UI_Recommend", canvas);
//     auto* panel = root->AddComponent<UI_Recommend>();
//     PanelFrame::Card card = PanelFrame::MakeCard(root, {460, 520}, {640, 420}, "Recommend_Thank");
//     panel->adSpaceTargets.push_back(card.safeArea);
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace PanelFrame {

// Space the ribbon takes at the top of a card (canvas units of the card's design).
constexpr float kRibbonSpace = 62;
constexpr float kCardMargin = 26;

// The panel's root: an object named `name` covering the canvas, with its Togglable.
engine::GameObject* Root(const char* name, engine::GameObject* canvas);

// A full-cover image of `color` that catches the pointer (nothing behind it is tapped).
engine::GameObject* Backdrop(engine::GameObject* root, glm::vec4 color);

struct Card {
    engine::RectTransform* safeArea = nullptr;  // stretched over the root; the ad-space target
    engine::GameObject* card = nullptr;         // the paper, fitted to the safe area
    engine::GameObject* body = nullptr;         // the card's inside below the ribbon
    engine::Text* title = nullptr;              // on the ribbon (nullptr without a title)
};

// A backdrop, the safe area and a card of `portraitSize` or `landscapeSize` (design canvas
// units, scaled to fit with a margin), with a ribbon showing the string-library entry
// `titleID` ("" for none).
Card MakeCard(engine::GameObject* root, glm::vec2 portraitSize, glm::vec2 landscapeSize, const std::string& titleID);

// A text showing the string-library entry `id` (and following language changes).
engine::Text* SLLabel(engine::GameObject* parent, const std::string& id, int size, glm::vec4 color,
                      engine::TextAnchor alignment, const char* name = "Text");

// Stretches `o` over its parent, inset by the given margins (canvas units).
void Inset(engine::GameObject* o, float left, float right, float top, float bottom);

}  // namespace PanelFrame
