#pragma once
// The loading screen, drawn over everything: a background covering the screen, the game's logo
// in the middle, the maker's mark on a dark strip along the bottom, and either six busy circles
// orbiting (Circles) or a thin progress bar (Bar) below the logo.
//
// It lays itself out on a reference canvas whose shorter side is 480 units, scaled uniformly to
// the screen (a 1080 x 1920 portrait screen gives 480 x 853.33 units at 2.25 pixels each), and
// is drawn by a canvas of its own, in front of every other canvas, whose elements it places
// from its rectangles every frame. Rectangles are in reference units from the top-left corner,
// y growing downward.
//
// One per World, made by the scene's builder (Build) on its own object "GUILoadingScreen", which
// is kept across scene loads, and held in SceneServices. Enter switches the drawing on, Exit off
// (the object stays); the progress value and the textures stay between the two. It catches no
// pointer.
//
//     GUILoadingScreen::Build();                      // the main scene's builder
//     GUILoadingScreen::Enter(GUILoadingScreen::Mode::Bar);
//     GUILoadingScreen::SetValue(count / 11);
//     GUILoadingScreen::Exit();
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Canvas;
class Image;
class RawImage;
}  // namespace engine

class GUILoadingScreen : public engine::Component {
public:
    enum class Mode { Circles = 0, Bar = 1 };

    // What the screen keeps for the whole run, per World (the same for every instance).
    struct State {
        // Loaded on the first Enter from the asset library's icons "GLS_Background",
        // "GLS_FrontBar", "GLS_BackBar", "GLS_Circle", "GLS_Logo", "GLS_Larkhollow"; a later
        // Enter retries those still missing.
        std::shared_ptr<engine::Sprite> backgroundTex, frontBarTex, backBarTex, circleTex, logoTex, larkhollowTex;
        int refSize = 480;              // the shorter side of the reference canvas
        float orgWidth = 480, orgHeight = 480;  // the reference canvas, units
        glm::vec3 scale{1, 1, 1};       // screen pixels per unit (1 on depth)
        glm::mat4 scaledMat{1};         // that scale as a matrix
        float logoSize = 0.5f;          // logo width, a fraction of refSize
        float larkhollowSize = 0.5f;    // maker mark width, a fraction of orgWidth
        engine::Rect logoRect, larkhollowRect;  // units, from the top-left, y down
        glm::vec4 larkhollowBarColor{0, 0, 0, 0.3f};
        int circleRad = 8;              // diameter of one busy circle, units
        int circleCount = 6;
        int orbitRat = 30;              // radius of the circles' orbits, units
        float value = 0;                // progress, 0..1
        Mode mode = Mode::Circles;
        bool drawing = false;
    };

    // Makes the screen, not drawn, with its elements in place, and puts it in SceneServices; the
    // one the World has already when it has one (it outlives scene loads).
    static GUILoadingScreen* Build();
    // Lays the screen out for the current screen in `mode` and switches its drawing on. Without
    // a screen the error "GUILoadingScreen not found." is told (once per World) and nothing is
    // drawn; the mode and value are kept.
    static void Enter(Mode mode);
    // Switches the drawing off; the object, the value and the textures stay.
    static void Exit();
    // Stores `f` clamped to [0, 1] (the bar reads it while drawn).
    static void SetValue(float f);

    // The current World's state (made on first use; holds no object).
    static State& state();
    // The screen's component (SceneServices), or nullptr before Build.
    static GUILoadingScreen* instance();
    // Whether the screen is being drawn.
    static bool isShown() { return state().drawing; }

    // The circle i (1 .. circleCount) at `seconds` of game time: its rectangle in reference units.
    static engine::Rect CircleRect(const State& s, int i, double seconds);
    // The back bar's rectangle; the front bar is the same with its width times `value`.
    static engine::Rect BarRect(const State& s);

    void LateUpdate() override;

private:
    // Lays the elements out from the state, for the screen as it is now.
    void Draw();
    void Show(bool on);

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RawImage> background;
    engine::Ref<engine::Image> logo, strip, larkhollow, backBar, frontBar;
    std::vector<engine::Ref<engine::Image>> circles;
};
