#include "runner/command_line.h"
#include "runner/display_check.h"
#include "runner/host_window.h"
#include "runner/instance_handover.h"
#include "runner/plugin_registrant.h"
#include "runner/plugins/window/desktop_screens.h"
#include "runner/stale_proxy.h"

#include "app/common/app_path.h"
#include "app/main/desktop_application.h"
#include "app/plugins/channel/channel_registry.h"

#include "lumiq_ui/font_registration.h"
#include "toolkit/host/host_widget.h"

#include <QApplication>
#include <QCoroTask>

#include <cstdio>

namespace {

QStringList toStringList(const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list.append(QString::fromStdString(argument));
    return list;
}

int runClearStaleProxy(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    common::AppPath paths(common::PlatformFolders::system());
    return QCoro::waitFor(runner::clearStaleProxy(paths.proxyStatePath())) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = runner::utf8Arguments(argc, argv);
    if (runner::asksToClearStaleProxy(arguments))
        return runClearStaleProxy(argc, argv);
    if (const auto missing = runner::missingDisplay()) {
        std::fprintf(stderr, "Pelaxon: %s\n", missing->c_str());
        return 1;
    }
    QApplication application(argc, argv);
    const QStringList entryArguments = toStringList(arguments);
    common::AppPath paths(common::PlatformFolders::system());
    const QString handoverName = runner::InstanceHandover::serverName(
        runner::InstanceHandover::currentUser(), paths.dataDirPath());
    if (runner::InstanceHandover::forward(handoverName, entryArguments))
        return 0;

    lumiq::registerFontSubstitutions();
    runner::HostWindow window;
    const auto nativePlugins = runner::registerNativePlugins(plugins::ChannelRegistry::instance(),
                                                             window, paths.proxyStatePath());
    startup::DesktopApplication app(
        {[&window](toolkit::ComponentPtr content) { window.view().setContent(std::move(content)); },
         entryArguments, runner::currentScreenLayout, runner::currentDisplayAreas});
    runner::InstanceHandover handover(handoverName, [&](const QStringList& forwarded) {
        window.raiseForHandover();
        app.receiveArguments(forwarded);
    });
    handover.listen();
    app.start();
    return application.exec();
}
