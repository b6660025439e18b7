#pragma once

#include "app/plugins/proxy/native/proxy_snapshot_file.h"
#include "app/plugins/proxy/native/system_proxy_backend.h"

#include <optional>

namespace plugins {

// Where the system proxy points: the core listens on this machine only.
inline const QString kLoopbackHost = QStringLiteral("127.0.0.1");

// A system proxy whose settings are saved to a snapshot file before the first change. A failed
// enable writes the saved settings back; disable writes them back and then removes the file.
// Each system says only how its settings are read, pointed at the core and written back.
class SnapshotProxyBackend : public SystemProxyBackend {
public:
    [[nodiscard]] QCoro::Task<void> enable(int port, QStringList bypassList) final;
    [[nodiscard]] QCoro::Task<void> disable() final;

protected:
    explicit SnapshotProxyBackend(QString snapshotPath);

    // The settings as they are now; throws on failure.
    [[nodiscard]] virtual QCoro::Task<ProxySnapshotFile::Values> current() = 0;
    // Points the settings at 127.0.0.1:port; answers the first failure.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>>
    pointAtCore(ProxySnapshotFile::Values saved, int port, QStringList bypassList) = 0;
    // Writes the saved settings back; answers the first failure.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>>
    writeBack(ProxySnapshotFile::Values saved) = 0;

private:
    [[nodiscard]] QCoro::Task<ProxySnapshotFile::Values> savedOrCurrent();
    [[nodiscard]] QCoro::Task<std::optional<QString>> restore(ProxySnapshotFile::Values saved);

    ProxySnapshotFile m_snapshot;
};

} // namespace plugins
