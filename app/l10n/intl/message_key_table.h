#pragma once

#include "app/l10n/intl/message_key.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace l10n {

// What every catalog agrees on about one key: its name, how many arguments its message
// takes (0 for a plain message) and which argument selects a plural form (-1 for none).
struct MessageKeyInfo {
    std::string_view name;
    std::uint8_t argumentCount;
    std::int8_t selector;
};

[[nodiscard]] std::span<const MessageKeyInfo> messageKeyTable();
[[nodiscard]] const MessageKeyInfo& messageKeyInfo(MessageKey key);

} // namespace l10n
