#pragma once

#include "app/models/record/coded_exception.h"
#include "app/xboard/models/xboard_codes.h"

#include <string>

namespace xbpanel::client {

// A failure of a token storage or of the secure store beneath it.
class TokenStorageError final : public records::CodedException {
public:
    TokenStorageError(const records::CodeEntry& code, const std::string& message)
        : CodedException(message, code, message, std::nullopt)
    {}
};

} // namespace xbpanel::client
