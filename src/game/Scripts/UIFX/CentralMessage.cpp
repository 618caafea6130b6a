/*
 * Shows queued messages one after another on a text with a capsule behind it. AddMessage starts
 * the chain when it is idle; from then on Check takes one message, shows it and schedules itself
 * again, until it finds the queue empty and clears everything. The displaying flag tells the two
 * states apart, and Blink runs beside the chain, switching only the renderer.
 */
#include "game/Scripts/UIFX/CentralMessage.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextMesh.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/Scripts/UIFX/WorldPicture.h"
#include "game/Services/Instance.h"

CentralMessage* CentralMessage::s() { return OptionalInstance(&SceneServices::centralMessage); }

CentralMessage* CentralMessage::Build(engine::Transform* parent) {
    engine::GameObject* o = engine::GameObject::Create("CentralMessage", parent);
    auto* text = o->AddComponent<engine::TextMesh>();
    text->fontSize = 48;
    text->characterSize = 0.008f;
    text->ChangeColor({0.29f, 0.18f, 0.12f, 1});
    // The capsule a little behind the text (further along +Z, away from the camera).
    engine::GameObject* back = WorldPicture::Make("back", &o->transform(), {3.2f, 0.8f}, WorldPicture::MaterialFor("Pill"));
    back->transform().SetLocalPosition({0, 0, 0.01f});
    back->SetActive(false);
    auto* message = o->AddComponent<CentralMessage>();
    message->back = back;
    SceneServices::Current().centralMessage = message;
    return message;
}

void CentralMessage::Awake() {
    messages.clear();
    if (engine::GameObject* b = back.get()) b->SetActive(false);
    if (engine::TextMesh* t = text()) t->SetText("");
}

engine::TextMesh* CentralMessage::text() const { return gameObject().GetComponent<engine::TextMesh>(); }

void CentralMessage::Display(bool shown) {
    if (auto* r = gameObject().GetComponent<engine::MeshRenderer>()) r->SetEnabled(shown);
}

void CentralMessage::AddMessage(const std::string& message) {
    messages.push_back(message);
    // The Check already scheduled will reach this message in its turn; calling it here would cut
    // the current one short.
    if (displaying) return;
    // Leaves a single chain of timed Checks, since a second one would empty the queue too fast.
    CancelInvoke("Check");
    Check();
    if (gameObject().activeInHierarchy()) RestartRoutine("Blink", Blink());
}

void CentralMessage::Check() {
    if (messages.empty()) {
        displaying = false;
        if (engine::TextMesh* t = text()) t->SetText("");
        if (engine::GameObject* b = back.get()) b->SetActive(false);
        StopRoutine("Blink");
        return;
    }
    if (engine::GameObject* b = back.get()) b->SetActive(true);
    // Set before the event goes out, so a listener that adds a message only queues it.
    displaying = true;
    // A copy, because pop_front destroys the string that the text and the event still need.
    const std::string shown = messages.front();
    messages.pop_front();
    if (engine::TextMesh* t = text()) t->SetText(shown);
    if (GameEvents::Listening())
        GameEvents::Emit(GameEvent("Message").With("panel", "CentralMessage").With("text", shown));
    Invoke("Check", kSeconds, [this] { Check(); });
}

engine::Routine CentralMessage::Blink() {
    for (;;) {
        // Off for the first tenth of every 1/0.7 s.
        const double phase = 0.7 * world().time.time;
        // At 1.5 s the phase is 1.05, fraction 0.05, so the text is off; at 2 s it is 1.4,
        // fraction 0.4, so it is on.
        Display(phase - std::floor(phase) > 0.1);
        co_await engine::NextFrame();
    }
}
