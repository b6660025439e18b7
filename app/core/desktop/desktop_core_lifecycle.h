#pragma once

#include "app/core/desktop/desktop_core_failure.h"
#include "app/core/desktop_transport_event.h"
#include "reactive/lifetime_token.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <QObject>

#include <QCoroTask>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace core {

class CoreProcessLauncher;
class DesktopCoreTransportBinding;
class IpcCoreTransport;

enum class CoreLifecycleOutcome { Applied, Coalesced, Superseded };

struct CoreLifecycleResult {
    CoreLifecycleOutcome outcome = CoreLifecycleOutcome::Applied;
};

struct DesktopCoreTimeouts {
    reactive::Milliseconds transportReady = std::chrono::seconds(10);
    reactive::Milliseconds connection = std::chrono::seconds(10);
    reactive::Milliseconds processExit = std::chrono::seconds(10);
};

// The one core session of the application. Start, restart, stop and close are requests with
// a target; a single worker applies the newest one, so at most one start or stop sequence
// runs and a burst of requests collapses into the last. States, failures of a running session
// and the answers to requests are delivered from the event loop, never inside the call that
// caused them.
class DesktopCoreLifecycle final : public QObject {
    Q_OBJECT
public:
    using TransportFactory = std::function<std::unique_ptr<IpcCoreTransport>()>;
    using LauncherResolver = std::function<QCoro::Task<std::shared_ptr<CoreProcessLauncher>>()>;
    using SessionIdFactory = std::function<std::string()>;

    enum class Target { Running, Restarted, Stopped, Closed };

    DesktopCoreLifecycle(LauncherResolver resolveLauncher, TransportFactory transportFactory,
                         reactive::TimerService& timers = reactive::TimerService::system(),
                         DesktopCoreTimeouts timeouts = {}, SessionIdFactory sessionIds = {});
    ~DesktopCoreLifecycle() override;

    QCoro::Task<CoreLifecycleResult> request(Target target);
    QCoro::Task<CoreLifecycleResult> start() { return request(Target::Running); }
    QCoro::Task<CoreLifecycleResult> restart() { return request(Target::Restarted); }
    // Made once: every call returns the first call's outcome.
    QCoro::Task<CoreLifecycleResult> close();

    [[nodiscard]] const DesktopCoreState& state() const { return m_state; }
    [[nodiscard]] DesktopCoreTransportBinding& binding() const { return *m_binding; }

signals:
    void stateChanged(const core::DesktopCoreState& state);
    // A running session was lost.
    void failed(const core::DesktopCoreFailure& failure);

private:
    enum class Achievement { RunningExisting, RunningFresh, Idle, Closed };
    struct Intent {
        std::int64_t revision = 0;
        Target target = Target::Stopped;
    };
    struct Pending {
        Intent intent;
        reactive::SharedCompleter<CoreLifecycleResult> done;
    };
    struct DisconnectWatch {
        std::string sessionId;
        std::int64_t generation = 0;
        bool disconnected = false;
    };
    struct ConnectionWaiter;

    [[nodiscard]] bool latestIsRunning() const;
    void setState(DesktopCoreState state);
    void ensureWorker();
    QCoro::Task<void> runWorker();
    QCoro::Task<void> drainIntents();
    QCoro::Task<Achievement> applyIntent(Intent intent);
    QCoro::Task<Achievement> startFresh(std::int64_t revision);
    Achievement settleIdle();
    QCoro::Task<bool> startSession(std::int64_t revision);
    QCoro::Task<bool> ensureTransportReady();
    QCoro::Task<std::optional<TransportConnected>> awaitConnection(ConnectionWaiter& waiter);
    QCoro::Task<void> releaseLease(std::shared_ptr<CoreProcessLease> lease, std::int64_t revision);
    QCoro::Task<void> stopSession(DesktopCoreSession session, std::int64_t revision, bool closing);
    QCoro::Task<void> retryPendingCleanup(std::shared_ptr<CoreProcessLease> lease, bool closing);
    QCoro::Task<void> cleanUpLostSession(std::shared_ptr<CoreProcessLease> lease);
    // True when task finished first, false when a newer request came in.
    QCoro::Task<bool> finishesBeforeNewIntent(QCoro::Task<bool> task);
    std::shared_ptr<DisconnectWatch> disconnectWatchFor(const DesktopCoreSession& session);
    void forgetSession(const std::string& sessionId);
    void handleTransportEvent(const DesktopTransportEvent& event);
    void onSessionLost(const records::CodeEntry& code, std::exception_ptr cause);
    void completeThrough(Intent intent);
    void failThrough(std::int64_t revision, const std::exception_ptr& failure);

    LauncherResolver m_resolveLauncher;
    TransportFactory m_transportFactory;
    reactive::TimerService& m_timers;
    DesktopCoreTimeouts m_timeouts;
    SessionIdFactory m_sessionIds;
    std::unique_ptr<DesktopCoreTransportBinding> m_binding;
    QMetaObject::Connection m_transportSubscription;
    std::deque<Pending> m_pending;
    DesktopCoreState m_state;
    std::optional<DesktopCoreSession> m_session;
    std::shared_ptr<DisconnectWatch> m_disconnectWatch;
    bool m_workerRunning = false;
    std::optional<reactive::SharedCompleter<bool>> m_crashCleanup;
    std::shared_ptr<CoreProcessLease> m_pendingLease;
    std::optional<reactive::SharedCompleter<CoreLifecycleResult>> m_closeResult;
    std::int64_t m_revision = 0;
    Intent m_latest;
    reactive::SharedCompleter<bool> m_intentChanged;
    bool m_closing = false;
    bool m_streamsClosed = false;
    reactive::LifetimeToken m_lifetime;
};

} // namespace core
