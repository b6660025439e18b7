#pragma once

#include "reactive/cancel_token.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace xboard {

// How a request failed before any response arrived.
enum class TransportFailureKind {
    ConnectTimeout,
    SendTimeout,
    ReceiveTimeout,
    BadCertificate,
    ConnectionError,
    Cancelled,
    Unknown,
};

[[nodiscard]] const char* transportFailureKindName(TransportFailureKind kind);

struct HttpTimeouts {
    std::chrono::milliseconds connect{5000};
    std::chrono::milliseconds send{5000};
    std::chrono::milliseconds receive{5000};
};

struct HttpRequest {
    QByteArray method;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    HttpTimeouts timeouts;
};

// Either a response (any status, body as raw bytes) or a failure without response.
struct HttpReply {
    std::optional<int> status;
    QByteArray body;
    TransportFailureKind failureKind = TransportFailureKind::Unknown;
    std::string failureMessage;
};

// The native connector under the panel transport. It never follows redirects, never keeps a
// connection for a later request, verifies TLS certificates, and reports a cancelled token
// as a Cancelled failure.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Asked when a TLS certificate fails verification; true accepts it anyway.
    virtual void setBadCertificateCallback(std::function<bool()> accept) = 0;
    virtual QCoro::Task<HttpReply> send(HttpRequest request, reactive::CancelToken cancel) = 0;
};

// Creates the native connector; the host application may route it through its proxy.
using HttpClientFactory = std::function<std::unique_ptr<HttpClient>()>;

} // namespace xboard
