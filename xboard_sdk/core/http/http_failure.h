#pragma once

#include "xboard_sdk/core/exceptions/xboard_exception.h"
#include "xboard_sdk/core/http/http_client.h"
#include "xboard_sdk/core/json.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace xboard {

enum class HttpFailureKind {
    ConnectTimeout,
    SendTimeout,
    ReceiveTimeout,
    BadCertificate,
    BadResponse,
    Cancel,
    ConnectionError,
    Unknown,
};

[[nodiscard]] const char* httpFailureKindName(HttpFailureKind kind);
[[nodiscard]] HttpFailureKind httpFailureKindOf(TransportFailureKind kind);

struct FailedResponse {
    int status = 0;
    // The decoded body, or the normalised envelope once the error path has read it.
    Json data;
};

// A failed request inside the transport, before it becomes one of the library's exceptions.
class HttpFailure final : public std::exception {
public:
    HttpFailure(HttpFailureKind kind, std::string message,
                std::optional<FailedResponse> response = std::nullopt);

    [[nodiscard]] HttpFailureKind kind() const { return m_kind; }
    [[nodiscard]] const std::string& message() const { return m_message; }
    [[nodiscard]] const std::optional<FailedResponse>& response() const { return m_response; }
    [[nodiscard]] const std::optional<std::string>& error() const { return m_error; }
    [[nodiscard]] const std::shared_ptr<const RequestNotDispatchedException>& notDispatched() const
    {
        return m_notDispatched;
    }
    // Response-path rejections skip the error hooks that would otherwise read them again.
    [[nodiscard]] bool skipsErrorHooks() const { return m_skipsErrorHooks; }

    HttpFailure& withError(std::string error);
    HttpFailure& withNotDispatched(std::string message);
    HttpFailure& skippingErrorHooks();
    HttpFailure& withResponseData(Json data);

    [[nodiscard]] const char* what() const noexcept override { return m_message.c_str(); }

private:
    HttpFailureKind m_kind;
    std::string m_message;
    std::optional<FailedResponse> m_response;
    std::optional<std::string> m_error;
    std::shared_ptr<const RequestNotDispatchedException> m_notDispatched;
    bool m_skipsErrorHooks = false;
};

} // namespace xboard
