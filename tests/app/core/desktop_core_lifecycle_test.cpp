/*
 * Exercises the state machine that starts, watches, restarts and closes a core process, largely
 * with real processes and a real pipe. Typically a test wraps a launcher resolver in an AppSide: a
 * start asks the resolver for a launcher, the launcher returns a lease on a process, and the
 * session holds that lease until the process is stopped. Scripted resolvers, launchers and leases
 * replace one link of this chain to count its use, make it fail or hold it open. Requests that
 * overlap affect each other's outcome, so tests compare the outcomes with the number of launches.
 * Closing is final, and several tests check what remains valid once the owner has dropped the
 * lifecycle.
 */
#include "app/core/desktop/desktop_core_lifecycle.h"

#include "app/core/core_launch_exception.h"
#include "app/core/core_launchers.h"
#include "app/core/direct_core_lease.h"
#include "app/core/helper_exception.h"
#include "app/core/process_probe.h"
#include "reactive/timer_service.h"
#include "tests/app/core/fake_helper.h"
#include "tests/support/core/core_test_support.h"
#include "tests/support/core/helper_daemon.h"
#include "tests/support/drain_idle.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>

namespace core {
namespace {

using namespace core_test;
using test_support::drainIdle;
using test_support::waitUntil;

QString shippedCore()
{
    return QStringLiteral(OMBREL_CORE_PATH);
}

// Makes a new launcher on each call. The second argument is the folder whose manifest.json must
// hold the digest of the core.
std::shared_ptr<DirectCoreLauncher> directLauncher()
{
    return std::make_shared<DirectCoreLauncher>(shippedCore(), shippedDirectory());
}

// Hands out the given launcher for every start and counts the starts.
struct CountingResolver {
    std::shared_ptr<CoreProcessLauncher> launcher;
    // Shared because the resolver object is often a temporary: the lambda takes its own copies of
    // both pointers, and the test can still read the count through the original.
    std::shared_ptr<int> starts = std::make_shared<int>(0);

    DesktopCoreLifecycle::LauncherResolver resolver() const
    {
        return [launcher = launcher,
                starts = starts]() -> QCoro::Task<std::shared_ptr<CoreProcessLauncher>> {
            // The body never suspends, so the count has gone up by the time the call returns and
            // the captures are not needed later.
            ++*starts;
            co_return launcher;
        };
    }
};

// The application's side: a lifecycle on one pipe name, its RPC client and what it published.
struct AppSide {
    // The timers argument reaches the lifecycle alone. The transport and the RPC client stay on
    // the system clock, so a virtual clock moves the lifecycle's own limits without disturbing
    // real pipe traffic.
    explicit AppSide(DesktopCoreLifecycle::LauncherResolver resolve,
                     reactive::TimerService& timers = reactive::TimerService::system())
        : pipeName(freshPipeName()), lifecycle(
                                         std::move(resolve),
                                         [this] {
                                             // Each new transport uses the same pipe name, so the
                                             // client's address stays the same across a restart.
                                             // The lambda holds this, so an AppSide must stay
                                             // where it was built; tests that drop one early keep
                                             // it in a unique_ptr.
                                             return std::make_unique<IpcCoreTransport>(
                                                 pipeName, reactive::TimerService::system());
                                         },
                                         timers),
          client(lifecycle.binding(), reactive::TimerService::system(),
                 SpillFiles(home.filePath(QStringLiteral("responses"))), events)
    {
        QDir(home.path()).mkpath(QStringLiteral("responses"));
        // The lifecycle is both sender and context, so the connection ends together with it.
        QObject::connect(
            &lifecycle, &DesktopCoreLifecycle::failed, &lifecycle,
            [this](const DesktopCoreFailure& failure) { failures.push_back(failure); });
    }

    // Returns 0 when there is no session, so a pid needed after a close or a crash has to be read
    // beforehand.
    [[nodiscard]] std::int64_t runningPid() const
    {
        const auto& session = lifecycle.state().session;
        return session ? session->lease->pid() : 0;
    }

    // A failed call throws from here, because resultOf rethrows the task's error.
    records::Json call(CoreMethod method, records::Json arguments = nullptr)
    {
        return resultOf(client.invoke(method, std::move(arguments)));
    }

