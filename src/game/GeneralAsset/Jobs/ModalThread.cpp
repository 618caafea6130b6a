#include "game/GeneralAsset/Jobs/ModalThread.h"

#include <algorithm>

#include "game/GeneralAsset/Save/SaveControl.h"
#include "game/Services/Instance.h"

ModalThread* ModalThread::instance() { return RequiredInstance(&SceneServices::modalThread, "ModalThread"); }

void ModalThread::Start() { StartRoutine("CR_Thread", CR_Thread()); }

void ModalThread::AddQueue(std::string id, std::function<engine::Routine()> routine) {
    queue.push_back(std::make_shared<Queue>(Queue{std::move(id), std::move(routine)}));
}

void ModalThread::AddQueueOnTop(std::string id, std::function<engine::Routine()> routine) {
    queue.insert(queue.begin(), std::make_shared<Queue>(Queue{std::move(id), std::move(routine)}));
}

void ModalThread::RemoveCurrent() { isProcessing = false; }

// The job loop. State kept across frames: `queue`, `current`, `isProcessing`. It takes the
// save lock in the frame it first sees a job and releases it when the queue is empty; a job
// that ends lets the next one start in the same frame.
engine::Routine ModalThread::CR_Thread() {
    isProcessing = false;
    while (true) {
        while (queue.empty()) co_await engine::NextFrame();

        SaveControl::Lock(kSaveLockId);
        while (!queue.empty()) {
            while (lockPriority.highestLevel > 0) co_await engine::Seconds(kLockPollSeconds);

            current = queue.front();
            StartRoutine("WaitForQueue", WaitForQueue(current));
            while (isProcessing) co_await engine::NextFrame();

            // By identity: jobs put on top meanwhile keep their places.
            auto at = std::find(queue.begin(), queue.end(), current);
            if (at != queue.end()) queue.erase(at);
            current.reset();
        }
        SaveControl::Unlock(kSaveLockId);
        for (auto& listener : std::vector(onThreadEmpty))
            if (listener) listener();
        co_await engine::NextFrame();
    }
}

engine::Routine ModalThread::WaitForQueue(std::shared_ptr<Queue> job) {
    isProcessing = true;
    if (job->routine) co_await job->routine();
    // A job left by RemoveCurrent may end while a later job runs: it must not end that one.
    if (current == job) isProcessing = false;
}
