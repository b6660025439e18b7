#include "app/xboard/services/release_http_client.h"

#include "app/common/network/http_client_exception.h"
#include "app/common/network/http_exchange.h"

#include <QNetworkAccessManager>

#include <stdexcept>

namespace xbpanel {
namespace {

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

class ReleaseHttpClient final : public BoundedHttpClient {
public:
    QCoro::Task<network::HttpResponse> get(QUrl url, reactive::CancelToken cancel,
                                           std::chrono::milliseconds timeout,
                                           qint64 maxBytes) override
    {
        return readBoundedResponse(m_manager, std::move(url), std::move(cancel), maxBytes, timeout);
    }

private:
    QNetworkAccessManager m_manager;
};

} // namespace

QCoro::Task<network::HttpResponse>
readBoundedResponse(QNetworkAccessManager& manager, QUrl url, reactive::CancelToken cancel,
                    qint64 maxBytes, std::optional<std::chrono::milliseconds> receiveTimeout)
{
    if (maxBytes < 1)
        throw std::logic_error("maxBytes must be at least 1");
    if (cancel.isCancelled())
        throw network::HttpClientException(network::HttpFailureType::Cancelled, cancel.reason());
    network::HttpRequestSpec spec;
    spec.url = std::move(url);
    spec.headers = {{"user-agent", kBrowserUserAgent}, {"connection", "close"}};
    spec.cancel = cancel;
    spec.maxBodyBytes = maxBytes;
    if (receiveTimeout)
        spec.silence = *receiveTimeout;
    std::exception_ptr failure;
    try {
        co_return co_await network::fetchFollowingRedirects(
            manager, std::move(spec), [](int status) { return !isRedirectStatus(status); });
    } catch (...) {
        failure = std::current_exception();
    }
    cancel.cancel("Bounded response reader finished");
    std::rethrow_exception(failure);
}

std::unique_ptr<BoundedHttpClient> createReleaseHttpClient()
{
    return std::make_unique<ReleaseHttpClient>();
}

} // namespace xbpanel
