#include "app/mitm/mitm_body.h"

#include "app/common/common_codes.h"
#include "app/mitm/mitm_protobuf.h"
#include "app/models/mitm/mitm_body_text.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/json_parse.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <stdexcept>

namespace mitm {
namespace {

constexpr std::size_t kPreviewUnits = 3000;
constexpr int kPreviewLines = 30;
constexpr qsizetype kMarkupSniffBytes = 1024;
// JSON nested deeper is shown as sent: printing it back would recurse that deep.
constexpr std::size_t kDeepestPrettyJson = 512;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

using models::Language;
using models::MitmBodyContent;
using models::MitmBodyFormat;
using models::MitmBodyKind;

std::string mediaTypeOf(const std::string& contentType)
{
    const QString value = QString::fromStdString(contentType);
    return value.left(value.indexOf(u';')).trimmed().toLower().toStdString();
}

bool isUtf8Continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The UTF-16 length of a UTF-8 character from its first byte.
std::size_t utf16Units(unsigned char lead)
{
    return lead >= 0xF0 ? 2 : 1;
}

bool isControl(unsigned char byte)
{
    return byte < 32 && byte != 9 && byte != 10 && byte != 13;
}

std::string charsetOf(const std::string& contentType, const std::string& mediaType,
                      std::string_view bytes)
{
    // Per thread, so that workers never share a compiled pattern.
    thread_local const QRegularExpression inType(
        QStringLiteral(R"(charset\s*=\s*["']?([\w.:-]+))"));
    thread_local const QRegularExpression inMarkup(
        QStringLiteral(R"(<(?:meta[^>]+charset|\?xml[^>]+encoding)\s*=\s*["']?([\w.:-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch match = inType.match(QString::fromStdString(contentType));
    if (!match.hasMatch() && (mediaType.empty() || mediaType.find("ml") != std::string::npos)) {
        const qsizetype head = std::min(qsizetype(bytes.size()), kMarkupSniffBytes);
        match = inMarkup.match(QString::fromLatin1(bytes.data(), head));
    }
    if (!match.hasMatch())
        return {};
    const std::string label = match.captured(1).toLower().toStdString();
    if (label == "utf-8" || label == "utf8" || label == "us-ascii" || label == "ascii")
        return {};
    return label;
}

std::string prettyJsonText(const std::string& text)
{
    try {
        records::BoundedJson json = records::parseJsonToDepth(text, kDeepestPrettyJson);
        return json.cut ? text : json.value.dump(2);
    } catch (const records::Json::exception&) {
        return text;
    }
}

MitmBodyContent baseContent(std::string bytes, bool truncated)
{
    MitmBodyContent content;
    content.bytes = std::move(bytes);
    content.truncated = truncated;
    return content;
}

MitmBodyContent textContent(std::string bytes, std::string text, const std::string& mediaType,
                            bool truncated, std::string charset)
{
    MitmBodyContent content = baseContent(std::move(bytes), truncated);
    content.kind = MitmBodyKind::Text;
    content.language = languageOf(mediaType, text);
    content.text = content.language == Language::Json ? prettyJsonText(text) : std::move(text);
    content.preview = bodyPreview(content.text);
    content.charset = std::move(charset);
    return content;
}

MitmBodyContent protobufContent(std::string bytes, bool truncated, std::string dump)
{
    MitmBodyContent content = baseContent(std::move(bytes), truncated);
    content.kind = MitmBodyKind::Text;
    content.text = std::move(dump);
    content.preview = bodyPreview(content.text);
    content.format = MitmBodyFormat::Protobuf;
    return content;
}

std::optional<std::string> schemaDump(const std::string& mediaType, std::string_view bytes,
                                      bool truncated)
{
    if (mediaType.starts_with("application/grpc")) {
        if (auto dump = decodeGrpc(bytes, truncated))
            return dump;
    }
    if (mediaType.find("proto") != std::string::npos)
        return decodeProtobuf(bytes, {.cut = truncated});
    return std::nullopt;
}

std::string base64Decoded(const std::string& data)
{
    auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(data),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw records::CodedFailure(common::codes::kMitmBodyNotBase64, "the body is not Base64");
    return decoded.decoded.toStdString();
}

} // namespace

MitmBodyContent readMitmBody(const models::MitmBody& body, const std::string& contentType)
{
    std::string bytes = base64Decoded(body.data);
    const bool truncated = body.truncated;
    if (!body.encoding.empty()) {
        MitmBodyContent content = baseContent(std::move(bytes), truncated);
        content.undecodedEncoding = body.encoding;
        return content;
    }
    const std::string mediaType = mediaTypeOf(contentType);
    if (mediaType.starts_with("image/") && mediaType.find("svg") == std::string::npos) {
        MitmBodyContent content = baseContent(std::move(bytes), truncated);
        content.kind = MitmBodyKind::Image;
        return content;
    }
    if (auto dump = schemaDump(mediaType, bytes, truncated))
        return protobufContent(std::move(bytes), truncated, std::move(*dump));
    std::string charset = charsetOf(contentType, mediaType, bytes);
    if (auto decoded = models::decodeUtf8OrNull(bytes, truncated)) {
        if (auto text = sanitizeText(std::move(*decoded)))
            return textContent(std::move(bytes), std::move(*text), mediaType, truncated,
                               std::move(charset));
    }
    if (!charset.empty()) {
        MitmBodyContent content = baseContent(std::move(bytes), truncated);
        content.charset = std::move(charset);
        return content;
    }
    if (!truncated && (mediaType.empty() || mediaType == "application/octet-stream")) {
        if (auto dump = decodeProtobuf(bytes, {.guessed = true}))
            return protobufContent(std::move(bytes), truncated, std::move(*dump));
    }
    return baseContent(std::move(bytes), truncated);
}

MitmBodyContent readMitmCharsetText(const MitmBodyContent& content, const std::string& converted,
                                    const std::string& contentType)
{
    std::optional<std::string> text =
        sanitizeText(models::decodeUtf8OrNull(converted, true).value_or(std::string()));
    if (!text)
        return content;
    return textContent(content.bytes, std::move(*text), mediaTypeOf(contentType), content.truncated,
                       {});
}

std::string bodyPreview(const std::string& text)
{
    std::size_t units = 0;
    int lineBreaks = 0;
    std::size_t index = 0;
    for (; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (isUtf8Continuation(byte))
            continue;
        // A character that would pass the bound is left out whole rather than split.
        units += utf16Units(byte);
        if (units > kPreviewUnits)
            break;
        if (byte == '\n' && ++lineBreaks == kPreviewLines)
            break;
    }
    return text.substr(0, index);
}

Language languageOf(std::string_view mediaType, std::string_view text)
{
    const auto has = [mediaType](std::string_view part) {
        return mediaType.find(part) != std::string_view::npos;
    };
    if (has("json"))
        return Language::Json;
    if (has("javascript") || has("ecmascript"))
        return Language::JavaScript;
    if (has("xml") || has("html"))
        return Language::Xml;
    if (!mediaType.empty())
        return Language::Text;
    const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first != std::string_view::npos && (text[first] == '{' || text[first] == '['))
        return Language::Json;
    return Language::Text;
}

std::optional<std::string> sanitizeText(std::string text)
{
    std::size_t units = 0;
    std::size_t controls = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0)
            return std::nullopt;
        if (!isUtf8Continuation(byte))
            units += utf16Units(byte);
        if (isControl(byte))
            ++controls;
    }
    if (controls == 0)
        return text;
    if (controls * 100 > units)
        return std::nullopt;
    std::string cleaned;
    cleaned.reserve(text.size() + 2 * controls);
    for (const char c : text) {
        if (isControl(static_cast<unsigned char>(c)))
            cleaned += kReplacement;
        else
            cleaned += c;
    }
    return cleaned;
}

} // namespace mitm
