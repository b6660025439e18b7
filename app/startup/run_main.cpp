/*
 * Drives the start-up from taking the instance lock to showing the root view, one StartupSteps
 * call after another. runMain installs the error hook, awaits startInOrder and turns whatever
 * escapes it into a crash report, a log line and the failure view. Sweeping leftovers, trusting
 * the core roots and booting the panel module each have their own handler, so the steps after them
 * run even when they throw. With the panel enabled, a last piece of work is started after the root
 * view and not awaited.
 */
#include "app/startup/startup_steps.h"

#include "app/common/common_print.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/crash_reports/xboard_module_error.h"

#include "reactive/failure_report.h"
#include "reactive/spawn.h"
#include "reactive/stack_trace.h"

namespace startup {
namespace run_main {

// The panel module never stops the application: what escapes its background start is
// reported.
QCoro::Task<void> bootPanelInBackground(StartupSteps& steps, reactive::Container& container)
{
    try {
        co_await steps.bootPanelModuleInBackground(container);
    } catch (...) {
        xbpanel::reportXboardModuleError("bootstrapAsync swallowed", std::current_exception(),
                                         reactive::StackTrace::capture().text());
    }
}

QCoro::Task<void> startInOrder(StartupSteps& steps)
{
    if (!co_await steps.acquireLock()) {
        // The co_return matters wherever exitProcess comes back, as a recording step's may:
        // nothing below may touch the data folder without the lock.
        steps.exitProcess(0);
        co_return;
    }
    // Whatever it could not remove waits for the next start; nothing reads those files.
    try {
        co_await steps.sweepLeftovers();
    } catch (...) {
        common::commonPrint().log("sweepLeftovers error " +
                                      reactive::describeError(std::current_exception()),
                                  models::LogLevel::Warning);
    }
    steps.openPreferences();
    // Crash reports go to the panel's collector: the core-client edition sends none.
    const bool panel = steps.isPanelEnabled();
    if (panel) {
        co_await steps.startCrashReporting();
        co_await steps.importLegacyTokenRecord();
    }
    co_await steps.initNativeLibrary();
    const int windowsVersion = co_await steps.windowsMajorVersion();
    steps.createProcessServices();
    const providers::DynamicColors palette = co_await steps.dynamicPalette();
    // Must not give null: the steps below dereference the container without a check.
    reactive::Container* container = co_await steps.initApp(windowsVersion, palette);
    try {
        co_await steps.trustCoreRoots();
    } catch (...) {
        common::commonPrint().log("trustCoreRoots error " +
                                      reactive::describeError(std::current_exception()),
                                  models::LogLevel::Warning);
    }
    steps.installHttpOverrides(*container);
    if (panel) {
        try {
            co_await steps.bootPanelModule(*container);
        } catch (...) {
            xbpanel::SentryBootstrap::captureSwallowed(std::current_exception(),
                                                       reactive::StackTrace::capture().text(),
                                                       "main Xboard bootstrap");
        }
    }
    steps.runRootView(*container);
    // Spawned, not awaited, so runMain can finish while this still runs. The task holds steps and
    // the container by reference, and both have to outlive it.
    if (panel)
        reactive::spawn(bootPanelInBackground(steps, *container), "bootstrapAsync");
}

} // namespace run_main

QCoro::Task<void> runMain(StartupSteps& steps)
{
    steps.installErrorHook();
    std::exception_ptr failure;
    try {
        co_await run_main::startInOrder(steps);
    } catch (...) {
        failure = std::current_exception();
    }
    // A second instance leaves here too: its early co_return is no failure, so nothing is reported
    // or shown.
    if (!failure)
        co_return;
    const std::string trace = reactive::StackTrace::capture().text();
    xbpanel::SentryBootstrap::captureSwallowed(failure, trace, "main initialization");
    common::commonPrint().log("start-up failed: " + reactive::describeError(failure),
                              models::LogLevel::Error);
    steps.showInitFailure(failure, trace);
}

} // namespace startup
