#pragma once

#include <QCoroTask>
#include <QString>

namespace plugins {

struct ProxySettingKey;

// Where the desktop keeps its proxy settings, one GVariant text per key. Both calls fail with
// std::runtime_error saying which key and why.
class ProxySettingsStore {
public:
    virtual ~ProxySettingsStore();

    [[nodiscard]] virtual QCoro::Task<QString> read(ProxySettingKey key) = 0;
    [[nodiscard]] virtual QCoro::Task<void> write(ProxySettingKey key, QString value) = 0;
};

} // namespace plugins
