#pragma once
// The game's seven settings, in display order: language, internal render resolution,
// anti-aliasing, orientation, frame rate, sound volume and drag sensitivity. Each setting has its
// choices; each choice carries the action that applies it at once. The chosen id of every
// setting is stored as a string under global/Option/<setting id>, so settings survive a
// progress reset. Start-up loads every setting and runs its chosen action (Initialize); the
// options screen changes the choices and applies them.
//
// Settings that reach the play's camera, the pan's drag and the panels' layout do so through
// hooks() (per World), which the scene's builder connects (Scripts/Scene/SettingsHooks.h); a
// hook left empty changes nothing.
//
//     for (Options::OptionInstance& o : Options::optionInstances()) ...
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GeneralAsset/Save/Prefs.h"
#include "game/SL/lstring.h"

class Options {
public:
    class OptionInstance {
    public:
        struct Entry {
            std::string id;
            lstring title;
            std::function<void()> action;
        };

        std::string id;
        lstring title;
        std::vector<Entry> entries;
        std::function<std::string()> defaultID;
        std::string selectedID;

        // selectedID = the stored string (the default when none is stored).
        void LoadData();
        // Stores selectedID.
        void SaveData() const;
        // The entry whose id is selectedID, or nullptr.
        const Entry* GetSelected() const;
        // Its place in entries, or 0 when none matches.
        int GetSelectedIndex() const;
    };

    struct Res {
        int x = 0, y = 0;
    };
    // A screen mode: pixels, and the refresh rate in Hz (0 when unknown).
    struct Resolution {
        int width = 0, height = 0, refreshRate = 0;
    };

    // What the settings change in the folders above this one.
    struct Hooks {
        std::function<void(int)> setInternalResolution;  // the game camera's render size (0: full)
        std::function<void(int)> setAntialias;           // its anti-aliasing level
        std::function<void(float)> setDragSpeedScale;    // the pan's drag sensitivity
        std::function<void()> refreshLayout;             // every scale fitter recomputes
    };
    // The current World's hooks.
    static Hooks& hooks();

    // The size the resolution choices are made from.
    static constexpr int kReferenceSize = 1080;

    // global/Option.
    static const Prefs& prefs();
    // The table, built on first use and kept for the run (per World).
    static std::vector<OptionInstance>& optionInstances();
    // The setting of that id, or nullptr.
    static OptionInstance* Find(const std::string& id);

    // Start-up: records the screen's resolution once, then loads every setting and runs the
    // action of its chosen entry.
    static void Initialize();

    // The resolution choices for a reference size, and the default among them: the one 0.7 x
    // the reference size picks ("720" for 1080), or, on a screen whose short side is smaller,
    // the largest choice that fits in it ("480" on a 540x960 window, "240" below that), so that
    // the game draws no more pixels than the screen shows. A short side of 0 is unknown.
    static std::vector<std::string> ResolutionIDs(int referenceSize);
    static std::string DefaultResolutionID(int referenceSize, int screenShortSide = 0);

    // --- further operations ---
    // Waits a frame, then switches full screen on or off.
    static void SetFullScreen(bool b);
    // A window of x by y pixels, keeping the full-screen mode.
    static void SetOutResolution(int x, int y);
    static void SetInternalResolution(int size);
    static void Antialias(int i);
    // Every scale fitter recomputes its rectangle, and the orientation tracker tells its
    // listeners again on its next frame.
    static void RefreshScaleFitter();
    static void SetBlurEffect(int level);
    static int blurLevel();
    static std::optional<Resolution> orgResolution();
};
