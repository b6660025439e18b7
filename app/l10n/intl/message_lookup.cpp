#include "app/l10n/intl/message_lookup.h"

#include <algorithm>

namespace l10n {

const CatalogEntry* MessageLookup::find(std::string_view key) const
{
    // Keys are ASCII, so byte order is the code-unit order the entries are sorted by.
    const auto it = std::lower_bound(
        m_entries.begin(), m_entries.end(), key,
        [](const CatalogEntry& entry, std::string_view wanted) { return entry.key < wanted; });
    if (it == m_entries.end() || it->key != key)
        return nullptr;
    return &*it;
}

} // namespace l10n
