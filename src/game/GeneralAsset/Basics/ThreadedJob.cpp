/*
 * Runs a job on a worker thread and reports its end through one mutex-guarded flag. Start launches
 * Run, Run raises the flag last, and Update, polled directly or by WaitFor, sees it and calls
 * OnFinished.
 */
#include "game/GeneralAsset/Basics/ThreadedJob.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

ThreadedJob::~ThreadedJob() { Join(); }

void ThreadedJob::Start() {
    // Joined before the flags are reset, or the old worker's final SetIsDone(true) could mark the
    // new run as done.
    Join();
    abortRequested = false;
    SetIsDone(false);
    m_Thread = std::thread([this] { Run(); });
}

void ThreadedJob::Abort() {
    abortRequested = true;
    Join();
}

void ThreadedJob::Join() {
    // A thread cannot join itself, so a call from the worker skips the wait.
    if (m_Thread.joinable() && m_Thread.get_id() != std::this_thread::get_id()) m_Thread.join();
}

bool ThreadedJob::Update() {
    bool done = IsDone();
    if (done) OnFinished();
    return done;
}

bool ThreadedJob::IsDone() const {
    std::lock_guard lock(m_Handle);
    return m_IsDone;
}

void ThreadedJob::SetIsDone(bool done) {
    std::lock_guard lock(m_Handle);
    m_IsDone = done;
}

engine::Routine ThreadedJob::WaitFor() {
    while (!Update()) co_await engine::NextFrame();
}

void ThreadedJob::Run() {
    try {
        ThreadFunction();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Threaded job failed: ") + error.what());
    } catch (...) {
        engine::Log::Error("Threaded job failed.");
    }
    // Reached after a caught exception too, so a polling WaitFor still ends when the job fails.
    SetIsDone(true);
}
