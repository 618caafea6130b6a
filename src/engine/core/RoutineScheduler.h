#pragma once
// Runs every routine of a World. Routines belong to a component (or to the World's own host when
// the owner is nullptr); the scheduler resumes them at fixed points of the frame, in the order
// they were started. States: waiting, running, done, stopped, failed. An exception escaping a
// routine is logged with the routine's name and owner; the routine ends and the frame goes on.
//
// Stopping a routine destroys its coroutine frame, which runs the destructors of its locals.
// A routine that is executing right now (it stopped itself, or deactivated its own object) is
// ended when it next waits.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class World;

struct RoutineTask {
    std::string name;
    Component* owner = nullptr;  // nullptr: free-standing
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost routine, resumed when the wait is over
    WaitState wait;
    bool running = false;
    bool finished = false;        // ended, stopped or failed
    bool stopRequested = false;
    std::exception_ptr error;
    long order = 0;               // start order
};

struct DelayedCall {
    Component* owner;
    std::string name;
    double due;  // scaled game time
    std::function<void()> call;
    bool cancelled = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, std::string name, Routine routine);
    void Stop(const RoutineHandle& handle);
    void Stop(Component* owner, std::string_view name);
    void StopAll(Component* owner);
    bool IsRunning(const Component* owner, std::string_view name) const;
    // Stops everything (World teardown).
    void StopEverything();

    void AddDelayedCall(Component* owner, std::string name, double due, std::function<void()> call);
    void CancelDelayedCalls(Component* owner, std::string_view name);  // empty name: all
    bool IsInvoking(const Component* owner, std::string_view name) const;

    // Frame phases (World::Step calls these).
    void ResumeFrame();       // after Update: frame, seconds, predicate and task waits; delayed calls
    void ResumeEndOfFrame();  // after rendering

    // Names of the live routines with their owners, one per line (a debugging aid).
    std::string Listing() const;
    size_t LiveCount() const;

    // The task whose code is executing right now, if any.
    RoutineTask* Current() const { return current; }

private:
    bool IsDue(const RoutineTask& task) const;
    void Resume(const std::shared_ptr<RoutineTask>& task);
    void Finish(RoutineTask& task);
    void Compact();

    World& world;
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    std::vector<DelayedCall> delayed;
    RoutineTask* current = nullptr;
    long nextOrder = 0;
    int iterating = 0;
};

}  // namespace engine
