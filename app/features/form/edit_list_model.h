#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace features::form {

// The working copy behind a list or map editing page: the entries, the entries the page
// started with, and the selection of entries by identity (the text for lists, the key for
// maps). Several entries may share an identity; they are edited, selected and deleted
// together.
template <typename Entry, typename Identity>
class EditListModel final {
public:
    using IdentityOf = std::function<Identity(const Entry&)>;

    EditListModel(std::vector<Entry> entries, IdentityOf identityOf)
        : m_initial(entries), m_entries(std::move(entries)), m_identityOf(std::move(identityOf))
    {}

    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }
    [[nodiscard]] const std::vector<Entry>& initialEntries() const { return m_initial; }
    [[nodiscard]] Identity identityOf(const Entry& entry) const { return m_identityOf(entry); }
    // Differs from the first entries, entry by entry and in order.
    [[nodiscard]] bool isChanged() const { return m_entries != m_initial; }

    [[nodiscard]] const std::set<Identity>& selection() const { return m_selection; }
    [[nodiscard]] bool isSelecting() const { return !m_selection.empty(); }
    [[nodiscard]] bool isSelected(const Identity& identity) const
    {
        return m_selection.contains(identity);
    }

    void add(Entry entry) { m_entries.push_back(std::move(entry)); }
    // Every entry with the edited entry's identity becomes the result, where it stands.
    void replace(const Identity& edited, const Entry& result)
    {
        for (Entry& entry : m_entries) {
            if (m_identityOf(entry) == edited)
                entry = result;
        }
    }
    // newIndex is the entry's final position.
    void reorder(std::size_t oldIndex, std::size_t newIndex)
    {
        assert(oldIndex < m_entries.size() && newIndex < m_entries.size());
        Entry moved = std::move(m_entries[oldIndex]);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(oldIndex));
        m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(newIndex),
                         std::move(moved));
    }
    // A quick edit's result replaces every entry.
    void replaceAll(std::vector<Entry> entries) { m_entries = std::move(entries); }
    void reset() { m_entries = m_initial; }

    void toggleSelected(const Identity& identity)
    {
        if (!m_selection.erase(identity))
            m_selection.insert(identity);
    }
    // Clears the selection when every entry is selected, else selects every entry.
    void toggleSelectAll()
    {
        std::set<Identity> all;
        for (const Entry& entry : m_entries)
            all.insert(m_identityOf(entry));
        m_selection =
            std::ranges::includes(m_selection, all) ? std::set<Identity>() : std::move(all);
    }
    void clearSelection() { m_selection.clear(); }
    void deleteSelected()
    {
        std::erase_if(m_entries,
                      [this](const Entry& entry) { return isSelected(m_identityOf(entry)); });
        m_selection.clear();
    }

private:
    std::vector<Entry> m_initial;
    std::vector<Entry> m_entries;
    IdentityOf m_identityOf;
    std::set<Identity> m_selection;
};

using ListEditModel = EditListModel<std::string, std::string>;
using MapEditModel = EditListModel<std::pair<std::string, std::string>, std::string>;

// A list editor's model: an entry is its own identity.
[[nodiscard]] inline ListEditModel makeListEditModel(std::vector<std::string> entries)
{
    return {std::move(entries), [](const std::string& entry) { return entry; }};
}

// A map editor's model over the map's entries in order: an entry is known by its key.
[[nodiscard]] inline MapEditModel
makeMapEditModel(std::vector<std::pair<std::string, std::string>> entries)
{
    return {std::move(entries), [](const auto& entry) { return entry.first; }};
}

} // namespace features::form
