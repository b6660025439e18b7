#pragma once

#include <cstddef>
#include <string>

namespace common {

// Letters and digits drawn uniformly from the operating system's secure random source; fit
// for generated secrets and credentials.
[[nodiscard]] std::string randomString(std::size_t length);

} // namespace common
