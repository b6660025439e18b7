#pragma once

#include <string>

namespace helper {

class CoreFile;

// SHA-256 of everything left to read in `file`, as 64 lowercase hex digits. Throws OsError.
[[nodiscard]] std::string sha256Hex(CoreFile& file);

} // namespace helper
