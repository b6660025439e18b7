#include "helper/src/service/hub/request_head.h"

#include "helper/src/service/hub/http_grammar.h"

#include <algorithm>

namespace helper {

namespace {

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The next CRLF-ended line; none when the rest holds no CRLF.
std::optional<std::string_view> nextLine(std::string_view& rest)
{
    const auto end = rest.find("\r\n");
    if (end == std::string_view::npos)
        return std::nullopt;
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 2);
    return line;
}

bool isTarget(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7F;
    });
}

// Field values keep bytes above 0x7E (the guard refuses those where it matters); other
// control bytes than a tab never belong in a head.
bool isFieldValue(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == '\t' || (byte >= 0x20 && byte != 0x7F);
    });
}

} // namespace

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

std::optional<std::string> RequestHead::field(std::string_view name) const
{
    for (const auto& [key, value] : fields) {
        if (equalsIgnoringAsciiCase(key, name))
            return value;
    }
    return std::nullopt;
}

std::string_view RequestHead::path() const
{
    return std::string_view(target).substr(0, target.find('?'));
}

std::optional<std::string_view> RequestHead::query() const
{
    const auto mark = target.find('?');
    if (mark == std::string::npos)
        return std::nullopt;
    return std::string_view(target).substr(mark + 1);
}

std::optional<RequestHead> RequestHead::parse(std::string_view raw)
{
    std::string_view rest = raw;
    const auto requestLine = nextLine(rest);
    if (!requestLine)
        return std::nullopt;
    const auto firstSpace = requestLine->find(' ');
    const auto lastSpace = requestLine->rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace)
        return std::nullopt;
    const std::string_view version = requestLine->substr(lastSpace + 1);
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return std::nullopt;

    RequestHead head;
    head.method = requestLine->substr(0, firstSpace);
    head.target = requestLine->substr(firstSpace + 1, lastSpace - firstSpace - 1);
    if (!isToken(head.method) || !isTarget(head.target))
        return std::nullopt;
    for (;;) {
        const auto line = nextLine(rest);
        if (!line)
            return std::nullopt;
        if (line->empty())
            break;
        const auto colon = line->find(':');
        if (colon == std::string_view::npos || !isToken(line->substr(0, colon)) ||
            !isFieldValue(line->substr(colon + 1)))
            return std::nullopt;
        head.fields.emplace_back(line->substr(0, colon), trimBlanks(line->substr(colon + 1)));
    }
    return head;
}

HeadScan HeadScanner::scan(std::string_view received)
{
    using State = HeadScan::State;
    const std::size_t limit = std::min(received.size(), kMaxHeadBytes);
    for (; m_position < limit; ++m_position) {
        const std::size_t i = m_position;
        const char c = received[i];
        if (c == '\r') {
            if (i + 1 == received.size())
                return {State::Incomplete, 0};
            if (received[i + 1] != '\n')
                return {State::Malformed, 0};
            continue;
        }
        if (c != '\n') {
            const auto byte = static_cast<unsigned char>(c);
            if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
                return {State::Malformed, 0};
            if (i - m_lineStart >= kMaxHeadLineBytes)
                return {State::TooLarge, 0};
            continue;
        }
        if (i == 0 || received[i - 1] != '\r')
            return {State::Malformed, 0};
        if (i - 1 == m_lineStart)
            return m_lines == 0 ? HeadScan{State::Malformed, 0} : HeadScan{State::Complete, i + 1};
        // The request line and at most 100 fields.
        if (++m_lines > kMaxHeadFields + 1)
            return {State::TooLarge, 0};
        m_lineStart = i + 1;
    }
    if (received.size() >= kMaxHeadBytes)
        return {State::TooLarge, 0};
    return {State::Incomplete, 0};
}

} // namespace helper
