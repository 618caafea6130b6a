#pragma once
// A job that runs one function on a worker thread (std::thread), for work too slow for a frame.
// The main thread starts it and polls Update() (or awaits WaitFor()) until it is done; the job's
// results are written on the worker before IsDone becomes true and read on the main thread only
// after Update() returned true. The game itself starts no job.
//
// A derived job must call Join() in its own destructor, so the worker never runs on a half
// destroyed object.
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/Routine.h"

class ThreadedJob {
public:
    ThreadedJob() = default;
    virtual ~ThreadedJob();
    ThreadedJob(const ThreadedJob&) = delete;
    ThreadedJob& operator=(const ThreadedJob&) = delete;

    // Starts the worker thread on Run(). A job still running from an earlier Start is waited for
    // first.
    virtual void Start();
    // Asks ThreadFunction to stop (it polls IsAbortRequested) and waits for the worker to end.
    // A thread cannot be killed safely from outside, so a function that never polls runs on.
    virtual void Abort();

protected:
    // The work, on the worker thread. Nothing in the base.
    virtual void ThreadFunction() {}
    // On the main thread, from every Update() that sees the job done. Nothing in the base.
    virtual void OnFinished() {}

public:
    // Main thread: OnFinished() when done (again on every later call); returns IsDone.
    virtual bool Update();

    // Read and written under the job's lock.
    bool IsDone() const;
    void SetIsDone(bool done);

    // A routine that calls Update() once per frame and ends after the first call that returns true.
    engine::Routine WaitFor();

    // The worker's entry: ThreadFunction(), then IsDone = true. An exception never leaves it.
    void Run();

    bool IsAbortRequested() const { return abortRequested.load(); }

protected:
    // Waits for the worker thread, if one runs.
    void Join();

private:
    bool m_IsDone = false;
    mutable std::mutex m_Handle;
    std::thread m_Thread;
    std::atomic<bool> abortRequested{false};
};
