#pragma once
// What the player does this frame: the pointer (mouse, or the first touch when there is one),
// the primary button, touches, keys, the scroll axis, and the screen. Positions are in pixels
// with the origin at the bottom-left corner, y up.
//
// The platform (or a test, or a replay) feeds it with the Set* calls before a frame; the
// "went down / went up this frame" edges are cleared when the frame ends.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class World;
struct InputFeed;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    TouchPhase phase = TouchPhase::Began;
};

// Keys the game and the developer tools use. Letters and digits are their lower-case ASCII codes.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftArrow = 256, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, BackQuote, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // Text editing (the developer console's field); new keys go last, so recorded numbers keep
    // their meaning (docs/replay-format.md).
    Delete, Home, End,
    Count
};

class Input {
public:
    explicit Input(World& world);
    ~Input();
    Input(const Input&) = delete;

    static Input& Current();

    // --- reading ---
    glm::vec2 mousePosition() const { return mouse; }
    // The first touch's position when any finger is down, else the mouse.
    glm::vec2 pointerPosition() const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Primary button: mouse button 0 or the first touch.
    bool GetPrimary() const;
    bool GetPrimaryDown() const;
    bool GetPrimaryUp() const;
    int touchCount() const { return int(touches.size()); }
    const Touch& GetTouch(int index) const { return touches.at(size_t(index)); }
    const std::vector<Touch>& GetTouches() const { return touches; }
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKeyDown() const;
    float scrollDelta() const { return scroll; }  // wheel notches this frame, up positive
    glm::vec2 screenSize() const { return screen; }
    float dpi() const { return dotsPerInch; }

    // --- feeding (platform, tests, replays) ---
    void SetMousePosition(glm::vec2 position);
    void SetMouseButton(int button, bool held);
    void SetTouches(std::vector<Touch> list);
    void SetKey(KeyCode key, bool held);
    // Text typed this frame (UTF-8), in order; cleared at the end of the frame.
    void AddText(std::string_view typed);
    const std::string& inputString() const { return text; }
    void AddScroll(float notches);
    void SetScreen(glm::vec2 sizePixels, float dotsPerInchValue);
    // Forgets every held button, key and touch (focus lost).
    void ReleaseAll();

    // Told every feeding call above, as it is made (a replay recorder); none by default. One
    // listener; an empty function stops telling.
    using FeedListener = std::function<void(const InputFeed&)>;
    void SetFeedListener(FeedListener listener) { feedListener = std::move(listener); }

    // Clears this frame's edges; the World calls it at the end of every frame.
    void EndFrame();

private:
    struct Button {
        bool held = false, down = false, up = false;
    };
    static void Press(Button& b, bool held);

    World& world;
    int hook = 0;
    glm::vec2 mouse{0};
    std::array<Button, 3> mouseButtons{};
    std::array<Button, size_t(KeyCode::Count)> keys{};
    std::string text;
    Button primaryTouch{};
    std::vector<Touch> touches;
    float scroll = 0;
    glm::vec2 screen{540, 960};
    float dotsPerInch = 96;
    FeedListener feedListener;
};

}  // namespace engine
