#pragma once
// Dresses the cooking sandbox (SandboxScene) for the screen: the painted textures on the foods,
// pan, stove, dish and oil; a garden table and a backdrop of sky, hills, trees and fence that
// drifts with the drag (Background); the sizzle sprites, flames, steam and the four particle
// effects drawn as sprites; the shadow camera with the foods' shadow blobs and the shadow-
// receiving materials; the game camera's low-resolution rendering with anti-aliasing
// (PlayerCamera, FXAA), its holder (Cam) and, optionally, its zoom; the global shader values
// (ShaderManager), Orientation and, optionally, the frame pacer (ForceRenderRate).
//
// Apply() runs right after SandboxScene::Build, inside the same open construction. It draws no
// random numbers from the World and leaves every simulation value alone, so a run plays the
// same with or without it (with the zoom off: the zoom changes the view the drag is read in).
#include "game/Scripts/SandboxScene.h"

class Background;
class Cam;
class FXAA;
class ForceRenderRate;
class Orientation;
class PlayerCamera;
class ShaderManager;
class ShadowCamera;
class Zoom;

class SceneLook {
public:
    struct Options {
        bool zoom = true;      // Zoom keeps the field of view narrow on any screen shape
        bool pacing = false;   // ForceRenderRate paces frames (windowed play only: it sleeps)
        bool shadows = true;   // the shadow camera and blobs
    };
    struct Handles {
        PlayerCamera* player = nullptr;
        FXAA* fxaa = nullptr;
        ShadowCamera* shadow = nullptr;
        Background* background = nullptr;
        Cam* cam = nullptr;
        Zoom* zoom = nullptr;
        ShaderManager* shaders = nullptr;
        Orientation* orientation = nullptr;
        ForceRenderRate* pacer = nullptr;
    };

    // The layer of the shadow blobs: drawn by the shadow camera only.
    static constexpr const char* kShadowLayer = "Shadow";

    static Handles Apply(const SandboxScene::Handles& scene, const Options& options);
    static Handles Apply(const SandboxScene::Handles& scene) { return Apply(scene, Options{}); }
};
