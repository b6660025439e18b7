#include "app/l10n/intl/message_registry.h"

#include "app/l10n/intl/locale_matching.h"

namespace l10n {

void MessageRegistry::addLocale(std::string_view name, const Finder& finder)
{
    if (hasLocale(name))
        return;
    const std::string canonical = canonicalizedLocale(name);
    const MessageLookup* catalog = finder(canonical);
    if (!catalog)
        return;
    m_catalogs.emplace(std::string(name), catalog);
    m_catalogs.emplace(canonical, catalog);
    // Any cached answer may have been "no catalog" for a name the new one now serves.
    m_cachedName.reset();
}

bool MessageRegistry::hasLocale(std::string_view name) const
{
    return m_catalogs.find(name) != m_catalogs.end();
}

const MessageLookup* MessageRegistry::catalogFor(std::string_view localeName)
{
    if (m_cachedName && *m_cachedName == localeName)
        return m_cachedCatalog;
    const std::string matched = matchLocale(localeName, [this](std::string_view candidate) {
                                    return hasLocale(candidate);
                                }).value_or(std::string(localeName));
    const auto it = m_catalogs.find(matched);
    m_cachedName = std::string(localeName);
    m_cachedCatalog = it == m_catalogs.end() ? nullptr : it->second;
    return m_cachedCatalog;
}

} // namespace l10n
