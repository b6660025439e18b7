#pragma once

#include "app/models/record/coded_exception.h"

#include <optional>
#include <string>

namespace core {

// A failed request to the helper service: the helper's own camelCase code
// ("coreVerificationFailed", "sessionMismatch", ...) or one of the client's ("transportError",
// "invalidResponse", "unexpectedStatus", "invalidSessionId").
class HelperException final : public records::CodedException {
public:
    HelperException(std::string code, std::string message,
                    std::optional<records::Json> details = std::nullopt)
        // The base takes copies: its text reads the same arguments, in an unspecified order.
        : CodedException(textOf(code, message, details), code, message, details)
    {}

private:
    static std::string textOf(const std::string& code, const std::string& message,
                              const std::optional<records::Json>& details)
    {
        std::string detailText = "null";
        if (details)
            detailText = details->is_string() ? details->get<std::string>() : details->dump();
        return "HelperException(" + code + ", " + message + ", " + detailText + ")";
    }
};

} // namespace core
