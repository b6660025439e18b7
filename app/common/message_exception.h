#pragma once

#include "app/common/common_codes.h"
#include "app/models/record/coded_exception.h"

#include <stdexcept>
#include <string>

namespace common {

// A failure whose message is already the sentence the user sees; shown unchanged.
class MessageException final : public records::CodedException {
public:
    explicit MessageException(const std::string& message)
        : CodedException(message, codes::kShownMessage, message, std::nullopt)
    {}
};

} // namespace common
