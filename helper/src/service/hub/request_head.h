#pragma once

#include <cstddef>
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

    // Parses "METHOD target HTTP/1.x" and the field lines, each ended by CRLF, up to the first
    // empty line. Nothing is decoded; surrounding blanks and tabs of a value are trimmed.
    // Anything else (bare line feeds, folded lines, control bytes, another protocol) is none.
    [[nodiscard]] static std::optional<RequestHead> parse(std::string_view raw);
};

// Where the bytes received so far stand against the bounds of a request head.
struct HeadScan {
    enum class State {
        Incomplete, // no empty line yet, all bounds kept
        Complete,   // `size` bytes, up to and including the empty line, are the head
        TooLarge,   // over 64 KiB, over 100 fields or a line over 8 KiB before the empty line
        Malformed,  // a control byte, a line not ended by CRLF, or an empty first line
    };
    State state = State::Incomplete;
    std::size_t size = 0;
};

// Judges a head as its bytes arrive, so that it is refused before more of it is read. Each call
// goes on where the last one stopped: `received` must begin with the bytes seen before.
class HeadScanner final {
public:
    [[nodiscard]] HeadScan scan(std::string_view received);

private:
    std::size_t m_position = 0;
    std::size_t m_lineStart = 0;
    std::size_t m_lines = 0;
};

inline constexpr std::size_t kMaxHeadBytes = 64 * 1024;
inline constexpr std::size_t kMaxHeadFields = 100;
inline constexpr std::size_t kMaxHeadLineBytes = 8 * 1024;

[[nodiscard]] bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

} // namespace helper
