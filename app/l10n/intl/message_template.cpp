#include "app/l10n/intl/message_template.h"

namespace l10n {

std::string fillTemplate(std::string_view pattern, std::span<const std::string> arguments)
{
    std::string result;
    result.reserve(pattern.size() + 16);
    std::size_t index = 0;
    while (index < pattern.size()) {
        const char c = pattern[index];
        if (c == '{' && index + 2 < pattern.size() && pattern[index + 2] == '}') {
            const char digit = pattern[index + 1];
            if (digit >= '0' && digit <= '9' &&
                static_cast<std::size_t>(digit - '0') < arguments.size()) {
                result += arguments[static_cast<std::size_t>(digit - '0')];
                index += 3;
                continue;
            }
        }
        result += c;
        ++index;
    }
    return result;
}

} // namespace l10n
