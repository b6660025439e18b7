#include "app/l10n/intl/message_resolver.h"

#include "app/l10n/intl/catalog_index.h"
#include "app/l10n/intl/message_key_table.h"
#include "app/l10n/intl/message_lookup.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/intl/message_template.h"
#include "app/l10n/intl/plural_form.h"

#include <cassert>

namespace l10n {

namespace {

std::string render(const MessageKeyInfo& info, const CatalogEntry& entry,
                   std::span<const std::string> arguments, const PluralCount* count,
                   std::string_view pluralLocale)
{
    if (info.argumentCount == 0)
        return std::string(entry.text);
    return fillTemplate(pluralForm(entry, count, pluralLocale), arguments);
}

} // namespace

std::string resolveMessage(MessageRegistry& registry, MessageKey key,
                           std::span<const std::string> arguments, const PluralCount* count)
{
    const MessageKeyInfo& info = messageKeyInfo(key);
    if (registry.isInstalled()) {
        if (const MessageLookup* catalog = registry.catalogFor(registry.currentLocale())) {
            if (const CatalogEntry* entry = catalog->find(info.name))
                return render(info, *entry, arguments, count, catalog->localeName());
        }
    }
    const CatalogEntry* english = messagesEn().find(info.name);
    assert(english && "the English catalog holds every key");
    return render(info, *english, arguments, count, registry.currentLocale());
}

} // namespace l10n
