#include "app/presentation/profile_link.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <array>

namespace presentation {

namespace {

bool isWebLink(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https" || scheme == "ftp") &&
           !url.host().isEmpty();
}

bool isShareLink(const QString& text)
{
    static constexpr std::array<const char*, 16> kSchemes{
        "hysteria",  "hysteria2", "hy2",    "hysteria2+realm",
        "hy2+realm", "tuic",      "trojan", "vless",
        "vmess",     "ss",        "ssr",    "socks",
        "socks5",    "socks5h",   "anytls", "mierus"};
    if (text.contains(u'\n') || text.contains(u'\r'))
        return false;
    const qsizetype separator = text.indexOf(QStringLiteral("://"));
    if (separator <= 0 || separator + 3 >= text.size())
        return false;
    const QString scheme = text.left(separator);
    return std::any_of(kSchemes.begin(), kSchemes.end(),
                       [&](const char* known) { return scheme == QLatin1String(known); });
}

std::optional<QString> installConfigLink(const QString& text, const QString& appUrlScheme)
{
    const QUrl url(text);
    if (appUrlScheme.isEmpty() || url.scheme() != appUrlScheme || url.host() != "install-config")
        return std::nullopt;
    const QString embedded =
        QUrlQuery(url).queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded).trimmed();
    if (!isWebLink(embedded))
        return std::nullopt;
    return embedded;
}

} // namespace

std::optional<std::string> profileLinkOf(const std::vector<std::string>& values,
                                         const std::string& appUrlScheme)
{
    const QString ownScheme = QString::fromStdString(appUrlScheme);
    for (const std::string& value : values) {
        const QString text = QString::fromStdString(value).trimmed();
        if (text.isEmpty())
            continue;
        if (isWebLink(text) || isShareLink(text))
            return text.toStdString();
        if (const auto embedded = installConfigLink(text, ownScheme))
            return embedded->toStdString();
    }
    return std::nullopt;
}

} // namespace presentation
