#pragma once
// The game's logo, the component of the logo scene ("Game"). When its scene starts it begins
// loading the main scene ("Main") on top of itself, asynchronously and with activation held
// back, and lets it activate once a second of game time has passed since the logo appeared;
// the logo stays on screen until the main scene's set-up calls Exit.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Routine.h"

class Logo : public engine::Component {
public:
    // The scene loaded behind the logo.
    static constexpr const char* kMainScene = "Main";
    // Game seconds the logo holds the main scene back.
    static constexpr float kHoldSeconds = 1;

    // The pending load of the main scene (empty until it has begun).
    std::shared_ptr<engine::AsyncOperation> async;

    // The scene's logo, made by its builder; nullptr, quietly, when the scene has none (the
    // main scene loaded on its own, as the sandbox and tests do) or after Exit.
    static Logo* instance();

    // Destroys the object carrying the logo, with its children (the whole logo picture).
    void Exit();

    void Start() override;

    // Waits a frame, starts CR_LoadScene, waits kHoldSeconds of game time, then lets the
    // loaded scene activate.
    engine::Routine CR_Start();
    // At the end of this frame begins loading kMainScene additively with activation held
    // back, keeps the handle in `async`, waits one more frame and ends.
    engine::Routine CR_LoadScene();
};