    // The order is needed: the lifecycle's constructor follows the pipe name, and the client is
    // built on the lifecycle's binding, so it must come after the lifecycle and be destroyed
    // before it.
    QTemporaryDir home;
    QString pipeName;
    CoreEventManager events;
    DesktopCoreLifecycle lifecycle;
    CoreRpcClient client;
    std::vector<DesktopCoreFailure> failures;
};

// Unpacks a typed failure. A null error is recorded as a test failure and answered with a
// placeholder, so the caller's remaining checks can still run; an error of another type is thrown
// on.
DesktopCoreFailure failureOf(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const DesktopCoreFailure& failure) {
        return failure;
    }
    ADD_FAILURE() << "no DesktopCoreFailure";
    return DesktopCoreFailure(core::codes::kLifecycleError, DesktopCorePhase::Idle, 0);
}

bool gone(std::int64_t pid)
{
    return !isProcessAlive(pid);
}

// Runs the event loop until condition holds, moving the virtual clock by step at every turn.
bool runOnClock(reactive::VirtualTimerService& timers, const std::function<bool()>& condition,
                reactive::Milliseconds step, std::chrono::milliseconds limit = 20s)
{
    return waitUntil(
        [&] {
            // Time moves only while the condition is unmet, and the condition is tested again in
            // the same turn, so the clock never passes the step that met it. A step of 0 keeps
            // virtual time still while the loop runs, which is why limit has to be real time.
            if (!condition())
                timers.advance(step);
            return condition();
        },
        limit);
}

TEST(DesktopCoreLifecycle, RunsTheCoreThroughTheHelperEndToEnd)
{
    HelperDaemon daemon;
    HelperClient helper(daemon.clientSetup());
    // The resolver is given both launchers and a ping to decide between them. It is shared because
    // the lambda handed to AppSide keeps it alive.
    auto resolver = std::make_shared<HelperLauncherResolver>(
        directLauncher(), std::make_shared<HelperLauncher>(helper, &isProcessAlive),
        [&helper] { return helper.ping(); });
    AppSide app([resolver] { return resolver->resolve(); });

    EXPECT_EQ(resultOf(app.lifecycle.start()).outcome, CoreLifecycleOutcome::Applied);
    ASSERT_EQ(app.lifecycle.state().phase, DesktopCorePhase::Running);
    // The owner shows which route was taken: a fallback to the direct launcher would also run a
    // core, but with owner Direct.
    EXPECT_EQ(app.lifecycle.state().session->lease->owner(), CoreProcessOwner::Helper);
    app.call(CoreMethod::CoreInit, {{"home-dir", app.home.path().toStdString()}, {"version", 1}});
    EXPECT_EQ(app.call(CoreMethod::CoreInitialized), true);
    EXPECT_EQ(app.call(CoreMethod::ConnectionCount), 0);

    // The core dies under the running session: one failure, and the lifecycle is not Running.
    const std::int64_t first = app.runningPid();
    ASSERT_EQ(::kill(static_cast<pid_t>(first), SIGKILL), 0);
    processUntil([&] { return !app.failures.empty(); });
    // Gives a second report of the same loss the chance to arrive before the count is checked.
    drainIdle();
    ASSERT_EQ(app.failures.size(), 1u);
    EXPECT_EQ(app.failures[0].code(), "unexpected_disconnect");
    EXPECT_EQ(app.failures[0].pid(), first);
    EXPECT_EQ(app.lifecycle.state().phase, DesktopCorePhase::Failed);

    // A restart is accepted from Failed as well, and it must bring up a new process.
    EXPECT_EQ(resultOf(app.lifecycle.restart()).outcome, CoreLifecycleOutcome::Applied);
    const std::int64_t second = app.runningPid();
    EXPECT_NE(second, first);
    // The new process knows nothing of the earlier initialisation, so CoreInit has to be sent
    // again.
    app.call(CoreMethod::CoreInit, {{"home-dir", app.home.path().toStdString()}, {"version", 1}});
    EXPECT_EQ(app.call(CoreMethod::CoreInitialized), true);

    EXPECT_EQ(resultOf(app.lifecycle.close()).outcome, CoreLifecycleOutcome::Applied);
    EXPECT_EQ(app.lifecycle.state().phase, DesktopCorePhase::Closed);
    // These processes were started through the helper, so the test allows them up to five seconds
    // to disappear instead of checking at once.
    EXPECT_TRUE(waitUntil([&] { return gone(first) && gone(second); }, 5000ms));
    EXPECT_EQ(failureOf(errorOf(app.lifecycle.start())).code(), "lifecycle_closed");
    // A requested close is not a failure, so the list still holds just the earlier crash.
    EXPECT_EQ(app.failures.size(), 1u);
}

TEST(DesktopCoreLifecycle, StartsTheVerifiedCoreItselfWhenTheHelperIsAbsent)
{
    QTemporaryDir noHelperRoot;
    HelperClient helper(HelperClientSetup::forApplication(shippedDirectory(),
                                                          {noHelperRoot.path().toStdString(), 0}));
    auto resolver = std::make_shared<HelperLauncherResolver>(
        directLauncher(), std::make_shared<HelperLauncher>(helper, &isProcessAlive),
        [&helper] { return helper.ping(LogFailure::No); });
    const std::shared_ptr<CoreProcessLauncher> first = resultOf(resolver->resolve());
    EXPECT_NE(first, nullptr);
    // Asking again must give the same launcher object, not merely an equal one.
    EXPECT_EQ(resultOf(resolver->resolve()), first);
    AppSide app([resolver] { return resolver->resolve(); });

    EXPECT_EQ(resultOf(app.lifecycle.start()).outcome, CoreLifecycleOutcome::Applied);
    EXPECT_EQ(app.lifecycle.state().session->lease->owner(), CoreProcessOwner::Direct);
    // The core answers but has not been sent CoreInit, so false is the right reply and shows that
    // the pipe works.
    EXPECT_EQ(app.call(CoreMethod::CoreInitialized), false);
    const std::int64_t pid = app.runningPid();
    EXPECT_EQ(resultOf(app.lifecycle.close()).outcome, CoreLifecycleOutcome::Applied);
    // With a direct core the process must already be gone when the close answers, so nothing is
    // waited for.
    EXPECT_TRUE(gone(pid));
}

TEST(DesktopCoreLifecycle, NeverRunsACoreThatDoesNotMatchItsManifest)
{
    QTemporaryDir directory;
    const QString core = directory.filePath(QStringLiteral("OmbrelCore"));
    ASSERT_TRUE(QFile::copy(shippedCore(), core));
    // Rewrites the manifest, tries a launch and returns the error code. A launch that succeeds
    // gives "launched", so a wrong result is readable in the comparison. The file is closed first
    // so that the launcher reads all of it.
    const auto launchError = [&](const QByteArray& manifest) {
        QFile file(directory.filePath(QStringLiteral("manifest.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(manifest);
        file.close();
        DirectCoreLauncher launcher(core, directory.path());
        try {
            resultOf(launcher.launch("pipe", std::string(32, 'a')));
        } catch (const CoreLaunchException& error) {
            return error.code();
        }
        return std::string("launched");
    };
    // A manifest that exists but has no coreSha256 counts as missing. The second one has a digest
    // of the proper 64 digits that is not the core's, so it gets as far as the comparison.
    EXPECT_EQ(launchError("{}"), "manifestMissing");
    EXPECT_EQ(launchError("{\"coreSha256\":\"" + QByteArray(64, '0') + "\"}"),
              "coreDigestMismatch");
}

// A verified core whose copy the system will not execute (here a script, whose interpreter
// cannot reopen the sealed copy) fails the launch instead of handing out a dead process.
TEST(DesktopCoreLifecycle, ACoreThatCannotBeExecutedFailsItsLaunch)
{
    QTemporaryDir directory;
    const QString core = directory.filePath(QStringLiteral("OmbrelCore"));
    const QByteArray script = "#!/bin/sh\nsleep 60\n";
    QFile file(core);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    // Made executable so that a missing permission cannot be the reason for the failure.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    QFile manifest(directory.filePath(QStringLiteral("manifest.json")));
    ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
    // The digest is taken from the script's own bytes, so verification passes and the error has to
    // come from starting the process.
    manifest.write("{\"coreSha256\":\"" +
                   QCryptographicHash::hash(script, QCryptographicHash::Sha256).toHex() + "\"}");
    manifest.close();
    DirectCoreLauncher launcher(core, directory.path());
    try {
        resultOf(launcher.launch("pipe", std::string(32, 'a')));
        ADD_FAILURE() << "launched";
    } catch (const CoreLaunchException& error) {
        EXPECT_EQ(error.code(), "processLaunchFailed");
        EXPECT_NE(std::string(error.what()).find("Cannot start the Core"), std::string::npos);
    }
}

TEST(DesktopCoreLifecycle, CoalescesRequestsAndClosesForGood)
{
    CountingResolver counting{directLauncher()};
    AppSide app(counting.resolver());
    // The second request arrives while the first is pending and takes it over: the first caller
    // gets Coalesced, the second Applied, and the resolver is asked once for both.
    auto first = start(app.lifecycle.start());
    auto second = start(app.lifecycle.start());
    processUntil([&] { return first->done && second->done; });
    EXPECT_EQ(first->get().outcome, CoreLifecycleOutcome::Coalesced);
    EXPECT_EQ(second->get().outcome, CoreLifecycleOutcome::Applied);
    EXPECT_EQ(*counting.starts, 1);
    // A start while the core already runs is Applied without a launch, so the count stays at 1.
    EXPECT_EQ(resultOf(app.lifecycle.start()).outcome, CoreLifecycleOutcome::Applied);
    EXPECT_EQ(*counting.starts, 1);

    const std::int64_t running = app.runningPid();
    // The close overtakes the restart, which ends as Superseded. A second close joins the first,
    // and both are answered with Applied.
    auto restart = start(app.lifecycle.restart());
    auto closing = start(app.lifecycle.close());
    auto again = start(app.lifecycle.close());
    processUntil([&] { return restart->done && closing->done && again->done; });
    EXPECT_EQ(restart->get().outcome, CoreLifecycleOutcome::Superseded);
    EXPECT_EQ(closing->get().outcome, CoreLifecycleOutcome::Applied);
    EXPECT_EQ(again->get().outcome, CoreLifecycleOutcome::Applied);
    EXPECT_EQ(app.lifecycle.state().phase, DesktopCorePhase::Closed);
    EXPECT_TRUE(gone(running));
    // A closed lifecycle refuses a restart just as it refuses a start, and the failure names
    // Closed as the phase in which it happened.
    const auto refused = failureOf(errorOf(app.lifecycle.restart()));
    EXPECT_EQ(refused.code(), "lifecycle_closed");
    EXPECT_EQ(refused.phase(), DesktopCorePhase::Closed);
}

// A caller that resumes from one answer and asks again at once: the new request must be
// applied itself, not answered by the completion that resumed its caller.
TEST(DesktopCoreLifecycle, ARequestMadeOnResumingFromAnAnswerIsAppliedItself)
{
    CountingResolver counting{directLauncher()};
    AppSide app(counting.resolver());
    std::int64_t firstPid = 0;
    // The lambda captures nothing and gets what it needs as parameters, so the coroutine does not
    // depend on the closure after its first suspension.
    const auto chain = [](AppSide& side, std::int64_t& pid) -> QCoro::Task<CoreLifecycleResult> {
        auto started = side.lifecycle.start();
        co_await std::move(started);
        pid = side.runningPid();
        // Runs directly in the continuation of the start's answer, at the moment when that
        // completion may still be settling its callers.
        auto restarting = side.lifecycle.restart();
        co_return co_await std::move(restarting);
    };
    EXPECT_EQ(resultOf(chain(app, firstPid)).outcome, CoreLifecycleOutcome::Applied);
    // One launch for the start and one for the restart. Had the restart been answered by the first
    // completion, the count would be 1 and the pid unchanged.
    EXPECT_EQ(*counting.starts, 2);
    EXPECT_NE(app.runningPid(), firstPid);
    EXPECT_TRUE(waitUntil([&] { return gone(firstPid); }, 5000ms));
    resultOf(app.lifecycle.close());
}

// Starts program as the "core" and leases it, whatever connects to the pipe.
class ProgramLauncher final : public CoreProcessLauncher {
public:
    ProgramLauncher(QString program, QStringList arguments)
        : m_program(std::move(program)), m_arguments(std::move(arguments))
    {}

    // The pipe address is ignored, so the launched program is never told where to connect.
    QCoro::Task<std::shared_ptr<CoreProcessLease>> launch(std::string,
                                                          std::string sessionId) override
    {
        auto process = std::make_unique<QProcess>();
        process->start(m_program, m_arguments);
        // Blocks until the process exists, because processId gives a pid only for a running
        // process.
        process->waitForStarted();
        // Kept apart from the lease, so a test can check on the process after the lease has been
        // released.
        launched.push_back(process->processId());
        co_return std::make_shared<DirectCoreLease>(sessionId, std::move(process));
    }

    std::vector<std::int64_t> launched;

private:
    QString m_program;
    QStringList m_arguments;
};

TEST(DesktopCoreLifecycle, ACoreThatNeverConnectsFailsAfterTenSecondsAndIsReaped)
{
    // Sleeps for 60 s, far longer than the start limit, so the process cannot end by itself and
    // produce a different error.
    auto silent = std::make_shared<ProgramLauncher>(QStringLiteral("/bin/sleep"),
                                                    QStringList{QStringLiteral("60")});
    reactive::VirtualTimerService timers;
    AppSide app(CountingResolver{silent}.resolver(), timers);
    auto starting = start(app.lifecycle.start());
    // Steps of 0 ms let the launch happen without using up virtual time, so the start limit can be
    // measured from a known point.
    ASSERT_TRUE(runOnClock(
        timers, [&] { return !silent->launched.empty(); }, 0ms));
    // One millisecond short of ten seconds: the start must still be pending after 200 ms of real
    // waiting.
    timers.advance(9999ms);
    EXPECT_FALSE(runOnClock(
        timers, [&] { return starting->done; }, 0ms, 200ms));
    // The first step goes from 9999 to 10099 ms and so crosses the limit. Further steps may follow
    // while the process is being stopped, hence the looser bound of 12000 ms below.
    ASSERT_TRUE(runOnClock(
        timers, [&] { return starting->done; }, 100ms));
    EXPECT_LE(timers.now(), 12000ms);
    const auto failure = failureOf(starting->error);
    EXPECT_EQ(failure.code(), "start_failed");
    // The failure keeps the phase in which it happened, Starting, while the lifecycle's state has
    // already moved on to Failed.
    EXPECT_EQ(failure.phase(), DesktopCorePhase::Starting);
    EXPECT_EQ(failure.causeText(), "Core transport connection timed out");
    EXPECT_EQ(app.lifecycle.state().phase, DesktopCorePhase::Failed);
    ASSERT_EQ(silent->launched.size(), 1u);
    EXPECT_TRUE(gone(silent->launched[0]));
}

TEST(DesktopCoreLifecycle, AnotherProcessOnThePipeIsRefusedAndTheLaunchedOneStopped)
{
    auto impostor = std::make_shared<ProgramLauncher>(QStringLiteral("/bin/sleep"),
                                                      QStringList{QStringLiteral("60")});
    AppSide app(CountingResolver{impostor}.resolver());
    auto starting = start(app.lifecycle.start());
    // The stranger is started only after the launch, so the expected pid belongs to the sleeping
    // process before anything connects.
    processUntil([&] { return !impostor->launched.empty(); });
    QProcess stranger;
    // The stranger is the shipped core given the right pipe name, so only its pid tells it from
    // the process that was launched.
    stranger.start(shippedCore(), {app.pipeName});
    processUntil([&] { return starting->done; });
    const auto failure = failureOf(starting->error);
    EXPECT_EQ(failure.code(), "peer_pid_mismatch");
    // The failure carries the pid of the launched process, which is the one the lifecycle must
    // stop; the cause text names both.
    EXPECT_EQ(failure.pid(), impostor->launched[0]);
    EXPECT_NE(failure.causeText()->find("Expected Core PID " +
                                        std::to_string(impostor->launched[0]) + ", connected " +
                                        std::to_string(stranger.processId())),
              std::string::npos);
    EXPECT_TRUE(gone(impostor->launched[0]));
    // The lifecycle holds no lease on the stranger, so the test has to end it itself.
    stranger.kill();
    stranger.waitForFinished();
}

// The owner of a closed lifecycle may drop it as soon as the close answers; under a memory
// checker this shows that nothing of it is used after that answer.
TEST(DesktopCoreLifecycle, ItsOwnerMayDropItOnResumingFromTheClose)
{
    auto silent = std::make_shared<ProgramLauncher>(QStringLiteral("/bin/sleep"),
                                                    QStringList{QStringLiteral("60")});
    auto app = std::make_unique<AppSide>(CountingResolver{silent}.resolver());
    auto starting = start(app->lifecycle.start());
    // Waiting for the launch makes the close interrupt a start that already has a process to stop.
    processUntil([&] { return !silent->launched.empty(); });
    // The owner is taken by reference so that reset destroys the whole AppSide inside the
    // continuation that the close's answer resumed.
    const auto closeAndDrop = [](std::unique_ptr<AppSide>& side) -> QCoro::Task<void> {
        auto closing = side->lifecycle.close();
        co_await std::move(closing);
        side.reset();
    };
    resultOf(closeAndDrop(app));
    EXPECT_EQ(app, nullptr);
    // The outcome is shared with the collecting coroutine, so it can be read after the AppSide is
    // gone.
    ASSERT_TRUE(starting->done);
    EXPECT_EQ(starting->get().outcome, CoreLifecycleOutcome::Superseded);
    EXPECT_TRUE(gone(silent->launched[0]));
}

// The gate is a by-value parameter and is therefore copied into the coroutine's frame, so the wait
// can outlive the resolver lambda that began it. Copies share one state: completing the test's
// gate releases this one.
QCoro::Task<std::shared_ptr<CoreProcessLauncher>>
launcherOnceOpen(reactive::SharedCompleter<std::shared_ptr<CoreProcessLauncher>> gate)
{
    co_return co_await gate.future();
}

// Gives the launcher only when the test opens the gate, and counts the requests for one.
struct GatedResolver {
    reactive::SharedCompleter<std::shared_ptr<CoreProcessLauncher>> gate;
    std::shared_ptr<int> asked = std::make_shared<int>(0);

    DesktopCoreLifecycle::LauncherResolver resolver() const
    {
        // A plain lambda, not a coroutine: it counts at once and leaves the waiting to a function
        // that depends on none of its captures.
        return [gate = gate, asked = asked] {
            ++*asked;
            return launcherOnceOpen(gate);
        };
    }
};

// A lease whose stop waits for the test before stopping the process it wraps.
class GatedStopLease final : public CoreProcessLease {
public:
    GatedStopLease(std::shared_ptr<CoreProcessLease> inner, reactive::SharedCompleter<void> gate)
        : m_inner(std::move(inner)), m_gate(std::move(gate))
    {}

    const std::string& sessionId() const override { return m_inner->sessionId(); }
    std::int64_t pid() const override { return m_inner->pid(); }
    CoreProcessOwner owner() const override { return m_inner->owner(); }
    // Holds back before the wrapped process is touched, then passes the full limit on, so time
    // spent at the gate is not taken from it.
    QCoro::Task<CoreProcessStopResult> stop(reactive::Milliseconds limit) override
    {
        co_await m_gate.future();
        auto stopping = m_inner->stop(limit);
        co_return co_await std::move(stopping);
    }

private:
    std::shared_ptr<CoreProcessLease> m_inner;
    reactive::SharedCompleter<void> m_gate;
};

// Starts the shipped core through a direct launcher and wraps the resulting lease, so the session
// is real and only its stop is held back.
class GatedStopLauncher final : public CoreProcessLauncher {
public:
    explicit GatedStopLauncher(reactive::SharedCompleter<void> gate) : m_gate(std::move(gate)) {}

    QCoro::Task<std::shared_ptr<CoreProcessLease>> launch(std::string address,
                                                          std::string sessionId) override
    {
        auto launching = m_direct->launch(std::move(address), std::move(sessionId));
        std::shared_ptr<CoreProcessLease> lease = co_await std::move(launching);
        co_return std::make_shared<GatedStopLease>(std::move(lease), m_gate);
    }

private:
    std::shared_ptr<DirectCoreLauncher> m_direct = directLauncher();
    reactive::SharedCompleter<void> m_gate;
};

// The lifecycle's owner may drop it while its worker waits on something outside it; what the
// worker awaited may still finish afterwards, and then nothing of the lifecycle may be used.
// A worker that went on would launch a core for the dropped lifecycle.
TEST(DesktopCoreLifecycle, AWorkerWaitingWhenItsLifecycleIsDroppedEndsWithoutUsingIt)
{
    GatedResolver gated;
    auto app = std::make_unique<AppSide>(gated.resolver());
    auto starting = start(app->lifecycle.start());
    // Once the resolver has been asked, the worker is suspended on the gate, which is the state in
    // which the lifecycle is to be dropped.
    processUntil([&] { return *gated.asked == 1; });
    app.reset();

    auto silent = std::make_shared<ProgramLauncher>(QStringLiteral("/bin/sleep"),
                                                    QStringList{QStringLiteral("60")});
    // The awaited launcher arrives only after the lifecycle is gone. Draining then gives a
    // surviving worker its chance to launch, and the empty list shows that it did not.
    gated.gate.complete(silent);
    drainIdle();
    EXPECT_TRUE(silent->launched.empty());
    // Its caller is answered rather than left waiting for a worker that is gone.
    ASSERT_TRUE(starting->done);
    EXPECT_EQ(failureOf(starting->error).code(), "lifecycle_closed");
}

TEST(DesktopCoreLifecycle, AWorkerWaitingForALostSessionsCleanUpEndsWithItsLifecycle)
{
    reactive::SharedCompleter<void> stopGate;
    CountingResolver counting{std::make_shared<GatedStopLauncher>(stopGate)};
    auto app = std::make_unique<AppSide>(counting.resolver());
    EXPECT_EQ(resultOf(app->lifecycle.start()).outcome, CoreLifecycleOutcome::Applied);
    const std::int64_t pid = app->runningPid();
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    // The loss is reported although the stop is still held at the gate, so the failure does not
    // wait for the clean-up.
    processUntil([&] { return !app->failures.empty(); });

    // The new start waits until the lost session's process is stopped, held by the gate.
    auto restarting = start(app->lifecycle.start());
    // Lets the new start get as far as waiting for the clean-up before the lifecycle is destroyed.
    drainIdle();
    app.reset();

    stopGate.complete();
    drainIdle();
    // The count still stands at the first start: the second never got to ask for a launcher, even
    // after the stop it waited for had finished.
    EXPECT_EQ(*counting.starts, 1);
}

// A helper that answers ready, refuses every start with errorBody and records the stops.
struct RefusingHelper {
    explicit RefusingHelper(std::string errorBody)
    {
        // A good ping makes the resolver pick the helper, so the refusal is met at /start and not
        // while choosing a launcher.
        helper.on("/ping", reply(200, kHelperPath.toStdString(), "8", "text/plain"));
        helper.on("/start", reply(409, std::move(errorBody)));
        // No core was started here, so each stop is answered with notRunning; the session id is
        // noted for the tests to compare.
        helper.on("/stop", [this](const httplib::Request& request, httplib::Response& response) {
            const auto id = records::Json::parse(request.body)["sessionId"].get<std::string>();
            stops.push_back(id);
            response.set_content(R"({"sessionId":")" + id +
                                     R"(","stopped":false,"reason":"notRunning"})",
                                 "application/json");
        });
    }

    // The ping lambda holds this, so the helper must outlive the AppSide that uses the resolver.
    // The tests ensure that by declaring it first.
    DesktopCoreLifecycle::LauncherResolver resolver()
    {
        auto resolve = std::make_shared<HelperLauncherResolver>(
            directLauncher(), std::make_shared<HelperLauncher>(client, &isProcessAlive),
            [this] { return client.ping(); });
        return [resolve] { return resolve->resolve(); };
    }

    // Declared before client, whose initializer calls setup on it.
    FakeHelper helper;
    HelperClient client{helper.setup()};
    std::vector<std::string> stops;
};

TEST(DesktopCoreLifecycle, FallsBackToTheVerifiedCoreOnlyWhenTheHelperCannotRunIt)
{
    LogCapture log;
    // This refusal means that the helper could not verify the core, which is a case for starting
    // it directly.
    RefusingHelper unverified(R"({"code":"coreVerificationFailed","message":"digest"})");
    AppSide app(unverified.resolver());
    EXPECT_EQ(resultOf(app.lifecycle.start()).outcome, CoreLifecycleOutcome::Applied);
    const auto& session = *app.lifecycle.state().session;
    EXPECT_EQ(session.lease->owner(), CoreProcessOwner::Direct);
    // The helper is told once to stop the session it refused, under the same id with which the
    // direct core then runs.
    EXPECT_EQ(unverified.stops, std::vector<std::string>{session.sessionId});
    // Checked as two pieces because the text between the brackets is the helper's error.
    EXPECT_TRUE(log.contains("Helper could not start the Core ("));
    EXPECT_TRUE(log.contains("); falling back to direct Core"));
    resultOf(app.lifecycle.close());

    // A request the helper calls invalid is no reason to go round it: the start fails, the cause
    // keeps the helper's code and message, and the stop is still sent.
    RefusingHelper refusing(R"({"code":"invalidRequest","message":"bad address"})");
    AppSide failing(refusing.resolver());
    const auto failure = failureOf(errorOf(failing.lifecycle.start()));
    EXPECT_EQ(failure.code(), "start_failed");
    EXPECT_EQ(failure.causeText(), "HelperException(invalidRequest, bad address, null)");
    EXPECT_EQ(refusing.stops.size(), 1u);
    EXPECT_EQ(failing.lifecycle.state().phase, DesktopCorePhase::Failed);
}

// Refuses the first launch, as a core that cannot be started does, and starts the shipped core
// after.
class FailingOnceLauncher final : public CoreProcessLauncher {
public:
    QCoro::Task<std::shared_ptr<CoreProcessLease>> launch(std::string pipeName,
                                                          std::string sessionId) override
    {
        // The counter is compared before it is raised, so it is 0 for the first launch only. Later
        // launches go to the shipped core.
        if (m_launches++ == 0)
            throw CoreLaunchException(codes::kProcessLaunchFailed, "Cannot start the Core");
        auto launching = m_shipped->launch(std::move(pipeName), std::move(sessionId));
        co_return co_await std::move(launching);
    }

private:
    std::shared_ptr<DirectCoreLauncher> m_shipped = directLauncher();
    int m_launches = 0;
};

TEST(DesktopCoreLifecycle, AfterAFailedStartCallsFailAtOnceUntilTheNextStart)
{
    auto launcher = std::make_shared<FailingOnceLauncher>();
    AppSide app(CountingResolver{launcher}.resolver());
    EXPECT_EQ(failureOf(errorOf(app.lifecycle.start())).code(), "start_failed");

    auto calling = start(app.client.invoke(CoreMethod::CoreMemory, nullptr));
    // Drained rather than awaited: resultOf would keep waiting, while the point is that the call
    // is settled without a core or a time-out.
    drainIdle();
    // An ASSERT, because the error rethrown below exists only once the call has finished.
    ASSERT_TRUE(calling->done) << "the call waits for a core that cannot come";
    try {
        std::rethrow_exception(calling->error);
    } catch (const records::CodedException& error) {
        EXPECT_EQ(error.code(), "core_not_started");
        EXPECT_EQ(error.owner(), "core lifecycle");
    }

    // The next start lifts the refusal, so the same client can be used again without being
    // rebuilt.
    EXPECT_EQ(resultOf(app.lifecycle.start()).outcome, CoreLifecycleOutcome::Applied);
    EXPECT_NO_THROW(app.call(CoreMethod::CoreMemory));
    resultOf(app.lifecycle.close());
}

TEST(HelperCoreLease, AnUnreachableHelperReleasesOnlyACoreThatIsGone)
{
    HelperClientSetup setup = FakeHelper().setup();
    // Nothing can be reached at port 0, so requests to the helper fail and the lease has to rely
    // on the process probe.
    setup.baseUrl = [] { return QUrl(QStringLiteral("http://127.0.0.1:0")); };
    HelperClient unreachable(setup);
    QProcess exited;
    exited.start(QStringLiteral("/bin/true"));
    exited.waitForFinished();
    const auto gone = std::make_shared<HelperCoreLease>(std::string(32, 'a'), exited.processId(),
                                                        unreachable, &isProcessAlive);
    LogCapture log;
    const auto released = resultOf(gone->stop(std::chrono::seconds(10)));
    // The helper stopped nothing, so stopped is false; the probe finds no such process, so the end
    // is confirmed and the lease can be released.
    EXPECT_FALSE(released.stopped);
    EXPECT_TRUE(released.confirmed);
    EXPECT_TRUE(log.contains("Helper is unreachable and Core "));

    // The test's own pid is certain to be alive. An unreachable helper then leaves the core's fate
    // open, so the stop must throw instead of reporting a release.
    const auto alive = std::make_shared<HelperCoreLease>(
        std::string(32, 'a'), QCoreApplication::applicationPid(), unreachable, &isProcessAlive);
    EXPECT_THROW(resultOf(alive->stop(std::chrono::seconds(10))), HelperException);
    // A failed stop is not remembered: the next one asks again.
    EXPECT_THROW(resultOf(alive->stop(std::chrono::seconds(10))), HelperException);
}

} // namespace
} // namespace core
