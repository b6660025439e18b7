#include "tests/layers/source_text.h"

#include <cctype>

namespace layers {

bool isSourceFile(const std::filesystem::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".cc";
}

std::string_view codeOf(std::string_view line)
{
    const std::size_t comment = line.find("//");
    return comment == std::string_view::npos ? line : line.substr(0, comment);
}

namespace {

bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Blanks text[from, to) but its newlines.
void blank(std::string& text, std::size_t from, std::size_t to)
{
    for (std::size_t at = from; at < to && at < text.size(); ++at) {
        if (text[at] != '\n')
            text[at] = ' ';
    }
}

// The end of a quoted literal whose opening quote is at `open`: past its closing quote, or the
// line's end for an unclosed one.
std::size_t quotedEnd(std::string_view text, std::size_t open)
{
    const char quote = text[open];
    for (std::size_t at = open + 1; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == quote || text[at] == '\n')
            return at + 1;
    }
    return text.size();
}

// The end of a raw string whose opening quote is at `open`: R"delimiter( ... )delimiter".
std::size_t rawEnd(std::string_view text, std::size_t open)
{
    const std::size_t paren = text.find('(', open);
    if (paren == std::string_view::npos)
        return text.size();
    const std::string closing = ")" + std::string(text.substr(open + 1, paren - open - 1)) + "\"";
    const std::size_t close = text.find(closing, paren);
    return close == std::string_view::npos ? text.size() : close + closing.size();
}

} // namespace

std::string codeOfText(std::string_view text)
{
    std::string code(text);
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (text.substr(at, 2) == "//") {
            const std::size_t end = text.find('\n', at);
            const std::size_t to = end == std::string_view::npos ? text.size() : end;
            blank(code, at, to);
            at = to;
        } else if (text.substr(at, 2) == "/*") {
            const std::size_t end = text.find("*/", at + 2);
            const std::size_t to = end == std::string_view::npos ? text.size() : end + 2;
            blank(code, at, to);
            at = to;
        } else if (c == '"' || c == '\'') {
            const std::size_t to = quotedEnd(text, at);
            blank(code, at + 1, to - 1);
            at = to;
        } else if (isWordChar(c)) {
            // A word or a number as one token: a number's digit separator is no quote, and a
            // word ending in R right before a quote opens a raw string.
            const bool number = std::isdigit(static_cast<unsigned char>(c)) != 0;
            std::size_t end = at;
            while (end < text.size() && (isWordChar(text[end]) || (number && text[end] == '\'')))
                ++end;
            if (!number && end < text.size() && text[end] == '"' && text[end - 1] == 'R') {
                const std::size_t to = rawEnd(text, end);
                blank(code, end + 1, to - 1);
                at = to;
            } else {
                at = end;
            }
        } else {
            ++at;
        }
    }
    return code;
}

std::string trimmed(std::string text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace layers
