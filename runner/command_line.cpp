/*
 * Turns the process arguments into texts the rest of the runner can trust to be UTF-8 and looks
 * among them for the runner's own flag. Each argument passes through the validator before it is
 * stored, and the flag search then runs over the stored list. No state is kept between calls.
 */
#include "runner/command_line.h"

#include <algorithm>

namespace runner {

bool isValidUtf8(const std::string& text)
{
    // i stands on the first byte of a character at each turn, and a failed check ends the whole
    // scan. E2 82 AC gives 2, then 2 * 64 + 2 = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned int codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            // Continuation bytes land here, as do C0 and C1, which could only begin overlong
            // forms, and F5 upwards, which would pass U+10FFFF.
            return false;
        }
        // A character cut off by the end of the text is refused before the loop below reads its
        // bytes.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        const unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length: E0 80 80 decodes to 0, below 0x800, and ED A0 80 decodes
        // to the surrogate D800.
        if (codePoint < smallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) ||
            codePoint > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

std::vector<std::string> utf8Arguments(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        // A null entry becomes an empty text, so the arguments after it keep their positions.
        std::string argument = argv[i] ? argv[i] : "";
        arguments.push_back(isValidUtf8(argument) ? std::move(argument) : std::string());
    }
    return arguments;
}

bool asksToClearStaleProxy(const std::vector<std::string>& arguments)
{
    // The whole argument must match: "--clear-stale-proxy=1" does not count.
    return std::ranges::find(arguments, kClearStaleProxyFlag) != arguments.end();
}

} // namespace runner
