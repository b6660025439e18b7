#include "app/mitm/module_text.h"

#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"

namespace mitm {
namespace {

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

bool isComment(std::string_view line)
{
    return startsWith(line, "#") || startsWith(line, ";") || startsWith(line, "//");
}

bool isRemoteAddress(std::string_view text)
{
    const std::string lower = models::lowerAscii(text.substr(0, 8));
    return startsWith(lower, "http://") || startsWith(lower, "https://");
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return text;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += parts[i];
    }
    return joined;
}

std::optional<std::vector<std::string>> matchOf(const QRegularExpression& pattern,
                                                std::string_view text)
{
    const QRegularExpressionMatch match = pattern.match(qText(text));
    if (!match.hasMatch())
        return std::nullopt;
    std::vector<std::string> groups;
    for (int i = 0; i <= pattern.captureCount(); ++i)
        groups.push_back(match.captured(i).toStdString());
    return groups;
}

bool matches(const QRegularExpression& pattern, std::string_view text)
{
    return pattern.match(qText(text)).hasMatch();
}

std::string unquote(std::string_view text)
{
    if (text.size() <= 1)
        return std::string(text);
    for (const char quote : {'"', '\''}) {
        if (text.front() == quote && text.back() == quote)
            return std::string(text.substr(1, text.size() - 2));
    }
    return std::string(text);
}

std::string quoted(std::string_view text)
{
    return "\"" + replaceAll(std::string(text), "\"", "\\\"") + "\"";
}

std::string quoteIfNeeded(std::string_view text)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[\\s\"]"));
    if (!text.empty() && !matches(needsQuotes, text))
        return std::string(text);
    return mitm::quoted(text);
}

std::optional<std::vector<Token>> tokenize(std::string_view line)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i == line.size())
            return tokens;
        Token token;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) {
            const char c = line[i];
            const bool opensSingle = c == '\'' && (i == start || line[i - 1] == '=');
            if (c != '"' && !opensSingle) {
                token.text += c;
                ++i;
                continue;
            }
            ++i;
            while (i < line.size() && line[i] != c) {
                if (c == '"' && line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '"')
                    ++i;
                token.text += line[i];
                ++i;
            }
            if (i == line.size())
                return std::nullopt;
            ++i;
        }
        token.end = i;
        tokens.push_back(std::move(token));
    }
}

std::vector<std::string> splitTopLevel(std::string_view text, Parentheses parentheses)
{
    std::vector<std::string> pieces;
    bool inQuotes = false;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inQuotes = !inQuotes;
        else if (inQuotes)
            continue;
        else if (parentheses == Parentheses::Counted && c == '(')
            ++depth;
        else if (parentheses == Parentheses::Counted && c == ')')
            --depth;
        else if (c == ',' && depth == 0) {
            pieces.push_back(models::trimmed(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    pieces.push_back(models::trimmed(text.substr(start)));
    return pieces;
}

std::vector<std::string> splitRuleLine(std::string_view line)
{
    const std::string type =
        models::upperAscii(models::trimmedView(line.substr(0, line.find(','))));
    const bool logical = type == "AND" || type == "OR" || type == "NOT";
    return splitTopLevel(line, logical ? Parentheses::Counted : Parentheses::Ignored);
}

std::vector<std::string> splitArguments(std::string_view text)
{
    std::vector<std::string> items;
    for (std::string& piece : splitTopLevel(text, Parentheses::Ignored)) {
        if (!piece.empty())
            items.push_back(std::move(piece));
    }
    return items;
}

namespace {

void addParam(Params& params, std::string_view segment)
{
    const std::size_t equals = segment.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return;
    std::string value = models::trimmed(segment.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = replaceAll(value.substr(1, value.size() - 2), "\\\"", "\"");
    params.set(models::lowerAscii(models::trimmedView(segment.substr(0, equals))),
               std::move(value));
}

} // namespace

std::optional<Params> parseParams(std::string_view text)
{
    Params params;
    bool inQuotes = false;
    bool inBrackets = false;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '\\' && i + 1 < text.size() && text[i + 1] == '"')
                ++i;
            else if (c == '"')
                inQuotes = false;
        } else if (c == '\\') {
            ++i;
        } else if (c == '"') {
            inQuotes = true;
        } else if (inBrackets) {
            inBrackets = c != ']';
        } else if (c == '[') {
            inBrackets = true;
        } else if (c == '(' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == '}') && depth >= 1) {
            --depth;
        } else if (c == ',' && depth == 0) {
            addParam(params, text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (inQuotes)
        return std::nullopt;
    addParam(params, text.substr(std::min(start, text.size())));
    return params;
}

} // namespace mitm
