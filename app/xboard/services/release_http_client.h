#pragma once

#include "app/common/network/http_response.h"
#include "reactive/cancel_token.h"

#include <QCoroTask>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace xbpanel {

inline constexpr qint64 kMaxBootstrapBytes = 10 * 1024 * 1024;

// The browser "User-Agent" that the panel's downloads and mirror probes send.
inline constexpr char kBrowserUserAgent[] =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/131.0.0.0 Safari/537.36";

// GET with every status accepted as an answer and the body read chunk by chunk up to maxBytes
// (exactly maxBytes is accepted; more throws network::ResponseTooLargeException). Redirects
// are followed, at most five. On any failure the token is cancelled with "Bounded response
// reader finished" and the failure passed on; a token cancelled before the call throws at once.
QCoro::Task<network::HttpResponse>
readBoundedResponse(QNetworkAccessManager& manager, QUrl url, reactive::CancelToken cancel,
                    qint64 maxBytes,
                    std::optional<std::chrono::milliseconds> receiveTimeout = std::nullopt);

// A GET that answers whatever the server said, or throws when no answer came.
class BoundedHttpClient {
public:
    virtual ~BoundedHttpClient() = default;
    virtual QCoro::Task<network::HttpResponse> get(QUrl url, reactive::CancelToken cancel,
                                                   std::chrono::milliseconds timeout,
                                                   qint64 maxBytes) = 0;
};

// The client of the bootstrap fetch and the encrypted subscription download: a browser's
// "User-Agent", redirects followed, no kept connections, TLS certificates verified with no
// exception. Routes through the process-wide proxy rules like every client of the program.
[[nodiscard]] std::unique_ptr<BoundedHttpClient> createReleaseHttpClient();

} // namespace xbpanel
