#include "app/models/core/group_view.h"

#include <algorithm>
#include <tuple>

namespace models {
namespace {

// Everything of a group but its members.
auto headingOf(const Group& group)
{
    return std::tie(group.type, group.now, group.hidden, group.testUrl, group.icon, group.name);
}

} // namespace

Group GroupView::toGroup() const
{
    Group copy{m_group->type, {},           m_group->now, m_group->hidden, m_group->testUrl,
               m_group->icon, m_group->name};
    copy.all.assign(begin(), end());
    return copy;
}

bool operator==(const GroupView& a, const GroupView& b)
{
    const bool samePositions = a.m_positions == b.m_positions ||
                               (a.m_positions && b.m_positions && *a.m_positions == *b.m_positions);
    if (a.m_group == b.m_group && samePositions)
        return true;
    return headingOf(*a.m_group) == headingOf(*b.m_group) && std::ranges::equal(a, b);
}

} // namespace models
