#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace common {

// A "content-disposition" value that is no well-formed header value, or whose extended file
// name is not percent-encoded UTF-8.
class MalformedHeaderValue final : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The file name a download offers: the extended "filename*" parameter (the part after the
// first "''", percent-decoded as UTF-8; the character set is not looked at) when it has that
// form, else "filename" as it stands, untrimmed; none without either or without a header.
// Parameter names compare in lower case. Throws MalformedHeaderValue.
[[nodiscard]] std::optional<std::string>
fileNameFromContentDisposition(const std::optional<std::string>& value);

} // namespace common
