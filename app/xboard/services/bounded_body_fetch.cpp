/*
 * Turns one bounded GET into an optional body: a 2xx status yields the bytes, while another status
 * or a coded failure yields nothing. Exceptions of other kinds pass through to the awaiting
 * caller.
 */
#include "app/xboard/services/bounded_body_fetch.h"

#include "app/models/record/coded_exception.h"
#include "app/xboard/services/release_http_client.h"

#include <QtGlobal>

namespace xbpanel {

QCoro::Task<std::optional<QByteArray>> fetchBoundedBody(BoundedHttpClient& client, QUrl url,
                                                        reactive::CancelToken cancel,
                                                        std::chrono::milliseconds timeout,
                                                        qint64 maxBytes)
{
    // Only the host is logged: a path or query may carry a token.
    const QString host = url.host();
    try {
        QCoro::Task<network::HttpResponse> getting =
            client.get(std::move(url), std::move(cancel), timeout, maxBytes);
        const network::HttpResponse response = co_await std::move(getting);
        // A 204 still counts as success and gives an empty body, which differs from none; a 304
        // gives none and leaves no log line.
        if (response.statusCode < 200 || response.statusCode >= 300)
            co_return std::nullopt;
        co_return response.body;
    } catch (const records::CodedException& failure) {
        qInfo("[Download] %s from %s", failure.code().c_str(), qUtf8Printable(host));
    }
    co_return std::nullopt;
}

} // namespace xbpanel
