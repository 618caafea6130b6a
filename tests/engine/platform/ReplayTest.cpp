// Replays: the format reads back what it wrote, refuses what it is not, and a World stepped
// with the recorded frames sees the very input the recorded one saw.
#include "engine/platform/Replay.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The kind is left at its default, so this helper relies on a fresh ReplayEvent being an input
// event.
ReplayEvent Feed(InputFeed feed) {
    ReplayEvent e;
    e.input = std::move(feed);
    return e;
}

InputFeed Of(InputFeed::Kind kind) {
    InputFeed f;
    f.kind = kind;
    return f;
}

// Every kind of event once, with values that do not survive a careless float or text round trip.
ReplayFrame EveryEvent() {
    ReplayFrame frame;
    // A float near 0.1 cannot resolve a step of 1e-12, and neither can text with six digits.
    // Either would turn this into plain 0.1 and fail the exact comparison of dt.
    frame.dt = 0.1 + 1e-12;
    InputFeed pos = Of(InputFeed::Kind::MousePosition);
    // One third has no finite decimal form, so the text must carry enough digits to give back the
    // same float.
    pos.position = {1.0f / 3.0f, 959.75f};
    InputFeed button = Of(InputFeed::Kind::MouseButton);
    button.button = 2;
    button.held = true;
    InputFeed touches = Of(InputFeed::Kind::Touches);
    // Two touches with different ids and phases show that the list keeps its order and its
    // pairing. The second has whole-number coordinates, which must still read back as floats.
    touches.touches = {{7, {0.1f, 0.2f}, TouchPhase::Began}, {9, {3, 4}, TouchPhase::Canceled}};
    InputFeed key = Of(InputFeed::Kind::Key);
    key.key = KeyCode::End;
    key.held = true;
    InputFeed text = Of(InputFeed::Kind::Text);
    // The newline matters most: the format holds one frame per line, so an unescaped one would
    // split this frame in two. The quote and the backslash need escaping as well, and the last
    // character takes three bytes in UTF-8.
    text.text = "sh\"o\\w\n fps \xE2\x87\x92";
    InputFeed scroll = Of(InputFeed::Kind::Scroll);
    scroll.scroll = -1.5f;
    InputFeed screen = Of(InputFeed::Kind::Screen);
    // For a Screen feed the position holds the size. It is the header's 540 by 960 turned on its
    // side, which lets the FirstScreen check tell the two sources apart.
    screen.position = {960, 540};
    screen.dpi = 141.2f;
    for (InputFeed f : {pos, button, touches, key, text, scroll, screen, Of(InputFeed::Kind::ReleaseAll)})
        frame.events.push_back(Feed(f));
    ReplayEvent focus;
    focus.kind = ReplayEvent::Kind::Focus;
    ReplayEvent pause;
    pause.kind = ReplayEvent::Kind::Pause;
    // Focus above keeps the default value while Pause sets it.
    pause.value = true;
    ReplayEvent desktop;
    desktop.kind = ReplayEvent::Kind::Desktop;
    desktop.desktop[0] = 2560;
    desktop.desktop[1] = 1440;
    desktop.desktop[2] = 144;
    frame.events.insert(frame.events.end(), {focus, pause, desktop});
    return frame;
}

// Compares all input fields, including those the kind does not use, so a reader that leaves a
// stray value in an unused field fails too. Events of other kinds stop after value and desktop.
void ExpectSame(const ReplayEvent& a, const ReplayEvent& b) {
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.value, b.value);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.desktop[i], b.desktop[i]);
    if (a.kind != ReplayEvent::Kind::Input) return;
    EXPECT_EQ(a.input.kind, b.input.kind);
    EXPECT_EQ(a.input.position, b.input.position);
    EXPECT_EQ(a.input.button, b.input.button);
    EXPECT_EQ(a.input.held, b.input.held);
    EXPECT_EQ(a.input.key, b.input.key);
    EXPECT_EQ(a.input.text, b.input.text);
    EXPECT_EQ(a.input.scroll, b.input.scroll);
    // A failed ASSERT returns from this helper alone. That keeps the loop below from indexing past
    // the shorter list, while the caller goes on to its next event.
    ASSERT_EQ(a.input.touches.size(), b.input.touches.size());
    for (size_t i = 0; i < a.input.touches.size(); ++i) {
        EXPECT_EQ(a.input.touches[i].fingerId, b.input.touches[i].fingerId);
        EXPECT_EQ(a.input.touches[i].position, b.input.touches[i].position);
        EXPECT_EQ(a.input.touches[i].phase, b.input.touches[i].phase);
    }
}

