#pragma once
// Whether the game is free for the pan to move: the job queue's IsClear() (no modal job
// running, no lock holder, nothing queued). Kept behind this one call so the pan does not
// depend on how the job queue is built.
class QueueGate {
public:
    static bool IsClear();
};
