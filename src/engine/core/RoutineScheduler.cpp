/*
 * Starts coroutines as tasks, resumes them when their wait is over, and runs timed calls once they
 * fall due. Start and the two frame passes go through Resume, which runs one step; a task that has
 * ended, failed or been stopped goes through Finish, which destroys its frame. While a pass is
 * iterating, Finish leaves the task in the list, so the pass's indices hold, and Compact erases it
 * afterwards. A routine may start or stop others, so loops that run its code use copies or a fixed
 * count.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component* owner, std::string name, Routine routine) {
    if (!routine.valid()) return {};
    if (world.IsShuttingDown()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->name = std::move(name);
    task->owner = owner;
    task->order = nextOrder++;
    task->root = std::move(routine);
    // Set before the first step, because a wait reached in that step is recorded through this
    // pointer. The body has not begun yet: initial_suspend holds it until Resume.
    task->root.handle.promise().task = task.get();
    task->leaf = task->root.handle;
    tasks.push_back(task);
    Resume(task);
    // A routine that ended in its first step, outside a pass, has already been erased, so the
    // caller gets an empty handle.
    return RoutineHandle(task);
}

// Pass a shared_ptr the caller holds, not an element of tasks: the routine may start another, and
// push_back can move the elements.
void RoutineScheduler::Resume(const std::shared_ptr<RoutineTask>& task) {
    // Steps nest when a routine starts another, so the outer task is put back afterwards.
    RoutineTask* previous = current;
    current = task.get();
    task->running = true;
    // Cleared before resuming, since the step records its next wait here.
    task->wait = WaitState{};
    task->leaf.resume();
    task->running = false;
    current = previous;
    if (task->error) {
        std::string owner = task->owner ? task->owner->gameObject().name : std::string("(free-standing)");
        try {
            std::rethrow_exception(task->error);
        } catch (const std::exception& e) {
            Log::Error("Routine " + task->name + " on " + owner + " failed: " + e.what());
        } catch (...) {
            Log::Error("Routine " + task->name + " on " + owner + " failed.");
        }
        task->finished = true;
    }
    if (task->finished || task->stopRequested) Finish(*task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    // Marked before the frame is destroyed: destructors of its locals may call Stop, which then
    // skips this task.
    task.finished = true;
    task.wait = WaitState{};
    // Destroying the root frame destroys the frames of nested routines it holds.
    Routine doomed = std::move(task.root);
    task.leaf = {};
    (void)doomed;
    if (iterating == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->finished; });
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto task = handle.Task().lock();
    if (!task || task->finished) return;
    // A coroutine must not be destroyed while it executes, so Resume finishes it once the current
    // step has returned.
    if (task->running) {
        task->stopRequested = true;
        return;
    }
    Finish(*task);
}

void RoutineScheduler::Stop(Component* owner, std::string_view name) {
    // Finish may erase from tasks and run destructors that change it; the copy keeps the loop
    // valid and the tasks alive.
    auto snapshot = tasks;
    for (auto& t : snapshot) {
        if (t->finished || t->owner != owner || t->name != name) continue;
        if (t->running)
            t->stopRequested = true;
        else
            Finish(*t);
    }
}

void RoutineScheduler::StopAll(Component* owner) {
    // Free-standing routines have a null owner, so without this return a null argument would stop
    // all of them.
    if (!owner) return;
    auto snapshot = tasks;
    for (auto& t : snapshot) {
        if (t->finished || t->owner != owner) continue;
        if (t->running)
            t->stopRequested = true;
        else
            Finish(*t);
    }
}

void RoutineScheduler::StopEverything() {
    auto snapshot = tasks;
    for (auto& t : snapshot)
        if (!t->finished && !t->running) Finish(*t);
    Compact();
    delayed.clear();
}

bool RoutineScheduler::IsRunning(const Component* owner, std::string_view name) const {
    return std::any_of(tasks.begin(), tasks.end(), [&](auto& t) {
        // A task asked to stop while executing already counts as not running.
        return !t->finished && !t->stopRequested && t->owner == owner && t->name == name;
    });
}

bool RoutineScheduler::IsDue(const RoutineTask& task) const {
    const WaitState& w = task.wait;
    if (w.frame >= world.time.frameCount) return false;  // waits last at least until the next frame
    switch (w.kind) {
    case WaitState::Kind::None:
    case WaitState::Kind::EndOfFrame: return false;
    case WaitState::Kind::Frame: return true;
    case WaitState::Kind::ScaledSeconds: return world.time.time >= w.until;
    case WaitState::Kind::UnscaledSeconds: return world.time.unscaledTime >= w.until;
    case WaitState::Kind::Predicate: return w.predicate && w.predicate();
    case WaitState::Kind::Task: {
        // An expired pointer counts as ended, because a finished task is dropped from the list.
        auto other = w.other.lock();
        return !other || other->finished;
    }
    }
    return false;
}

void RoutineScheduler::ResumeFrame() {
    ++iterating;
    // Routines started during the pass land beyond count, and Start has already run their first
    // step. With 3 tasks, a fourth started by the first is not looked at until the next frame.
    size_t count = tasks.size();
    for (size_t i = 0; i < count && i < tasks.size(); ++i) {
        auto task = tasks[i];
        if (task->finished || task->running || !task->leaf) continue;
        bool due = false;
        try {
            due = IsDue(*task);
        } catch (const std::exception& e) {
            Log::Error("Routine " + task->name + ": wait condition failed: " + e.what());
            // A predicate that throws ends its own routine; the others still get their turn.
            Finish(*task);
            continue;
        }
        if (due) Resume(task);
    }
    --iterating;

    // Delayed calls that are due, in the order they fall due (ties: order of request).
    double now = world.time.time;
    // Due calls are copied out and removed before the first one runs, so a call may itself add or
    // cancel entries. A new call that is due at once runs in the next frame.
    std::vector<DelayedCall> ready;
    for (auto& d : delayed)
        if (!d.cancelled && d.due <= now) {
            ready.push_back(d);
            d.cancelled = true;
        }
    std::erase_if(delayed, [](const DelayedCall& d) { return d.cancelled; });
    // At now = 1.2, calls due at 1.0, 0.9 and 1.0 run as 0.9, then the two at 1.0 as requested.
    std::stable_sort(ready.begin(), ready.end(), [](auto& a, auto& b) { return a.due < b.due; });
    for (auto& d : ready) {
        try {
            d.call();
        } catch (const std::exception& e) {
            Log::Error("Delayed call " + d.name + " failed: " + e.what());
        }
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++iterating;
    size_t count = tasks.size();
    for (size_t i = 0; i < count && i < tasks.size(); ++i) {
        auto task = tasks[i];
        if (task->finished || task->running || !task->leaf) continue;
        // There is no frame check here, so a wait begun in this frame's Update ends in this frame.
        // A routine that waits for the end of the frame again is not revisited, as the pass takes
        // each index once.
        if (task->wait.kind == WaitState::Kind::EndOfFrame) Resume(task);
    }
    --iterating;
    Compact();
}

void RoutineScheduler::AddDelayedCall(Component* owner, std::string name, double due, std::function<void()> call) {
    delayed.push_back({owner, std::move(name), due, std::move(call), false});
}

void RoutineScheduler::CancelDelayedCalls(Component* owner, std::string_view name) {
    for (auto& d : delayed)
        if (d.owner == owner && (name.empty() || d.name == name)) d.cancelled = true;
    std::erase_if(delayed, [](const DelayedCall& d) { return d.cancelled; });
}

bool RoutineScheduler::IsInvoking(const Component* owner, std::string_view name) const {
    return std::any_of(delayed.begin(), delayed.end(), [&](const DelayedCall& d) {
        return !d.cancelled && d.owner == owner && (name.empty() || d.name == name);
    });
}

std::string RoutineScheduler::Listing() const {
    std::string text;
    for (auto& t : tasks) {
        if (t->finished) continue;
        text += t->name + " @ " + (t->owner ? t->owner->gameObject().name : std::string("(free-standing)")) + "\n";
    }
    return text;
}

size_t RoutineScheduler::LiveCount() const {
    // Finished tasks can stay in the list until a pass ends, so the size of the list may be too
    // high.
    return size_t(std::count_if(tasks.begin(), tasks.end(), [](auto& t) { return !t->finished; }));
}

}  // namespace engine
