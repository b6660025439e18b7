#pragma once

#include "app/common/network/http_response.h"
#include "reactive/cancel_token.h"

#include <QCoroTask>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace network {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;
using ProgressCallback = std::function<void(qint64 received, qint64 total)>;

class HttpOverrides;

// One request and its answer, whatever the status: redirects are not followed, so the caller
// decides where credentials go. A connection silent for longer than `silence` fails as a
// receive time-out; a slow one that keeps delivering bytes does not.
struct HttpRequestSpec {
    QByteArray method = "GET";
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    std::chrono::milliseconds silence{20000};
    // Cancelling it aborts the request, which then fails as cancelled.
    reactive::CancelToken cancel;
    ProgressCallback progress;
    // Whose certificate rule decides on an untrusted certificate; without one it is refused.
    // Keep it the same for every request of one manager: Qt reuses a connection whose
    // certificate was once accepted.
    const HttpOverrides* certificateRule = nullptr;
    // A body longer than this aborts the request with ResponseTooLargeException; exactly this
    // many bytes are accepted.
    std::optional<qint64> maxBodyBytes;
};

class HttpExchange final {
public:
    // Throws HttpClientException when no HTTP answer arrived, ResponseTooLargeException past
    // the body limit.
    [[nodiscard]] static QCoro::Task<HttpResponse> send(QNetworkAccessManager& manager,
                                                        HttpRequestSpec spec);
};

// The redirecting GET of downloads: up to five redirects, only to http or https, and the
// "authorization" header only while the origin stays that of the first address. A status the
// predicate refuses fails as a bad response.
[[nodiscard]] QCoro::Task<HttpResponse> fetchFollowingRedirects(
    QNetworkAccessManager& manager, HttpRequestSpec spec,
    std::function<bool(int)> acceptStatus = [](int status) {
        return status >= 200 && status <= 299;
    });

// Same scheme, host and effective port.
[[nodiscard]] bool sameOrigin(const QUrl& a, const QUrl& b);

} // namespace network
