#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace network {

// A WebDAV request that ended with an answer it did not accept.
class DAVException final : public std::runtime_error {
public:
    DAVException(std::string method, std::string path, std::optional<int> statusCode,
                 std::optional<std::string> statusMessage)
        : std::runtime_error("DAVException(" + method + " " + path + ", " +
                             (statusCode ? std::to_string(*statusCode) : std::string("null")) +
                             (statusMessage ? " " + *statusMessage : std::string()) + ")"),
          m_method(std::move(method)), m_path(std::move(path)), m_statusCode(statusCode),
          m_statusMessage(std::move(statusMessage))
    {}

    [[nodiscard]] const std::string& method() const { return m_method; }
    [[nodiscard]] const std::string& path() const { return m_path; }
    [[nodiscard]] std::optional<int> statusCode() const { return m_statusCode; }
    [[nodiscard]] const std::optional<std::string>& statusMessage() const
    {
        return m_statusMessage;
    }

private:
    std::string m_method;
    std::string m_path;
    std::optional<int> m_statusCode;
    std::optional<std::string> m_statusMessage;
};

} // namespace network
