#pragma once
// The hidden developer console, drawn over the game with the engine's immediate-mode interface
// (engine/ui/ImmediateGui.h): a command field, a run button "⇒", a "CLOSE" button, a pulsing
// error box and an optional frame counter. It never appears in the game's own menus; it opens
// with the unlock rhythm (taps of the activation key, or taps in the top fifth of the screen,
// whose gaps follow `tempo`) or with the three-key chord. While it is open the interface's
// pointer dispatch is off, so taps do not reach the game's panels. The rhythm and keys are
// listed in docs/devtools.md.
//
// Commands (the line split at spaces; the first word compared ignoring case): "ShowFPS",
// "HideFPS", "DeletePrefs", "Prefs", and whatever ExRun adds (Devtools_Commands: "UnlockAll").
// A command that fails (an empty line, too) leaves "ERROR" and the reason in the error box,
// with file paths scrubbed, and in the log; the console stays open.
//
// One in the scene (Devtools_Commands::Build makes it). Main thread only.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

class Devtools : public engine::Component {
public:
    // What a command throws when it cannot be done; the console shows it.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // A place on the console, in its reference units from the top-left corner.
    struct Area {
        float x = 0, y = 0, width = 0, height = 0;
    };

    // Gaps between activation taps outside this range (unscaled seconds) start the rhythm anew.
    static constexpr float kMinTapGap = 0.1f;
    static constexpr float kMaxTapGap = 0.4f;
    // Activation taps of the pointer count in the top fifth of the screen.
    static constexpr float kTapZone = 0.8f;

    // --- state ---
    bool isShowing = false;
    // The command field's text.
    std::string command;
    // The last error as shown ("ERROR\n" + the reason), until the next one replaces it.
    std::string errorMessage;
    bool showFPS = false;
    int frames = 0;  // counted since the last sample
    int fps = 0;     // the last sample
    // The console's reference width: the shorter screen side is `orgWidth` units.
    int orgWidth = 300;
    // Pixels per reference unit (the drawing's scale on both axes), as of the last frame.
    float scale = 1;
    // The error box's scroll position (reference units).
    glm::vec2 scroll{0};
    // The "PREFS" window: open, and where it is (it follows the window when dragged).
    bool w_prefs = false;
    Area wr_prefs{0, 100, 200, 200};
    // Reserved for the "PREFS" window, which draws nothing.
    float scl_prefs = 1;
    std::string str_prefs;
    std::array<std::string, 15> strs_prefs;

    // --- settings (docs/devtools.md) ---
    // The unlock rhythm: the gaps between five taps as multiples of the first gap. Empty opens
    // the console on any activation tap.
    std::vector<int> tempo{1, 1, 2, 1};
    // The last gaps between activation taps (unscaled seconds), oldest first.
    std::vector<float> tempoRecord;
    // Unscaled time of the last activation tap.
    float lastClickTime = 0;
    // A press of this key is an activation tap.
    engine::KeyCode activationKey = engine::KeyCode::BackQuote;
    // Holding the first two and pressing the third opens the console.
    std::array<engine::KeyCode, 3> openChord{engine::KeyCode::LeftControl, engine::KeyCode::LeftShift,
                                             engine::KeyCode::D};
    // In a development build, holding the first and pressing the second switches the automatic
    // mode on or off.
    std::array<engine::KeyCode, 2> autoPlayChord{engine::KeyCode::LeftControl, engine::KeyCode::F10};
    // Only a development build (cmake -DTOSSPAN_DEVELOPMENT_BUILD=ON) has the automatic mode's
    // chord; the game that cmake --install installs never does.
    bool developmentBuild = kDevelopmentBuild;

    // The scene's Devtools, or nullptr (with the error "Devtools not found.").
    static Devtools* instance();

    // Opens the console and switches the interface's pointer dispatch off.
    void Show();
    // Closes it and switches the dispatch back on.
    void Hide();
    // This frame holds an activation tap: the activation key went down, or the primary button
    // or a touch went down in the top fifth of the screen.
    bool IsActivated() const;
    // Takes the frame-rate sample: fps = frames, frames = 0.
    void UpdateFPS();
    // Runs a command given as words. Throws Error for an empty list; "anything else" is ExRun's.
    void Run(const std::vector<std::string>& args);
    // Commands beyond the four built in; nothing here.
    virtual void ExRun(const std::vector<std::string>& args);
    // What the run button does: the field's line split into words and run; a failure goes to
    // the error box and the log.
    void RunCommandLine();

    // `text` with every run from the first to the last slash, or from the first to the last
    // backslash, within one line, replaced by "." (file paths out of error messages).
    static std::string ScrubPaths(std::string_view text);
    // The error box's colour at `seconds` of game time: m a triangle wave of period 2 s
    // (0 -> 1 -> 0), colour (0, 1 - m, m, 1).
    static glm::vec4 PulseColor(double seconds);
    // Whether the first word of a command is `name`, ignoring case.
    static bool IsCommand(std::string_view word, std::string_view name);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
#ifndef TOSSPAN_DEVELOPMENT_BUILD
    static constexpr bool kDevelopmentBuild = false;
#else
    static constexpr bool kDevelopmentBuild = true;
#endif
    // One activation tap now: the rhythm's bookkeeping; opens the console when it matches.
    void ActivationTap();
    bool ChordOpens() const;
    bool ChordTogglesAutoPlay() const;
    // The interface of this frame (the ImmediateGui window function).
    void OnGUI();
    void DrawConsole();
    void DrawFrameCounter();

    int guiWindow = 0;
    double nextSampleTime = 0;  // unscaled
    bool focusField = false;    // give the command field the keyboard in the next frame
};