TEST(Replay, ReadsBackExactlyWhatItWrote) {
    ReplayHeader header;
    // Above 2147483647, so a seed read as a signed 32-bit number would not come back.
    header.seed = 4000000000u;
    header.language = "ja";
    // Far beyond 2^53, where a double no longer holds each integer. At this size doubles lie 128
    // apart, so a trip through one would lose the final 1.
    header.calendarTicks = 639028224000000001;
    header.screen = {540, 960};
    header.dpi = 96;
    header.maximumDeltaTime = 0.3f;
    StoreEntry i, f, inf, s, bytes;
    i.kind = StoreKind::Int;
    i.intValue = INT32_MIN;
    f.kind = StoreKind::Float;
    f.floatValue = 0.1f;
    inf.kind = StoreKind::Float;
    // JSON has no literal for infinity, so this value cannot travel as a plain number.
    inf.floatValue = -std::numeric_limits<float>::infinity();
    s.kind = bytes.kind = StoreKind::String;
    s.stringValue = "言語 \"quoted\"";
    // The explicit length keeps the zero byte, which would otherwise end the string after its
    // first character.
    bytes.stringValue = std::string("\xFF\x00\xC3", 3);  // no UTF-8: travels as Base64
    // The last key is no valid UTF-8 either, so keys need the same care as values.
    header.store = {{"a", i}, {"b", f}, {"c", inf}, {"d", s}, {std::string("\xFE", 1), bytes}};

    ReplayFrame empty;
    empty.dt = 1.0 / 60.0;
    const std::string text = Replay::HeaderLine(header) + "\n" + Replay::FrameLine(EveryEvent()) + "\n" +
                             Replay::FrameLine(empty) + "\n";
    std::string error;
    const auto replay = Replay::Parse(text, &error);
    ASSERT_TRUE(replay) << error;
    const ReplayHeader& h = replay->header;
    EXPECT_EQ(h.seed, header.seed);
    EXPECT_EQ(h.language, "ja");
    EXPECT_EQ(h.calendarTicks, header.calendarTicks);
    EXPECT_EQ(h.screen, header.screen);
    EXPECT_EQ(h.maximumDeltaTime, 0.3f);
    ASSERT_EQ(h.store.size(), 5u);
    // Order is part of the check, since entries are matched by index. All three value fields are
    // compared whatever the kind, so the unused ones must come back at their defaults.
    for (size_t n = 0; n < 5; ++n) {
        EXPECT_EQ(h.store[n].first, header.store[n].first);
        EXPECT_EQ(h.store[n].second.kind, header.store[n].second.kind);
        EXPECT_EQ(h.store[n].second.intValue, header.store[n].second.intValue);
        EXPECT_EQ(h.store[n].second.floatValue, header.store[n].second.floatValue);
        EXPECT_EQ(h.store[n].second.stringValue, header.store[n].second.stringValue);
    }
    ASSERT_EQ(replay->frames.size(), 2u);
    const ReplayFrame want = EveryEvent();
    EXPECT_EQ(replay->frames[0].dt, want.dt);
    ASSERT_EQ(replay->frames[0].events.size(), want.events.size());
    for (size_t n = 0; n < want.events.size(); ++n) ExpectSame(replay->frames[0].events[n], want.events[n]);
    EXPECT_TRUE(replay->frames[1].events.empty());
    // The header says 540 by 960, but the first frame carries a Screen event of 960 by 540, and
    // that event wins.
    EXPECT_EQ(replay->FirstScreen(), glm::vec2(960, 540));
}

