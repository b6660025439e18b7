/*
 * Finds the first usable profile link among candidate strings. Each value is tried as a web link
 * or share link first, then as an install-config link that wraps a web link.
 */
#include "app/presentation/profile_link.h"

#include "app/common/input_entries.h"

#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace presentation {

namespace {

bool isWebLink(const QString& text)
{
    const auto webLink = [](const QUrl& url) {
        const QString scheme = url.scheme().toLower();
        return url.isValid() && (scheme == "http" || scheme == "https" || scheme == "ftp") &&
               !url.host().isEmpty();
    };
    // Pasted links often carry characters a strict parse refuses (blanks, brackets).
    return webLink(QUrl(text, QUrl::StrictMode)) || webLink(QUrl(text, QUrl::TolerantMode));
}

std::optional<QString> installConfigLink(const QString& text, const QString& appUrlScheme)
{
    const QUrl url(text);
    // An empty own scheme has to be refused first, otherwise a text without a scheme, such as
    // "//install-config?url=...", would match it.
    if (appUrlScheme.isEmpty() || url.scheme() != appUrlScheme || url.host() != "install-config")
        return std::nullopt;
    // Full decoding turns "%3A%2F%2F" back into "://", so a percent-encoded link passes the check
    // below.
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
        if (isWebLink(text) || common::isShareLink(text.toStdString()))
            return text.toStdString();
        if (const auto embedded = installConfigLink(text, ownScheme))
            return embedded->toStdString();
    }
    return std::nullopt;
}

bool isWebLink(const std::string& text)
{
    // The QString argument selects the file-local overload, so this does not call itself.
    return isWebLink(QString::fromStdString(text));
}

} // namespace presentation
