/*
 * Translates a failed network reply into an exception with a type, a code and a text. The reply's
 * error picks the type, the type picks the code entry, and that entry also supplies the type name
 * in the text. Connection failures leave the message empty and put their explanation in the cause
 * text, with the cause telling socket from protocol trouble.
 */
#include "app/common/network/http_client_exception.h"

#include <QNetworkReply>

namespace network {

namespace {

// The full form is "HttpClientException(<type name>, HTTP 404): message". An absent status is left
// out, and with an empty message the text ends at the bracket.
std::string describe(HttpFailureType type, const std::string& message,
                     std::optional<int> statusCode)
{
    std::string text = std::string("HttpClientException(") + httpFailureTypeName(type);
    if (statusCode)
        text += ", HTTP " + std::to_string(*statusCode);
    if (!message.empty())
        text += "): " + message;
    else
        text += ")";
    return text;
}

} // namespace

// The message is read twice for the base class, so it is not moved; the cause text is used once
// and is.
HttpClientException::HttpClientException(HttpFailureType type, std::string message,
                                         std::optional<int> statusCode, HttpInnerCause cause,
                                         std::string causeText)
    : CodedException(describe(type, message, statusCode), httpFailureCode(type), message,
                     std::nullopt),
      m_type(type), m_statusCode(statusCode), m_cause(cause), m_causeText(std::move(causeText))
{}

HttpClientException HttpClientException::fromReply(const QNetworkReply& reply,
                                                   bool cancelledByCaller)
{
    const std::string text = reply.errorString().toStdString();
    switch (reply.error()) {
    case QNetworkReply::OperationCanceledError:
        // The error alone cannot separate the two cases, so the flag must be true only when the
        // caller aborted the reply.
        if (cancelledByCaller)
            return {HttpFailureType::Cancelled, text};
        // The transfer time-out aborts the reply the same way a caller would.
        return {HttpFailureType::ReceiveTimeout, "No data received within the time-out"};
    case QNetworkReply::TimeoutError:
        return {HttpFailureType::ConnectionTimeout, text};
    case QNetworkReply::SslHandshakeFailedError:
        return {HttpFailureType::BadCertificate, text};
    // The cause text names the host from the reply's address and leaves out the library's own
    // error text.
    case QNetworkReply::HostNotFoundError:
        return {HttpFailureType::ConnectionError,
                {},
                std::nullopt,
                HttpInnerCause::Socket,
                "Failed host lookup: " + reply.url().host().toStdString()};
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return {HttpFailureType::ConnectionError, {}, std::nullopt, HttpInnerCause::Socket, text};
    // Same type as the socket group above; only the cause differs.
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::UnknownNetworkError:
        return {
            HttpFailureType::ConnectionError, {}, std::nullopt, HttpInnerCause::HttpProtocol, text};
    // Errors not listed, among them those Qt derives from HTTP statuses, end as Unknown, and no
    // status code is passed on.
    default:
        return {HttpFailureType::Unknown, text};
    }
}

const records::CodeEntry& httpFailureCode(HttpFailureType type)
{
    switch (type) {
    case HttpFailureType::ConnectionTimeout:
        return codes::kConnectionTimeout;
    case HttpFailureType::SendTimeout:
        return codes::kSendTimeout;
    case HttpFailureType::ReceiveTimeout:
        return codes::kReceiveTimeout;
    case HttpFailureType::BadCertificate:
        return codes::kBadCertificate;
    case HttpFailureType::Cancelled:
        return codes::kCancel;
    case HttpFailureType::BadResponse:
        return codes::kBadResponse;
    case HttpFailureType::ConnectionError:
        return codes::kConnectionError;
    case HttpFailureType::Unknown:
        return codes::kUnknown;
    }
    // Reached only by a value outside the cases above. A new type needs its own case, or it is
    // reported as kUnknown.
    return codes::kUnknown;
}

const char* httpFailureTypeName(HttpFailureType type)
{
    // Every entry's text is a literal, so its view ends where the literal does.
    return httpFailureCode(type).code.data();
}

} // namespace network
