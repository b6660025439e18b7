#pragma once

#include <span>

namespace l10n {

class MessageLookup;

// The catalogs generated from app/l10n/catalogs/, one per file, in locale-name order.
[[nodiscard]] std::span<const MessageLookup* const> generatedCatalogs();

// The English catalog, which holds every key and is the fallback of every other.
[[nodiscard]] const MessageLookup& messagesEn();

} // namespace l10n
