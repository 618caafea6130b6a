/*
 * Drains SDL's event queue and sorts it between two receivers: pointer, key, text and touch events
 * go to Input, while focus, minimising and backgrounding go to the frame driver. Positions become
 * drawable pixels with the origin at the bottom left on the way. Finger events first update a list
 * kept across frames, which is handed over whole once the queue is empty. A size change calls
 * `resized` at once, so pointer events behind it in the queue are scaled with the new drawable
 * size.
 */
#include "engine/platform/sdl/SdlEvents.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/FrameDriver.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace engine {

namespace {

// Letters and digits are mapped by their distance from the first of the run, so SDLK_c gives A +
// 2; this needs KeyCode's letters and digits to stay consecutive. A key without a case becomes
// None.
KeyCode ToKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_F2: return KeyCode::F2;
    case SDLK_F3: return KeyCode::F3;
    case SDLK_F4: return KeyCode::F4;
    case SDLK_F5: return KeyCode::F5;
    case SDLK_F6: return KeyCode::F6;
    case SDLK_F7: return KeyCode::F7;
    case SDLK_F8: return KeyCode::F8;
    case SDLK_F9: return KeyCode::F9;
    case SDLK_F10: return KeyCode::F10;
    case SDLK_F11: return KeyCode::F11;
    case SDLK_F12: return KeyCode::F12;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    default: return KeyCode::None;
    }
}

}  // namespace

// SDL gives finger positions as fractions from the top left: on a 1080 x 1920 drawable, (0.5,
// 0.25) becomes (540, 1440). A move or lift of a finger that is not in the list is ignored.
void SdlEvents::Touched(const SDL_TouchFingerEvent& e) {
    int id = int(e.fingerId);
    glm::vec2 pos{e.x * float(drawable.x), (1.0f - e.y) * float(drawable.y)};
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
    if (e.type == SDL_FINGERDOWN) {
        if (it == touches.end()) touches.push_back({id, pos, TouchPhase::Began});
    } else if (it != touches.end()) {
        it->position = pos;
        it->phase = e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
    }
}

bool SdlEvents::Pump() {
    bool running = true;
    bool touchesChanged = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A replay takes its input, focus and pause from the recording.
        if (driver.replaying() && e.type != SDL_QUIT &&
            !(e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            continue;
        switch (e.type) {
        // The rest of the queue is still handled; only the result tells the loop to stop.
        case SDL_QUIT: running = false; break;
        case SDL_MOUSEMOTION: input.SetMousePosition(window.ToPixels(e.motion.x, e.motion.y, drawable)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Left is 0, right is 1, and the middle and side buttons all share 2.
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // The position goes first, so the press lands where it happened even without a motion
            // event before it.
            input.SetMousePosition(window.ToPixels(e.button.x, e.button.y, drawable));
            input.SetMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: input.AddScroll(float(e.wheel.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Touched(e.tfinger);
            touchesChanged = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key are dropped, so holding it counts as one press; repeated
            // characters still arrive through SDL_TEXTINPUT.
            if (!e.key.repeat) input.SetKey(ToKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: input.AddText(e.text.text); break;
        case SDL_APP_WILLENTERBACKGROUND: driver.SendPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: driver.SendPause(false); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: driver.SendFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // Keys let go while another window has the focus send no release here, so they
                // would stay held without this.
                input.ReleaseAll();
                driver.SendFocus(false);
                break;
            case SDL_WINDOWEVENT_MINIMIZED: driver.SendPause(true); break;
            case SDL_WINDOWEVENT_RESTORED: driver.SendPause(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (resized) resized();
                break;
            default: break;
            }
            break;
        default: break;
        }
    }
    if (touchesChanged) {
        // Lifted fingers are erased only after the handover, so that Input receives their Ended
        // phase.
        input.SetTouches(touches);
        std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    }
    return running;
}

}  // namespace engine
