#pragma once

#include <optional>
#include <string>

namespace network {

// The file name a "content-disposition" value names: the decoded "filename*" when it has the
// charset''value form, else "filename", else none.
[[nodiscard]] std::optional<std::string> fileNameFromDisposition(const std::string& value);

} // namespace network
