#pragma once

#include "app/models/record/json_codec.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace core {

// A failed core call: a code the core sent, or one of the application's own
// ("transport_disconnected", "transport_error", "empty_result", "spill_error",
// "invalid_response").
class CoreMethodException final : public std::runtime_error {
public:
    CoreMethodException(std::string code, std::string message,
                        std::optional<records::Json> details = std::nullopt)
        : std::runtime_error("CoreMethodException(" + code + ", " + message + ", " +
                             (details ? details->dump() : std::string("null")) + ")"),
          m_code(std::move(code)), m_message(std::move(message)), m_details(std::move(details))
    {}

    [[nodiscard]] const std::string& code() const { return m_code; }
    [[nodiscard]] const std::string& message() const { return m_message; }
    [[nodiscard]] const std::optional<records::Json>& details() const { return m_details; }

private:
    std::string m_code;
    std::string m_message;
    std::optional<records::Json> m_details;
};

// A core call ran out of time: "Core method <name> timed out".
class CoreTimeoutException final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace core
