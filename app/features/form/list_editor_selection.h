#pragma once

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace features::form {

// The selection of a list page over items its owner keeps, by key, while a search may hide
// some of them. Keys of items that went away are kept but never counted.
template <typename Key>
class ListEditorSelection final {
public:
    // The selected keys among the given ones (all current items, or the visible ones).
    [[nodiscard]] std::set<Key> selectedAmong(const std::vector<Key>& keys) const
    {
        std::set<Key> selected;
        for (const Key& key : keys) {
            if (m_selected.contains(key))
                selected.insert(key);
        }
        return selected;
    }
    // Selection mode: some current item is selected.
    [[nodiscard]] bool isSelecting(const std::vector<Key>& allKeys) const
    {
        return std::ranges::any_of(allKeys,
                                   [this](const Key& key) { return m_selected.contains(key); });
    }
    [[nodiscard]] bool isSelected(const Key& key) const { return m_selected.contains(key); }
    // Delete is offered only while a visible item is selected.
    [[nodiscard]] bool canDelete(const std::vector<Key>& visibleKeys) const
    {
        return isSelecting(visibleKeys);
    }

    void toggle(const Key& key)
    {
        if (!m_selected.erase(key))
            m_selected.insert(key);
    }
    // Clears the selection when it holds every visible item, else selects exactly those.
    void toggleSelectAll(const std::vector<Key>& visibleKeys)
    {
        const std::set<Key> visible(visibleKeys.begin(), visibleKeys.end());
        m_selected = std::ranges::includes(m_selected, visible) ? std::set<Key>() : visible;
    }
    // The keys to delete: the selected visible ones. Afterwards only the selected items the
    // search hides stay selected.
    [[nodiscard]] std::set<Key> takeForDelete(const std::vector<Key>& visibleKeys,
                                              const std::vector<Key>& allKeys)
    {
        std::set<Key> doomed = selectedAmong(visibleKeys);
        std::set<Key> kept = selectedAmong(allKeys);
        for (const Key& key : doomed)
            kept.erase(key);
        m_selected = std::move(kept);
        return doomed;
    }
    void clear() { m_selected.clear(); }

private:
    std::set<Key> m_selected;
};

} // namespace features::form
