#pragma once

#include <QString>
#include <QVariant>

#include <stdexcept>

namespace plugins {

// A native side that answered a method call with a failure: a stable code, a message and
// whatever the native side attached.
class PlatformException : public std::runtime_error {
public:
    PlatformException(QString code, QString message, QVariant details = {})
        : std::runtime_error((code + QStringLiteral(": ") + message).toStdString()),
          m_code(std::move(code)), m_message(std::move(message)), m_details(std::move(details))
    {}

    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] const QVariant& details() const { return m_details; }

private:
    QString m_code;
    QString m_message;
    QVariant m_details;
};

} // namespace plugins
