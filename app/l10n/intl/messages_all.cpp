#include "app/l10n/intl/messages_all.h"

#include "app/l10n/intl/catalog_index.h"
#include "app/l10n/intl/locale_matching.h"
#include "app/l10n/intl/message_lookup.h"
#include "app/l10n/intl/message_registry.h"

#include <algorithm>
#include <array>

namespace l10n {

namespace {

constexpr std::array<std::string_view, 7> kCatalogLocaleNames{"en", "es", "fr",   "ja",
                                                              "ko", "ru", "zh_CN"};

bool hasCatalogName(std::string_view localeName)
{
    return std::ranges::find(kCatalogLocaleNames, localeName) != kCatalogLocaleNames.end();
}

} // namespace

std::span<const std::string_view> catalogLocaleNames()
{
    return kCatalogLocaleNames;
}

const MessageLookup* findExactCatalog(std::string_view localeName)
{
    for (const MessageLookup* catalog : generatedCatalogs()) {
        if (catalog->localeName() == localeName)
            return catalog;
    }
    return nullptr;
}

bool messagesExistFor(std::string_view localeName)
{
    return findExactCatalog(localeName) != nullptr;
}

const MessageLookup* findGeneratedMessagesFor(std::string_view localeName)
{
    const auto matched = matchLocale(localeName, messagesExistFor);
    return matched ? findExactCatalog(*matched) : nullptr;
}

bool initializeMessages(MessageRegistry& registry, std::string_view localeName)
{
    const auto matched = matchLocale(localeName, hasCatalogName);
    if (!matched)
        return false;
    if (!registry.isInstalled())
        registry.install();
    registry.addLocale(*matched, findGeneratedMessagesFor);
    return true;
}

} // namespace l10n
