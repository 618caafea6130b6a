// The frame pacer on the real clock, at 60 fps: how late each frame ends after its due time and
// how much of the frame the pacing thread is busy. Each iteration is one frame whose work is
// 5 ms off the CPU (a sleep, as a frame spends waiting on the GPU) followed by the pacer's wait,
// so the thread's CPU time is the pacer's own. Run on a quiet machine: a loaded one wakes
// sleepers late.
//   late_us_max, late_us_mean  frame end minus due time (a frame is never early)
//   busy_percent               the thread's CPU time over the frames' real time
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <thread>

#include "engine/platform/FramePacer.h"
#include "engine/platform/RealClock.h"

using namespace engine;

namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

}  // namespace

static void BM_PacedFrameAt60(benchmark::State& state) {
    SystemClock clock;
    FramePacer pacer(clock);
    pacer.Start();
    double lateMax = 0, lateSum = 0;
    const double cpuStart = ThreadCpuSeconds(), realStart = clock.Now();
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const FramePacer::Wait wait = pacer.EndFrame(60);
        const double late = clock.Now() - wait.dueTime;
        lateMax = std::max(lateMax, late);
        lateSum += late;
    }
    const double frames = double(state.iterations());
    state.counters["late_us_max"] = lateMax * 1e6;
    state.counters["late_us_mean"] = lateSum / frames * 1e6;
    state.counters["busy_percent"] = 100 * (ThreadCpuSeconds() - cpuStart) / (clock.Now() - realStart);
}
BENCHMARK(BM_PacedFrameAt60)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);
