#pragma once

#include "app/plugins/channel/channel_registry.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

namespace plugins {

// The application's end of a named channel. Calls reach the handler registered under the same
// name at the time of the call.
class MethodChannel final {
public:
    MethodChannel(QString name, ChannelRegistry& registry);

    [[nodiscard]] const QString& name() const { return m_name; }

    // The handler's answer; fails with MissingPluginException when nothing serves the channel,
    // and with whatever the handler fails with.
    [[nodiscard]] QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {}) const;

    // Receives what the native side sends on this channel; an empty handler stops receiving.
    void setMethodCallHandler(MethodHandler handler) const;

private:
    QString m_name;
    ChannelRegistry* m_registry;
};

} // namespace plugins
