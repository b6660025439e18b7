#pragma once

#include <QString>

namespace common {

// A value of a desktop entry's Exec key: the program quoted, with the characters the format
// reserves inside quotes escaped.
[[nodiscard]] QString desktopExecProgram(const QString& program);

// Writes a desktop entry atomically; throws std::runtime_error naming the file.
void writeDesktopEntry(const QString& path, const QString& text);

} // namespace common
