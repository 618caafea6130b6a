#pragma once
// The engine's immediate-mode interface (Dear ImGui), for developer tools drawn over the game.
// One ImGui context per World, made on first use. Every frame, in the World's AfterUpdate phase
// (after Update and the routines, before LateUpdate and drawing), it feeds ImGui with the
// frame's Input (pointer, primary button, wheel, keys, typed text) and the frame's unscaled
// time, runs every registered window function and ends the ImGui frame. The widgets' logic
// therefore runs the same with or without drawing, in the window, headless and in a replay;
// InstallImmediateGuiRendering (gl/ImmediateGuiRendering.h) puts the result on the screen after
// the canvas.
//
//     ImmediateGui& gui = ImmediateGui::Of(world);
//     int id = gui.AddWindow([] {
//         ImGui::Begin("Tools");
//         if (ImGui::Button("Run")) Run();
//         ImmediateGui::Current().NameLastItem("Tools/run");   // tappable by name
//         ImGui::End();
//     });
//
// Units: the interface is laid out in units of `scale()` pixels (1 by default); positions are
// ImGui's, origin top-left, y down. Named items are told in screen pixels, y up, like Input.
// Main thread only. ImGui calls are valid inside window functions only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

struct ImGuiContext;
struct ImDrawData;
struct ImFont;

namespace engine {

class World;

class ImmediateGui {
public:
    explicit ImmediateGui(World& world);
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    // The World's interface (made on first use).
    static ImmediateGui& Of(World& world);
    static ImmediateGui& Current();

    // Runs `draw` every frame inside the ImGui frame, in order of registration. Returns an id
    // for RemoveWindow. With `shown`, only in frames where it returns true: when no window is
    // shown the frame is skipped whole (no input taken, nothing drawn, no font loaded), so a
    // console that is closed costs nothing, its font included, until it first opens.
    int AddWindow(std::function<void()> draw, std::function<bool()> shown = nullptr);
    void RemoveWindow(int id);

    // Pixels per interface unit from the next frame on (clamped to 0.25 .. 16).
    void SetScale(float pixelsPerUnit);
    float scale() const { return pixelsPerUnit; }
    // The screen in interface units (as of the last frame).
    glm::vec2 displaySize() const { return display; }

    // The text font: the first of `files` that opens, `sizeUnits` interface units tall,
    // rasterized at the scale's pixel size so it stays crisp. ImGui's built-in font (Latin-1
    // only) when none opens; the reason is logged once.
    void SetFont(std::vector<std::string> files, float sizeUnits);
    // The font's default files, the first that opens: Motoya L Maruberi (fixed-width Latin,
    // arrows, kana), then DejaVu Sans Mono, then M+ 2 (the game's face, all the browser has).
    static std::vector<std::string> DefaultFontFiles();

    // Gives the item just drawn (the last widget) a name, for headless players and tests.
    void NameLastItem(std::string name);
    // Where the named item of the last frame was, in screen pixels, y up; nothing when it was
    // not drawn.
    std::optional<Rect> FindItem(std::string_view name) const;

    // ImGui wants the pointer / the keyboard, as of the end of the last frame (a window is
    // under the pointer, or an item is held or has the keyboard, such as a text field).
    bool wantsPointer() const { return pointerWanted; }
    bool wantsKeyboard() const { return keyboardWanted; }
    // Frames run so far (skipped ones not counted).
    int frameCount() const { return frames; }
    // The font atlas has been made (the first frame that ran made it).
    bool fontLoaded() const { return builtFontPixels != 0; }

    // --- for the renderer ---
    ImGuiContext* context() const { return imgui; }
    // The last frame's draw data (null before the first frame and after a skipped one); valid
    // until the next frame.
    ImDrawData* drawData() const;
    // Bumped whenever the font atlas was rebuilt (the renderer uploads it again).
    unsigned fontSerial() const { return fontGeneration; }

    // Runs one interface frame now (the AfterUpdate hook calls it).
    void Frame();

private:
    struct Window {
        int id;
        std::function<void()> draw;
        std::function<bool()> shown;  // none: always
    };
    void FeedInput();
    void RebuildFontIfNeeded();

    World& world;
    ImGuiContext* imgui = nullptr;
    int hook = 0;
    std::vector<Window> windows;
    int nextWindowId = 1;
    float pixelsPerUnit = 1;
    glm::vec2 display{0};
    std::vector<std::string> fontFiles;
    float fontSizeUnits = 13;
    int builtFontPixels = 0;  // the atlas's pixel size; 0: not built
    unsigned fontGeneration = 0;
    bool warnedFont = false;
    std::unordered_map<std::string, Rect> items, itemsBuilding;
    bool pointerWanted = false;
    bool keyboardWanted = false;
    bool inFrame = false;
    bool skipped = false;  // the last frame was skipped: nothing to draw
    int frames = 0;
};

}  // namespace engine
