#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace core {

enum class Lossy { No, Yes };

// The bytes of body, converted from the charset label names to UTF-8 on a worker. Absent when
// the label names UTF-8 or no charset known here, so that the caller keeps the body as it is.
// Without Lossy::Yes a byte sequence invalid in that charset fails with std::runtime_error;
// with it, such sequences become U+FFFD.
QCoro::Task<std::optional<QByteArray>> transcodeCharset(QByteArray bytes, QString label,
                                                        Lossy lossy);

} // namespace core
