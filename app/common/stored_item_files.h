#pragma once

#include "app/common/safe_file_write.h"
#include "app/models/common/stored_item.h"

#include <QString>

#include <optional>
#include <string>

// File steps of the stored items. Blocking: callers run them on a background worker.
namespace common {

// Copies source onto target (replacing it atomically, folders created). A missing source
// copies nothing and creates nothing: false.
bool copyFileSafely(const QString& source, const QString& target);

// The file's text as UTF-8, or none when it does not exist or cannot be read.
[[nodiscard]] std::optional<std::string> readStoredText(const QString& path);

// Size and modification time; none when the path is missing or not a file, and no time
// for a file dated before 1971.
[[nodiscard]] std::optional<models::FileInfo> readFileInfo(const QString& path);

} // namespace common
