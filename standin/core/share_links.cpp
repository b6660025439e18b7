#include "standin/core/share_links.h"

#include <QUrl>

namespace standin {

nlohmann::ordered_json decodeShareLink(const QString& line)
{
    nlohmann::ordered_json proxies = nlohmann::ordered_json::array();
    const QUrl url(line.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return proxies;
    proxies.push_back({{"name", url.fragment(QUrl::FullyDecoded).toStdString()},
                       {"type", url.scheme().toStdString()},
                       {"server", url.host().toStdString()},
                       {"port", url.port(0)}});
    return proxies;
}

nlohmann::ordered_json proxiesOfShareLinks(const QByteArray& content)
{
    QByteArray text = content;
    if (!text.contains("://")) {
        const auto decoded = QByteArray::fromBase64Encoding(
            content.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            text = decoded.decoded;
    }
    nlohmann::ordered_json proxies = nlohmann::ordered_json::array();
    for (const QByteArray& line : text.split('\n'))
        for (const auto& proxy : decodeShareLink(QString::fromUtf8(line)))
            proxies.push_back(proxy);
    return proxies;
}

} // namespace standin
