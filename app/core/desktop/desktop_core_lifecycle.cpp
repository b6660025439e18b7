/*
 * Takes the core process and its pipe transport through start, restart, stop and close requests. A
 * request is queued with a rising revision and wakes a single worker, which applies the newest
 * intent and then answers the queued requests up to it. A start binds the transport, launches a
 * process and accepts the connection only from that process's pid; a transport event may later end
 * the session, and the worker waits for the cleanup of it. A process whose exit was not confirmed
 * is kept in m_pendingLease for another try. Coroutines check the lifetime token after a
 * suspension, before they touch members again.
 */
#include "app/core/desktop/desktop_core_lifecycle.h"

#include "app/core/core_method_exception.h"
#include "app/core/core_process_launcher.h"
#include "app/core/desktop_core_transport_binding.h"
#include "app/core/ipc_core_transport.h"

#include "reactive/post.h"
#include "reactive/spawn.h"
#include "reactive/with_timeout.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <utility>
#include <vector>

namespace core {

namespace {

using Phase = DesktopCorePhase;

// A stop's outcome with its failure kept rather than thrown: each caller decides what it means.
struct LeaseStop {
    CoreProcessStopResult result;
    std::exception_ptr error;
};

QCoro::Task<LeaseStop> stopLease(std::shared_ptr<CoreProcessLease> lease,
                                 reactive::Milliseconds timeout)
{
    // With an error set, result keeps its default value, so the error has to be looked at first.
    LeaseStop stopped;
    try {
        auto stop = lease->stop(timeout);
        stopped.result = co_await std::move(stop);
    } catch (...) {
        stopped.error = std::current_exception();
    }
    co_return stopped;
}

std::string createCoreSessionId()
{
    QString text;
    // Zero padding gives both numbers 16 hex digits, so an id is 32 characters long.
    for (int i = 0; i < 2; ++i)
        text +=
            QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
    return text.toStdString();
}

bool isRunningType(DesktopCoreLifecycle::Target target)
{
    return target == DesktopCoreLifecycle::Target::Running ||
           target == DesktopCoreLifecycle::Target::Restarted;
}

// The first of several tasks to end settles first, with won or with its error; the others run
// on unobserved and their results are dropped.
QCoro::Task<void> settleFirst(QCoro::Task<bool> task, reactive::SharedCompleter<bool> first,
                              bool won)
{
    try {
        co_await std::move(task);
        // Settling a completer that the other task has settled already changes nothing, so neither
        // task needs to know whether it won.
        first.complete(won);
    } catch (...) {
        first.fail(std::current_exception());
    }
}

QCoro::Task<bool> bindWithin(DesktopCoreTransportBinding& binding, reactive::TimerService& timers,
                             reactive::Milliseconds limit)
{
    // The binding comes in as a parameter, not a capture: the lambda object dies at the end of
    // this statement, while the coroutine's frame keeps its parameters until it ends.
    auto bind = [](DesktopCoreTransportBinding& target) -> QCoro::Task<bool> {
        co_await target.bind();
        co_return true;
    }(binding);
    // Throws rather than returning false, so running out of time is an error to the caller and
    // cannot be mistaken for a bind that gave way to a newer request.
    const std::function<bool()> timedOut = []() -> bool {
        throw CoreTimeoutException("Core transport bind timed out");
    };
    auto bound = reactive::withTimeout(std::move(bind), timers, limit, timedOut);
    co_return co_await std::move(bound);
}

} // namespace

// Settles once: the first connection, a transport failure, or the time limit counted from
// its creation, before the launch.
struct DesktopCoreLifecycle::ConnectionWaiter {
    reactive::SharedCompleter<TransportConnected> result;
    QMetaObject::Connection subscription;
    reactive::TimerHandle timer;