TEST(Replay, RefusesWhatIsNoReplayAndSaysWhere) {
    const std::string header = Replay::HeaderLine(ReplayHeader{});
    // The header with one field written otherwise.
    auto With = [&](const std::string& key, const std::string& value) {
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(header);
        j[key] = nlohmann::ordered_json::parse(value);
        return j.dump() + "\n";
    };
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"", "line 1: empty"},
        {"{\"steps\": []}\n", "line 1: not a replay"},
        {"{\"replay\": 2}\n", "line 1: replay version 2"},
        {header + "\n{\"dt\": -1}\n", "line 2: dt must be"},
        {header + "\n{\"dt\": 0.1, \"in\": [[\"jump\"]]}\n", "line 2: unknown input jump"},
        {header + "\n{\"dt\": 0.1}\n{\"dt\": 0.1, \"in\": [[\"key\", 9999, true]]}\n", "line 3: no key 9999"},
        {header + "\n{\"dt\": 0.1, \"in\": [[\"button\", 0]]}\n", "line 2: button needs 2 values"},
        {header + "\n{\"dt\": 0.1, \"in\": [[\"touches\", [[1, 2, 3, \"sideways\"]]]]}\n", "no touch phase"},
        // A cut line that is not the last is damage, not the end of a recording.
        {header + "\n{\"dt\": 0.\n{\"dt\": 0.1}\n", "line 2: not JSON"},
        {header + "\n{\"end\": [[\"action\", \"x\"]]}\n{\"dt\": 0.1}\n", "line 3: nothing comes after the end line"},
        // Numbers are taken as written or refused: never cut down to another number, never
        // beyond what the game's arithmetic holds.
        {With("store", R"([{"key": "k", "floatBits": 2.1391e117}])"), "line 1: floatBits is an integer"},
        {With("store", R"([{"key": "k", "floatBits": -1}])"), "line 1: floatBits is an integer"},
        {With("replay", "4294967297"), "line 1: replay version 4294967297"},
        {With("calendar", "9223372036854775807"), "line 1: calendar must be"},
        {With("calendar", "-1"), "line 1: calendar must be"},
        {With("maxDeltaTime", "3600"), "line 1: maxDeltaTime must be above 0 and at most 1"},
        {With("screen", "[540, 1e39, 96]"), "line 1: screen height must be a finite 32-bit float"},
        {header + "\n{\"dt\": 0.1, \"in\": [[\"pos\", 1e300, 0]]}\n", "line 2: pos x must be a finite 32-bit float"},
        {header + "\n{\"dt\": 0.1, \"in\": [[\"key\", 4294967323, true]]}\n", "line 2: key must be a 32-bit integer"},
        {header + "\n{\"dt\": 0.1, \"in\": [[\"desktop\", 1920, 1080.5, 60]]}\n", "line 2: desktop must be a 32-bit integer"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Replay::Parse(c.text, &error)) << c.text;
        // The expected text is a fragment, so the full message may say more around it.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // A recording that ended with its program: the last line cut short is dropped.
    std::string error;
    // The same kind of damage as in the table, but here nothing follows it. The header and one
    // whole frame remain, hence one frame below.
    const auto cut = Replay::Parse(header + "\n{\"dt\": 0.1}\n{\"dt\": 0.1, \"in\": [[\"te", &error);
    ASSERT_TRUE(cut) << error;
    EXPECT_EQ(cut->frames.size(), 1u);
}

// What Input holds each frame, as a line of text: seen at the start of the frame's update.
class InputTrace {
public:
    explicit InputTrace(World& world) : world(world) {
        // The hook captures this, so the trace must not be moved or outlive its registration.
        hook = world.AddHook(FramePhase::AfterUpdate, [this] { Take(); });
    }
    // Without this the world would call into a destroyed trace on its next step. The world is held
    // by reference and must outlive the trace, so the tests declare it first.
    ~InputTrace() { world.RemoveHook(hook); }
    std::string text;

private:
    // Adds one line per step. The digits after b are primary held, pressed and released, and those
    // after k are key A held and pressed: a frame in which both go down reads "b110 k11". Time is
    // included so that a wrong frame length shows up as well as wrong input.
    void Take() {
        const Input& in = world.registry.Get<Input>();
        std::ostringstream line;
        line << world.time.frameCount << " t" << world.time.unscaledTime << " p" << in.pointerPosition().x << ","
             << in.pointerPosition().y << " b" << in.GetPrimary() << in.GetPrimaryDown() << in.GetPrimaryUp() << " k"
             << in.GetKey(KeyCode::A) << in.GetKeyDown(KeyCode::A) << " '" << in.inputString() << "' n"
             << in.touchCount() << " s" << in.screenSize().x << " w" << in.scrollDelta() << " d"
             << Display::Of(world).screenMode.width << "\n";
        text += line.str();
    }
    World& world;
    int hook = 0;
};

