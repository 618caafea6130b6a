#include "game/Tools/PlayScript/PlayScript.h"

#include <cmath>
#include <deque>
#include <sstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Replay.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/gl/ImmediateGuiRendering.h"
#include "engine/ui/gl/UIRendering.h"
#include "engine/ui/UISystem.h"
#include "game/AutoPlay/AutoPlay.h"
#include "game/Tools/Autopilot/Autopilot.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Panels/Togglable.h"
#include "game/GeneralAsset/Basics/WallClock.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/Lib/Lib.h"
#include "game/Logo/StartupScenes.h"
#include "game/Scripts/ControlLookup.h"
#include "game/Scripts/Scene/MainScene.h"
#include "game/Tools/PlayScript/PlayScriptKeys.h"
#include "game/Tools/PlayScript/PlayState.h"

namespace {
using Json = nlohmann::ordered_json;

// 2026-01-01 00:00 UTC, in ticks of 100 ns from 0001-01-01.
constexpr int64_t kScriptEpochTicks = WallClock::kUnixEpochTicks + 1767225600LL * 10000000LL;

// Numbers as printed: rounded to 1e-6 so the text does not show float noise, never "-0".
double Num(double v) {
    double r = std::round(v * 1e6) / 1e6;
    return r == 0 ? 0.0 : r;
}

// Text that is not UTF-8 (a stray byte in a stage file, quoted by its parser's error; a store
// key) is printed with a replacement character, U+FFFD, for what cannot be read, as the window
// draws it; `until` matches the text as printed.
std::string Utf8Text(const std::string& text) {
    bool plain = true;
    for (char c : text) plain = plain && uint8_t(c) < 0x80;
    if (plain) return text;
    return Json::parse(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)).get<std::string>();
}

Json ToJson(const GameEvent::Value& v) {
    return std::visit(
        [](const auto& x) -> Json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, double>) return Num(x);
            else if constexpr (std::is_same_v<T, std::string>) return Utf8Text(x);
            else return x;
        },
        v);
}

// A line as printed: whatever text is in it, the line is UTF-8.
std::string Dump(const Json& line) { return line.dump(-1, ' ', false, Json::error_handler_t::replace); }

// One event as the line the runner prints: frame, time, event, then the event's fields.
Json EventJson(const GameEvent& e) {
    engine::World& world = engine::World::Current();
    Json line;
    line["frame"] = world.time.frameCount;
    line["t"] = Num(world.time.unscaledTime);
    line["event"] = e.name;
    for (const auto& [key, value] : e.fields) line[key] = ToJson(value);
    return line;
}

class Runner {
public:
    // Plays `script`, or (when `replay` is given) the recorded frames.
    Runner(const PlayScript& script, const engine::Replay* replay, const PlayRunner::Options& options, std::ostream& out)
        : script(script), replay(replay), options(options), out(out) {
        if (!replay)
            for (const PlayScript::Step& step : script.steps) untilsLeft += step.kind == PlayScript::Step::Kind::Until;
    }

