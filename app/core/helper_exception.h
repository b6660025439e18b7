#pragma once

#include "app/core/core_codes.h"
#include "app/models/record/coded_exception.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// A failed request to the helper service: the helper's own camelCase code, relayed as it
// came ("coreVerificationFailed", "sessionMismatch", ...), or one of the client's in
// core::codes ("transportError", "invalidResponse", "unexpectedStatus", "invalidSessionId").
class HelperException final : public records::CodedException {
public:
    HelperException(const records::CodeEntry& code, std::string message,
                    std::optional<records::Json> details = std::nullopt)
        // The base takes copies: its text reads the same arguments, in an unspecified order.
        : CodedException(textOf(code.code, message, details), code, message, details)
    {}
    HelperException(records::RelayedCode code, std::string message,
                    std::optional<records::Json> details = std::nullopt)
        : CodedException(textOf(code.code, message, details), code, message, details)
    {}

private:
    static std::string textOf(std::string_view code, const std::string& message,
                              const std::optional<records::Json>& details)
    {
        std::string detailText = "null";
        if (details)
            detailText = details->is_string() ? details->get<std::string>() : details->dump();
        return "HelperException(" + std::string(code) + ", " + message + ", " + detailText + ")";
    }
};

} // namespace core
