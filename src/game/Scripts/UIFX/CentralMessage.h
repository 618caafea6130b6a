#pragma once
// A message in the middle of the scene, on a capsule: messages queue up and each is shown for
// three seconds of game time, blinking off for a moment once every 1/0.7 seconds; when the queue
// is empty the text and the capsule go away. The last one built is CentralMessage::s().
// Each message shown is told as the event "Message" {panel "CentralMessage", text}.
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

class CentralMessage : public engine::Component {
public:
    // Seconds each message stays.
    static constexpr float kSeconds = 3;

    // The last one built (Build) in the current World, or nullptr.
    static CentralMessage* s();
    // Makes one under `parent`: the text with its capsule behind, readable from a camera
    // looking along the object's +Z.
    static CentralMessage* Build(engine::Transform* parent);

    engine::Ref<engine::GameObject> back;
    std::deque<std::string> messages;
    bool displaying = false;

    // Queues `message`; shown at once when nothing is being shown.
    void AddMessage(const std::string& message);
    // Shows the next queued message (and checks again kSeconds later), or clears when none.
    void Check();

    void Awake() override;

private:
    engine::TextMesh* text() const;
    void Display(bool shown);
    engine::Routine Blink();
};
