#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace helper {

// The request line and header fields of one request exactly as they came off the wire: the
// helper judges the raw bytes, never a value the server library has already decoded.
struct RequestHead {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> fields;

    // The first value of a field, its name compared without case.
    [[nodiscard]] std::optional<std::string> field(std::string_view name) const;
    [[nodiscard]] bool hasField(std::string_view name) const { return field(name).has_value(); }
    // The target up to the query, and the query after "?" (none without "?").
    [[nodiscard]] std::string_view path() const;
    [[nodiscard]] std::optional<std::string_view> query() const;

    // Parses "METHOD target VERSION" and the field lines, CRLF or LF separated, up to the first
    // empty line. Nothing is decoded; surrounding blanks and tabs of a value are trimmed.
    [[nodiscard]] static std::optional<RequestHead> parse(std::string_view raw);
};

[[nodiscard]] bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

} // namespace helper
