#pragma once
// The celebration of a new best score: a burst badge that drops in from four times its size and
// then blinks, over a shower of confetti, with applause. A group that is shown and hidden like
// the others (Show and Hide only say whether it wants to be seen); Enter plays it, Exit ends it.
//
// The game draws it on the canvas, over the result screen: `model` is the badge, `particle` the
// confetti (a ParticleSystem drawn by UIParticles).
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Routine.h"
#include "game/GeneralScripts/sUIGroup.h"

class NewRecordUI : public sUIGroup {
public:
    // The badge starts this many times its size and shrinks to it at kShrinkSpeed per second.
    static constexpr float kDropScale = 4, kShrinkSpeed = 3;
    // The confetti is started in full flow: this many steps of kWarmStepSeconds.
    static constexpr int kWarmSteps = 10;
    static constexpr float kWarmStepSeconds = 0.2f;

    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::GameObject> model;
    // The model's scale at creation.
    glm::vec3 iniScl{1};
    bool showing = false;

    void Show() override { showing = true; }
    void Hide() override { showing = false; }
    // Show, then (re)start Go.
    void Enter();
    // Stops Go, switches the confetti off and hides the badge.
    void Exit();

    // Before its first frame (or at the first Enter, if that comes first): records the model's
    // scale, switches the confetti off (playing, so it flows when switched on) and hides the
    // model. Not in Awake: a builder sets the fields after adding the component.
    void Start() override { Setup(); }
    // Switched off with its screen and on again (the result screen's close-up and back): the
    // blinking goes on where it was, without a second entrance.
    void OnEnable() override;

private:
    void Setup();
    void SetParticlesActive(bool active);
    void SetModelShown(bool shown);
    engine::Routine Go();
    // After the entrance: the confetti and the blinking badge while showing, nothing otherwise.
    engine::Routine Steady();
    bool isSetUp = false;
    bool entered = false;  // from Enter to Exit
};
