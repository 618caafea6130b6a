#pragma once
// The cooperative job queue: runs queued jobs one at a time, front first, each a routine; any
// number of lock holders can hold back the start of the next job (never a running one). While it
// has jobs it holds the save lock ("ModalThread" at SaveControl), so the preference tree defers
// its writes. The pan, the automatic mode and the refresher ask IsClear() whether the game is
// free. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/GeneralAsset/Priority/Disjunction.h"

class ModalThread : public engine::Component {
public:
    // One job: its id, and the function that starts it and returns the routine that finishes
    // with it.
    struct Queue {
        std::string name;
        std::function<engine::Routine()> routine;
    };

    // The jobs in order; the running one stays at its place until it ends.
    std::vector<std::shared_ptr<Queue>> queue;
    // True while a job runs.
    bool isProcessing = false;
    // The lock holders (panels that pause the game lock under their object name, level 1).
    Disjunction lockPriority;
    // Called whenever the queue runs empty after having had jobs.
    std::vector<std::function<void()>> onThreadEmpty;

    // The scene's ModalThread (SceneServices); nullptr, with the error "ModalThread not found." once per World,
    // when its builder made none.
    static ModalThread* instance();

    // Appends a job.
    void AddQueue(std::string id, std::function<engine::Routine()> routine);
    // Puts a job at the front, so it is the next to start; a running job is not disturbed.
    void AddQueueOnTop(std::string id, std::function<engine::Routine()> routine);
    // Lets the loop move on to the next job although the current one has not finished.
    void RemoveCurrent();

    // Adds `id` as a holder at level 1 (again under the same id changes nothing).
    void Lock(std::string_view id) { lockPriority.Add(1, id); }
    void Unlock(std::string_view id) { lockPriority.Remove(id); }
    bool IsLocked() const { return lockPriority.highestLevel > 0; }

    bool hasQueue() const { return !queue.empty(); }
    int QueueCount() const { return int(queue.size()); }
    // No job runs, no holder is present and the queue is empty.
    bool IsClear() const { return !isProcessing && lockPriority.highestLevel <= 0 && queue.empty(); }

    // The id under which the queue holds the save lock.
    static constexpr const char* kSaveLockId = "ModalThread";
    // Scaled seconds between two looks at the lock holders.
    static constexpr float kLockPollSeconds = 0.1f;

    void Start() override;

private:
    engine::Routine CR_Thread();
    engine::Routine WaitForQueue(std::shared_ptr<Queue> job);

    std::shared_ptr<Queue> current;
};
