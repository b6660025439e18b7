#pragma once

#include "app/models/record/coded_exception.h"

#include <string>

namespace records {

// A failure that needs no type of its own: callers that look at it branch on its code, and
// its message says what failed for the log.
class CodedFailure final : public CodedException {
public:
    CodedFailure(const CodeEntry& code, const std::string& message)
        : CodedException(message, code, message, std::nullopt)
    {}
};

} // namespace records
