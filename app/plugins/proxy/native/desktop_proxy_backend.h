#pragma once

#include "app/plugins/proxy/native/proxy_setting_key.h"
#include "app/plugins/proxy/native/proxy_snapshot_file.h"
#include "app/plugins/proxy/native/system_proxy_backend.h"

#include <memory>
#include <optional>

namespace plugins {

class ProxySettingsStore;

// The system proxy of a desktop that keeps it as GVariant settings: the settings it is about to
// change are saved to a snapshot file first, and disable writes them back.
class DesktopProxyBackend final : public SystemProxyBackend {
public:
    DesktopProxyBackend(std::unique_ptr<ProxySettingsStore> store, QString snapshotPath);
    ~DesktopProxyBackend() override;

    [[nodiscard]] QCoro::Task<void> enable(int port, QStringList bypassList) override;
    [[nodiscard]] QCoro::Task<void> disable() override;

private:
    [[nodiscard]] QCoro::Task<ProxySnapshotFile::Values> savedOrCurrent();
    [[nodiscard]] QCoro::Task<std::optional<QString>> write(ProxySettingWrites writes);
    [[nodiscard]] QCoro::Task<std::optional<QString>> restore(ProxySnapshotFile::Values saved);

    std::unique_ptr<ProxySettingsStore> m_store;
    ProxySnapshotFile m_snapshot;
};

} // namespace plugins
