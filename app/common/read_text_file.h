#pragma once

#include <QString>

#include <optional>
#include <string>

namespace common {

// The file's bytes as UTF-8 text, or absent when the file does not exist. Meant for a
// background worker; other read failures throw.
[[nodiscard]] std::optional<std::string> readTextFile(const QString& path);

} // namespace common
