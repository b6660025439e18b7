#pragma once

namespace l10n {

class MessageLookup;

// The Spanish catalog, locale name "es".
[[nodiscard]] const MessageLookup& messagesEs();

} // namespace l10n
