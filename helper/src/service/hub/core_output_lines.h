#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace helper {

// Splits the core's standard error into lines: a line ends at "\n", which is removed together
// with a "\r" right before it, and a final piece without "\n" is a line as well. Bytes that are
// not valid UTF-8 become U+FFFD, so one bad byte never ends the capture.
class CoreOutputLines final {
public:
    using LineSink = std::function<void(std::string)>;

    explicit CoreOutputLines(LineSink sink) : m_sink(std::move(sink)) {}

    void feed(std::string_view bytes);
    // The end of the stream: a pending piece is a line of its own.
    void finish();

private:
    LineSink m_sink;
    std::string m_pending;
};

// Decodes UTF-8, replacing each maximal invalid sequence with U+FFFD.
[[nodiscard]] std::string decodeUtf8Lossy(std::string_view bytes);

// "exit code: " and the code, in hexadecimal with "0x" when its top bit is set (a status, not
// a count).
[[nodiscard]] std::string exitCodeText(std::uint32_t code);

} // namespace helper
