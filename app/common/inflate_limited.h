#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Zlib or gzip data inflated, or none when the data does not inflate to its end or the
// output would grow past limit bytes. The limit is checked while inflating, so a small input
// that expands without bound costs at most limit bytes of memory.
[[nodiscard]] std::optional<std::string> inflateLimited(std::string_view bytes, std::size_t limit);

} // namespace common
