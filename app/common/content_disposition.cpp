#include "app/common/content_disposition.h"

#include "app/models/common/ascii_case.h"
#include "app/models/common/percent_escapes.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

namespace common {
namespace {

// Reads "type; name=value; name; ..." with spaces and tabs around each part.
class HeaderValueReader {
public:
    explicit HeaderValueReader(const std::string& text) : m_text(text) {}

    // Parameter name (lower case) to its value, or none for a parameter without "=".
    std::map<std::string, std::optional<std::string>> parameters()
    {
        std::map<std::string, std::optional<std::string>> result;
        skipBlanks();
        (void)readValue();
        endPart();
        while (m_position < m_text.size()) {
            skipBlanks();
            std::string name = models::lowerAscii(readToken("=; \t"));
            skipBlanks();
            std::optional<std::string> value;
            if (peek() == '=') {
                ++m_position;
                skipBlanks();
                value = readValue();
            }
            endPart();
            if (!name.empty())
                result.emplace(std::move(name), std::move(value));
        }
        return result;
    }

private:
    char peek() const { return m_position < m_text.size() ? m_text[m_position] : '\0'; }

    void skipBlanks()
    {
        while (peek() == ' ' || peek() == '\t')
            ++m_position;
    }

    // After a part: blanks, then ";" or the end.
    void endPart()
    {
        skipBlanks();
        if (m_position == m_text.size())
            return;
        if (peek() != ';')
            throw MalformedHeaderValue("Expected \";\" at position " + std::to_string(m_position) +
                                       " of the header value");
        ++m_position;
    }

    std::string readToken(const char* stops)
    {
        const std::size_t begin = m_position;
        while (m_position < m_text.size() && !std::strchr(stops, m_text[m_position]))
            ++m_position;
        return m_text.substr(begin, m_position - begin);
    }

    std::string readValue()
    {
        if (peek() != '"')
            return readToken("; \t");
        ++m_position;
        std::string value;
        while (m_position < m_text.size() && m_text[m_position] != '"') {
            if (m_text[m_position] == '\\' && m_position + 1 < m_text.size())
                ++m_position;
            value += m_text[m_position++];
        }
        if (m_position == m_text.size())
            throw MalformedHeaderValue("Unterminated quoted string in the header value");
        ++m_position;
        return value;
    }

    const std::string& m_text;
    std::size_t m_position = 0;
};

std::string percentDecodedUtf8(const std::string& text)
{
    const std::optional<std::string> bytes = models::decodePercentEscapes(text);
    if (!bytes)
        throw MalformedHeaderValue("Invalid percent escape in the file name");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(QByteArrayView(*bytes)));
    if (utf8.hasError())
        throw MalformedHeaderValue("The file name is not UTF-8");
    return *bytes;
}

} // namespace

std::optional<std::string> fileNameFromContentDisposition(const std::optional<std::string>& value)
{
    if (!value)
        return std::nullopt;
    const auto parameters = HeaderValueReader(*value).parameters();
    if (const auto extended = parameters.find("filename*"); extended != parameters.end()) {
        const std::string text = extended->second.value_or("");
        const std::size_t quotes = text.find("''");
        if (quotes != std::string::npos) {
            const std::size_t begin = quotes + 2;
            const std::size_t end = text.find("''", begin);
            return percentDecodedUtf8(
                text.substr(begin, end == std::string::npos ? end : end - begin));
        }
    }
    if (const auto plain = parameters.find("filename"); plain != parameters.end()) {
        // Servers that name the download after its URL leave the URL's escapes in the plain
        // name; escapes that decode to UTF-8 are read so, any other text stands as it is.
        if (!plain->second)
            return plain->second;
        try {
            return percentDecodedUtf8(*plain->second);
        } catch (const MalformedHeaderValue&) {
            return plain->second;
        }
    }
    return std::nullopt;
}

} // namespace common
