#include "app/mitm/mitm_hex_rows.h"

#include <algorithm>

namespace mitm {
namespace {

constexpr int kMinimumOffsetWidth = 6;
constexpr double kMargin = 32;
constexpr char kHexDigits[] = "0123456789abcdef";

int rowCharacters(int offsetWidth, int bytesPerRow)
{
    return offsetWidth + 4 * bytesPerRow + 3;
}

} // namespace

int hexOffsetWidth(std::size_t byteCount)
{
    int digits = 1;
    for (std::size_t rest = byteCount >> 4; rest != 0; rest >>= 4)
        ++digits;
    return std::max(digits, kMinimumOffsetWidth);
}

int hexBytesPerRow(int offsetWidth, double characterWidth, double availableWidth)
{
    for (const int bytesPerRow : {16, 12, 8}) {
        if (rowCharacters(offsetWidth, bytesPerRow) * characterWidth <= availableWidth - kMargin)
            return bytesPerRow;
    }
    return 4;
}

std::size_t hexRowCount(std::size_t byteCount, int bytesPerRow)
{
    const auto perRow = std::size_t(bytesPerRow);
    return (byteCount + perRow - 1) / perRow;
}

std::string hexRowText(std::string_view bytes, std::size_t index, int bytesPerRow, int offsetWidth)
{
    const std::size_t start = index * std::size_t(bytesPerRow);
    const std::string_view row = bytes.substr(std::min(start, bytes.size()), bytesPerRow);
    std::string text(std::size_t(offsetWidth), '0');
    for (std::size_t offset = start, at = text.size(); offset != 0 && at != 0; offset >>= 4)
        text[--at] = kHexDigits[offset & 15];
    text += "  ";
    for (int cell = 0; cell < bytesPerRow; ++cell) {
        if (std::size_t(cell) < row.size()) {
            const auto byte = static_cast<unsigned char>(row[std::size_t(cell)]);
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 15];
            text += ' ';
        } else {
            text += "   ";
        }
    }
    text += ' ';
    for (const char c : row)
        text += c >= 32 && c <= 126 ? c : '.';
    return text;
}

} // namespace mitm
