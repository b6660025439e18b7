#include "app/xboard/services/subscription/encrypted_subscription_service.h"

#include <QStringList>
#include <QUrl>

namespace xbpanel {
namespace {

int defaultPortOfScheme(const QString& scheme)
{
    if (scheme == u"http")
        return 80;
    if (scheme == u"https")
        return 443;
    return -1;
}

QStringList encodedSegments(const QUrl& url)
{
    return url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts);
}

std::optional<QUrl> usableEndpoint(const std::optional<std::string>& endpoint)
{
    if (!endpoint)
        return std::nullopt;
    const QString text = QString::fromStdString(*endpoint).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

bool startsWithSegments(const QStringList& segments, const QStringList& prefix)
{
    if (segments.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (segments[i] != prefix[i])
            return false;
    }
    return true;
}

// Moves the URL onto the endpoint's origin; its base path goes in front unless the URL's own
// path already starts with it (a panel that serves subscriptions under the same base).
void moveOntoEndpoint(QUrl& url, QStringList& leading, const QUrl& endpoint)
{
    const QStringList base = encodedSegments(endpoint);
    if (!startsWithSegments(leading, base))
        leading = base + leading;
    const int subscribePort = url.port();
    const QString scheme = endpoint.scheme().isEmpty() ? url.scheme() : endpoint.scheme();
    url.setScheme(scheme);
    url.setHost(endpoint.host());
    const int endpointPort = endpoint.port();
    if (endpointPort != -1 && endpointPort != defaultPortOfScheme(endpoint.scheme()))
        url.setPort(endpointPort);
    else if (subscribePort != -1 && subscribePort != defaultPortOfScheme(scheme))
        url.setPort(subscribePort);
    else
        url.setPort(-1);
}

} // namespace

std::optional<std::string>
EncryptedSubscriptionService::encryptedSubscribeUrl(const std::string& subscribeUrl,
                                                    const std::optional<std::string>& endpoint)
{
    QUrl url(QString::fromStdString(subscribeUrl).trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    QStringList leading = encodedSegments(url);
    if (leading.isEmpty())
        return std::nullopt;
    const QString token = leading.takeLast();
    if (const std::optional<QUrl> base = usableEndpoint(endpoint))
        moveOntoEndpoint(url, leading, *base);
    leading << QStringLiteral("encrypted") << token;
    url.setPath(u'/' + leading.join(u'/'), QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded).toStdString();
}

} // namespace xbpanel
