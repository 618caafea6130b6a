/*
 * Runs the badge and the confetti through two routines under the one name "Go", so starting either
 * replaces the other. Enter starts the entrance, which hands over to the endless Steady; OnEnable
 * starts Steady directly. Steady reads `showing` each frame, so Hide takes effect without stopping
 * it.
 */
#include "game/UI/UI_Result/NewRecordUI.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/GeneralScripts/SE.h"
#include "game/UI/Common/UIParticles.h"

void NewRecordUI::Setup() {
    // Runs once: Go changes the model's scale, so a later reading could record an enlarged one as
    // iniScl.
    if (isSetUp) return;
    isSetUp = true;
    if (engine::GameObject* m = model.get()) iniScl = m->transform().localScale();
    SetParticlesActive(false);
    SetModelShown(false);
    if (engine::ParticleSystem* ps = particle.get()) ps->Play();
}

void NewRecordUI::Enter() {
    // Entered before its object was ever switched on: set up first.
    Setup();
    Show();
    entered = true;
    RestartRoutine("Go", Go());
}

void NewRecordUI::OnEnable() {
    if (entered) RestartRoutine("Go", Steady());
}

void NewRecordUI::Exit() {
    entered = false;
    StopRoutine("Go");
    SetParticlesActive(false);
    SetModelShown(false);
}

void NewRecordUI::SetParticlesActive(bool active) {
    if (engine::ParticleSystem* ps = particle.get()) ps->gameObject().SetActive(active);
}

void NewRecordUI::SetModelShown(bool shown) {
    if (engine::GameObject* m = model.get()) m->SetActive(shown);
}

engine::Routine NewRecordUI::Go() {
    if (showing) {
        SE::Play("applause");
        SetParticlesActive(true);
        if (engine::ParticleSystem* ps = particle.get()) {
            if (auto* ui = ps->gameObject().GetComponent<UIParticles>()) ui->SyncScale();
            // 10 steps of 0.2 s make 2 s, a little over the 1.9 s a piece lives in the built
            // confetti, so the shower starts full.
            for (int i = 0; i < kWarmSteps; ++i) ps->Simulate(kWarmStepSeconds);
        }
        SetModelShown(true);
        float f = 0;
        for (;;) {
            // f runs from 0 to 1 in about a third of a second; at 0.5 the badge is 4 - 3 * 0.5 =
            // 2.5 times its size.
            f = std::min(1.0f, f + kShrinkSpeed * world().time.deltaTime);
            if (engine::GameObject* m = model.get())
                m->transform().SetLocalScale(iniScl * kDropScale + (iniScl - iniScl * kDropScale) * f);
            if (f >= 1) break;
            co_await engine::NextFrame();
        }
        if (engine::GameObject* m = model.get()) m->transform().SetLocalScale(iniScl);
    }
    co_await Steady();
}

engine::Routine NewRecordUI::Steady() {
    for (;;) {
        if (showing) {
            SetParticlesActive(true);
            // One blink lasts 1 / 0.7, about 1.43 s: hidden for the first fifth, about 0.29 s,
            // then shown.
            double blink = 0.7 * world().time.time;
            SetModelShown(blink - std::floor(blink) > 0.2);
        } else {
            SetParticlesActive(false);
            SetModelShown(false);
        }
        co_await engine::NextFrame();
    }
}
