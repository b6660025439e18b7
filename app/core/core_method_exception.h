#pragma once

#include "app/models/record/coded_exception.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace core {

// A failed core call: a code the core sent, or one of the application's own
// ("transport_disconnected", "transport_error", "empty_result", "spill_error",
// "invalid_response").
class CoreMethodException final : public records::CodedException {
public:
    CoreMethodException(std::string code, std::string message,
                        std::optional<records::Json> details = std::nullopt)
        // The base takes copies: its text reads the same arguments, in an unspecified order.
        : CodedException("CoreMethodException(" + code + ", " + message + ", " +
                             (details ? details->dump() : std::string("null")) + ")",
                         code, message, details)
    {}
};

// A core call ran out of time: "Core method <name> timed out", with the code "timeout".
class CoreTimeoutException final : public records::CodedException {
public:
    explicit CoreTimeoutException(const std::string& message)
        : CodedException(message, "timeout", message, std::nullopt)
    {}
};

} // namespace core
