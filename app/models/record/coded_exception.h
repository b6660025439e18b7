#pragma once

#include "app/models/record/code_entry.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace records {

// The same alias as the JSON codec's, declared here so that the codec's errors may be coded.
using Json = nlohmann::ordered_json;

// A failure that carries a stable code, a message and optional structured details. The core's
// failures are of this kind, so layers below the core sort them by code without knowing it.
// The code is an entry of its library's registry, or one a peer sent and the failure relays.
class CodedException : public std::runtime_error {
public:
    [[nodiscard]] const std::string& code() const { return m_code; }
    [[nodiscard]] std::string_view owner() const { return m_owner; }
    [[nodiscard]] const std::string& message() const { return m_message; }
    [[nodiscard]] const std::optional<Json>& details() const { return m_details; }

protected:
    CodedException(const std::string& what, const CodeEntry& code, std::string message,
                   std::optional<Json> details)
        : std::runtime_error(what), m_code(code.code), m_owner(code.owner),
          m_message(std::move(message)), m_details(std::move(details))
    {}
    CodedException(const std::string& what, RelayedCode code, std::string message,
                   std::optional<Json> details)
        : std::runtime_error(what), m_code(std::move(code.code)), m_owner(code.owner),
          m_message(std::move(message)), m_details(std::move(details))
    {}

private:
    std::string m_code;
    std::string_view m_owner;
    std::string m_message;
    std::optional<Json> m_details;
};

} // namespace records
