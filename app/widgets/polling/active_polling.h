#pragma once

#include "reactive/timer_service.h"
#include "toolkit/foundation/listenable.h"
#include "toolkit/widgets/app_lifecycle.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace common {
class CommonPrint;
}

namespace toolkit {
class State;
template <typename T>
class ValueNotifier;
} // namespace toolkit

namespace widgets {

// What a view that refreshes itself supplies to its polling.
struct PollingHost {
    // The view state's name, as failed polls are logged under it ("_LiveFeedState").
    std::string name;
    // Read whenever a timer is armed, so that a view may change it between polls.
    std::function<std::chrono::milliseconds()> interval;
    // One poll. It is handed a test of whether its chain is still the current one and must
    // ask it before it applies anything it fetched.
    std::function<QCoro::Task<void>(std::function<bool()> isCurrent)> poll;
    // A chain starts with a poll, or (a ticking view) with one interval's wait.
    bool pollsAtStart = true;
    // A condition of the view's own beside shown, active and in front (a detail sheet of its
    // own being closed); the view calls `sync` when it changes.
    std::function<bool()> mayPoll = {};
    // Told when the application's return to the foreground lets the view poll again.
    std::function<void()> backInFront = {};
    // Where a failed poll is logged, at warning level; a host whose polls cannot fail gives
    // none, and a failure then goes to the unawaited-failure report.
    common::CommonPrint* logger = nullptr;
};

// Polls for a view while it is mounted, its page is the active one with tickers running, and
// the application is in front: one chain at a time, each poll's next one armed only once it has
// finished, so a slow core lengthens the cycle instead of piling polls up. Stopping moves to a
// new generation: a poll still in flight then finds itself stale and neither applies its result
// nor arms a timer. Owned by the view's state, which forwards its three hooks.
class ActivePollingMixin final {
public:
    ActivePollingMixin(toolkit::State& state, PollingHost host);
    ~ActivePollingMixin();
    ActivePollingMixin(const ActivePollingMixin&) = delete;
    ActivePollingMixin& operator=(const ActivePollingMixin&) = delete;

    void initState();
    void didChangeDependencies();
    void dispose();

    // Starts a chain when the view may poll and none runs; stops the running one when it may
    // not.
    void sync();
    void stop();

    [[nodiscard]] bool canPoll() const;
    [[nodiscard]] bool isRunning() const { return m_running; }

private:
    struct Token {};

    void start();
    void scheduleNext(int generation);
    void pollOnce(int generation);
    [[nodiscard]] QCoro::Task<void> runPoll(int generation);
    [[nodiscard]] bool isCurrent(int generation) const;
    void lifecycleChanged();

    toolkit::State& m_state;
    PollingHost m_host;
    toolkit::ValueNotifier<toolkit::AppLifecycleState>* m_lifecycle = nullptr;
    toolkit::ListenerSubscription m_lifecycleSubscription;
    reactive::TimerHandle m_timer;
    bool m_resumed = false;
    bool m_active = true;
    bool m_running = false;
    bool m_disposed = false;
    int m_generation = 0;
    // Polls and frame callbacks outlive nothing: they hold this weakly.
    std::shared_ptr<Token> m_alive = std::make_shared<Token>();
};

} // namespace widgets
