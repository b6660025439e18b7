#pragma once

#include "app/l10n/intl/message_key.h"
#include "app/l10n/intl/message_key_table.h"

#include <span>

namespace l10n {

class MessageLookup;

// The tables as they were kept by hand before the catalogs replaced them, kept for one
// comparison with what the generator makes of the catalogs.
[[nodiscard]] const MessageLookup& handKeptEn();
[[nodiscard]] const MessageLookup& handKeptEs();
[[nodiscard]] const MessageLookup& handKeptZhCn();
[[nodiscard]] std::span<const MessageKeyInfo> handKeptKeyTable();
[[nodiscard]] const MessageKeyInfo& handKeptKeyInfo(MessageKey key);

} // namespace l10n
