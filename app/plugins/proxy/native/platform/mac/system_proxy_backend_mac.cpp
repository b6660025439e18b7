#include "app/plugins/proxy/native/system_proxy_plugin.h"

#include "app/plugins/proxy/native/networksetup_proxy_backend.h"

#include <QDir>

namespace plugins {

std::shared_ptr<SystemProxyBackend> makeSystemProxyBackend(const QString& stateFolder,
                                                           std::shared_ptr<CommandRunner> runner)
{
    return std::make_shared<NetworksetupProxyBackend>(
        std::move(runner), QDir(stateFolder).filePath(QStringLiteral("system-proxy-saved.json")));
}

} // namespace plugins
