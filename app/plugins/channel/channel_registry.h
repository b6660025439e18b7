#pragma once

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

namespace plugins {

// The native side of one channel: answers a method with a codec value (maps, lists, texts,
// integers, booleans or null), or fails with PlatformException or MissingPluginException.
using MethodHandler = std::function<QCoro::Task<QVariant>(QString method, QVariant arguments)>;

// Where the runner registers its plugins' native sides by channel name, and where the
// application's method channels find them. Main thread only.
class ChannelRegistry final {
public:
    // The process-wide registry the runner fills at start-up.
    static ChannelRegistry& instance();

    void setHandler(const QString& channel, MethodHandler handler);
    void removeHandler(const QString& channel);

    // The channel's handler, or an empty function when no plugin serves it.
    [[nodiscard]] MethodHandler handler(const QString& channel) const;

private:
    QHash<QString, MethodHandler> m_handlers;
};

} // namespace plugins
