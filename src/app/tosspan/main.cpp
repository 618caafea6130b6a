// tosspan: the game in a window. Drag with the mouse (or a finger) to move the pan and toss;
// Escape quits. The command line is in CommandLine.h; each run's log goes to the data folder's
// logs/ (engine/platform/LogFile.h).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/platform/LogFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ImmediateGuiRendering.h"
#include "engine/ui/UIRendering.h"
#include "engine/platform/Display.h"
#include "game/GeneralAsset/Options.h"
#include "game/Lib/AssetCheck.h"
#include "game/Lib/Lib.h"
#include "game/Logo/StartupScenes.h"
#include "game/Scripts/Initializer.h"
#include "game/Scripts/MainScene.h"
#include "CommandLine.h"

int main(int argc, char** argv) {
    Initializer::launchClock = std::chrono::steady_clock::now();
    CommandLine command = CommandLine::Parse(argc, argv);
    if (command.exitStatus) return *command.exitStatus;
    engine::AppOptions& options = command.options;
    std::string& screenshot = command.screenshot;

    engine::World world;
    // One game per data folder: a second window would only fight the first over the saves.
    if (engine::DataFolderLock& lock = engine::DataFolderLock::Of(world); lock.state() == engine::DataFolderLock::State::HeldElsewhere) {
        std::fprintf(stderr, "tosspan: %s\n", lock.Describe().c_str());
        return 1;
    }
    engine::LogFile logFile(engine::PersistentDataPath(world) + "/logs");
    logFile.Attach(world.logger);
    logFile.Attach(engine::Logger::Process());
    if (!logFile.IsOpen()) engine::Log::Warning("No log file: " + logFile.error());
    engine::AppCallbacks callbacks;
    const bool sandbox = command.sandbox;
    callbacks.started = [sandbox](engine::World& w) {
        // Sound through the desktop's device; without one the mixer runs offline (logged).
        w.registry.Get<engine::AudioSystem>().OpenSystemDevice();
        glm::vec2 size = w.registry.Get<engine::Input>().screenSize();
        std::string error;
        if (!engine::GlRenderBackend::Install(w, int(size.x), int(size.y), &error))
            engine::Log::Error("No renderer: " + error);
        // The canvases draw after the cameras.
        else if (!engine::InstallUIRendering(w, &error))
            engine::Log::Error("No interface drawing: " + error);
        // The developer console over the canvas.
        else if (!engine::InstallImmediateGuiRendering(w, &error))
            engine::Log::Error("No developer console drawing: " + error);
        // Until the main scene's pacer takes over, the start-up scenes run at 60 frames a second
        // (a display without vertical synchronisation would otherwise run them flat out).
        engine::Display::Of(w).targetFrameRate = 60;
        AssetCheck::ReportMissing();
        MainScene::Options main;
        main.pacing = true;
        main.sandbox = sandbox;
        Lib::InstallGameLibrary(MainScene::AssetFolder(main));
        RegisterStartupScenes(w.scenes);
        MainScene::Register(w.scenes, main);
        w.scenes.LoadScene(StartupScenes::kSplash);
    };
    callbacks.resized = [](engine::World& w, int width, int height) {
        engine::Graphics::Of(w).SetScreenSize(width, height);
    };
    callbacks.beforeStep = [](engine::World& w) {
        const engine::Input& input = w.registry.Get<engine::Input>();
        if (input.GetKeyDown(engine::KeyCode::Escape)) engine::RequestQuit();
        if (input.GetKeyDown(engine::KeyCode::F11)) Options::SetFullScreen(!engine::Display::Of(w).fullScreen);
    };
    callbacks.afterStep = [&screenshot, &options](engine::World& w) {
        if (screenshot.empty() || options.maxFrames <= 0 || w.time.frameCount < options.maxFrames) return;
        std::string error;
        if (!engine::Graphics::Of(w).SaveScreenshot(screenshot, &error))
            engine::Log::Error("Screenshot " + screenshot + " not saved: " + error);
    };
    callbacks.stopping = [](engine::World& w) {
        // GPU resources go before the context does.
        w.objects.DestroyAll();
        w.registry.Clear();
    };
    return engine::RunWindowed(world, options, callbacks);
}