TEST(Replay, AWorldSteppedWithTheRecordedFramesSeesTheRecordedInput) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tosspan-replay-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "run.replay").string();
    std::string recorded, replayed;
    {
        testing_support::TestWorld world;
        // The store and the language are set before the capture, so the header holds them and the
        // replayed world can be checked for them.
        KeyValueStore::Current().SetInt("local/x", 7);
        SystemLanguage::Override("id");
        ReplayHeader header = CaptureReplayStart(*world);
        header.seed = 1;
        std::string error;
        auto recorder = ReplayRecorder::Start(*world, path, header, &error);
        ASSERT_TRUE(recorder) << error;
        InputTrace trace(*world);
        Input& in = Input::Current();
        // Frame lengths that vary, as a window's do, and one beyond the clamp.
        const double lengths[] = {0.016, 0.021, 0.5, 0.013, 0.017, 0.016};
        for (int frame = 0; frame < 6; ++frame) {
            switch (frame) {
            case 0: in.SetScreen({320, 480}, 120); break;
            case 1:
                in.SetMousePosition({10, 20});
                in.SetMouseButton(0, true);
                in.SetKey(KeyCode::A, true);
                in.AddText("a");
                break;
            case 2:
                in.SetMouseButton(0, false);  // and down again within the frame
                in.SetMouseButton(0, true);
                in.SetTouches({{1, {5, 6}, TouchPhase::Began}});
                // As the window loop does: the mode set, and told.
                Display::Of(*world).screenMode = {1920, 1080, 60};
                // The trace prints the screen mode's width, so a desktop change lost from the
                // recording would make the two texts differ.
                recorder->NoteDesktop(1920, 1080, 60);
                break;
            case 3:
                in.AddScroll(2);
                in.ReleaseAll();
                recorder->NoteFocus(false);
                break;
            default: break;
            }
            // Writing comes before stepping: the line holds the input fed since the last write,
            // which is what this step is about to see. Both calls get the raw length, so the 0.5
            // is recorded unclamped and the replayed world has to clamp it itself.
            recorder->WriteFrame(lengths[frame]);
            world->Step(lengths[frame]);
        }
        EXPECT_EQ(recorder->frameCount(), 6);
        recorded = trace.text;
    }
    {
        std::string error;
        const auto replay = Replay::Load(path, &error);
        ASSERT_TRUE(replay) << error;
        EXPECT_EQ(replay->header.language, "id");
        testing_support::TestWorld world(replay->header.seed);
        // Restores the stored values and the language before the first step, as the two checks
        // below confirm.
        ApplyReplayStart(*world, replay->header);
        EXPECT_EQ(SystemLanguage::Code(), "id");
        EXPECT_EQ(KeyValueStore::Current().GetInt("local/x"), 7);
        InputTrace trace(*world);
        for (const ReplayFrame& frame : replay->frames) {
            // Mirrors the recording loop: a frame's events go in first, then the world steps by
            // that frame's length.
            ApplyReplayFrame(*world, frame);
            world->Step(frame.dt);
        }
        replayed = trace.text;
    }
    std::filesystem::remove_all(folder);
    EXPECT_EQ(replayed, recorded);
    // Equal traces alone would prove little if both had missed the input. This pins frame 1, where
    // the button and the key go down and "a" is typed.
    EXPECT_NE(recorded.find("b110 k11 'a'"), std::string::npos) << recorded;
}

TEST(Replay, KeepsTheDriversActionsAndLeavesOutWhatTheGameFeedsItselfWithinAFrame) {
    const auto folder = std::filesystem::temp_directory_path() / ("tosspan-replay-act-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "run.replay").string();
    {
        testing_support::TestWorld world;
        std::string error;
        auto recorder = ReplayRecorder::Start(*world, path, ReplayHeader{}, &error);
        ASSERT_TRUE(recorder) << error;
        // An automatic hand: it moves the pointer in every frame's Input phase.
        int moves = 0;
        // Runs inside Step, after the frame's line has been written. A replayed game would make
        // these moves again by itself, so recording them would feed them twice.
        world->AddHook(FramePhase::Input, [&] { Input::Current().SetMousePosition({float(++moves), 0}); });
        recorder->NoteAction("hand on");
        recorder->WriteFrame(0.02);
        world->Step(0.02);
        Input::Current().SetKey(KeyCode::A, true);  // the player's, between frames
        recorder->WriteFrame(0.02);
        world->Step(0.02);
        // No WriteFrame follows, so this action belongs to no frame and is kept for the end of the
        // recording.
        recorder->NoteAction("hand off");  // after the last frame
    }
    std::string error;
    const auto replay = Replay::Load(path, &error);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(replay) << error;
    ASSERT_EQ(replay->frames.size(), 2u);
    // The action noted before the first write is there, while the hand's move during that step is
    // not.
    ASSERT_EQ(replay->frames[0].events.size(), 1u);
    EXPECT_EQ(replay->frames[0].events[0].kind, ReplayEvent::Kind::Action);
    ASSERT_EQ(replay->frames[1].events.size(), 1u);  // the key, not the hand's moves
    EXPECT_EQ(replay->frames[1].events[0].input.kind, InputFeed::Kind::Key);
    testing_support::TestWorld world;
    std::vector<std::string> done;
    auto act = [&](const std::string& action) { done.push_back(action); };
    for (const ReplayFrame& frame : replay->frames) ApplyReplayFrame(*world, frame, act);
    // Delivers the actions noted after the last frame. Without this call the list would stop at
    // "hand on".
    ApplyReplayEnd(*world, *replay, act);
    EXPECT_EQ(done, (std::vector<std::string>{"hand on", "hand off"}));
}

// The failure must come from Start itself, before any frame is written, and the message must name
// the path. The test relies on that folder not existing.
TEST(Replay, ARecordingThatCannotBeWrittenIsRefusedAtOnce) {
    testing_support::TestWorld world;
    std::string error;
    EXPECT_FALSE(ReplayRecorder::Start(*world, "/no/such/folder/run.replay", ReplayHeader{}, &error));
    EXPECT_NE(error.find("/no/such/folder/run.replay"), std::string::npos) << error;
}

}  // namespace
