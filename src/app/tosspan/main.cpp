// tosspan: the game in a window. Drag with the mouse (or a finger) to move the pan and toss;
// Escape quits. The command line is in CommandLine.h; each run's log goes to the data folder's
// logs/ (engine/platform/LogFile.h).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/App.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Replay.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/DataFolder.h"
#include "engine/render/Graphics.h"
#include "game/GeneralAsset/Basics/WallClock.h"
#include "game/Scripts/Scene/Initializer.h"
#include "CommandLine.h"
#include "GameCallbacks.h"
#include "SecondInstance.h"

int main(int argc, char** argv) {
    Initializer::launchClock = std::chrono::steady_clock::now();
    CommandLine command = CommandLine::Parse(argc, argv);
    if (command.exitStatus) return *command.exitStatus;
    engine::AppOptions& options = command.options;
    std::string& screenshot = command.screenshot;

    // A replay plays on a copy of its recorded save data, in a folder of its own.
    namespace fs = std::filesystem;
    std::optional<engine::Replay> replay;
    engine::WorldOptions worldOptions;
    fs::path replayFolder;
    if (!command.replay.empty()) {
        std::string error;
        replay = engine::Replay::Load(command.replay, &error);
        if (!replay) {
            std::fprintf(stderr, "tosspan: %s\n", error.c_str());
            return 1;
        }
        worldOptions.seed = replay->header.seed;
        std::error_code ec;
        replayFolder = fs::temp_directory_path(ec) / ("tosspan-replay-" + std::to_string(::getpid()));
        fs::remove_all(replayFolder, ec);
        fs::create_directories(replayFolder, ec);
        if (ec) {
            std::fprintf(stderr, "tosspan: cannot make %s: %s\n", replayFolder.c_str(), ec.message().c_str());
            return 1;
        }
        worldOptions.dataDir = replayFolder.string();
        const glm::vec2 screen = replay->FirstScreen();
        options.width = std::max(1, int(screen.x));
        options.height = std::max(1, int(screen.y));
    }
    struct RemoveFolder {
        fs::path folder;
        ~RemoveFolder() {
            std::error_code ec;
            if (!folder.empty()) fs::remove_all(folder, ec);
        }
    } removeReplayFolder{replayFolder};

    engine::World world(worldOptions);
    if (RefusedAsSecondInstance(world)) return 1;
    engine::LogFile logFile(engine::PersistentDataPath(world) + "/logs");
    logFile.Attach(world.logger);
    logFile.Attach(engine::Logger::Process());
    if (!logFile.IsOpen()) engine::Log::Warning("No log file: " + logFile.error());
    std::unique_ptr<engine::ReplayRecorder> recorder;
    if (replay) {
        engine::ApplyReplayStart(world, replay->header);
        WallClock::FollowGameTime(replay->header.calendarTicks);
        // A replay opens no browser: the address goes to the log.
        engine::UrlOpener::Override([](const std::string& address) {
            engine::Log::Info("Replay: the game opened " + address);
            return true;
        });
        options.replay = &*replay;
    } else if (!command.record.empty()) {
        // The run starts as the replay will: the device's language and the calendar are pinned
        // (the calendar runs on with the game's clock from now), the store is copied.
        engine::ReplayHeader header = engine::CaptureReplayStart(world);
        header.seed = worldOptions.seed;
        header.calendarTicks = WallClock::UtcNow().ticks;
        header.screen = {float(options.width), float(options.height)};
        engine::SystemLanguage::Override(header.language);
        WallClock::FollowGameTime(header.calendarTicks);
        std::string error;
        recorder = engine::ReplayRecorder::Start(world, command.record, header, &error);
        if (!recorder) {
            std::fprintf(stderr, "tosspan: %s\n", error.c_str());
            return 1;
        }
        options.recorder = recorder.get();
    }
    engine::AppCallbacks callbacks = GameCallbacks({.sandbox = command.sandbox, .unpaced = options.fixedStep > 0});
    bool screenshotFailed = false;
    callbacks.afterStep = [&screenshot, &options, &screenshotFailed](engine::World& w) {
        if (screenshot.empty() || options.maxFrames <= 0 || w.time.frameCount < options.maxFrames) return;
        std::string error;
        if (!engine::Graphics::Of(w).SaveScreenshot(screenshot, &error)) {
            engine::Log::Error("Screenshot " + screenshot + " not saved: " + error);
            screenshotFailed = true;
        }
    };
    int status = engine::RunWindowed(world, options, callbacks);
    if (recorder && !recorder->ok()) std::fprintf(stderr, "tosspan: %s\n", recorder->error().c_str());
    recorder.reset();
    // A screenshot asked for and not saved is a failed run (scripts rely on the picture).
    if (screenshotFailed) {
        std::fprintf(stderr, "tosspan: the screenshot %s was not saved\n", screenshot.c_str());
        if (status == 0) status = 1;
    }
    return status;
}