    int Run(std::string* error) {
        engine::WorldOptions worldOptions;
        worldOptions.seed = replay ? replay->header.seed : script.seed;
        worldOptions.dataDir = options.dataDir;
        engine::World world(worldOptions);
        world.logger.SetSink([this](engine::LogLevel level, std::string_view text) {
            Print(GameEvent("Log").With("level", std::string(engine::ToString(level))).With("text", std::string(text)));
        });
        int status = PlayRunner::kOk;
        std::string why;
        glm::vec2 screen(options.width, options.height);
        if (replay) {
            // The recorded start: language, clamp, store; the calendar from the recorded day.
            engine::ApplyReplayStart(world, replay->header);
            WallClock::FollowGameTime(replay->header.calendarTicks);
            screen = replay->FirstScreen();
        } else {
            world.time.maximumDeltaTime = std::max(world.time.maximumDeltaTime, float(script.dt));
            engine::SystemLanguage::Override(script.language);
            // The calendar follows the game's clock, from a fixed day: the same script reads the
            // same dates (the interstitial's time gate, save stamps) on every run.
            WallClock::FollowGameTime(kScriptEpochTicks);
            if (!options.recordPath.empty()) {
                engine::ReplayHeader header = engine::CaptureReplayStart(world);
                header.seed = script.seed;
                header.calendarTicks = kScriptEpochTicks;
                header.screen = screen;
                recorder = engine::ReplayRecorder::Start(world, options.recordPath, header, &why);
                if (!recorder) status = PlayRunner::kStepFailed;
            }
            engine::Input::Current().SetScreen(screen, 96);
        }
        // The screen the game lays itself out for, drawn or not (the camera frames the scene
        // for it).
        engine::Graphics::Of(world).SetScreenSize(int(screen.x), int(screen.y));
        // Addresses the game opens are told, not opened: a script never starts a browser.
        engine::UrlOpener::Override([this](const std::string& address) {
            Print(GameEvent("OpenURL").With("address", address));
            return true;
        });
        GameEvents::SetListener([this](const GameEvent& e) { Print(e); });
        // Frames go through the same driver as the window's: record, replay, focus.
        driver.emplace(world, engine::FrameDriver::Options{
                                  .recorder = recorder.get(),
                                  .replay = replay,
                                  .onAction = [this](const std::string& action) { ReplayAction(action); }});

        if (status == PlayRunner::kOk && !options.shotsDir.empty() && !InstallRenderer(world, screen, why))
            status = PlayRunner::kStepFailed;
        if (status == PlayRunner::kOk) {
            if (options.launch) {
                options.launch(world);
            } else {
                MainScene::Options main;
                main.assetFolder = options.assetFolder;
                Lib::InstallGameLibrary(MainScene::AssetFolder(main));
                RegisterStartupScenes(world.scenes);
                MainScene::Register(world.scenes, main);
                world.scenes.LoadScene(StartupScenes::kSplash);
            }
            if (replay) {
                while (std::optional<double> dt = driver->BeginFrame(script.dt)) Frame(*dt);
                driver->FinishReplay();
                if (!options.shotsDir.empty() && !SaveShot("last", why)) status = PlayRunner::kStepFailed;
            } else {
                for (const PlayScript::Step& step : script.steps) {
                    if (!RunStep(step, why)) {
                        status = PlayRunner::kStepFailed;
                        break;
                    }
                }
            }
        }
        Json final;
        final["final"] = PlayState::Final();
        // The run ends as the game does when the player quits: the tree is flushed to the store.
        world.SendApplicationQuit();
        if (!options.quiet) out << Dump(final) << '\n';
        if (recorder && !recorder->ok() && status == PlayRunner::kOk) {
            why = recorder->error();
            status = PlayRunner::kStepFailed;
        }
        driver.reset();
        recorder.reset();
        GameEvents::SetListener({});
        world.logger.SetSink({});
        world.objects.DestroyAll();
        world.registry.Clear();
        if (status != PlayRunner::kOk && error) *error = why;
        return status;
    }

private:
    bool InstallRenderer(engine::World& world, glm::vec2 screen, std::string& why) {
        const int width = int(screen.x), height = int(screen.y);
        // Kept until the process ends: tearing a Mesa context down unloads its driver with
        // allocations still out.
        static engine::GlContext* context = nullptr;
        if (!context) {
            std::unique_ptr<engine::GlContext> made = engine::GlContext::CreateOffscreen(width, height, &why);
            if (!made) {
                why = "no offscreen GL context: " + why;
                return false;
            }
            context = made.release();
        }
        if (!engine::GlRenderBackend::Install(world, width, height, &why)) {
            why = "no renderer: " + why;
            return false;
        }
        if (!engine::InstallUIRendering(world, &why)) {
            why = "no interface drawing: " + why;
            return false;
        }
        // Pictures without the developer console are still pictures of the game.
        if (std::string problem; !engine::InstallImmediateGuiRendering(world, &problem))
            engine::Log::Error("No developer console drawing: " + problem);
        engine::Graphics::Of(world).renderEveryFrame = false;
        return true;
    }

    void Print(const GameEvent& e) {
        if (options.onEvent) options.onEvent(e);
        if (options.quiet && untilsLeft == 0) return;
        Json line = EventJson(e);
        if (!options.quiet) out << Dump(line) << '\n';
        // Kept for the `until` steps still to come, which read the output as a stream.
        if (untilsLeft > 0) unread.push_back(std::move(line));
    }

    // Reads the output from the cursor on: true at the first line that matches (the cursor then
    // stands after it), false with every line read when none does.
    bool ReadUntilMatch() {
        while (!unread.empty()) {
            const Json line = std::move(unread.front());
            unread.pop_front();
            if (Matches(line)) return true;
        }
        return false;
    }

    bool Matches(const Json& line) const {
        for (const auto& [key, value] : waitFor.items()) {
            auto it = line.find(key);
            if (it == line.end() || *it != value) return false;
        }
        return true;
    }

