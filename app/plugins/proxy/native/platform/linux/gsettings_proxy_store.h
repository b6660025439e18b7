#pragma once

#include "app/plugins/proxy/native/proxy_settings_store.h"

#include <memory>

namespace plugins {

class CommandRunner;

// The desktop's own proxy settings, through the "gsettings" tool run with argument lists.
class GsettingsProxyStore final : public ProxySettingsStore {
public:
    explicit GsettingsProxyStore(std::shared_ptr<CommandRunner> runner);

    [[nodiscard]] QCoro::Task<QString> read(ProxySettingKey key) override;
    [[nodiscard]] QCoro::Task<void> write(ProxySettingKey key, QString value) override;

private:
    std::shared_ptr<CommandRunner> m_runner;
};

} // namespace plugins
