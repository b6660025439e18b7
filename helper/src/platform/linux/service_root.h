#pragma once

#include <filesystem>
#include <string>

namespace helper {

// The folder that stands in for the service's registry entries: the installation record, the
// status reports and "Runtime/Port". "/run/ombrel-helper" unless OMBREL_HELPER_ROOT names
// another; only the administrator can set the environment of the service or its installer.
[[nodiscard]] std::filesystem::path serviceRoot();

// Writes `text` to `path` through a temporary file and an atomic rename, readable by all and
// writable by the owner only. Throws OsError.
void writeFileAtomically(const std::filesystem::path& path, const std::string& text);

} // namespace helper
