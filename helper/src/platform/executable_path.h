#pragma once

#include <filesystem>

namespace helper {

// The full path of the running executable. Throws OsError.
[[nodiscard]] std::filesystem::path ownExecutablePath();

} // namespace helper
