#include "app/xboard/models/bootstrap_document.h"

#include <QRegularExpression>
#include <QString>

#include <array>

namespace xbpanel {
namespace {

QString fromUtf16(const QByteArray& bytes, bool littleEndian)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text.append(
            QChar(littleEndian ? char16_t(first | second << 8) : char16_t(second | first << 8)));
    }
    // Round trip through UTF-8 so that unpaired surrogates become replacement characters.
    return QString::fromUtf8(text.toUtf8());
}

std::optional<BootstrapParseResult> found(std::optional<BootstrapEnvelope> envelope,
                                          const char* path)
{
    if (!envelope)
        return std::nullopt;
    return BootstrapParseResult{std::move(*envelope), path};
}

std::optional<BootstrapEnvelope> jsonpEnvelope(const QString& text)
{
    static const QRegularExpression call(
        QStringLiteral("^[\\s]*[\\w$]+\\s*\\(\\s*([\\s\\S]+)\\s*\\)[\\s;]*$"));
    const QRegularExpressionMatch match = call.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return envelopeFromJsonText(match.captured(1).toStdString());
}

std::optional<BootstrapEnvelope> htmlEnvelope(const QString& text)
{
    const std::optional<QString> inner = unwrapHtml(text);
    if (!inner)
        return std::nullopt;
    return envelopeFromBase64Text(inner->toStdString());
}

std::optional<BootstrapEnvelope> quotedEnvelope(const QString& text)
{
    if (text.size() < 2 || !text.startsWith(QLatin1Char('"')) || !text.endsWith(QLatin1Char('"')))
        return std::nullopt;
    return envelopeFromBase64Text(text.mid(1, text.size() - 2).toStdString());
}

} // namespace

QString decodeTextBytes(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return fromUtf16(bytes.mid(2), true);
    if (bytes.startsWith("\xFE\xFF"))
        return fromUtf16(bytes.mid(2), false);
    return QString::fromUtf8(bytes);
}

QString decodeHtmlEntities(QString text)
{
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"));
}

std::optional<QString> unwrapHtml(const QString& text)
{
    if (!text.contains(QLatin1Char('<')) || !text.contains(QLatin1Char('>')))
        return std::nullopt;
    for (const char* name : {"pre", "code", "body", "p"}) {
        const QRegularExpression element(
            QStringLiteral("<%1[^>]*>([\\s\\S]*?)</%1>").arg(QLatin1String(name)),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = element.match(text);
        if (!match.hasMatch())
            continue;
        const QString content = decodeHtmlEntities(match.captured(1)).trimmed();
        if (!content.isEmpty())
            return content;
    }
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    const QString stripped = QString(text).replace(tag, QStringLiteral(" ")).trimmed();
    if (stripped.isEmpty())
        return std::nullopt;
    return decodeHtmlEntities(stripped);
}

std::optional<BootstrapParseResult> parseBootstrapDocument(const QByteArray& bytes)
{
    const QString text = decodeTextBytes(bytes).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (auto result = found(envelopeFromJsonText(text.toStdString()), "json_envelope"))
        return result;
    if (auto result = found(jsonpEnvelope(text), "jsonp_wrapped"))
        return result;
    if (auto result = found(htmlEnvelope(text), "html_wrapped"))
        return result;
    if (auto result = found(envelopeFromBase64Text(text.toStdString()), "raw_base64"))
        return result;
    return found(quotedEnvelope(text), "quoted_base64");
}

} // namespace xbpanel
