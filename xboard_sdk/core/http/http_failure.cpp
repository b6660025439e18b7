#include "xboard_sdk/core/http/http_failure.h"

namespace xboard {

const char* httpFailureKindName(HttpFailureKind kind)
{
    switch (kind) {
    case HttpFailureKind::ConnectTimeout:
        return "connectionTimeout";
    case HttpFailureKind::SendTimeout:
        return "sendTimeout";
    case HttpFailureKind::ReceiveTimeout:
        return "receiveTimeout";
    case HttpFailureKind::BadCertificate:
        return "badCertificate";
    case HttpFailureKind::BadResponse:
        return "badResponse";
    case HttpFailureKind::Cancel:
        return "cancel";
    case HttpFailureKind::ConnectionError:
        return "connectionError";
    case HttpFailureKind::Unknown:
        break;
    }
    return "unknown";
}

HttpFailureKind httpFailureKindOf(TransportFailureKind kind)
{
    switch (kind) {
    case TransportFailureKind::ConnectTimeout:
        return HttpFailureKind::ConnectTimeout;
    case TransportFailureKind::SendTimeout:
        return HttpFailureKind::SendTimeout;
    case TransportFailureKind::ReceiveTimeout:
        return HttpFailureKind::ReceiveTimeout;
    case TransportFailureKind::BadCertificate:
        return HttpFailureKind::BadCertificate;
    case TransportFailureKind::ConnectionError:
        return HttpFailureKind::ConnectionError;
    case TransportFailureKind::Cancelled:
        return HttpFailureKind::Cancel;
    case TransportFailureKind::Unknown:
        break;
    }
    return HttpFailureKind::Unknown;
}

HttpFailure::HttpFailure(HttpFailureKind kind, std::string message,
                         std::optional<FailedResponse> response)
    : m_kind(kind), m_message(std::move(message)), m_response(std::move(response))
{}

HttpFailure& HttpFailure::withError(std::string error)
{
    m_error = std::move(error);
    return *this;
}

HttpFailure& HttpFailure::withNotDispatched(std::string message)
{
    m_notDispatched = std::make_shared<const RequestNotDispatchedException>(message);
    m_error = std::move(message);
    return *this;
}

HttpFailure& HttpFailure::skippingErrorHooks()
{
    m_skipsErrorHooks = true;
    return *this;
}

HttpFailure& HttpFailure::withResponseData(Json data)
{
    if (m_response)
        m_response->data = std::move(data);
    return *this;
}

} // namespace xboard
