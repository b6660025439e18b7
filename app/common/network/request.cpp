/*
 * Runs downloads through one network client whose connections follow the proxy state reader given
 * in the options. Both public download calls end in one shared coroutine, which splits credentials
 * off the address, fills in the request and follows redirects. They differ in their log prefix and
 * in whether a caller may set a size limit.
 */
#include "app/common/network/request.h"

#include "app/common/common_print.h"
#include "app/common/network/http_exchange.h"
#include "app/common/network/remote_uri.h"

#include <algorithm>

namespace network {

Request::Request(Options options) : m_options(std::move(options))
{
    // Reads m_options because the parameter has been moved from; the network manager takes
    // ownership of the factory.
    m_downloadClient.setProxyFactory(new CoreProxyFactory(m_options.proxyState));
}

std::string Request::findProxy(const std::string& host) const
{
    return proxyDirective(host, m_options.proxyState ? m_options.proxyState() : std::nullopt);
}

QCoro::Task<HttpResponse> Request::getFileResponseForUrl(std::string url,
                                                         std::optional<qint64> limit)
{
    return fetch(std::move(url), "getFileResponseForUrl error ", limit);
}

QCoro::Task<HttpResponse> Request::getTextResponseForUrl(std::string url)
{
    return fetch(std::move(url), "getTextResponseForUrl error ", std::nullopt);
}

QCoro::Task<HttpResponse> Request::fetch(std::string url, std::string failurePrefix,
                                         std::optional<qint64> limit)
{
    // The address is parsed inside the try, so a rejected address is logged like a failed transfer
    // before it is rethrown.
    try {
        const RemoteTarget target = remoteTargetFromText(url);
        HttpRequestSpec spec;
        spec.url = target.url;
        spec.silence = m_options.silence;
        spec.certificateRule = m_options.certificateRule;
        // A caller can lower the limit but not raise it: with the default 32 MiB, asking for 64
        // MiB still gives 32.
        spec.maxBodyBytes =
            std::min(limit.value_or(m_options.maxBodyBytes), m_options.maxBodyBytes);
        if (m_options.userAgent)
            spec.headers.append({"user-agent", QByteArray::fromStdString(m_options.userAgent())});
        if (target.authorization)
            spec.headers.append({"authorization", *target.authorization});
        co_return co_await fetchFollowingRedirects(m_downloadClient, std::move(spec));
    } catch (const std::exception& error) {
        common::commonPrint().log(failurePrefix + error.what(), models::LogLevel::Warning);
        throw;
    }
}

} // namespace network
