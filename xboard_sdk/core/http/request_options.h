#pragma once

#include "reactive/cancel_token.h"
#include "xboard_sdk/core/json.h"

#include <QByteArray>
#include <QList>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace xboard {

// Keys of the per-request extras that travel through every hook of the transport.
namespace extra_key {
inline constexpr const char* kDispatchGuardId = "_sdk_dispatch_guard_id";
inline constexpr const char* kAuthSessionRevision = "_sdk_auth_session_revision";
inline constexpr const char* kSkipRetry = "_skip_retry";
inline constexpr const char* kRetryAttempt = "_retry_attempt";
inline constexpr const char* kAuthRequestProtected = "_sdk_auth_request_protected";
} // namespace extra_key

// One composed request as the transport's hooks see it.
struct RequestOptions {
    std::string method;
    // The path as given to the service (may carry a query, may be absolute).
    std::string path;
    std::string url;
    Json extras = Json::object();
    QList<std::pair<QByteArray, QByteArray>> headers;
    std::optional<Json> body;
    reactive::CancelToken cancel;
    std::chrono::milliseconds timeout{5000};

    [[nodiscard]] bool flag(const char* key) const
    {
        return extras.contains(key) && extras[key] == true;
    }
    void setHeader(const QByteArray& name, const QByteArray& value);
    void removeHeader(const QByteArray& name);
};

inline void RequestOptions::setHeader(const QByteArray& name, const QByteArray& value)
{
    removeHeader(name);
    headers.append({name, value});
}

inline void RequestOptions::removeHeader(const QByteArray& name)
{
    headers.removeIf(
        [&](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace xboard
