#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//     engine::Routine CR_FadeIn(Panel* self) {
//         co_await engine::Seconds(0.125f);      // scaled game time
//         co_await engine::NextFrame();
//         co_await CR_Other();                   // runs at once; we resume when it has ended
//     }
//     component->StartRoutine("CR_FadeIn", CR_FadeIn(this));
//
// Starting a routine runs its first step at once, up to its first wait. The scheduler resumes
// waiting routines once per frame, after every Update, in the order they were started.
// Across a wait, hold Refs rather than raw pointers to scene objects the routine does not own.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Component;
struct RoutineTask;
class RoutineHandle;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(handle); }

    // Starts a free-standing routine on the World's own host: it belongs to no component and
    // lives until it ends or the World goes away.
    static RoutineHandle Run(Routine routine, std::string name = "Routine");

    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    friend class RoutineScheduler;
    Handle handle;
};

// A started routine. Empty once the routine has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::weak_ptr<RoutineTask>& Task() const { return task; }
    bool operator==(const RoutineHandle& other) const { return task.lock() == other.task.lock(); }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::weak_ptr<RoutineTask> task;
};

// What a suspended routine waits for.
struct WaitState {
    enum class Kind { None, Frame, ScaledSeconds, UnscaledSeconds, EndOfFrame, Predicate, Task };
    Kind kind = Kind::None;
    int frame = 0;        // the frame in which the wait began
    double until = 0;     // for the two kinds of seconds
    std::function<bool()> predicate;  // resume once it returns true
    std::weak_ptr<RoutineTask> other;  // resume once it has ended
};

struct Routine::promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> parent;  // the routine that awaits this one, if nested

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

// Shared by the waits below: records the wait on the routine's task.
void SuspendOn(Routine::Handle h, WaitState wait);

// --- waits (each has a user-declared constructor: g++ 12 destroys brace-initialised aggregate
//     awaiters that own resources twice) ---

// Resumes in the next frame.
struct NextFrame {
    NextFrame() {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of scaled game time have passed (at least one frame later).
struct Seconds {
    explicit Seconds(double seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
    double seconds;
};

// Resumes once this many seconds of real (unscaled) time have passed.
struct RealSeconds {
    explicit RealSeconds(double seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
    double seconds;
};

// Resumes at the end of this frame, after rendering.
struct EndOfFrame {
    EndOfFrame() {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the predicate holds.
struct Until {
    explicit Until(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

// Resumes in the first later frame in which the predicate no longer holds.
struct While {
    explicit While(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
    std::function<bool()> predicate;
};

// co_await of a Routine that was not started: runs it at once as part of this routine (it is
// stopped with it) and resumes this routine as soon as it has ended.
struct Routine::Awaiter {
    explicit Awaiter(Routine&& inner) : inner(std::move(inner)) {}
    bool await_ready() const noexcept { return !inner.handle || inner.handle.done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle outer);
    void await_resume() const noexcept {}
    Routine inner;
};

// co_await of a started routine: resumes at the first look after it has ended (the same frame
// when it ends earlier in the frame's order, else the next).
struct RoutineHandle::Awaiter {
    explicit Awaiter(std::weak_ptr<RoutineTask> other) : other(std::move(other)) {}
    bool await_ready() const noexcept { return other.expired(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
    std::weak_ptr<RoutineTask> other;
};

}  // namespace engine
