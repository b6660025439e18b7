#pragma once

#include "app/models/core/group.h"
#include "app/models/core/indexed_iterator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace models {

// A group of a shared listing as one view shows it: the listed group and the positions of the
// members shown. It borrows both, so it lives no longer than the GroupsState it came from.
class GroupView final {
public:
    using Iterator = IndexedIterator<GroupView, Proxy, const Proxy&>;

    GroupView() = default;
    // Null positions show every member in the listing's order.
    GroupView(const Group& group, const std::vector<std::uint32_t>* positions)
        : m_group(&group), m_positions(positions)
    {}

    // The group as listed, with every member.
    [[nodiscard]] const Group& group() const { return *m_group; }
    [[nodiscard]] const std::string& name() const { return m_group->name; }
    [[nodiscard]] std::size_t size() const
    {
        return m_positions ? m_positions->size() : m_group->all.size();
    }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] const Proxy& operator[](std::size_t index) const
    {
        return m_group->all[m_positions ? (*m_positions)[index] : index];
    }
    [[nodiscard]] Iterator begin() const { return {*this, 0}; }
    [[nodiscard]] Iterator end() const { return {*this, size()}; }

    // A group of its own holding only the members shown.
    [[nodiscard]] Group toGroup() const;

    // Equal when the groups read the same and show equal members in the same order.
    friend bool operator==(const GroupView& a, const GroupView& b);

private:
    const Group* m_group = nullptr;
    const std::vector<std::uint32_t>* m_positions = nullptr;
};

} // namespace models
