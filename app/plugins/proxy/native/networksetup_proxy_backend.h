#pragma once

#include "app/plugins/proxy/native/snapshot_proxy_backend.h"

#include <memory>
#include <optional>

namespace plugins {

class CommandRunner;

// The system proxy of every enabled network service through the "networksetup" tool: web,
// secure web and SOCKS proxies, bypass domains and the PAC address are saved before the first
// change and written back on disable.
class NetworksetupProxyBackend final : public SnapshotProxyBackend {
public:
    NetworksetupProxyBackend(std::shared_ptr<CommandRunner> runner, QString snapshotPath);

private:
    [[nodiscard]] QCoro::Task<ProxySnapshotFile::Values> current() override;
    [[nodiscard]] QCoro::Task<std::optional<QString>>
    pointAtCore(ProxySnapshotFile::Values saved, int port, QStringList bypassList) override;
    [[nodiscard]] QCoro::Task<std::optional<QString>>
    writeBack(ProxySnapshotFile::Values saved) override;
    [[nodiscard]] QCoro::Task<QString> output(QStringList arguments);
    [[nodiscard]] QCoro::Task<std::optional<QString>> runAll(QList<QStringList> commands);

    std::shared_ptr<CommandRunner> m_runner;
};

} // namespace plugins
