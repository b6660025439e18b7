#pragma once

#include "app/common/common_codes.h"
#include "app/models/record/coded_exception.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace common {

// A "content-disposition" value that is no well-formed header value, or whose extended file
// name is not percent-encoded UTF-8.
class MalformedHeaderValue final : public records::CodedException {
public:
    explicit MalformedHeaderValue(const std::string& message)
        : CodedException(message, common::codes::kMalformedHeaderValue, message, std::nullopt)
    {}
};

// The file name a download offers: the extended "filename*" parameter (the part after the
// first "''", percent-decoded as UTF-8; the character set is not looked at) when it has that
// form, else "filename" untrimmed, percent-decoded when its escapes make UTF-8 and as it stands
// otherwise; none without either or without a header.
// Parameter names compare in lower case. Throws MalformedHeaderValue.
[[nodiscard]] std::optional<std::string>
fileNameFromContentDisposition(const std::optional<std::string>& value);

} // namespace common
