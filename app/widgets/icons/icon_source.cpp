/*
 * Answers questions about an icon's text without fetching or drawing: whether it is SVG, whether
 * it carries its own bytes, which addresses deserve an early download, and which character stands
 * in for a missing icon. Decoded data URIs go through the cache the caller passes in, while the
 * precache choice only asks the remote cache what it holds. Apart from constants, nothing is
 * remembered here between calls.
 */
#include "app/widgets/icons/icon_source.h"

#include "app/common/common_print.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace widgets {
namespace {

const QString kBase64Marker = QStringLiteral("base64,");

std::string base64Failure(QByteArray::Base64DecodingStatus status)
{
    switch (status) {
    case QByteArray::Base64DecodingStatus::IllegalInputLength:
        return "Invalid length";
    case QByteArray::Base64DecodingStatus::IllegalCharacter:
        return "Invalid character";
    case QByteArray::Base64DecodingStatus::IllegalPadding:
        return "Invalid padding";
    case QByteArray::Base64DecodingStatus::Ok:
        break;
    }
    return "Invalid data";
}

} // namespace

bool isSvgSource(const QString& source)
{
    // A data URI is judged by its media type alone, so the payload never reaches the ".svg" test:
    // "data:image/svg+xml;base64,…" passes and "data:image/png;base64,…" does not.
    if (source.startsWith(QLatin1String("data:")))
        return source.startsWith(QLatin1String("data:image/svg+xml"));
    const QUrl url(source);
    const QString path = url.isValid() ? url.path() : source;
    return path.toLower().endsWith(QLatin1String(".svg"));
}

std::optional<IconBytes> decodedDataUri(IconBytesCache& decoded, const QString& source,
                                        common::CommonPrint* logger)
{
    const qsizetype marker = source.indexOf(kBase64Marker);
    // Without the marker the caller gets nullopt and may treat the text as an address; a null
    // array means a data URI that gave no bytes.
    if (marker < 0)
        return std::nullopt;
    if (std::optional<IconBytes> known = decoded.read(source))
        return known;
    IconBytes bytes;
    const QString payload = source.mid(marker + kBase64Marker.size());
    if (!payload.isEmpty()) {
        auto result = QByteArray::fromBase64Encoding(payload.toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
        if (result)
            bytes = std::make_shared<const QByteArray>(std::move(*result));
        else if (logger)
            logger->log("invalid base64 data " + base64Failure(result.decodingStatus),
                        models::LogLevel::Debug);
    }
    decoded.write(source, bytes);
    return bytes;
}

QStringList iconsToPrecache(const QStringList& addresses, const IconBytesCache& remote)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString& address : addresses) {
        if (address.isEmpty() || address.contains(kBase64Marker) || remote.contains(address) ||
            seen.contains(address))
            continue;
        seen.insert(address);
        kept.append(address);
    }
    return kept;
}

QString monogramLetter(const QString& name)
{
    // "(my) group" gives "M" and "#1 home" gives "1".
    static const QRegularExpression letter(QStringLiteral("[\\p{L}\\p{N}]"));
    if (const QRegularExpressionMatch match = letter.match(name); match.hasMatch())
        return match.captured().toUpper();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    // Takes a whole grapheme, so that an emoji of several code points is not cut; an empty name
    // yields -1 here.
    const qsizetype end = graphemes.toNextBoundary();
    return end > 0 ? name.left(end) : QString();
}

} // namespace widgets
