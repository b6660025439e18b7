#pragma once

#include <span>
#include <string>

namespace helper {

// The bytes as lowercase hex digits, two per byte: the form of keys and digests on the wire.
[[nodiscard]] inline std::string lowerHex(std::span<const unsigned char> bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

} // namespace helper
