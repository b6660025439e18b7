/*
 * Starts the desktop process, or clears a stale proxy and ends without a window. The normal path
 * checks for a display, tries to hand its arguments to a running instance, and only then builds
 * the window, the application and its plugins. The objects in main() refer to one another, so
 * their order of declaration is also their order of life: they are destroyed in reverse once the
 * event loop returns. An exit code of 0 covers both a normal end and a successful hand-over.
 */
#include "runner/command_line.h"
#include "runner/display_check.h"
#include "runner/host_window.h"
#include "runner/instance_handover.h"
#include "runner/plugin_registrant.h"
#include "runner/plugins/window/desktop_screens.h"
#include "runner/scripted_input.h"
#include "runner/stale_proxy.h"
#include "runner/system_proxy_at_exit.h"
#include "runner/termination_signals.h"
#include "runner/worker_pool.h"

#include "app/plugins/channel/channel_registry.h"
#include "app/settings/app_path.h"
#include "app/startup/desktop/desktop_application.h"
#include "app/startup/single_instance_lock.h"

#include "lumiq_ui/kit/font_registration.h"
#include "toolkit/host/host_widget.h"

#include <QApplication>
#include <QCoroTask>
#include <QThreadPool>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

QStringList toStringList(const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list.append(QString::fromStdString(argument));
    return list;
}

// A running instance owns the saved settings and the proxy it set: clearing them beside it
// would lose the user's own settings once it clears its proxy, so the clearing takes the lock.
int runClearStaleProxy(int argc, char** argv)
{
    // Waiting on a coroutine turns an event loop, which needs an application object; the core one
    // does so without a display.
    QCoreApplication application(argc, argv);
    settings::AppPath paths(settings::PlatformFolders::system());
    // The lock stays in scope until the function returns, so it covers the whole clearing.
    startup::SingleInstanceLock lock([&paths] { return paths.dataDirPath(); });
    bool held = false;
    try {
        // Two failures are told apart: an exception means the lock could not be tried, false means
        // that another instance holds it.
        held = QCoro::waitFor(lock.acquire());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Pelaxon: cannot take the lock of %s: %s\n",
                     qPrintable(paths.dataDirPath()), error.what());
        return 1;
    }
    if (!held) {
        std::fprintf(stderr,
                     "Pelaxon: another instance holds the lock of %s; its system proxy is left "
                     "as it is\n",
                     qPrintable(paths.dataDirPath()));
        return 1;
    }
    return QCoro::waitFor(runner::clearStaleProxy(paths.proxyStatePath())) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Copied before QApplication is built, because its constructor removes the options Qt knows
    // from argv. The application and a running instance thus receive the full list.
    const std::vector<std::string> arguments = runner::utf8Arguments(argc, argv);
    // Comes before the display check, so the clearing also works in a session without a display.
    if (runner::asksToClearStaleProxy(arguments))
        return runClearStaleProxy(argc, argv);
    // Must precede QApplication, which would end the process itself when it finds no display.
    if (const auto missing = runner::missingDisplay()) {
        std::fprintf(stderr, "Pelaxon: %s\n", missing->c_str());
        return 1;
    }
    QApplication application(argc, argv);
    runner::keepWorkerThreads(*QThreadPool::globalInstance());
    const QStringList entryArguments = toStringList(arguments);
    settings::AppPath paths(settings::PlatformFolders::system());
    const QString handoverName = runner::InstanceHandover::serverName(
        runner::InstanceHandover::currentUser(), paths.dataDirPath());
    // Tried before the window and the application exist, so a launch that is taken over shows
    // nothing and leaves with 0.
    if (runner::InstanceHandover::forward(handoverName, entryArguments))
        return 0;

    // The exit sequence ends the process; closing the last window must not end the event loop
    // under it before the core is closed and the system proxy put back.
    QApplication::setQuitOnLastWindowClosed(false);
    // Declared ahead of the window and the application, so it is destroyed after both.
    runner::SystemProxyAtExit proxyAtExit(paths.proxyStatePath());
    lumiq::registerFontSubstitutions();
    runner::HostWindow window;
    // The callbacks hold the window by reference, which is sound because the window is declared
    // first and outlives the application.
    startup::DesktopApplication app(
        {[&window](toolkit::ComponentPtr content) { window.view().setContent(std::move(content)); },
         entryArguments, runner::currentScreenLayout, runner::currentDisplayAreas,
         [&window] { return window.grab().toImage(); }});
    // Declared after the application, so the plugins go first: the tray plugin's destructor still
    // calls the channel registry.
    const auto nativePlugins =
        runner::registerNativePlugins(app.channels(), window, paths.proxyStatePath());
    // The callback uses both the window and the application, so the hand-over must be declared
    // after them.
    runner::InstanceHandover handover(handoverName, [&](const QStringList& forwarded) {
        window.raiseForHandover();
        app.receiveArguments(forwarded);
    });
    // The result is not checked: when it cannot serve, this instance still runs but takes no
    // arguments from later launches.
    handover.listen();
    runner::TerminationSignals termination([&app](int) { app.requestExit(); });
    std::unique_ptr<runner::ScriptedInput> scriptedInput;
    // Without a script in the environment the pointer stays null and no input is played.
    if (const std::optional<QString> script = runner::ScriptedInput::scriptOfEnvironment())
        scriptedInput = std::make_unique<runner::ScriptedInput>(window.view(), *script);
    app.start();
    return application.exec();
}
