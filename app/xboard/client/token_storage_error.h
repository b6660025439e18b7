#pragma once

#include "app/models/record/coded_exception.h"

#include <string>

namespace xbpanel::client {

// A failure of a token storage or of the secure store beneath it.
class TokenStorageError final : public records::CodedException {
public:
    TokenStorageError(std::string code, const std::string& message)
        : CodedException(message, std::move(code), message, std::nullopt)
    {}
};

} // namespace xbpanel::client
