/*
 * Turns pasted text into a web address and, if it carries credentials, a separate Basic header
 * value. Parsing first takes the text as it stands and only then retries with the user info
 * repaired. The credentials are removed from the address that is handed on, so a caller must send
 * the header itself.
 */
#include "app/common/network/remote_uri.h"

#include "app/common/network/network_codes.h"
#include "app/models/common/percent_escapes.h"
#include "app/models/record/coded_failure.h"

#include <stdexcept>

namespace network {

namespace {

std::optional<QUrl> acceptable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

std::optional<QUrl> parseRemoteUri(const std::string& text)
{
    const QString input = QString::fromStdString(text);
    // Text that already parses is returned here, so the repair below cannot alter a good address.
    if (auto url = acceptable(QUrl(input, QUrl::TolerantMode)))
        return url;
    const qsizetype schemeEnd = input.indexOf("://");
    if (schemeEnd < 0)
        return std::nullopt;
    const qsizetype authorityStart = schemeEnd + 3;
    qsizetype authorityEnd = input.size();
    // The authority ends at the first "/", "?" or "#"; without this bound an "@" in a path or
    // query would be taken for the end of the user info.
    for (qsizetype i = authorityStart; i < input.size(); ++i) {
        if (input[i] == '/' || input[i] == '?' || input[i] == '#') {
            authorityEnd = i;
            break;
        }
    }
    const qsizetype lastAt = input.lastIndexOf('@', authorityEnd - 1);
    if (lastAt < authorityStart)
        return std::nullopt;
    QString userInfo = input.mid(authorityStart, lastAt - authorityStart);
    userInfo.replace("@", "%40");
    const QString escaped = input.left(authorityStart) + userInfo + input.mid(lastAt);
    return acceptable(QUrl(escaped, QUrl::TolerantMode));
}

std::string decodeUserInfo(const std::string& part)
{
    return models::decodePercentEscapes(part).value_or(part);
}

RemoteTarget remoteTargetFromText(const std::string& text)
{
    std::optional<QUrl> parsed = parseRemoteUri(text);
    if (!parsed) {
        // Parsed again only to choose the message: malformed text reports the parser's error,
        // other text its scheme.
        const QUrl strict(QString::fromStdString(text), QUrl::StrictMode);
        if (!strict.isValid())
            throw records::CodedFailure(codes::kDownloadAddressInvalid,
                                        "Invalid URL: " + strict.errorString().toStdString());
        throw records::CodedFailure(codes::kDownloadAddressInvalid,
                                    "Only http and https addresses can be downloaded, got \"" +
                                        strict.scheme().toStdString() + "\"");
    }
    QUrl url = *parsed;
    const QString userInfo = url.userInfo(QUrl::FullyEncoded);
    if (userInfo.isEmpty())
        return {url, std::nullopt};
    // Each part is decoded on its own, so an invalid escape leaves only that part as written.
    // Putting every ":" back keeps passwords that contain colons: "u:p%40s" becomes "u:p@s", sent
    // as "Basic dTpwQHM=".
    const QStringList parts = userInfo.split(':');
    std::string joined;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            joined += ':';
        joined += decodeUserInfo(parts[i].toStdString());
    }
    url.setUserInfo({});
    return {url, "Basic " + QByteArray::fromStdString(joined).toBase64()};
}

} // namespace network
