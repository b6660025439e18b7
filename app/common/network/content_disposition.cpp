/*
 * Picks a file name out of a content-disposition header value. The text is first split into a map
 * of named parameters; then the extended form is tried, with the plain one as the fallback.
 */
#include "app/common/network/content_disposition.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace network {

namespace {

std::string trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

// Parameters after the disposition type; quoted values may hold ";".
std::map<std::string, std::string> parameters(const std::string& value)
{
    std::map<std::string, std::string> result;
    // Everything before the first ";" is the disposition type and is skipped; a value without ";"
    // gives an empty map.
    std::size_t position = value.find(';');
    while (position != std::string::npos && position < value.size()) {
        ++position;
        const std::size_t equals = value.find('=', position);
        if (equals == std::string::npos)
            break;
        const std::string name = trimmed(value.substr(position, equals - position));
        std::size_t cursor = equals + 1;
        while (cursor < value.size() && value[cursor] == ' ')
            ++cursor;
        std::string parameter;
        if (cursor < value.size() && value[cursor] == '"') {
            // The closing quote is looked for before the next ";", so filename="a;b.zip" stays
            // a;b.zip. Without a closing quote the rest of the text is the value and the loop
            // ends.
            const std::size_t close = value.find('"', cursor + 1);
            parameter = value.substr(cursor + 1, close == std::string::npos ? std::string::npos
                                                                            : close - cursor - 1);
            position = close == std::string::npos ? close : value.find(';', close);
        } else {
            const std::size_t end = value.find(';', cursor);
            parameter =
                trimmed(value.substr(cursor, end == std::string::npos ? end : end - cursor));
            position = end;
        }
        // emplace keeps the first of two parameters with the same name.
        result.emplace(name, parameter);
    }
    return result;
}

} // namespace

std::optional<std::string> fileNameFromDisposition(const std::string& value)
{
    const auto found = parameters(value);
    if (const auto extended = found.find("filename*");
        extended != found.end() && !extended->second.empty()) {
        // In UTF-8''a%20b.zip the quotes are at 5, so decoding starts at 7 and gives "a b.zip".
        // Without them the plain name is used.
        const std::size_t split = extended->second.find("''");
        if (split != std::string::npos)
            return QByteArray::fromPercentEncoding(
                       QByteArray::fromStdString(extended->second.substr(split + 2)))
                .toStdString();
    }
    // An empty plain name is returned as an empty string, not as none.
    if (const auto plain = found.find("filename"); plain != found.end())
        return plain->second;
    return std::nullopt;
}

} // namespace network
