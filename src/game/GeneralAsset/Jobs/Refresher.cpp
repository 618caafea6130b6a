/*
 * Calls Refresh on registered listeners in turn, either spread over frames by the CR_Refresh
 * routine or all at once by RefreshImmediate. Both walk the same list and drop destroyed
 * components as they reach them. Other methods steer the routine through two flags, which it reads
 * and clears at its own steps.
 */
#include "game/GeneralAsset/Jobs/Refresher.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/GeneralAsset/Jobs/ModalThread.h"
#include "game/Services/Instance.h"

namespace {
double GameTimeNow() { return engine::World::Current().time.time; }
// With no ModalThread in the scene the queue counts as clear, so the loop is not held up.
bool QueueIsClear() {
    ModalThread* thread = ModalThread::instance();
    return !thread || thread->IsClear();
}
}  // namespace

Refresher* Refresher::instance() { return RequiredInstance(&SceneServices::refresher, "Refresher"); }

void Refresher::Register(IRefresh* listener) {
    if (!listener) return;
    for (const Listener& entry : list_refresh)
        if (entry.listener == listener) return;
    Listener entry;
    entry.listener = listener;
    if (auto* component = dynamic_cast<engine::Component*>(listener)) {
        entry.component = component;
        entry.isComponent = true;
    }
    list_refresh.push_back(entry);
}

bool Refresher::Exists(const Listener& entry) const {
    if (!entry.listener) return false;
    if (!entry.isComponent) return true;
    engine::Component* component = entry.component.get();
    return component && !component->IsDestroyed();
}

// Exceptions stop here, so one failing listener neither ends the routine nor keeps the later ones
// from their turn.
void Refresher::CallRefresh(const Listener& entry, bool withName) {
    try {
        entry.listener->Refresh();
    } catch (const std::exception& error) {
        std::string name = entry.isComponent ? entry.component->gameObject().name : std::string("(listener)");
        engine::Log::Error(withName ? name + "\n" + error.what() : std::string(error.what()));
    } catch (...) {
        engine::Log::Error("Refresh failed.");
    }
}

void Refresher::Enter() {
    // Stopping first keeps two loops from running over the list together.
    StopRoutine("CR_Refresh");
    StartRoutine("CR_Refresh", CR_Refresh());
}

void Refresher::Exit() { StopRoutine("CR_Refresh"); }

void Refresher::RefreshImmediate() {
    resetRefresh = true;
    for (size_t i = 0; i < list_refresh.size();) {
        if (!Exists(list_refresh[i])) {
            // The index stays put, because the next listener moves into the freed place.
            list_refresh.erase(list_refresh.begin() + std::ptrdiff_t(i));
            continue;
        }
        // A copy, since Refresh may call Register and the growing vector would leave a reference
        // dangling.
        Listener entry = list_refresh[i];
        CallRefresh(entry, false);
        ++i;
    }
}

// State kept across frames: the listener index, the pass start time and the two request flags.
engine::Routine Refresher::CR_Refresh() {
    co_await engine::Seconds(kPollSeconds);
    while (true) {
        // Taken at the start of the pass, so its own length counts towards the interval: a pass of
        // 1.5 seconds is followed by a wait of about 0.5.
        double passStart = GameTimeNow();
        for (size_t i = 0; i < list_refresh.size();) {
            if (resetRefresh) {
                resetRefresh = false;
                break;
            }
            if (!Exists(list_refresh[i])) {
                list_refresh.erase(list_refresh.begin() + std::ptrdiff_t(i));
                continue;
            }
            Listener entry = list_refresh[i];
            CallRefresh(entry, true);
            co_await engine::NextFrame();
            while (!QueueIsClear()) co_await engine::Seconds(kPollSeconds);
            ++i;
        }
        lastRefreshTime = float(GameTimeNow());
        while (GameTimeNow() - passStart < kPassSeconds && !isWaitBroken) co_await engine::NextFrame();
        // Cleared only after the wait, so a BreakWait made during the pass still skips the wait
        // that follows it.
        isWaitBroken = false;
    }
}
