#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace widgets {

// Which row each record of a feed was last built at, so that a row and its alternate stripe
// stay with their record while the feed drops records at its front and appends at its end.
// Handed the identical list object again it changes nothing; a new list whose first record
// was at position a of the old one shifts every remembered row by a and moves the stripes'
// parity with it; a list that starts with a new record restarts the stripes.
template <typename Item, typename Key, typename Hash = std::hash<Key>>
class RecordFeedRows final {
public:
    using List = std::shared_ptr<const std::vector<Item>>;
    using KeyOf = std::function<Key(const Item&)>;

    explicit RecordFeedRows(KeyOf keyOf) : m_keyOf(std::move(keyOf)) {}

    void show(const List& records)
    {
        if (records == m_records)
            return;
        m_full.reset();
        m_previous = std::move(m_built);
        m_built.clear();
        m_shift = 0;
        if (m_records && records && !records->empty()) {
            if (const std::optional<std::size_t> a = positionOf(records->front())) {
                m_shift = int(*a);
                m_parity = (m_parity + int(*a)) % 2;
                m_records = records;
                return;
            }
        }
        m_parity = 0;
        m_records = records;
    }

    // Notes that the row at `index` was built and tells whether it takes the alternate stripe.
    bool build(int index)
    {
        m_built[m_keyOf(at(index))] = index;
        return (m_parity + index) % 2 != 0;
    }

    // Where the record with the key now stands, if it is still listed.
    [[nodiscard]] std::optional<int> indexOf(const Key& key)
    {
        if (const auto found = m_built.find(key);
            found != m_built.end() && holds(found->second, key))
            return found->second;
        if (const auto found = m_previous.find(key); found != m_previous.end()) {
            const int shifted = found->second - m_shift;
            if (shifted < 0)
                return std::nullopt;
            if (holds(shifted, key))
                return shifted;
        }
        if (!m_full) {
            m_full.emplace();
            for (int i = 0; i < count(); ++i)
                m_full->try_emplace(m_keyOf(at(i)), i);
        }
        const auto found = m_full->find(key);
        if (found == m_full->end())
            return std::nullopt;
        return found->second;
    }

    // The current version of the record with the key, or `fallback` when it is gone.
    [[nodiscard]] Item latest(const Key& key, const Item& fallback)
    {
        const std::optional<int> index = indexOf(key);
        return index ? at(*index) : fallback;
    }

    [[nodiscard]] int count() const { return m_records ? int(m_records->size()) : 0; }
    [[nodiscard]] const Item& at(int index) const { return (*m_records)[std::size_t(index)]; }
    [[nodiscard]] const List& records() const { return m_records; }
    [[nodiscard]] int shift() const { return m_shift; }
    // 0 or 1: the stripe the first row takes.
    [[nodiscard]] int parity() const { return m_parity; }
    [[nodiscard]] std::size_t builtCount() const { return m_built.size(); }

private:
    // Where `first` stood in the shown list. A feed that drops its front hands in the same
    // records again, which compare far faster than the keys made of them, a few thousand every
    // update; a record handed in anew is looked for by its key.
    [[nodiscard]] std::optional<std::size_t> positionOf(const Item& first) const
    {
        const auto same = std::find(m_records->begin(), m_records->end(), first);
        if (same != m_records->end())
            return std::size_t(same - m_records->begin());
        const Key key = m_keyOf(first);
        for (std::size_t a = 0; a < m_records->size(); ++a) {
            if (m_keyOf((*m_records)[a]) == key)
                return a;
        }
        return std::nullopt;
    }
    [[nodiscard]] bool holds(int index, const Key& key) const
    {
        return index >= 0 && index < count() && m_keyOf(at(index)) == key;
    }

    KeyOf m_keyOf;
    List m_records;
    std::unordered_map<Key, int, Hash> m_built;
    std::unordered_map<Key, int, Hash> m_previous;
    std::optional<std::unordered_map<Key, int, Hash>> m_full;
    int m_shift = 0;
    int m_parity = 0;
};

} // namespace widgets
