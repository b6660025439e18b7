#pragma once

#include "lumiq_ui/theme/theme_data.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace lumiq {

// Values that depend only on a theme and a few plain inputs, made once and shared by every
// control that asks rather than made again on every build. An entry belongs to its theme
// object: a theme that is gone never matches again, even when a new one takes its address, and
// its entries go at the next miss. Used from the thread that builds.
template <typename Key, typename Value, std::size_t Capacity = 32>
class ThemeCache final {
public:
    template <typename Make>
    std::shared_ptr<const Value> get(const ThemeData& theme, const Key& key, Make&& make)
    {
        for (const Entry& entry : m_entries) {
            if (entry.owner == &theme && entry.key == key && !entry.theme.expired())
                return entry.value;
        }
        std::erase_if(m_entries, [](const Entry& entry) { return entry.theme.expired(); });
        if (m_entries.size() >= Capacity)
            m_entries.erase(m_entries.begin());
        auto value = std::make_shared<const Value>(make());
        m_entries.push_back({theme.weak_from_this(), &theme, key, value});
        return value;
    }

private:
    struct Entry {
        std::weak_ptr<const ThemeData> theme;
        const ThemeData* owner = nullptr;
        Key key;
        std::shared_ptr<const Value> value;
    };
    std::vector<Entry> m_entries;
};

} // namespace lumiq
