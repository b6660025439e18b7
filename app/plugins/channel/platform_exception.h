#pragma once

#include "app/models/record/coded_exception.h"
#include "app/plugins/plugins_codes.h"

#include <QString>
#include <QVariant>

namespace plugins {

// A native side that answered a method call with a failure: a code of the plugins' registry, a
// message and whatever the native side attached.
class PlatformException : public records::CodedException {
public:
    PlatformException(const records::CodeEntry& code, const QString& message,
                      QVariant attachment = {})
        : CodedException(std::string(code.code) + ": " + message.toStdString(), code,
                         message.toStdString(), std::nullopt),
          m_attachment(std::move(attachment))
    {}

    [[nodiscard]] const QVariant& attachment() const { return m_attachment; }

private:
    QVariant m_attachment;
};

} // namespace plugins
