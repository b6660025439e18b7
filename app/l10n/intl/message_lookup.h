#pragma once

#include "app/l10n/intl/catalog_entry.h"

#include <span>
#include <string_view>

namespace l10n {

// The catalog of one locale: its entries sorted by key in code-unit order, so that a key
// is found by binary search and every catalog lists its keys in the same order.
class MessageLookup final {
public:
    constexpr MessageLookup(std::string_view localeName, std::span<const CatalogEntry> entries)
        : m_localeName(localeName), m_entries(entries)
    {}

    [[nodiscard]] std::string_view localeName() const { return m_localeName; }
    [[nodiscard]] std::span<const CatalogEntry> entries() const { return m_entries; }

    // The entry of `key`, or null when this catalog has none.
    [[nodiscard]] const CatalogEntry* find(std::string_view key) const;

private:
    std::string_view m_localeName;
    std::span<const CatalogEntry> m_entries;
};

} // namespace l10n
