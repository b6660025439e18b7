#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace features::form {

// Where each key of a list stood among the list's previous keys. An edit leaves the keys before
// and after its stretch in place (those after it shifted by what the list grew), and a drag
// leaves one key moved across a stretch whose other keys slid by one: neither needs a lookup.
// Only another kind of edit indexes its stretch, never the whole list. Of a key that appears
// more than once either place may be told: callers compare the items anyway.
template <typename K>
class PreviousPositions final {
public:
    PreviousPositions(const std::vector<K>& before, const std::vector<K>& now)
        : m_growth(static_cast<std::ptrdiff_t>(now.size()) -
                   static_cast<std::ptrdiff_t>(before.size()))
    {
        const std::size_t shorter = std::min(before.size(), now.size());
        while (m_start < shorter && before[m_start] == now[m_start])
            ++m_start;
        std::size_t kept = 0;
        while (kept < shorter - m_start &&
               before[before.size() - 1 - kept] == now[now.size() - 1 - kept])
            ++kept;
        m_end = now.size() - kept;
        const std::size_t beforeEnd = before.size() - kept;
        if (m_start == m_end || m_start == beforeEnd)
            return;
        if (m_end == beforeEnd && slid(before, now, 1) && now[m_end - 1] == before[m_start]) {
            m_stretch = Stretch::MovedDown;
            return;
        }
        if (m_end == beforeEnd && slid(before, now, -1) && now[m_start] == before[m_end - 1]) {
            m_stretch = Stretch::MovedUp;
            return;
        }
        m_stretch = Stretch::Indexed;
        for (std::size_t at = m_start; at < beforeEnd; ++at)
            m_index.emplace(before[at], at);
    }

    // The previous place of the key now at index now; none for a key the list did not have.
    [[nodiscard]] std::optional<std::size_t> of(std::size_t now, const K& key) const
    {
        if (now < m_start)
            return now;
        if (now >= m_end)
            return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(now) - m_growth);
        switch (m_stretch) {
        case Stretch::New:
            return std::nullopt;
        case Stretch::MovedDown:
            return now + 1 == m_end ? m_start : now + 1;
        case Stretch::MovedUp:
            return now == m_start ? m_end - 1 : now - 1;
        case Stretch::Indexed:
            break;
        }
        const auto found = m_index.find(key);
        return found == m_index.end() ? std::nullopt : std::optional(found->second);
    }

private:
    enum class Stretch {
        // Only keys the list did not have, or none.
        New,
        // The first key of the stretch went to its end; the others moved up by one.
        MovedDown,
        // The last key of the stretch went to its start; the others moved down by one.
        MovedUp,
        // Anything else: looked up among the stretch's previous keys.
        Indexed,
    };

    // Whether the stretch's keys but the moved one sit by offset from their previous places.
    [[nodiscard]] bool slid(const std::vector<K>& before, const std::vector<K>& now,
                            std::ptrdiff_t offset) const
    {
        const std::size_t first = offset > 0 ? m_start : m_start + 1;
        const std::size_t last = offset > 0 ? m_end - 1 : m_end;
        for (std::size_t at = first; at < last; ++at)
            if (!(now[at] ==
                  before[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + offset)]))
                return false;
        return true;
    }

    std::ptrdiff_t m_growth;
    // The edited stretch of the list as it is now: [m_start, m_end).
    std::size_t m_start = 0;
    std::size_t m_end = 0;
    Stretch m_stretch = Stretch::New;
    std::map<K, std::size_t> m_index;
};

} // namespace features::form
