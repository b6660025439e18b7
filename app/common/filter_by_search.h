#pragma once

#include "app/common/search_query.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace common {

// Haystacks of shared items, built once per item and forgotten when the item dies. For lists
// whose items are searched again and again while they stream in (connections). Used on one
// thread.
class SearchHaystackCache final {
public:
    template <typename T, typename Texts>
    const std::string& haystackFor(const std::shared_ptr<const T>& item, Texts&& texts)
    {
        Entry& entry = m_entries[item.get()];
        // An expired owner means the address was reused by a new item.
        if (entry.owner.expired()) {
            entry.owner = item;
            entry.haystack = SearchQuery::haystackOf(texts(*item));
            pruneWhenGrown();
        }
        return entry.haystack;
    }

    [[nodiscard]] std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        std::string haystack;
    };

    void pruneWhenGrown()
    {
        if (m_entries.size() < 2 * m_sizeAfterPrune + 64)
            return;
        std::erase_if(m_entries, [](const auto& pair) { return pair.second.owner.expired(); });
        m_sizeAfterPrune = m_entries.size();
    }

    std::unordered_map<const void*, Entry> m_entries;
    std::size_t m_sizeAfterPrune = 0;
};

// The items whose texts (a list of optional texts given by texts(item)) match the query; all
// items when the query has no terms.
template <typename Item, typename Texts>
[[nodiscard]] std::vector<Item> filterBySearch(const std::vector<Item>& items,
                                               const SearchQuery& query, Texts&& texts)
{
    if (query.isEmpty())
        return items;
    std::vector<Item> result;
    for (const Item& item : items) {
        if (query.matches(texts(item)))
            result.push_back(item);
    }
    return result;
}

// The same for shared items, with each item's haystack kept in the cache.
template <typename T, typename Texts>
[[nodiscard]] std::vector<std::shared_ptr<const T>>
filterBySearch(const std::vector<std::shared_ptr<const T>>& items, const SearchQuery& query,
               Texts&& texts, SearchHaystackCache& cache)
{
    if (query.isEmpty())
        return items;
    std::vector<std::shared_ptr<const T>> result;
    for (const auto& item : items) {
        if (query.matchesHaystack(cache.haystackFor(item, texts)))
            result.push_back(item);
    }
    return result;
}

} // namespace common
