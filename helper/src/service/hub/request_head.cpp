#include "helper/src/service/hub/request_head.h"

namespace helper {

namespace {

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string_view nextLine(std::string_view& rest)
{
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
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
    const std::string_view requestLine = nextLine(rest);
    const auto firstSpace = requestLine.find(' ');
    const auto lastSpace = requestLine.rfind(' ');
    if (firstSpace == std::string_view::npos || firstSpace == lastSpace || firstSpace == 0)
        return std::nullopt;

    RequestHead head;
    head.method = requestLine.substr(0, firstSpace);
    head.target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    while (!rest.empty()) {
        const std::string_view line = nextLine(rest);
        if (line.empty())
            break;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            return std::nullopt;
        head.fields.emplace_back(line.substr(0, colon), trimBlanks(line.substr(colon + 1)));
    }
    return head;
}

} // namespace helper
