#pragma once

namespace l10n {

class MessageLookup;

// The Simplified Chinese catalog, locale name "zh_CN".
[[nodiscard]] const MessageLookup& messagesZhCn();

} // namespace l10n
