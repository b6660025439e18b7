#pragma once

#include "app/models/record/json_codec.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace records {

// A failure that carries a stable code, a message and optional structured details. The core's
// failures are of this kind, so layers below the core sort them by code without knowing it.
class CodedException : public std::runtime_error {
public:
    [[nodiscard]] const std::string& code() const { return m_code; }
    [[nodiscard]] const std::string& message() const { return m_message; }
    [[nodiscard]] const std::optional<Json>& details() const { return m_details; }

protected:
    CodedException(const std::string& what, std::string code, std::string message,
                   std::optional<Json> details)
        : std::runtime_error(what), m_code(std::move(code)), m_message(std::move(message)),
          m_details(std::move(details))
    {}

private:
    std::string m_code;
    std::string m_message;
    std::optional<Json> m_details;
};

} // namespace records
