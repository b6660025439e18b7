#pragma once

#include "app/plugins/proxy/native/proxy_snapshot_file.h"
#include "app/plugins/proxy/native/system_proxy_backend.h"

#include <memory>
#include <optional>

namespace plugins {

class CommandRunner;

// The system proxy of every enabled network service through the "networksetup" tool: web,
// secure web and SOCKS proxies, bypass domains and the PAC address are saved before the first
// change and written back on disable.
class NetworksetupProxyBackend final : public SystemProxyBackend {
public:
    NetworksetupProxyBackend(std::shared_ptr<CommandRunner> runner, QString snapshotPath);

    [[nodiscard]] QCoro::Task<void> enable(int port, QStringList bypassList) override;
    [[nodiscard]] QCoro::Task<void> disable() override;

private:
    [[nodiscard]] QCoro::Task<ProxySnapshotFile::Values> savedOrCurrent();
    [[nodiscard]] QCoro::Task<QString> output(QStringList arguments);
    [[nodiscard]] QCoro::Task<std::optional<QString>> runAll(QList<QStringList> commands);
    [[nodiscard]] QCoro::Task<std::optional<QString>> restore(ProxySnapshotFile::Values saved);

    std::shared_ptr<CommandRunner> m_runner;
    ProxySnapshotFile m_snapshot;
};

} // namespace plugins