    // One frame of the script's length (or the given one); new scenes are told.
    void Frame() { Frame(script.dt); }
    void Frame(double dt) {
        engine::World& world = engine::World::Current();
        driver->Step(dt);
        for (engine::Scene* scene : world.scenes.LoadedScenes()) {
            bool known = false;
            for (const std::string& name : scenes) known = known || name == scene->name;
            if (!known && scene != &world.scenes.KeptScene()) {
                scenes.push_back(scene->name);
                Print(GameEvent("Scene").With("name", scene->name));
            }
        }
    }

    void FramesFor(double seconds) {
        engine::World& world = engine::World::Current();
        const double end = world.time.unscaledTime + seconds - 1e-9;
        while (world.time.unscaledTime < end) Frame();
    }

    glm::vec2 ToScreen(glm::vec2 viewport) const {
        return {viewport.x * float(options.width), viewport.y * float(options.height)};
    }

    bool Tap(glm::vec2 screen) {
        engine::Input& input = engine::Input::Current();
        input.SetMousePosition(screen);
        input.SetMouseButton(0, true);
        FramesFor(0.1);
        input.SetMouseButton(0, false);
        Frame();
        return true;
    }

    bool TapControl(const std::string& name, std::string& why) {
        glm::vec2 centre;
        if (!ControlLookup::TapPoint(name, centre, why)) {
            // The developer console's controls live in the immediate-mode interface, by name.
            if (auto* gui = engine::World::Current().registry.Find<engine::ImmediateGui>())
                if (std::optional<engine::Rect> item = gui->FindItem(name)) return Tap(item->center());
            why = "tap " + name + ": " + why;
            return false;
        }
        return Tap(centre);
    }

    bool Drag(const PlayScript::Step& step) {
        engine::World& world = engine::World::Current();
        engine::Input& input = engine::Input::Current();
        const std::vector<glm::vec2>& path = step.path;
        input.SetMousePosition(ToScreen(path.front()));
        input.SetMouseButton(0, true);
        Frame();
        const double start = world.time.unscaledTime;
        const double length = std::max(step.seconds, 1e-6);
        for (;;) {
            double f = std::min(1.0, (world.time.unscaledTime - start + script.dt) / length);
            double along = f * double(path.size() - 1);
            size_t i = std::min(size_t(along), path.size() - 1);
            size_t j = std::min(i + 1, path.size() - 1);
            float k = float(along - double(i));
            input.SetMousePosition(ToScreen(path[i] + (path[j] - path[i]) * k));
            Frame();
            if (f >= 1.0) break;
        }
        input.SetMouseButton(0, false);
        Frame();
        return true;
    }

    // The automatic mode on with the autopilot as its driving loop, until the autopilot is done;
    // each stage it is done with is told as "Autopilot", the whole run as "AutopilotDone".
    bool RunAutopilot(const PlayScript::Step& step, std::string& why) {
        engine::World& world = engine::World::Current();
        if (!StartAutopilot(step.name, step.attempts, why)) return false;
        const double end = world.time.unscaledTime + step.seconds;
        while (!autopilotFinished && world.time.unscaledTime < end) Frame();
        StopAutopilot();
        if (!autopilotFinished)
            why = "autopilot " + step.name + ": not done after " + std::to_string(step.seconds) + " s";
        return autopilotFinished;
    }

    // Switching the mode on and off is the driver's doing, not input: a recording notes it, so
    // its replay does it again at the same point ("autopilot <goal> <attempts>", "autopilot off").
    bool StartAutopilot(const std::string& goal, int attempts, std::string& why) {
        AutoPlay* autoPlay = AutoPlay::instance();
        if (!autoPlay) {
            why = "autopilot: there is no automatic mode in the scene";
            return false;
        }
        if (recorder) recorder->NoteAction("autopilot " + goal + " " + std::to_string(attempts));
        Autopilot::Options o;
        o.goal = goal == "attempt" ? Autopilot::Goal::Attempt : Autopilot::Goal::All;
        o.maxAttempts = attempts;
        o.stages = options.autopilotStages;
        o.human = options.autopilotHuman;
        autopilotFinished = false;
        auto tell = Autopilot::EmitReport;
        previousDriver = autoPlay->driver;
        bool* finished = &autopilotFinished;
        autoPlay->driver = [o, tell, finished](AutoPlay& self) {
            return Autopilot::Driver(o, [tell, finished, o](Autopilot& pilot) {
                if (o.goal == Autopilot::Goal::All) {
                    for (const Autopilot::StageReport& r : pilot.Reports())
                        if (r.attempts == 0) tell(r);
                    const Autopilot::Summary sum = pilot.Summarize();
                    GameEvents::Emit(GameEvent("AutopilotDone")
                                         .With("cleared", int64_t(sum.cleared))
                                         .With("stages", int64_t(sum.stages))
                                         .With("stars", int64_t(sum.stars))
                                         .With("maxStars", int64_t(sum.maxStars)));
                }
                *finished = true;
            }, tell)(self);
        };
        autoPlay->Enter();
        return true;
    }

