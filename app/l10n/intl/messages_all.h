#pragma once

#include <span>
#include <string_view>

namespace l10n {

class MessageLookup;
class MessageRegistry;

// The locale names for which the program has a catalog, in registry order:
// "en", "es", "fr", "ja", "ko", "ru", "zh_CN".
[[nodiscard]] std::span<const std::string_view> catalogLocaleNames();

// The catalog of exactly `localeName`, or null when there is none.
[[nodiscard]] const MessageLookup* findExactCatalog(std::string_view localeName);

// True when `localeName` names a catalog exactly.
[[nodiscard]] bool messagesExistFor(std::string_view localeName);

// The catalog of the first candidate name of `localeName` that names one, or null.
[[nodiscard]] const MessageLookup* findGeneratedMessagesFor(std::string_view localeName);

// Registers with `registry` the catalog that serves `localeName`, installing the registry
// first if needed. False, with nothing changed, when no catalog name matches.
bool initializeMessages(MessageRegistry& registry, std::string_view localeName);

} // namespace l10n
