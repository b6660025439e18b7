#pragma once

namespace l10n {

class MessageLookup;

// The English catalog, locale name "en".
[[nodiscard]] const MessageLookup& messagesEn();

} // namespace l10n
