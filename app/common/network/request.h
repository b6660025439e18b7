#pragma once

#include "app/common/network/http_response.h"
#include "app/common/network/proxy_rule.h"

#include <QCoroTask>
#include <QNetworkAccessManager>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace network {

class HttpOverrides;

// The download service of subscriptions, scripts and modules. Credentials in a URL's user
// info go out as a Basic header to that origin only; connections follow the core proxy rule.
class Request final {
public:
    static constexpr qint64 kDefaultMaxBodyBytes = 32 * 1024 * 1024;

    struct Options {
        CoreProxyFactory::Reader proxyState;
        std::function<std::string()> userAgent;
        // How long a connection may stay silent before the download fails as a time-out.
        std::chrono::milliseconds silence{20000};
        // The most any download may bring. The body is refused as it arrives, so a peer
        // cannot make the program hold more than this, whatever it announces or sends.
        qint64 maxBodyBytes = kDefaultMaxBodyBytes;
        // Whose rule decides on an untrusted certificate; none refuses it.
        const HttpOverrides* certificateRule = nullptr;
    };

    explicit Request(Options options);

    // The body as bytes; throws HttpClientException, ResponseTooLargeException past
    // maxBodyBytes (or a smaller limit given here; exactly that many bytes pass), and
    // a CodedFailure kDownloadAddressInvalid for a URL that is not http or https, after logging the
    // failure.
    [[nodiscard]] QCoro::Task<HttpResponse>
    getFileResponseForUrl(std::string url, std::optional<qint64> limit = std::nullopt);
    // The same with the body decoded as UTF-8 text by the caller.
    [[nodiscard]] QCoro::Task<HttpResponse> getTextResponseForUrl(std::string url);

    // The directive the proxy rule gives for the target host.
    [[nodiscard]] std::string findProxy(const std::string& host) const;

private:
    QCoro::Task<HttpResponse> fetch(std::string url, std::string failurePrefix,
                                    std::optional<qint64> limit);

    Options m_options;
    QNetworkAccessManager m_downloadClient;
};

} // namespace network
