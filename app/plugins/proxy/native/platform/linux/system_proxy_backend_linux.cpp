#include "app/plugins/proxy/native/system_proxy_plugin.h"

#include "app/plugins/process/command_runner.h"
#include "app/plugins/proxy/native/desktop_proxy_backend.h"
#include "app/plugins/proxy/native/platform/linux/gsettings_proxy_store.h"
#include "app/plugins/proxy/native/recorded_proxy_store.h"

#include <QDir>

namespace plugins {

// Desktops without the settings tool get a recorded state, so that the application behaves the
// same towards its callers everywhere.
std::shared_ptr<SystemProxyBackend> makeSystemProxyBackend(const QString& stateFolder,
                                                           std::shared_ptr<CommandRunner> runner)
{
    const QDir folder(stateFolder);
    std::unique_ptr<ProxySettingsStore> store;
    if (runner->isExecutablePresent(QStringLiteral("gsettings")))
        store = std::make_unique<GsettingsProxyStore>(std::move(runner));
    else
        store = std::make_unique<RecordedProxyStore>(
            folder.filePath(QStringLiteral("system-proxy.json")));
    return std::make_shared<DesktopProxyBackend>(
        std::move(store), folder.filePath(QStringLiteral("system-proxy-saved.json")));
}

} // namespace plugins
