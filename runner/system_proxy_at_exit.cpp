#include "runner/system_proxy_at_exit.h"

#include "runner/stale_proxy.h"

#include "app/plugins/proxy/native/proxy_setting_key.h"

#include <QGuiApplication>

#include <cstdlib>
#include <string>

namespace runner {
namespace {

std::string& folderAtExit()
{
    static std::string folder;
    return folder;
}

void restoreAtProcessExit()
{
    if (!folderAtExit().empty())
        restoreSystemProxyNow(QString::fromStdString(folderAtExit()));
}

} // namespace

SystemProxyAtExit::SystemProxyAtExit(QString stateFolder) : m_stateFolder(std::move(stateFolder))
{
    // Statics made after the handler is registered are destroyed before it runs, so whatever
    // the restore reads that lives in one is made first.
    static const bool registered = [] {
        folderAtExit();
        (void)plugins::proxy_keys::all();
        return std::atexit(restoreAtProcessExit) == 0 &&
               std::at_quick_exit(restoreAtProcessExit) == 0;
    }();
    (void)registered;
    folderAtExit() = m_stateFolder.toStdString();
    const auto restore = [this] { restoreSystemProxyNow(m_stateFolder); };
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, restore);
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, restore);
}

SystemProxyAtExit::~SystemProxyAtExit()
{
    folderAtExit().clear();
}

} // namespace runner
