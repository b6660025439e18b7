#include "app/models/mitm/mitm_body_text.h"

#include "app/models/record/json_parse.h"

#include <QString>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>

namespace models {
namespace {

bool isControl(char16_t unit)
{
    return unit < 32 && unit != 9 && unit != 10 && unit != 13;
}

bool isSafeFileCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
}

} // namespace

std::string findHeaderValue(const MitmHeaders& headers, std::string_view name)
{
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (const auto& [header, values] : headers) {
        if (!values.empty() &&
            QString::fromStdString(header).compare(wanted, Qt::CaseInsensitive) == 0)
            return values.front();
    }
    return {};
}

std::optional<std::string> decodeUtf8OrNull(std::string_view bytes, bool allowMalformed)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (utf8.hasError() && !allowMalformed)
        return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> decodeBodyText(std::string_view bytes, bool truncated)
{
    auto text = decodeUtf8OrNull(bytes, truncated);
    if (!text)
        return std::nullopt;
    const QString units = QString::fromStdString(*text);
    if (std::any_of(units.begin(), units.end(), [](QChar c) { return isControl(c.unicode()); }))
        return std::nullopt;
    return text;
}

std::string mitmBodyCopyText(const MitmBody& body)
{
    if (!body.encoding.empty())
        return body.data;
    return decodeBodyText(body.bytes(), body.truncated).value_or(body.data);
}

std::string prettyJson(const std::string& text)
{
    try {
        return records::parseJson(text).dump(2);
    } catch (const records::Json::exception&) {
        return text;
    }
}

records::Json harHeaders(const MitmHeaders& headers)
{
    records::Json list = records::Json::array();
    for (const auto& [name, values] : headers) {
        for (const auto& value : values)
            list.push_back(records::Json{{"name", name}, {"value", value}});
    }
    return list;
}

records::Json harContent(const MitmBody& body)
{
    records::Json content = records::Json::object();
    const auto text = body.encoding.empty() ? decodeBodyText(body.bytes()) : std::nullopt;
    if (text) {
        content["text"] = *text;
    } else {
        content["text"] = body.data;
        content["encoding"] = "base64";
    }
    if (body.truncated)
        content["comment"] = "truncated";
    return content;
}

std::string bodyFileName(const std::string& url,
                         const std::function<bool(const std::string&)>& isTaken)
{
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    std::string name;
    if (parsed.isValid()) {
        const QStringList segments = parsed.path().split(u'/', Qt::SkipEmptyParts);
        if (!segments.isEmpty())
            name = segments.last().toStdString();
    }
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !isSafeFileCharacter(c); }, '_');
    if (name.empty() || name.front() == '.')
        name = "response" + name;
    const std::size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = stem.size() == name.size() ? "" : name.substr(stem.size());
    std::string candidate = name;
    for (int counter = 2; isTaken(candidate); ++counter)
        candidate = stem + "-" + std::to_string(counter) + extension;
    return candidate;
}

} // namespace models
