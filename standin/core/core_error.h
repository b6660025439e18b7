#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace standin {

// A method answered with an error object instead of a result.
class CoreError final : public std::runtime_error {
public:
    CoreError(std::string code, const std::string& message,
              nlohmann::ordered_json details = nullptr)
        : std::runtime_error(message), m_code(std::move(code)), m_details(std::move(details))
    {}
    [[nodiscard]] const std::string& code() const { return m_code; }
    [[nodiscard]] const nlohmann::ordered_json& details() const { return m_details; }

private:
    std::string m_code;
    nlohmann::ordered_json m_details;
};

} // namespace standin
