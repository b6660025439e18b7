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
// application's method channels find them. Calls also go the other way: the application
// registers a handler per channel for what a native side reports (window events, tray clicks),
// and the native side sends through invokeApplication. The composition root owns the one of the
// run, and the runner fills it at start-up. Main thread only.
class ChannelRegistry final {
public:
    void setHandler(const QString& channel, MethodHandler handler);
    void removeHandler(const QString& channel);

    // The channel's handler, or an empty function when no plugin serves it.
    [[nodiscard]] MethodHandler handler(const QString& channel) const;

    void setApplicationHandler(const QString& channel, MethodHandler handler);
    void removeApplicationHandler(const QString& channel);
    // Whether the application listens on the channel; a native side reports nothing before.
    [[nodiscard]] bool hasApplicationHandler(const QString& channel) const
    {
        return m_applicationHandlers.contains(channel);
    }

    // Hands a native side's call to the application's handler of the channel; fails with
    // MissingPluginException when the application listens on no such channel, and with
    // whatever the handler fails with.
    [[nodiscard]] QCoro::Task<QVariant> invokeApplication(QString channel, QString method,
                                                          QVariant arguments = {}) const;

private:
    QHash<QString, MethodHandler> m_handlers;
    QHash<QString, MethodHandler> m_applicationHandlers;
};

} // namespace plugins
