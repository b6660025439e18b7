#pragma once

#include "app/common/network/network_codes.h"
#include "app/models/record/coded_exception.h"

#include <optional>
#include <string>

class QNetworkReply;

namespace network {

// How a request of the HTTP client failed, in the client's own terms.
enum class HttpFailureType {
    ConnectionTimeout,
    SendTimeout,
    ReceiveTimeout,
    BadCertificate,
    Cancelled,
    BadResponse,
    ConnectionError,
    Unknown,
};

// The lower-level error a connection or unknown failure wraps, when there is one.
enum class HttpInnerCause { None, Tls, WaitTimeout, Socket, HttpProtocol };

// A failed request of the HTTP client: its type (also its code, as httpFailureTypeName gives
// it), the response status for a bad response, and for connection and unknown failures the
// wrapped cause with its text.
class HttpClientException final : public records::CodedException {
public:
    HttpClientException(HttpFailureType type, std::string message,
                        std::optional<int> statusCode = std::nullopt,
                        HttpInnerCause cause = HttpInnerCause::None, std::string causeText = {});

    // The failure of a finished reply that did not end with an HTTP status. A reply aborted
    // without the caller asking for it was stopped by the silence time-out.
    [[nodiscard]] static HttpClientException fromReply(const QNetworkReply& reply,
                                                       bool cancelledByCaller);

    [[nodiscard]] HttpFailureType type() const { return m_type; }
    [[nodiscard]] std::optional<int> statusCode() const { return m_statusCode; }
    [[nodiscard]] HttpInnerCause cause() const { return m_cause; }
    [[nodiscard]] const std::string& causeText() const { return m_causeText; }

private:
    HttpFailureType m_type;
    std::optional<int> m_statusCode;
    HttpInnerCause m_cause;
    std::string m_causeText;
};

[[nodiscard]] const records::CodeEntry& httpFailureCode(HttpFailureType type);
[[nodiscard]] const char* httpFailureTypeName(HttpFailureType type);

} // namespace network
