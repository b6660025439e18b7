#include "app/common/network/network_failure.h"

#include "app/common/network/dav_exception.h"
#include "app/common/network/http_client_exception.h"
#include "app/common/network/network_codes.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/coded_exception.h"

#include <charconv>

namespace network {

namespace {

std::optional<NetworkFailureKind> innerKind(const HttpClientException& error)
{
    switch (error.cause()) {
    case HttpInnerCause::Tls:
        return NetworkFailureKind::Tls;
    case HttpInnerCause::WaitTimeout:
        return NetworkFailureKind::Timeout;
    case HttpInnerCause::Socket:
        if (error.causeText().find("Failed host lookup") != std::string::npos)
            return NetworkFailureKind::HostLookup;
        return NetworkFailureKind::Connection;
    case HttpInnerCause::HttpProtocol:
        return NetworkFailureKind::Connection;
    case HttpInnerCause::None:
        return std::nullopt;
    }
    return std::nullopt;
}

bool isBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

NetworkFailure fromClientError(const HttpClientException& error)
{
    switch (error.type()) {
    case HttpFailureType::ConnectionTimeout:
    case HttpFailureType::SendTimeout:
    case HttpFailureType::ReceiveTimeout:
        return {NetworkFailureKind::Timeout, {}, {}};
    case HttpFailureType::BadCertificate:
        return {NetworkFailureKind::Tls, {}, {}};
    case HttpFailureType::Cancelled:
        return {NetworkFailureKind::Cancelled, {}, {}};
    case HttpFailureType::BadResponse:
        if (error.statusCode())
            return {NetworkFailureKind::HttpStatus, error.statusCode(), {}};
        return {NetworkFailureKind::Unknown, {}, {}};
    case HttpFailureType::ConnectionError:
    case HttpFailureType::Unknown:
        break;
    }
    if (const auto kind = innerKind(error))
        return {*kind, {}, {}};
    std::optional<std::string> message;
    if (!isBlank(error.message()))
        message = error.message();
    else if (!error.causeText().empty())
        message = error.causeText();
    return {error.type() == HttpFailureType::ConnectionError ? NetworkFailureKind::Connection
                                                             : NetworkFailureKind::Unknown,
            {},
            message};
}

std::optional<int> leadingStatus(const std::string& message)
{
    const std::string word = message.substr(0, message.find(' '));
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || word.empty())
        return std::nullopt;
    return value;
}

NetworkFailureKind kindFromReason(const std::optional<std::string>& reason)
{
    if (reason == "timeout")
        return NetworkFailureKind::Timeout;
    if (reason == "dns")
        return NetworkFailureKind::HostLookup;
    if (reason == "tls")
        return NetworkFailureKind::Tls;
    if (reason == "connection")
        return NetworkFailureKind::Connection;
    return NetworkFailureKind::Unknown;
}

std::string statusText(int code, const l10n::AppLocalizations& messages)
{
    if (code == 401 || code == 403 || code == 407)
        return messages.networkAccessDeniedError(code);
    if (code == 404 || code == 410)
        return messages.networkNotFoundError(code);
    if (code == 429)
        return messages.networkRateLimitedError();
    if (code >= 500 && code <= 599)
        return messages.networkServerError(code);
    return messages.networkBadResponseError(code);
}

} // namespace

std::optional<NetworkFailure> NetworkFailure::fromCodedError(const records::CodedException& error)
{
    const auto& details = error.details();
    const bool isMap = details && details->is_object();
    std::optional<std::string> reason;
    if (isMap && details->contains("reason") && (*details)["reason"].is_string())
        reason = (*details)["reason"].get<std::string>();
    std::optional<int> status;
    if (isMap && details->contains("statusCode") && (*details)["statusCode"].is_number_integer())
        status = (*details)["statusCode"].get<int>();
    else
        status = leadingStatus(error.message());

    if (error.code() == codes::kRequestBadResponse.code && status)
        return NetworkFailure{NetworkFailureKind::HttpStatus, status, {}};
    if (error.code() != codes::kRequestBadResponse.code &&
        error.code() != codes::kRequestError.code)
        return std::nullopt;
    return NetworkFailure{kindFromReason(reason), {}, error.message()};
}

std::optional<NetworkFailure> NetworkFailure::fromError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpClientException& clientError) {
        return fromClientError(clientError);
    } catch (const DAVException& davError) {
        if (davError.statusCode())
            return NetworkFailure{NetworkFailureKind::HttpStatus, davError.statusCode(), {}};
        return NetworkFailure{NetworkFailureKind::Connection, {}, {}};
    } catch (const records::CodedException& codedError) {
        return fromCodedError(codedError);
    } catch (...) {
        return std::nullopt;
    }
}

std::string NetworkFailure::text(const l10n::AppLocalizations& messages) const
{
    switch (kind) {
    case NetworkFailureKind::Timeout:
        return messages.networkTimeoutError();
    case NetworkFailureKind::HostLookup:
        return messages.networkHostLookupError();
    case NetworkFailureKind::Connection:
        return messages.networkConnectionError();
    case NetworkFailureKind::Tls:
        return messages.networkTlsError();
    case NetworkFailureKind::HttpStatus:
        return statusText(statusCode.value_or(0), messages);
    case NetworkFailureKind::Cancelled:
        return messages.networkCancelledError();
    case NetworkFailureKind::Unknown:
        if (message && !message->empty())
            return messages.networkRequestFailed(*message);
        return messages.unknownNetworkError();
    }
    return messages.unknownNetworkError();
}

std::optional<std::string> networkErrorMessage(std::exception_ptr error,
                                               const l10n::AppLocalizations& messages)
{
    const auto failure = NetworkFailure::fromError(std::move(error));
    if (!failure)
        return std::nullopt;
    return failure->text(messages);
}

} // namespace network
