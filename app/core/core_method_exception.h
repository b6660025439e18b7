#pragma once

#include "app/core/core_codes.h"
#include "app/models/record/coded_exception.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// A failed core call: a code the core sent, relayed as it came, or one of the application's
// own in core::codes ("transport_disconnected", "transport_error", "empty_result",
// "spill_error", "invalid_response").
class CoreMethodException final : public records::CodedException {
public:
    CoreMethodException(const records::CodeEntry& code, std::string message,
                        std::optional<records::Json> details = std::nullopt)
        // The base takes copies: its text reads the same arguments, in an unspecified order.
        : CodedException(textOf(code.code, message, details), code, message, details)
    {}
    CoreMethodException(records::RelayedCode code, std::string message,
                        std::optional<records::Json> details = std::nullopt)
        : CodedException(textOf(code.code, message, details), code, message, details)
    {}

private:
    static std::string textOf(std::string_view code, const std::string& message,
                              const std::optional<records::Json>& details)
    {
        return "CoreMethodException(" + std::string(code) + ", " + message + ", " +
               (details ? details->dump() : std::string("null")) + ")";
    }
};

// A core call ran out of time: "Core method <name> timed out", with the code "timeout".
class CoreTimeoutException final : public records::CodedException {
public:
    explicit CoreTimeoutException(const std::string& message)
        : CodedException(message, codes::kTimeout, message, std::nullopt)
    {}
};

} // namespace core
