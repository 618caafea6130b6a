/*
 * Ties C++ coroutines to the routine scheduler. Each awaitable describes its condition in a
 * WaitState, and SuspendOn stores that in the running task together with the coroutine that is
 * waiting. Routines awaited inside others share the outer one's task, start at once and hand
 * control back to their parent when they end.
 */
#include "engine/core/Routine.h"

#include "engine/core/World.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

// The frame held so far is destroyed first, and the source is left empty so that each frame is
// destroyed once.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

RoutineHandle Routine::Run(Routine routine, std::string name) {
    return World::Current().routines.Start(nullptr, std::move(name), std::move(routine));
}

Routine::Awaiter Routine::operator co_await() && { return Awaiter(std::move(*this)); }

// The handle does not keep its task alive; a task that is gone counts as not running.
bool RoutineHandle::IsRunning() const {
    auto t = task.lock();
    return t && !t->finished;
}

RoutineHandle::Awaiter RoutineHandle::operator co_await() const {
    auto t = task.lock();
    if (!t || t->finished) return Awaiter({});
    return Awaiter(task);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // Control passes straight to the parent without waiting for a frame. After an error the parent
    // is not resumed, and only a routine without a parent marks the task finished.
    if (p.parent && p.task && !p.task->error) {
        p.task->leaf = p.parent;
        return p.parent;
    }
    if (p.task && !p.parent) p.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    if (task) task->error = std::current_exception();
}

void SuspendOn(Routine::Handle h, WaitState wait) {
    RoutineTask* task = h.promise().task;
    wait.frame = World::Current().time.frameCount;
    task->wait = std::move(wait);
    // The leaf is the innermost waiting coroutine. When A awaits B and B waits, it is B, and it
    // becomes A once B ends.
    task->leaf = h;
}

void NextFrame::await_suspend(Routine::Handle h) {
    WaitState w;
    w.kind = WaitState::Kind::Frame;
    SuspendOn(h, std::move(w));
}

void Seconds::await_suspend(Routine::Handle h) {
    WaitState w;
    w.kind = WaitState::Kind::ScaledSeconds;
    // The deadline is fixed on suspension: waiting 2 seconds at time 10 gives 12.
    w.until = World::Current().time.time + seconds;
    SuspendOn(h, std::move(w));
}

void RealSeconds::await_suspend(Routine::Handle h) {
    WaitState w;
    w.kind = WaitState::Kind::UnscaledSeconds;
    w.until = World::Current().time.unscaledTime + seconds;
    SuspendOn(h, std::move(w));
}

void EndOfFrame::await_suspend(Routine::Handle h) {
    WaitState w;
    w.kind = WaitState::Kind::EndOfFrame;
    SuspendOn(h, std::move(w));
}

void Until::await_suspend(Routine::Handle h) {
    WaitState w;
    w.kind = WaitState::Kind::Predicate;
    w.predicate = std::move(predicate);
    SuspendOn(h, std::move(w));
}

void While::await_suspend(Routine::Handle h) {
    WaitState w;
    w.kind = WaitState::Kind::Predicate;
    // Negated so that it can share the Predicate kind with Until, which waits for true.
    w.predicate = [p = std::move(predicate)] { return !p(); };
    SuspendOn(h, std::move(w));
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Routine::Handle outer) {
    auto& innerPromise = inner.handle.promise();
    // Task and parent are set before the inner routine runs, because its first step may already
    // suspend and SuspendOn needs the task.
    innerPromise.task = outer.promise().task;
    innerPromise.parent = outer;
    innerPromise.task->leaf = inner.handle;
    return inner.handle;  // run the inner routine's first step right now
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) {
    WaitState w;
    w.kind = WaitState::Kind::Task;
    w.other = other;
    SuspendOn(h, std::move(w));
}

}  // namespace engine
