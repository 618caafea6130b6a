/*
 * Keeps the table of player settings and puts the chosen entries into effect. Initialize records
 * the starting resolution once, then goes through the table in order, loading each setting's
 * stored id, or its default, and running the matching entry's action. The actions reach the
 * language, display, frame pacing and audio directly, and the renderer-side settings through
 * Hooks. Those hooks have to be set before Initialize, because a setter that finds its hook empty
 * drops the value. Prefs, table and hooks all belong to the current World.
 */
#include "game/GeneralAsset/Settings/Options.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/SystemLanguage.h"
#include "game/GeneralAsset/Settings/AudioManager.h"
#include "game/GeneralAsset/Display/ForceRenderRate.h"
#include "game/GeneralAsset/Display/Orientation.h"
#include "game/GeneralAsset/Jobs/Routine.h"
#include "game/GeneralScripts/GameLanguage.h"
#include "game/Services/Instance.h"

namespace {
using Entry = Options::OptionInstance::Entry;

// One per World, kept in its registry. The optional prefs and the empty table mark what has not
// been made yet: both are filled at first use, and orgResolution by the first Initialize.
struct OptionsState {
    std::optional<Prefs> prefs;
    std::vector<Options::OptionInstance> table;
    std::optional<Options::Resolution> orgResolution;
    int blurLevel = 2;
    Options::Hooks hooks;
};
OptionsState& State() { return engine::World::Current().registry.Get<OptionsState>(); }

// A choice whose title is the same text in every language.
lstring All(const std::string& text) { return lstring(text, text, text); }
// A title in English and Japanese, empty in Indonesian.
lstring EnJp(const std::string& en, const std::string& jp) { return lstring(en, jp, ""); }

// Without a GameLanguage in the scene the choice has no effect here, though its id can still be
// loaded and saved.
void SetLanguage(LanguageType language) {
    if (GameLanguage* g = GameLanguage::instance()) g->SetLanguage(language);
}

void SetOrientation(engine::Display::Orientation o) { engine::Display::Current().SetOrientation(o); }

// Entry ids are the values that get saved, so renaming one makes GetSelected miss choices stored
// under the old id. Defaults are functions rather than strings, so they are worked out at each
// LoadData, from the system language or screen size of that moment.
std::vector<Options::OptionInstance> BuildTable() {
    std::vector<Options::OptionInstance> table;
    auto add = [&](std::string id, lstring title, std::vector<Entry> entries, std::function<std::string()> def) {
        Options::OptionInstance o;
        o.id = std::move(id);
        o.title = std::move(title);
        o.entries = std::move(entries);
        o.defaultID = std::move(def);
        table.push_back(std::move(o));
    };

    add("language", EnJp("Language", "言語"),
        {{"english", All("English"), [] { SetLanguage(LanguageType::En); }},
         {"japanese", All("日本語"), [] { SetLanguage(LanguageType::Jp); }}},
        [] { return engine::SystemLanguage::Code() == "ja" ? std::string("japanese") : std::string("english"); });

    std::vector<Entry> resolutions;
    for (const std::string& id : Options::ResolutionIDs(Options::kReferenceSize)) {
        // "full" has to be split off before std::stoi, which throws on text without a leading
        // number. It is passed on as size 0.
        if (id == "full")
            resolutions.push_back({id, EnJp("Max", "最大"), [] { Options::SetInternalResolution(0); }});
        else {
            const int size = std::stoi(id);
            resolutions.push_back({id, EnJp(id, id), [size] { Options::SetInternalResolution(size); }});
        }
    }
    add("in_resolution", EnJp("Resolution", "解像度"), std::move(resolutions), [] {
        // The shorter side is used, so a 1920x1080 screen and a 1080x1920 one get the same
        // default.
        const glm::vec2 screen = engine::Input::Current().screenSize();
        return Options::DefaultResolutionID(Options::kReferenceSize, int(std::min(screen.x, screen.y)));
    });

    add("antialias", EnJp("Antialias", "アンチエイリアス"),
        {{"0", EnJp("Disabled", "無効"), [] { Options::Antialias(0); }},
         {"1", EnJp("Enabled", "有効"), [] { Options::Antialias(1); }}},
        [] { return std::string("1"); });

    add("orientation", EnJp("Orientation", "画面の回転"),
        {{"0", EnJp("Auto", "自動"), [] { SetOrientation(engine::Display::Orientation::Auto); }},
         {"1", EnJp("Landscape", "横"), [] { SetOrientation(engine::Display::Orientation::Landscape); }},
         {"2", EnJp("Portrait", "縦"), [] { SetOrientation(engine::Display::Orientation::Portrait); }}},
        [] { return std::string("0"); });

    std::vector<Entry> rates;
    for (int rate : {20, 30, 40, 50, 60}) {
        const std::string id = std::to_string(rate);
        // Only the window paces its frames; a headless run steps them and has no pacer, and
        // must not get one (it would hold every stepped frame to the real clock).
        rates.push_back({id, All(id), [rate] {
                             if (ForceRenderRate* pacer = OptionalInstance(&SceneServices::forceRenderRate))
                                 pacer->Rate = float(rate);
                         }});
    }
    add("fps", EnJp("Frame Rate", "フレームレート"), std::move(rates), [] { return std::string("60"); });

    std::vector<Entry> volumes;
    for (int percent : {0, 25, 50, 75, 100}) {
        const std::string id = std::to_string(percent) + "%";
        volumes.push_back({id, All(id), [percent] { AudioManager::SetOption(float(percent) / 100.0f); }});
    }
    add("sound", EnJp("Sound", "音量"), std::move(volumes), [] { return std::string("50%"); });

    std::vector<Entry> speeds;
    for (int percent : {50, 100, 150, 200}) {
        const std::string id = std::to_string(percent) + "%";
        speeds.push_back({id, All(id), [percent] {
                              // The hook is looked up when the action runs, not when the table is
                              // built, so it may be set or replaced later.
                              if (auto& set = Options::hooks().setDragSpeedScale) set(float(percent) / 100.0f);
                          }});
    }
    add("sensitivity", EnJp("Sensitivity", "感度"), std::move(speeds), [] { return std::string("100%"); });
    return table;
}
}  // namespace

