#pragma once

#include "app/common/network/network_codes.h"
#include "app/models/record/coded_exception.h"

#include <optional>
#include <string>

namespace network {

// A WebDAV request that ended with an answer it did not accept. Coded "httpStatus" when the
// server answered with a status, "connection" when it did not answer.
class DAVException final : public records::CodedException {
public:
    DAVException(std::string method, std::string path, std::optional<int> statusCode,
                 std::optional<std::string> statusMessage)
        : CodedException(textOf(method, path, statusCode, statusMessage),
                         statusCode ? codes::kDavHttpStatus : codes::kDavConnection,
                         textOf(method, path, statusCode, statusMessage), std::nullopt),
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
    // "WebDAV GET /a failed: 404 Not Found": the status and the trimmed reason, whichever
    // there are, else "no response".
    static std::string textOf(const std::string& method, const std::string& path,
                              std::optional<int> statusCode,
                              const std::optional<std::string>& statusMessage)
    {
        std::string detail = statusCode ? std::to_string(*statusCode) : std::string();
        if (statusMessage) {
            const auto first = statusMessage->find_first_not_of(" \t\n\r\f\v");
            if (first != std::string::npos) {
                const auto last = statusMessage->find_last_not_of(" \t\n\r\f\v");
                detail +=
                    (detail.empty() ? "" : " ") + statusMessage->substr(first, last - first + 1);
            }
        }
        return "WebDAV " + method + " " + path +
               " failed: " + (detail.empty() ? "no response" : detail);
    }

    std::string m_method;
    std::string m_path;
    std::optional<int> m_statusCode;
    std::optional<std::string> m_statusMessage;
};

} // namespace network
