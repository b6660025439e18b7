#pragma once

#include <cstdint>

namespace common {

// The resident memory of this process in bytes. Throws a coded failure
// ("process_memory_unreadable") when the system will not say.
[[nodiscard]] std::int64_t processResidentBytes();

} // namespace common
