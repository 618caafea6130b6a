#include "GameCallbacks.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/gl/ImmediateGuiRendering.h"
#include "engine/ui/gl/UIRendering.h"
#include "game/GeneralAsset/Settings/Options.h"
#include "game/Lib/AssetCheck.h"
#include "game/Lib/Lib.h"
#include "game/Logo/StartupScenes.h"
#include "game/Scripts/Scene/MainScene.h"
#include "game/Tools/Sandbox/SandboxPlay.h"

engine::AppCallbacks GameCallbacks(const GameCallbackOptions& options) {
    engine::AppCallbacks callbacks;
    const bool sandbox = options.sandbox;
    const bool unpaced = options.unpaced;
    callbacks.started = [sandbox, unpaced](engine::World& w) {
        // Sound through the system's device, opened while the splash shows; without one the
        // mixer runs offline (logged).
        w.registry.Get<engine::AudioSystem>().OpenSystemDeviceInBackground();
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
        if (!unpaced) engine::Display::Of(w).targetFrameRate = 60;
        AssetCheck::ReportMissing();
        MainScene::Options main;
        main.pacing = !unpaced;
        if (sandbox) main.sandbox = [](const MainWorld::Handles& scene) { SandboxPlay::Build(scene); };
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
        // Keys typed into the developer console are the console's.
        const engine::ImmediateGui* gui = w.registry.Find<engine::ImmediateGui>();
        if (gui && gui->wantsKeyboard()) return;
        if (input.GetKeyDown(engine::KeyCode::Escape)) engine::RequestQuit();
        if (input.GetKeyDown(engine::KeyCode::F11)) Options::SetFullScreen(!engine::Display::Of(w).fullScreen);
    };
    callbacks.stopping = [](engine::World& w) {
        // GPU resources go before the context does.
        w.objects.DestroyAll();
        w.registry.Clear();
    };
    return callbacks;
}
