#pragma once
// A slow round-robin over registered listeners: one Refresh() per frame, a pass every 2 seconds
// or so, pausing between listeners while the job queue is busy. Runs only between Enter() and
// Exit(); nothing in the game registers listeners today.
//
// A listener that is also a component is dropped at its turn once it has been destroyed; any
// other listener must outlive its registration.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/GeneralAsset/Jobs/IRefresh.h"

class Refresher : public engine::Component {
public:
    // Requests from outside: cut the end-of-pass wait short; end the running pass.
    bool isWaitBroken = false;
    bool resetRefresh = false;
    // Scaled game time (seconds since start) at which the last full pass ended.
    float lastRefreshTime = 0;

    // The scene's Refresher (SceneServices); nullptr, with the error "Refresher not found." once per World,
    // when its builder made none.
    static Refresher* instance();

    // Appends `listener` unless it is already registered.
    void Register(IRefresh* listener);
    // Stops a running refresh loop, then starts it afresh.
    void Enter();
    void Exit();
    void BreakWait() { isWaitBroken = true; }
    // Ends the running pass at its next step and refreshes every listener now, in order.
    void RefreshImmediate();

    size_t ListenerCount() const { return list_refresh.size(); }

    // Seconds from the start of one pass to the start of the next (at least).
    static constexpr float kPassSeconds = 2.0f;
    static constexpr float kPollSeconds = 0.1f;

private:
    struct Listener {
        IRefresh* listener = nullptr;
        engine::Ref<engine::Component> component;  // set when the listener is a component
        bool isComponent = false;
    };
    bool Exists(const Listener& entry) const;
    // Refresh() with any exception logged; `withName` puts the object name before the text.
    void CallRefresh(const Listener& entry, bool withName);
    engine::Routine CR_Refresh();

    std::vector<Listener> list_refresh;
};
