#include "app/l10n/intl/messages_all.h"

#include "app/l10n/intl/locale_matching.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/intl/messages_en.h"
#include "app/l10n/intl/messages_es.h"
#include "app/l10n/intl/messages_zh_cn.h"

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
    if (localeName == "en")
        return &messagesEn();
    if (localeName == "es")
        return &messagesEs();
    if (localeName == "zh_CN")
        return &messagesZhCn();
    // French, Japanese, Korean and Russian have no catalog yet, so their locales show the
    // accessors' English texts.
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
