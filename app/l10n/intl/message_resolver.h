#pragma once

#include "app/l10n/intl/message_key.h"

#include <span>
#include <string>

namespace l10n {

class MessageRegistry;
class PluralCount;

// The text of `key` in the current locale of `registry`: the entry of the catalog that serves
// that locale, or else the English entry. A parameterised entry is filled with
// `arguments`; a plural one picks its form by `count` under the rules of the language
// whose entry answers.
[[nodiscard]] std::string resolveMessage(MessageRegistry& registry, MessageKey key,
                                         std::span<const std::string> arguments = {},
                                         const PluralCount* count = nullptr);

} // namespace l10n