// --- one setting ---

void Options::OptionInstance::LoadData() { prefs().LoadData(id, selectedID, defaultID ? defaultID() : std::string()); }

// Stores the selected id only; the entry's action is not run here.
void Options::OptionInstance::SaveData() const { prefs().SaveData(id, selectedID); }

// Null when selectedID matches no entry, for example a stored id that is no longer offered.
// Initialize then runs no action for that setting.
const Options::OptionInstance::Entry* Options::OptionInstance::GetSelected() const {
    for (const Entry& e : entries)
        if (e.id == selectedID) return &e;
    return nullptr;
}

// Unlike GetSelected, an unknown id gives 0, so a caller cannot tell it from the first entry being
// selected.
int Options::OptionInstance::GetSelectedIndex() const {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == selectedID) return int(i);
    return 0;
}

// --- the table ---

const Prefs& Options::prefs() {
    OptionsState& s = State();
    if (!s.prefs) s.prefs = Prefs::global().Child("Option");
    return *s.prefs;
}

std::vector<Options::OptionInstance>& Options::optionInstances() {
    OptionsState& s = State();
    if (s.table.empty()) s.table = BuildTable();
    return s.table;
}

// The pointer leads into the table's vector, so adding or removing settings would invalidate it.
Options::OptionInstance* Options::Find(const std::string& id) {
    for (OptionInstance& o : optionInstances())
        if (o.id == id) return &o;
    return nullptr;
}

