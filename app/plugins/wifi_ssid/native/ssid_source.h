#pragma once

#include "app/plugins/wifi_ssid/wifi_ssid_permission.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace plugins {

class CommandRunner;

// Where the native side learns the current Wi-Fi network's name.
class SsidSource {
public:
    virtual ~SsidSource();

    // None when no Wi-Fi network is connected or its name cannot be read.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> currentSsid() = 0;
    // Whether the name may be read; asking the user, where the system does, is the caller's.
    [[nodiscard]] virtual QCoro::Task<WifiSsidPermission> permission() = 0;
};

// The source of this operating system.
[[nodiscard]] std::shared_ptr<SsidSource> makeSsidSource(std::shared_ptr<CommandRunner> runner);

} // namespace plugins
