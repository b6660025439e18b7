#pragma once

#include "app/plugins/proxy/native/proxy_settings_store.h"

namespace plugins {

// Proxy settings recorded in a file of the application's own, for desktops without a settings
// tool: the state the system proxy would have, kept so that it can be set and put back alike.
class RecordedProxyStore final : public ProxySettingsStore {
public:
    explicit RecordedProxyStore(QString path);

    [[nodiscard]] QCoro::Task<QString> read(ProxySettingKey key) override;
    [[nodiscard]] QCoro::Task<void> write(ProxySettingKey key, QString value) override;

private:
    QString m_path;
};

} // namespace plugins
