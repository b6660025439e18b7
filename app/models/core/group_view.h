#pragma once

#include "app/models/core/group.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace models {

// A group of a shared listing as one view shows it: the listed group and the positions of the
// members shown. It borrows both, so it lives no longer than the GroupsState it came from.
class GroupView final {
public:
    class Iterator;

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
    [[nodiscard]] Iterator begin() const;
    [[nodiscard]] Iterator end() const;

    // A group of its own holding only the members shown.
    [[nodiscard]] Group toGroup() const;

    // Equal when the groups read the same and show equal members in the same order.
    friend bool operator==(const GroupView& a, const GroupView& b);

private:
    const Group* m_group;
    const std::vector<std::uint32_t>* m_positions;
};

class GroupView::Iterator final {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Proxy;
    using difference_type = std::ptrdiff_t;
    using pointer = const Proxy*;
    using reference = const Proxy&;

    Iterator() = default;
    Iterator(const GroupView& view, std::size_t index)
        : m_group(view.m_group), m_positions(view.m_positions), m_index(index)
    {}

    [[nodiscard]] reference operator*() const
    {
        return m_group->all[m_positions ? (*m_positions)[m_index] : m_index];
    }
    [[nodiscard]] pointer operator->() const { return &**this; }
    Iterator& operator++()
    {
        ++m_index;
        return *this;
    }
    Iterator operator++(int)
    {
        Iterator before = *this;
        ++m_index;
        return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_index == b.m_index; }

private:
    const Group* m_group = nullptr;
    const std::vector<std::uint32_t>* m_positions = nullptr;
    std::size_t m_index = 0;
};

inline GroupView::Iterator GroupView::begin() const
{
    return {*this, 0};
}

inline GroupView::Iterator GroupView::end() const
{
    return {*this, size()};
}

} // namespace models