void Options::Initialize() {
    OptionsState& s = State();
    // Only the first call records the resolution, so later calls keep the original one even after
    // the display has changed. The loop below does run again each time, reloading and reapplying
    // every setting.
    if (!s.orgResolution) {
        // The desktop's mode when the window loop has reported one; headless, the screen the
        // run was given (its refresh rate unknown: 0).
        const engine::Display::Mode& mode = engine::Display::Current().screenMode;
        if (mode.width > 0 && mode.height > 0) {
            s.orgResolution = Resolution{mode.width, mode.height, mode.refreshRate};
        } else {
            const glm::vec2 screen = engine::Input::Current().screenSize();
            s.orgResolution = Resolution{int(screen.x), int(screen.y), 0};
        }
    }
    for (OptionInstance& o : optionInstances()) {
        o.LoadData();
        if (const OptionInstance::Entry* e = o.GetSelected(); e && e->action) e->action();
    }
}

// Sizes are listed in ascending order and must be strictly below the reference: 720 gives 240,
// 320, 480 and "full", since "full" already stands for 720 itself. 240 is offered whatever the
// reference.
std::vector<std::string> Options::ResolutionIDs(int referenceSize) {
    std::vector<std::string> ids{"240"};
    for (int size : {320, 480, 720, 1080})
        if (referenceSize > size) ids.push_back(std::to_string(size));
    ids.push_back("full");
    return ids;
}

// Picks the largest size below 70% of the reference, then limits it to the screen. With a
// reference of 1080 the target is 756, so the choice is 720; a short side of 600 lowers the cap to
// 600 and the result to 480. A reference of 240 gives a target of 168, below every size, hence
// "full".
std::string Options::DefaultResolutionID(int referenceSize, int screenShortSide) {
    const double target = 0.7 * referenceSize;
    std::string choice = "full";
    for (int size : {1080, 720, 480, 320, 240}) {
        if (target > size) {
            choice = std::to_string(size);
            break;
        }
    }
    if (screenShortSide <= 0 || choice == "full") return choice;
    // No more pixels than the screen shows: the largest offered size up to the short side (the
    // smallest when the screen is smaller still; "full" would draw its larger side), never above
    // the choice above.
    const int cap = std::min(std::stoi(choice), screenShortSide);
    std::string best = ResolutionIDs(referenceSize).front();
    // Relies on the ascending order of ResolutionIDs: the last id that fits is the largest.
    for (const std::string& id : ResolutionIDs(referenceSize)) {
        if (id != "full" && std::stoi(id) <= cap) best = id;
    }
    return best;
}

// --- further operations ---

void Options::SetFullScreen(bool b) {
    // The flag is a parameter and not a capture: a coroutine copies its parameters into its own
    // frame, while captures would die with this temporary lambda before the next frame resumes it.
    Routine::Run([](bool on) -> engine::Routine {
        co_await engine::NextFrame();
        engine::Display::Current().SetFullScreen(on);
    }(b));
}

// Passes the current full-screen state along, so only the size changes.
void Options::SetOutResolution(int x, int y) {
    engine::Display& display = engine::Display::Current();
    display.SetResolution(x, y, display.fullScreen);
}

void Options::SetInternalResolution(int size) {
    if (auto& set = hooks().setInternalResolution) set(size);
}

void Options::Antialias(int i) {
    if (auto& set = hooks().setAntialias) set(i);
}

void Options::RefreshScaleFitter() {
    if (auto& refresh = hooks().refreshLayout) refresh();
    Orientation::SetCurrentType(Orientation::Type::None);
}

Options::Hooks& Options::hooks() { return State().hooks; }

// Held in memory only: the level is not a table entry, so it is not saved with the options and
// starts at 2 in a new World.
void Options::SetBlurEffect(int level) { State().blurLevel = level; }
int Options::blurLevel() { return State().blurLevel; }
std::optional<Options::Resolution> Options::orgResolution() { return State().orgResolution; }
