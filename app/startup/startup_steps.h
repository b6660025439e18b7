#pragma once

#include "app/providers/theme_state.h"

#include <QCoroTask>

#include <exception>
#include <string>

namespace reactive {
class Container;
}

namespace startup {

// What the start-up does at each of its steps, in the order runMain takes them. The desktop's
// steps do the work; tests give recording ones. A step that throws ends the start-up in the
// error application, except where runMain says it only logs.
class StartupSteps {
public:
    virtual ~StartupSteps() = default;

    // Routes failures nobody awaits to the log.
    virtual void installErrorHook() = 0;
    // False when another instance holds the data folder.
    virtual QCoro::Task<bool> acquireLock() = 0;
    virtual void exitProcess(int code) = 0;
    // Removes the temporary files and the core pipes earlier runs left behind when they were
    // killed, before anything reads the folders they are in; off the main thread.
    virtual QCoro::Task<void> sweepLeftovers() = 0;
    // The preferences store over the data folder, installed before anything reads it.
    virtual void openPreferences() = 0;
    // Whether this build runs the panel edition. Without it, no step of the panel (its crash
    // reporting, its login record, its module) runs.
    [[nodiscard]] virtual bool isPanelEnabled() const = 0;
    // Starts the panel's crash reporting with the panel configuration; never throws.
    virtual QCoro::Task<void> startCrashReporting() = 0;
    virtual QCoro::Task<void> importLegacyTokenRecord() = 0;
    virtual QCoro::Task<void> initNativeLibrary() = 0;
    // 0 where the system is not Windows or its version cannot be read.
    virtual QCoro::Task<int> windowsMajorVersion() = 0;
    // The environment name, the window service, the tray model and the navigation builder.
    virtual void createProcessServices() = 0;
    // The platform's accent and seed colours; never throws.
    virtual QCoro::Task<providers::DynamicColors> dynamicPalette() = 0;
    virtual QCoro::Task<reactive::Container*> initApp(int windowsMajorVersion,
                                                      providers::DynamicColors palette) = 0;
    virtual QCoro::Task<void> trustCoreRoots() = 0;
    // Routes the application's own requests through the running core.
    virtual void installHttpOverrides(reactive::Container& container) = 0;
    virtual QCoro::Task<void> bootPanelModule(reactive::Container& container) = 0;
    virtual void runRootView(reactive::Container& container) = 0;
    virtual QCoro::Task<void> bootPanelModuleInBackground(reactive::Container& container) = 0;
    // Shows the start-up failure, in words, instead of the root view; the process stays until
    // the user ends it there. Where no window can show it yet, it is said on stderr and the
    // process ends with code 1.
    virtual void showInitFailure(std::exception_ptr error, std::string trace) = 0;
};

// The start-up in its fixed order. Never throws: a failure shows the error application. A
// second instance exits at once with code 0, having shown and logged nothing.
QCoro::Task<void> runMain(StartupSteps& steps);

} // namespace startup
