#pragma once

#include "app/models/record/ordered_map.h"

#include <QRegularExpression>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The lexical pieces every module format shares: lines, quoting, tokens and the comma splits.
// Positions are byte offsets into UTF-8 text; every delimiter is ASCII.
namespace mitm {

using Params = records::OrderedMap<std::string, std::string>;

[[nodiscard]] std::vector<std::string> splitLines(std::string_view text);
// "#", ";" or "//" first.
[[nodiscard]] bool isComment(std::string_view line);
// "http://" or "https://" in any case.
[[nodiscard]] bool isRemoteAddress(std::string_view text);
[[nodiscard]] bool startsWith(std::string_view text, std::string_view prefix);
[[nodiscard]] bool contains(std::string_view text, std::string_view part);
[[nodiscard]] std::string replaceAll(std::string text, std::string_view from, std::string_view to);
[[nodiscard]] std::string join(const std::vector<std::string>& parts, std::string_view separator);

template <std::size_t N>
using TextTable = std::array<std::pair<std::string_view, std::string_view>, N>;

// The text a table gives key, or nothing when the table lacks it.
template <std::size_t N>
[[nodiscard]] std::optional<std::string_view> lookUp(const TextTable<N>& table,
                                                     std::string_view key)
{
    for (const auto& [from, to] : table) {
        if (from == key)
            return to;
    }
    return std::nullopt;
}

// The groups of a whole match of pattern on text (group 0 first), or nothing.
[[nodiscard]] std::optional<std::vector<std::string>> matchOf(const QRegularExpression& pattern,
                                                              std::string_view text);
[[nodiscard]] bool matches(const QRegularExpression& pattern, std::string_view text);

// The text without one pair of enclosing double quotes, else single quotes; nothing inside is
// unescaped.
[[nodiscard]] std::string unquote(std::string_view text);
// Double quotes around the text, inner double quotes escaped with a backslash.
[[nodiscard]] std::string quoted(std::string_view text);
// The text as it is when it is one word without double quotes, else quoted.
[[nodiscard]] std::string quoteIfNeeded(std::string_view text);

struct Token {
    // Without its quotes, escapes resolved.
    std::string text;
    // Just after the token (after its closing quote).
    std::size_t end = 0;
};

// Blank-separated tokens with double- and single-quoted parts; nothing when a quote stays open.
[[nodiscard]] std::optional<std::vector<Token>> tokenize(std::string_view line);

enum class Parentheses { Ignored, Counted };

// Pieces between commas outside double quotes (and outside parentheses when counted), each
// trimmed, empty ones kept.
[[nodiscard]] std::vector<std::string> splitTopLevel(std::string_view text,
                                                     Parentheses parentheses);
// A rule line's items; the parentheses of a logical rule keep its sub-rules together.
[[nodiscard]] std::vector<std::string> splitRuleLine(std::string_view line);
// Pieces between commas outside double quotes, trimmed, empty ones dropped; quotes stay.
[[nodiscard]] std::vector<std::string> splitArguments(std::string_view text);

// "key=value, key=value": keys lower-cased, a later key replacing an earlier one in its place.
// Commas inside double quotes, brackets, parentheses and braces do not split. Nothing when a
// double quote stays open.
[[nodiscard]] std::optional<Params> parseParams(std::string_view text);

} // namespace mitm
