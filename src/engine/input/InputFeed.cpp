/*
 * Turns a stored feed back into the Input call it stands for, passing just the fields its kind
 * uses; a listener set on the target is told of the call again.
 */
#include "engine/input/InputFeed.h"

namespace engine {

void InputFeed::ApplyTo(Input& input) const {
    switch (kind) {
    case Kind::MousePosition: input.SetMousePosition(position); break;
    case Kind::MouseButton: input.SetMouseButton(button, held); break;
    case Kind::Touches: input.SetTouches(touches); break;
    case Kind::Key: input.SetKey(key, held); break;
    case Kind::Text: input.AddText(text); break;
    case Kind::Scroll: input.AddScroll(scroll); break;
    case Kind::Screen: input.SetScreen(position, dpi); break;
    case Kind::ReleaseAll: input.ReleaseAll(); break;
    }
}

}  // namespace engine
