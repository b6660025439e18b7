#pragma once

#include <QByteArray>
#include <QString>

namespace common {

// Writes content through a temporary file and an atomic replace, creating missing folders,
// so that a crash leaves the old file or the new one, never a torn one. Throws
// std::runtime_error naming the file when the write fails.
void writeFileSafely(const QString& path, const QByteArray& content);

} // namespace common
