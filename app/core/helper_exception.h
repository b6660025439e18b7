#pragma once

#include "app/models/record/json_codec.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace core {

// A failed request to the helper service: the helper's own camelCase code
// ("coreVerificationFailed", "sessionMismatch", ...) or one of the client's ("transportError",
// "invalidResponse", "unexpectedStatus", "invalidSessionId").
class HelperException final : public std::runtime_error {
public:
    HelperException(std::string code, std::string message,
                    std::optional<records::Json> details = std::nullopt)
        : std::runtime_error(textOf(code, message, details)), m_code(std::move(code)),
          m_message(std::move(message)), m_details(std::move(details))
    {}

    [[nodiscard]] const std::string& code() const { return m_code; }
    [[nodiscard]] const std::string& message() const { return m_message; }
    [[nodiscard]] const std::optional<records::Json>& details() const { return m_details; }

private:
    static std::string textOf(const std::string& code, const std::string& message,
                              const std::optional<records::Json>& details)
    {
        std::string detailText = "null";
        if (details)
            detailText = details->is_string() ? details->get<std::string>() : details->dump();
        return "HelperException(" + code + ", " + message + ", " + detailText + ")";
    }

    std::string m_code;
    std::string m_message;
    std::optional<records::Json> m_details;
};

} // namespace core
