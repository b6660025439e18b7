#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The rows of a hex dump of a body, built one visible row at a time.
namespace mitm {

// Hexadecimal digits of the offsets: enough for the byte count, at least six.
[[nodiscard]] int hexOffsetWidth(std::size_t byteCount);

// The most bytes per row, of 16, 12 and 8, whose row fits the available width less 32 units
// of margin; 4 when none does, even if that does not fit either.
[[nodiscard]] int hexBytesPerRow(int offsetWidth, double characterWidth, double availableWidth);

[[nodiscard]] std::size_t hexRowCount(std::size_t byteCount, int bytesPerRow);

// Row index: the offset, two spaces, one cell of hex digits and a space per byte (three spaces
// past the end of the data), a space, and the bytes as ASCII with "." for the unprintable.
[[nodiscard]] std::string hexRowText(std::string_view bytes, std::size_t index, int bytesPerRow,
                                     int offsetWidth);

} // namespace mitm
