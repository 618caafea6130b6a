/*
 * Prepares a World that renders into an offscreen GL context, steps it at a fixed rate and saves
 * what was drawn. Open acquires things in the order they depend on each other: context, World,
 * renderer, interface, library, camera. A failing step prints its reason and returns null, and the
 * destructor then undoes whatever had been set up. MakeCanvas, Seconds and Shot all work on that
 * one World, so they need a stage that Open returned.
 */
#include "OffscreenStage.h"

#include <cstdio>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/gl/UIRendering.h"
#include "game/Lib/Lib.h"

std::unique_ptr<OffscreenStage> OffscreenStage::Open(const char* command, int width, int height,
                                                     glm::vec4 backdrop) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<OffscreenStage> stage(new OffscreenStage());
    stage->command_ = command;
    stage->width_ = width;
    stage->height_ = height;
    std::string error;
    stage->context_ = engine::GlContext::CreateOffscreen(width, height, &error);
    if (!stage->context_) {
        std::fprintf(stderr, "tosspan-sim %s: no offscreen GL context: %s\n", command, error.c_str());
        return nullptr;
    }
    stage->world_ = std::make_unique<engine::World>();
    engine::Input::Current().SetScreen({float(width), float(height)}, 96);
    // The || stops at the first failure, so the interface is installed only on a working renderer
    // and the error text belongs to the step that failed.
    if (!engine::GlRenderBackend::Install(*stage->world_, width, height, &error) ||
        !engine::InstallUIRendering(*stage->world_, &error)) {
        std::fprintf(stderr, "tosspan-sim %s: %s\n", command, error.c_str());
        return nullptr;
    }
    std::vector<std::string> roots;
    for (const auto& root : engine::AssetRoots()) roots.push_back(root.string());
    const auto manifest = engine::FindAsset("lib.json");
    if (manifest.empty()) {
        std::fprintf(stderr, "tosspan-sim %s: lib.json not found\n", command);
        return nullptr;
    }
    Lib::SetInstance(Lib::LoadManifest(manifest.string(), roots));
    stage->camera_ = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    stage->camera_->backgroundColor = backdrop;
    return stage;
}

OffscreenStage::~OffscreenStage() {
    // Without a World, Open stopped at the context and never set a library, so there is nothing to
    // undo.
    if (!world_) return;
    Lib::SetInstance(nullptr);
    world_->objects.DestroyAll();
    world_->registry.Clear();
    world_.reset();
}

engine::GameObject* OffscreenStage::MakeCanvas(glm::vec2 reference, float matchWidthOrHeight) {
    engine::GameObject* canvasObject = engine::CreateUIObject("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->referenceResolution = reference;
    canvas->matchWidthOrHeight = matchWidthOrHeight;
    return canvasObject;
}

// Rounds to the nearest whole frame: 0.3 s gives int(18.5), so 18 steps. Zero or negative seconds
// give none.
void OffscreenStage::Seconds(double seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) world_->Step(1.0 / 60);
}

bool OffscreenStage::Shot(const std::string& path) {
    std::string error;
    if (engine::Graphics::Of(*world_).SaveScreenshot(path, &error)) return true;
    std::fprintf(stderr, "tosspan-sim %s: %s\n", command_.c_str(), error.c_str());
    return false;
}
