#pragma once

#include "app/models/record/coded_exception.h"
#include "app/plugins/plugins_codes.h"

#include <QString>

#include <stdexcept>

namespace plugins {

// No native side answers the channel, or the native side does not know the method.
class MissingPluginException : public records::CodedException {
public:
    MissingPluginException(const QString& channel, const QString& method)
        : MissingPluginException(
              QStringLiteral("No implementation found for method %1 on channel %2")
                  .arg(method, channel))
    {}
    // A native side's refusal of a call it does not take, in its own words.
    explicit MissingPluginException(const QString& message)
        : CodedException(message.toStdString(), codes::kMissingPlugin, message.toStdString(),
                         std::nullopt)
    {}
};

} // namespace plugins
