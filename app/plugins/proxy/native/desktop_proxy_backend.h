#pragma once

#include "app/plugins/proxy/native/proxy_setting_key.h"
#include "app/plugins/proxy/native/snapshot_proxy_backend.h"

#include <memory>
#include <optional>

namespace plugins {

class ProxySettingsStore;

// The system proxy of a desktop that keeps it as GVariant settings: the settings it is about to
// change are saved to a snapshot file first, and disable writes them back.
class DesktopProxyBackend final : public SnapshotProxyBackend {
public:
    DesktopProxyBackend(std::unique_ptr<ProxySettingsStore> store, QString snapshotPath);
    ~DesktopProxyBackend() override;

private:
    [[nodiscard]] QCoro::Task<ProxySnapshotFile::Values> current() override;
    [[nodiscard]] QCoro::Task<std::optional<QString>>
    pointAtCore(ProxySnapshotFile::Values saved, int port, QStringList bypassList) override;
    [[nodiscard]] QCoro::Task<std::optional<QString>>
    writeBack(ProxySnapshotFile::Values saved) override;
    [[nodiscard]] QCoro::Task<std::optional<QString>> write(ProxySettingWrites writes);

    std::unique_ptr<ProxySettingsStore> m_store;
};

} // namespace plugins
