#pragma once

#include <QString>

#include <stdexcept>

namespace plugins {

// No native side answers the channel, or the native side does not know the method.
class MissingPluginException : public std::runtime_error {
public:
    MissingPluginException(const QString& channel, const QString& method)
        : std::runtime_error(QStringLiteral("No implementation found for method %1 on channel %2")
                                 .arg(method, channel)
                                 .toStdString())
    {}
    // A native side's refusal of a call it does not take, in its own words.
    explicit MissingPluginException(const QString& message)
        : std::runtime_error(message.toStdString())
    {}
};

} // namespace plugins
