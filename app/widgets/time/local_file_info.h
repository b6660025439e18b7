#pragma once

#include "app/models/common/date_time.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace widgets {

// What the rows of local resource files show of a file: its size, and when it was last
// written.
struct LocalFileInfo {
    std::int64_t size = 0;
    // None for a time in 1970 or before: what file systems report for a time never set.
    std::optional<models::DateTime> modified;

    friend bool operator==(const LocalFileInfo&, const LocalFileInfo&) = default;
};

// The information of a regular file (links followed). A path that is no regular file, or
// whose information cannot be read, gives none; nothing is thrown.
[[nodiscard]] std::optional<LocalFileInfo> localFileInfo(const std::filesystem::path& path);

} // namespace widgets