    void StopAutopilot() {
        if (recorder) recorder->NoteAction("autopilot off");
        if (AutoPlay* autoPlay = AutoPlay::instance()) {
            autoPlay->Exit();
            autoPlay->driver = previousDriver;
        }
        previousDriver = nullptr;
    }

    // A recorded action done again.
    void ReplayAction(const std::string& action) {
        std::istringstream words(action);
        std::string what, goal;
        int attempts = 0;
        words >> what >> goal >> attempts;
        std::string why;
        if (what == "autopilot" && goal == "off") StopAutopilot();
        else if (what == "autopilot" && (goal == "attempt" || goal == "all") && attempts > 0 && StartAutopilot(goal, attempts, why)) {}
        else engine::Log::Warning("Replay: cannot do \"" + action + "\" again" + (why.empty() ? "" : ": " + why));
    }

    bool RunStep(const PlayScript::Step& step, std::string& why) {
        engine::World& world = engine::World::Current();
        engine::Input& input = engine::Input::Current();
        using Kind = PlayScript::Step::Kind;
        switch (step.kind) {
        case Kind::Frames:
            for (int i = 0; i < step.frames; ++i) Frame();
            return true;
        case Kind::Seconds:
            FramesFor(step.seconds);
            return true;
        case Kind::Until: {
            // The first line after the previous match (or the script's start) that matches,
            // whether it was printed before this step or while it runs.
            waitFor = Json::parse(step.until);
            bool matched = ReadUntilMatch();
            const double end = world.time.unscaledTime + step.seconds;
            while (!matched && world.time.unscaledTime < end) {
                Frame();
                matched = ReadUntilMatch();
            }
            if (--untilsLeft == 0) unread.clear();
            if (!matched) why = "until " + step.until + ": timed out after " + std::to_string(step.seconds) + " s";
            return matched;
        }
        case Kind::Tap:
            return TapControl(step.name, why);
        case Kind::TapAt:
            return Tap(ToScreen(step.at));
        case Kind::Drag:
            return Drag(step);
        case Kind::Key: {
            auto key = PlayScriptKeys::FromName(step.name);
            if (!key) {
                why = "key " + step.name + ": unknown key";
                return false;
            }
            // A chord: the held keys go down with the key and up with it.
            for (const std::string& held : step.hold) input.SetKey(*PlayScriptKeys::FromName(held), true);
            input.SetKey(*key, true);
            Frame();
            input.SetKey(*key, false);
            for (const std::string& held : step.hold) input.SetKey(*PlayScriptKeys::FromName(held), false);
            Frame();
            return true;
        }
        case Kind::Text:
            input.AddText(step.name);
            Frame();
            return true;
        case Kind::Autopilot:
            return RunAutopilot(step, why);
        case Kind::Shot:
            return options.shotsDir.empty() || SaveShot(step.name, why);
        }
        return true;
    }

    bool SaveShot(const std::string& name, std::string& why) {
        engine::Graphics& graphics = engine::Graphics::Of(engine::World::Current());
        graphics.RenderFrame();
        const std::string path = options.shotsDir + "/" + name + ".png";
        if (!graphics.SaveScreenshot(path, &why)) {
            why = "shot " + name + ": " + why;
            return false;
        }
        return true;
    }

    const PlayScript& script;
    const engine::Replay* replay;
    const PlayRunner::Options& options;
    std::unique_ptr<engine::ReplayRecorder> recorder;
    std::optional<engine::FrameDriver> driver;
    // The autopilot's run: done, and the automatic mode's driving loop from before it.
    bool autopilotFinished = false;
    std::function<engine::Routine(AutoPlay&)> previousDriver;
    std::ostream& out;
    std::vector<std::string> scenes;
    // The `until` steps: the fields wanted now, how many steps are still to come (the runner
    // keeps the output only while there are), and the lines printed after the last match.
    Json waitFor;
    size_t untilsLeft = 0;
    std::deque<Json> unread;
};
}  // namespace

int PlayRunner::Run(const PlayScript& script, const Options& options, std::ostream& out, std::string* error) {
    Runner runner(script, nullptr, options, out);
    return runner.Run(error);
}

int PlayRunner::Replay(const engine::Replay& replay, const Options& options, std::ostream& out, std::string* error) {
    const PlayScript none;
    Runner runner(none, &replay, options, out);
    return runner.Run(error);
}

std::string PlayScript::EventLine(const GameEvent& event) { return Dump(EventJson(event)); }