    ConnectionWaiter(DesktopCoreTransportBinding& binding, reactive::TimerService& timers,
                     reactive::Milliseconds limit)
    {
        // The handlers hold a copy that shares the result's state, so they do not depend on this
        // object's address. Of the transport's events only a connection or a failure settles the
        // wait; a disconnect leaves it running.
        auto settle = result;
        subscription = QObject::connect(
            &binding, &DesktopCoreTransportBinding::transportEvent, &binding,
            [settle](const DesktopTransportEvent& event) mutable {
                if (const auto* connected = std::get_if<TransportConnected>(&event))
                    settle.complete(*connected);
                else if (const auto* failed = std::get_if<TransportFailed>(&event))
                    settle.fail(failed->error);
            });
        timer = timers.schedule(limit, [settle]() mutable {
            settle.fail(std::make_exception_ptr(
                CoreTimeoutException("Core transport connection timed out")));
        });
    }
    // A wait given up before it settled (a newer request came first) lets its waiter end
    // instead of leaving it suspended for ever.
    ~ConnectionWaiter()
    {
        QObject::disconnect(subscription);
        result.fail(
            std::make_exception_ptr(TransportStateError("Core connection wait was given up")));
    }
};

// The first transport comes from the factory, so m_transportFactory must be initialised before
// m_binding; the order in which the members are declared decides that, not this list. An empty
// sessionIds selects createCoreSessionId.
DesktopCoreLifecycle::DesktopCoreLifecycle(LauncherResolver resolveLauncher,
                                           TransportFactory transportFactory,
                                           reactive::TimerService& timers,
                                           DesktopCoreTimeouts timeouts,
                                           SessionIdFactory sessionIds)
    : m_resolveLauncher(std::move(resolveLauncher)),
      m_transportFactory(std::move(transportFactory)), m_timers(timers), m_timeouts(timeouts),
      m_sessionIds(sessionIds ? std::move(sessionIds) : SessionIdFactory(&createCoreSessionId)),
      m_binding(std::make_unique<DesktopCoreTransportBinding>(m_transportFactory()))
{
    m_transportSubscription =
        connect(m_binding.get(), &DesktopCoreTransportBinding::transportEvent, this,
                [this](const DesktopTransportEvent& event) { handleTransportEvent(event); });
}

// A request still queued has no worker left to apply it; its caller must hear so rather than
// wait for ever. The watches that races left on the current intent end too: the watch of a
// race whose task finished first would otherwise wait for a request that never comes.
DesktopCoreLifecycle::~DesktopCoreLifecycle()
{
    for (Pending& pending : m_pending)
        pending.done.fail(std::make_exception_ptr(
            DesktopCoreFailure(codes::kLifecycleClosed, Phase::Closed, m_revision)));
    m_intentChanged.complete(true);
}

// May be called while another request is being applied. Revisions only rise and commands go to the
// back, so m_pending stays sorted by revision, which completeThrough and failThrough rely on when
// they stop at the first newer one.
QCoro::Task<CoreLifecycleResult> DesktopCoreLifecycle::request(Target target)
{
    // A close is final: later requests get a failed future at once and take neither a revision nor
    // a place in the queue.
    if (m_closing) {
        reactive::SharedCompleter<CoreLifecycleResult> refused;
        refused.fail(std::make_exception_ptr(
            DesktopCoreFailure(codes::kLifecycleClosed, Phase::Closed, m_revision)));
        return refused.future();
    }
    if (target == Target::Closed)
        m_closing = true;
    m_latest = Intent{++m_revision, target};
    Pending command{m_latest, reactive::SharedCompleter<CoreLifecycleResult>()};
    m_pending.push_back(command);
    // Shares the command's completer, so repeated calls of close() get this close's outcome
    // instead of a refusal.
    if (target == Target::Closed)
        m_closeResult = command.done;
    // The new completer is in place before the old one is completed: a race that wakes here and
    // goes round again then watches for the next request, not for this one. m_latest is already
    // updated, so it also sees the new target.
    std::exchange(m_intentChanged, reactive::SharedCompleter<bool>()).complete(true);
    ensureWorker();
    return command.done.future();
}

QCoro::Task<CoreLifecycleResult> DesktopCoreLifecycle::close()
{
    if (m_closeResult)
        return m_closeResult->future();
    return request(Target::Closed);
}

bool DesktopCoreLifecycle::latestIsRunning() const
{
    return isRunningType(m_latest.target);
}

void DesktopCoreLifecycle::setState(DesktopCoreState state)
{
    // The state changes at once but the signal comes from the event loop, so a slot may be handed
    // a state older than m_state; each signal carries its own copy.
    m_state = state;
    if (m_streamsClosed)
        return;
    reactive::post(this, [this, state] { emit stateChanged(state); });
}

void DesktopCoreLifecycle::ensureWorker()
{
    if (m_workerRunning)
        return;
    m_workerRunning = true;
    reactive::spawn(runWorker(), "core lifecycle worker");
}

QCoro::Task<void> DesktopCoreLifecycle::runWorker()
{
    const auto alive = m_lifetime.watch();
    co_await drainIntents();
    if (!alive.isAlive())
        co_return;
    m_workerRunning = false;
    // A request made after the drain's last look at the queue found m_workerRunning still true and
    // started no worker, so the queue is looked at once more.
    if (!m_pending.empty())
        ensureWorker();
}

QCoro::Task<void> DesktopCoreLifecycle::drainIntents()
{
    // Tells whether what was achieved answers the newest request. A core that was already running
    // satisfies Running but not Restarted, which needs a fresh process; a restart that came in
    // meanwhile therefore gets another round.
    const auto satisfies = [](Achievement achievement, Target target) {
        switch (achievement) {
        case Achievement::RunningExisting:
            return target == Target::Running;
        case Achievement::RunningFresh:
            return isRunningType(target);
        case Achievement::Idle:
            return target == Target::Stopped;
        case Achievement::Closed:
            return target == Target::Closed;
        }
        return false;
    };
    const auto alive = m_lifetime.watch();
    while (!m_pending.empty()) {
        // The cleanup of a lost session may leave its process in m_pendingLease, which applyIntent
        // reads first, so it has to end before an intent is applied.
        if (m_crashCleanup) {
            co_await m_crashCleanup->future();
            if (!alive.isAlive())
                co_return;
        }
        // Read after the wait above, so requests overtaken while it lasted are never applied, only
        // answered.
        const Intent intent = m_latest;
        std::exception_ptr error;
        Achievement achievement = Achievement::Idle;
        try {
            auto apply = applyIntent(intent);
            achievement = co_await std::move(apply);
        } catch (...) {
            error = std::current_exception();
        }
        // Requests die with the lifecycle: there is no one left to answer.
        if (!alive.isAlive())
            co_return;
        if (!error) {
            // A copy: a caller resumed by the completion may make a newer request at once.
            const Intent latest = m_latest;
            // If a newer request wants something else, nobody is answered yet: the queue stays as
            // it is and the next round applies the newer one.
            if (satisfies(achievement, latest.target))
                completeThrough(latest);
            continue;
        }
        try {
            // A DesktopCoreFailure goes to the callers unchanged; other exceptions are wrapped as
            // kLifecycleError with the original as the cause.
            std::rethrow_exception(error);
        } catch (const DesktopCoreFailure&) {
        } catch (...) {
            error = std::make_exception_ptr(
                DesktopCoreFailure(codes::kLifecycleError, m_state.phase, intent.revision, nullptr,
                                   nullptr, std::nullopt, error));
        }
        if (m_latest.revision == intent.revision) {
            setState({Phase::Failed, {}});
            // Only a failed start or restart that left no session behind also fails the transport,
            // with kCoreNotStarted. After a failed stop, or with a session still held, the
            // transport is left alone.
            if (!m_session && isRunningType(intent.target))
                m_binding->transport().fail(std::make_exception_ptr(CoreMethodException(
                    codes::kCoreNotStarted, "No core is running: its start failed")));
            failThrough(intent.revision, error);
        } else if (m_latest.target != Target::Closed) {
            // The state is not set to Failed here, as the newer request will set its own. When
            // that newer one is a close, the failed request stays queued and is answered with the
            // close: if revision 4 fails while a close waits as 5, the caller of 4 gets Superseded
            // instead of an error.
            failThrough(intent.revision, error);
        }
    }
}

// Once the lifecycle has gone, each coroutine below returns at its next check without touching a
// member, and what it returns is never read: the drain stops at its own check.
QCoro::Task<DesktopCoreLifecycle::Achievement> DesktopCoreLifecycle::applyIntent(Intent intent)
{
    const auto alive = m_lifetime.watch();
    // A process left over from an earlier stop is dealt with before anything else, so no new core
    // is launched while its exit is in doubt. Only a close goes on without the confirmation.
    if (m_pendingLease) {
        auto retry = retryPendingCleanup(m_pendingLease, intent.target == Target::Closed);
        co_await std::move(retry);
        if (!alive.isAlive())
            co_return Achievement::Idle;
    }
    switch (intent.target) {
    case Target::Closed:
        if (m_session) {
            // The session is passed by value, because stopSession resets m_session while it still
            // needs the contents.
            auto stop = stopSession(*m_session, intent.revision, true);
            co_await std::move(stop);
            if (!alive.isAlive())
                co_return Achievement::Closed;
        }
        // From here on the binding's events no longer reach handleTransportEvent, so closing it
        // cannot be taken for a lost session.
        disconnect(m_transportSubscription);
        co_await m_binding->close();
        if (!alive.isAlive())
            co_return Achievement::Closed;
        // Published before m_streamsClosed is set, since setState sends no signal afterwards.
        setState({Phase::Closed, {}});
        m_streamsClosed = true;
        co_return Achievement::Closed;
    case Target::Stopped:
        if (m_session) {
            auto stop = stopSession(*m_session, intent.revision, false);
            co_await std::move(stop);
            if (!alive.isAlive())
                co_return Achievement::Idle;
        }
        // With a newer request waiting, Idle is not published; that request sets the state next.
        if (m_latest.target == Target::Stopped)
            setState({Phase::Idle, {}});
        co_return Achievement::Idle;
    case Target::Restarted:
        if (m_session) {
            auto stop = stopSession(*m_session, intent.revision, m_closing);
            co_await std::move(stop);
            if (!alive.isAlive())
                co_return Achievement::Idle;
        }
        break;
    case Target::Running:
        if (m_session && m_state.phase == Phase::Running)
            co_return Achievement::RunningExisting;
        // A session in another phase is one whose stop was not confirmed: stopSession keeps it and
        // the drain marks the state Failed. It has to be stopped before a new core is started.
        if (m_session) {
            auto stop = stopSession(*m_session, intent.revision, m_closing);
            co_await std::move(stop);
            if (!alive.isAlive())
                co_return Achievement::Idle;
        }
        break;
    }
    // A stop or close may have come while the old session was stopping; nothing is launched then.
    if (!latestIsRunning())
        co_return settleIdle();
    auto fresh = startFresh(intent.revision);
    co_return co_await std::move(fresh);
}

QCoro::Task<DesktopCoreLifecycle::Achievement>
DesktopCoreLifecycle::startFresh(std::int64_t revision)
{
    const auto alive = m_lifetime.watch();
    auto session = startSession(revision);
    const bool started = co_await std::move(session);
    if (!alive.isAlive())
        co_return Achievement::Idle;
    if (started)
        co_return Achievement::RunningFresh;
    co_return settleIdle();
}

// Ends a start that a stop or close overtook. For a close the state is left alone, and since Idle
// does not satisfy Closed, the drain applies the close in its next round.
DesktopCoreLifecycle::Achievement DesktopCoreLifecycle::settleIdle()
{
    if (m_latest.target == Target::Stopped)
        setState({Phase::Idle, {}});
    return Achievement::Idle;
}

// Gives true once the session is installed, false when a newer request no longer wants a running
// core, and throws when the start failed. The target is checked again after each long step, so a
// stop need not wait for the whole start.
QCoro::Task<bool> DesktopCoreLifecycle::startSession(std::int64_t revision)
{
    const auto alive = m_lifetime.watch();
    const std::string sessionId = m_sessionIds();
    setState({Phase::Starting, {}});
    // lease is the process this function must still release and is emptied as soon as it is handed
    // on, so it is not released twice. launched keeps the same process to the end, to give
    // failures its session id and pid.
    std::shared_ptr<CoreProcessLease> lease;
    std::shared_ptr<CoreProcessLease> launched;
    std::unique_ptr<ConnectionWaiter> waiter;
    std::exception_ptr error;
    bool started = false;
    try {
        auto ready = ensureTransportReady();
        const bool isReady = co_await std::move(ready);
        if (!alive.isAlive())
            co_return false;
        if (isReady) {
            auto resolve = m_resolveLauncher();
            const std::shared_ptr<CoreProcessLauncher> launcher = co_await std::move(resolve);
            if (!alive.isAlive())
                co_return false;
            if (latestIsRunning()) {
                // Made before the launch, so that a core which connects while launch() is still
                // being awaited is not missed.
                waiter =
                    std::make_unique<ConnectionWaiter>(*m_binding, m_timers, m_timeouts.connection);
                auto launch =
                    launcher->launch(m_binding->transport().pipeName().toStdString(), sessionId);
                lease = co_await std::move(launch);
                launched = lease;
                if (!alive.isAlive())
                    co_return false;
                // A process that carries another session's id is not the one asked for; it is
                // stopped before the failure is thrown.
                if (lease->sessionId() != sessionId) {
                    auto release = releaseLease(std::exchange(lease, nullptr), revision);
                    co_await std::move(release);
                    if (!alive.isAlive())
                        co_return false;
                    throw DesktopCoreFailure(codes::kSessionMismatch, Phase::Starting, revision,
                                             nullptr, launched.get());
                }
                std::optional<TransportConnected> connection;
                if (latestIsRunning()) {
                    auto wait = awaitConnection(*waiter);
                    connection = co_await std::move(wait);
                    if (!alive.isAlive())
                        co_return false;
                }
                if (connection && latestIsRunning()) {
                    // A connection whose peer pid is unknown is refused like a wrong one. If
                    // process 4120 was launched and 5001 connects, the cause reads "Expected Core
                    // PID 4120, connected 5001".
                    if (connection->peerPid && std::int64_t(*connection->peerPid) == lease->pid()) {
                        // The lease moves into the session, so the release further down finds
                        // nothing and the core keeps running.
                        DesktopCoreSession session{sessionId, std::exchange(lease, nullptr),
                                                   connection->generation};
                        m_session = session;
                        // Watches from the start of the session, so that stopSession can tell
                        // later whether this connection's disconnect has been seen.
                        m_disconnectWatch = std::make_shared<DisconnectWatch>(
                            DisconnectWatch{sessionId, session.connectionGeneration});
                        setState({Phase::Running, session});
                        started = true;
                    } else {
                        auto release = releaseLease(std::exchange(lease, nullptr), revision);
                        co_await std::move(release);
                        if (!alive.isAlive())
                            co_return false;
                        const std::string peer =
                            connection->peerPid ? std::to_string(*connection->peerPid) : "null";
                        throw DesktopCoreFailure(
                            codes::kPeerPidMismatch, Phase::Starting, revision, nullptr,
                            launched.get(), connection->generation,
                            std::make_exception_ptr(TransportStateError(
                                "Expected Core PID " + std::to_string(launched->pid()) +
                                ", connected " + peer)));
                    }
                }
            }
        }
        // Still held here only when a newer request ended the start after the launch; the process
        // is then stopped without an error.
        if (!started && lease) {
            auto release = releaseLease(std::exchange(lease, nullptr), revision);
            co_await std::move(release);
        }
    } catch (...) {
        error = std::current_exception();
    }
    waiter.reset();
    if (!alive.isAlive())
        co_return false;
    if (!error)
        co_return started;
    // The process of a failed start, for instance one that never connected, is released here and
    // not in the catch block, because co_await is not allowed in a handler.
    std::exception_ptr releaseError;
    if (lease) {
        try {
            auto release = releaseLease(std::exchange(lease, nullptr), revision);
            co_await std::move(release);
        } catch (...) {
            releaseError = std::current_exception();
        }
    }
    // A failed release is reported in place of the start's own error, since it leaves a process to
    // clean up. If the release went well, a connection time-out becomes kStartFailed with the
    // time-out as its cause.
    try {
        if (releaseError)
            std::rethrow_exception(releaseError);
        std::rethrow_exception(error);
    } catch (const DesktopCoreFailure&) {
        throw;
    } catch (...) {
        throw DesktopCoreFailure(codes::kStartFailed, Phase::Starting, revision, nullptr,
                                 launched.get(), std::nullopt, error);
    }
}

// Gives true when the task ended first and false when a new request came first; a task that fails
// first has its error thrown here. After false the task still runs, so it must not refer to locals
// of the caller.
QCoro::Task<bool> DesktopCoreLifecycle::finishesBeforeNewIntent(QCoro::Task<bool> task)
{
    reactive::SharedCompleter<bool> first;
    settleFirst(std::move(task), first, true);
    settleFirst(m_intentChanged.future(), first, false);
    co_return co_await first;
}

QCoro::Task<bool> DesktopCoreLifecycle::ensureTransportReady()
{
    const auto alive = m_lifetime.watch();
    const auto state = m_binding->state();
    // A transport that is connected although there is no session belongs to an earlier core and
    // cannot take a new connection for this start, so it is replaced like a failed or closed one.
    if (state == DesktopTransportState::Failed || state == DesktopTransportState::Closed ||
        (state == DesktopTransportState::Connected && !m_session)) {
        auto replace = m_binding->replace(m_transportFactory());
        co_await std::move(replace);
        if (!alive.isAlive())
            co_return false;
    }
    // Read again, because the replacement above may have changed it.
    const auto now = m_binding->state();
    if (now == DesktopTransportState::Ready || now == DesktopTransportState::Connected)
        co_return true;
    for (;;) {
        // A new request wakes the race. If it still wants a running core, another bind is awaited
        // with a fresh time limit; otherwise the start ends here.
        if (!latestIsRunning())
            co_return false;
        auto bind = bindWithin(*m_binding, m_timers, m_timeouts.transportReady);
        auto race = finishesBeforeNewIntent(std::move(bind));
        const bool bound = co_await std::move(race);
        if (!alive.isAlive())
            co_return false;
        if (bound)
            co_return true;
    }
}

QCoro::Task<std::optional<TransportConnected>>
DesktopCoreLifecycle::awaitConnection(ConnectionWaiter& waiter)
{
    const auto alive = m_lifetime.watch();
    for (;;) {
        // A newer request that still wants a running core only starts another wait on the same
        // waiter, so the time limit is not extended.
        if (!latestIsRunning())
            co_return std::nullopt;
        // Shared with the wait, which may outlive this function after losing the race and would
        // otherwise write into a frame that is gone.
        auto connected = std::make_shared<std::optional<TransportConnected>>();
        auto wait =
            [](reactive::SharedCompleter<TransportConnected> result,
               std::shared_ptr<std::optional<TransportConnected>> into) -> QCoro::Task<bool> {
            *into = co_await result.future();
            co_return true;
        }(waiter.result, connected);
        auto race = finishesBeforeNewIntent(std::move(wait));
        const bool arrived = co_await std::move(race);
        if (!alive.isAlive())
            co_return std::nullopt;
        if (arrived)
            co_return *connected;
    }
}

// Stops a process that has not become a session. If its exit fails or stays unconfirmed, the lease
// is kept in m_pendingLease before the throw, so that the next applyIntent tries again.
QCoro::Task<void> DesktopCoreLifecycle::releaseLease(std::shared_ptr<CoreProcessLease> lease,
                                                     std::int64_t revision)
{
    const auto alive = m_lifetime.watch();
    auto stopping = stopLease(lease, m_timeouts.processExit);
    const auto [result, error] = co_await std::move(stopping);
    if (!alive.isAlive())
        co_return;
    if (error) {
        m_pendingLease = lease;
        throw DesktopCoreFailure(codes::kProcessCleanupFailed, Phase::Stopping, revision, nullptr,
                                 lease.get(), std::nullopt, error);
    }
    if (!result.confirmed) {
        m_pendingLease = lease;
        throw DesktopCoreFailure(codes::kProcessExitUnconfirmed, Phase::Stopping, revision, nullptr,
                                 lease.get());
    }
    // Another lease waiting for cleanup is left in place.
    if (m_pendingLease == lease)
        m_pendingLease.reset();
}

std::shared_ptr<DesktopCoreLifecycle::DisconnectWatch>
DesktopCoreLifecycle::disconnectWatchFor(const DesktopCoreSession& session)
{
    // An existing watch of the same session is kept, as it may already have recorded the
    // disconnect. It is shared, so stopSession can go on reading its copy after forgetSession has
    // dropped the member.
    if (!m_disconnectWatch || m_disconnectWatch->sessionId != session.sessionId)
        m_disconnectWatch = std::make_shared<DisconnectWatch>(
            DisconnectWatch{session.sessionId, session.connectionGeneration});
    return m_disconnectWatch;
}

void DesktopCoreLifecycle::forgetSession(const std::string& sessionId)
{
    // Compared by id, so that finishing with an old session cannot drop a newer one.
    if (m_session && m_session->sessionId == sessionId)
        m_session.reset();
    if (m_disconnectWatch && m_disconnectWatch->sessionId == sessionId)
        m_disconnectWatch.reset();
}

QCoro::Task<void> DesktopCoreLifecycle::stopSession(DesktopCoreSession session,
                                                    std::int64_t revision, bool closing)
{
    const auto alive = m_lifetime.watch();
    setState({Phase::Stopping, {}});
    // Taken before the stop, since the disconnect may arrive while the process is exiting.
    const auto watch = disconnectWatchFor(session);
    std::exception_ptr error;
    try {
        auto stop = session.lease->stop(m_timeouts.processExit);
        const CoreProcessStopResult result = co_await std::move(stop);
        if (!alive.isAlive())
            co_return;
        // Without a confirmed exit the session is kept, so that the next request stops it again; a
        // close gives up on it, as no request will follow.
        if (!result.confirmed) {
            if (!closing)
                throw DesktopCoreFailure(codes::kProcessExitUnconfirmed, Phase::Stopping, revision,
                                         &session);
            forgetSession(session.sessionId);
            co_return;
        }
        // One turn of the event loop lets an already queued disconnect arrive.
        if (!watch->disconnected) {
            co_await m_timers.sleep(reactive::Milliseconds(0));
            if (!alive.isAlive())
                co_return;
        }
        forgetSession(session.sessionId);
        // The pipe server still believes it is connected; the next start needs a listening one.
        if (!watch->disconnected && !m_closing) {
            // Not done once a close was asked for, because applyIntent then closes the binding
            // itself.
            auto replace = m_binding->replace(m_transportFactory());
            co_await std::move(replace);
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (!error || !alive.isAlive())
        co_return;
    try {
        std::rethrow_exception(error);
    } catch (const DesktopCoreFailure&) {
        // This is the unconfirmed exit from above, whose session stays.
        throw;
    } catch (...) {
        // After any other error the session is dropped. The local copy still supplies the identity
        // for the failure, and a close goes on without throwing.
        forgetSession(session.sessionId);
        if (!closing)
            throw DesktopCoreFailure(codes::kStopFailed, Phase::Stopping, revision, &session,
                                     nullptr, std::nullopt, error);
    }
}

// Tries once more to stop a process whose exit was in doubt. Unless closing, a failure leaves
// m_pendingLease set and fails the request being applied, so the next request starts with the same
// try; a close drops the lease whatever the outcome.
QCoro::Task<void> DesktopCoreLifecycle::retryPendingCleanup(std::shared_ptr<CoreProcessLease> lease,
                                                            bool closing)
{
    const auto alive = m_lifetime.watch();
    auto stopping = stopLease(lease, m_timeouts.processExit);
    const auto [result, error] = co_await std::move(stopping);
    if (!alive.isAlive())
        co_return;
    if (error) {
        if (!closing)
            std::rethrow_exception(error);
        m_pendingLease.reset();
        co_return;
    }
    if (result.confirmed || closing) {
        m_pendingLease.reset();
        co_return;
    }
    throw DesktopCoreFailure(codes::kProcessExitUnconfirmed, Phase::Stopping, m_latest.revision,
                             nullptr, lease.get());
}

void DesktopCoreLifecycle::handleTransportEvent(const DesktopTransportEvent& event)
{
    if (const auto* disconnected = std::get_if<TransportDisconnected>(&event)) {
        // Generations tell connections apart: while connection 3 is watched, a late disconnect of
        // connection 2 changes nothing.
        if (m_disconnectWatch && m_disconnectWatch->generation == disconnected->generation)
            m_disconnectWatch->disconnected = true;
        // Only a Running session can be lost. stopSession sets Stopping before it ends the
        // process, so the disconnect that follows is recorded in the watch but not reported as a
        // failure.
        if (m_state.phase == Phase::Running && m_session &&
            disconnected->generation == m_session->connectionGeneration)
            onSessionLost(codes::kUnexpectedDisconnect,
                          disconnected->error
                              ? std::make_exception_ptr(TransportStateError(*disconnected->error))
                              : nullptr);
    } else if (const auto* failed = std::get_if<TransportFailed>(&event)) {
        if (m_state.phase == Phase::Running)
            onSessionLost(codes::kTransportFailed, failed->error);
    }
}

void DesktopCoreLifecycle::onSessionLost(const records::CodeEntry& code, std::exception_ptr cause)
{
    // Several events may report the same loss; the first one starts the cleanup and the rest find
    // no session.
    if (m_crashCleanup || !m_session)
        return;
    // A copy, because forgetSession resets m_session while the failure and the cleanup still need
    // the identity and the lease.
    const DesktopCoreSession session = *m_session;
    forgetSession(session.sessionId);
    const DesktopCoreFailure failure(code, Phase::Running, m_revision, &session, nullptr,
                                     std::nullopt, cause);
    setState({Phase::Failed, {}});
    if (!m_streamsClosed)
        reactive::post(this, [this, failure] { emit failed(failure); });
    // Must be set before the call below, which reads it at once, and before the worker's next
    // round, which waits on it.
    m_crashCleanup.emplace();
    cleanUpLostSession(session.lease);
}

QCoro::Task<void> DesktopCoreLifecycle::cleanUpLostSession(std::shared_ptr<CoreProcessLease> lease)
{
    const auto alive = m_lifetime.watch();
    // Kept locally, as the member is reset before the completion and may be gone with the
    // lifecycle.
    const auto done = *m_crashCleanup;
    auto stopping = stopLease(lease, m_timeouts.processExit);
    const auto [result, error] = co_await std::move(stopping);
    if (alive.isAlive()) {
        // A failed stop is retried before the next request, as an unconfirmed one is.
        if (error || !result.confirmed)
            m_pendingLease = lease;
        // Reset before the completion, so a drain that resumes from it finds no cleanup under way
        // and m_pendingLease already settled.
        m_crashCleanup.reset();
    }
    // Completed even when the lifecycle has gone, so that a drain waiting for it ends.
    auto finished = done;
    finished.complete(true);
}

// Answers resume their callers from the event loop, after the worker has moved on: a caller
// may make a newer request, or drop the lifecycle, as soon as it resumes. They go to the
// application rather than to the lifecycle, so that they still arrive when it has gone.
void DesktopCoreLifecycle::completeThrough(Intent intent)
{
    std::vector<std::pair<reactive::SharedCompleter<CoreLifecycleResult>, CoreLifecycleOutcome>>
        answers;
    while (!m_pending.empty() && m_pending.front().intent.revision <= intent.revision) {
        Pending command = m_pending.front();
        m_pending.pop_front();
        const Target target = command.intent.target;
        // If Running, Stopped and Running wait as 1, 2 and 3 and a start answers 3, then 3 is
        // Applied, 1 is Coalesced since it wanted the same, and 2 is Superseded. Running and
        // Restarted count as the same wish.
        CoreLifecycleOutcome outcome = CoreLifecycleOutcome::Superseded;
        if (command.intent.revision == intent.revision)
            outcome = CoreLifecycleOutcome::Applied;
        else if ((isRunningType(target) && isRunningType(intent.target)) || target == intent.target)
            outcome = CoreLifecycleOutcome::Coalesced;
        answers.emplace_back(command.done, outcome);
    }
    reactive::post(QCoreApplication::instance(), [answers = std::move(answers)]() mutable {
        for (auto& [done, outcome] : answers)
            done.complete(CoreLifecycleResult{outcome});
    });
}

// Fails the request of this revision and the older ones still queued, all with the same exception;
// newer ones stay for the drain's next round.
void DesktopCoreLifecycle::failThrough(std::int64_t revision, const std::exception_ptr& failure)
{
    std::vector<reactive::SharedCompleter<CoreLifecycleResult>> answers;
    while (!m_pending.empty() && m_pending.front().intent.revision <= revision) {
        answers.push_back(m_pending.front().done);
        m_pending.pop_front();
    }
    reactive::post(QCoreApplication::instance(), [answers = std::move(answers), failure]() mutable {
        for (auto& done : answers)
            done.fail(failure);
    });
}

} // namespace core
