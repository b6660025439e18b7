#include "app/models/core/groups_state.h"

#include <algorithm>
#include <cassert>

namespace models {
namespace {

const std::shared_ptr<const std::vector<Group>>& emptyListing()
{
    static const auto empty = std::make_shared<const std::vector<Group>>();
    return empty;
}

} // namespace

GroupsState::GroupsState() : m_listing(emptyListing()) {}

GroupsState::GroupsState(std::vector<Group> listing)
    : m_listing(std::make_shared<const std::vector<Group>>(std::move(listing)))
{}

GroupsState::GroupsState(std::shared_ptr<const std::vector<Group>> listing,
                         std::shared_ptr<const std::vector<Shown>> shown)
    : m_listing(std::move(listing)), m_shown(std::move(shown))
{}

GroupsState GroupsState::select(std::vector<Shown> shown) const
{
    assert(std::ranges::all_of(
        shown, [this](const Shown& group) { return group.group < m_listing->size(); }));
    return {m_listing, std::make_shared<const std::vector<Shown>>(std::move(shown))};
}

std::size_t GroupsState::size() const
{
    return m_shown ? m_shown->size() : m_listing->size();
}

GroupView GroupsState::operator[](std::size_t index) const
{
    if (!m_shown)
        return {(*m_listing)[index], nullptr};
    const Shown& shown = (*m_shown)[index];
    return {(*m_listing)[shown.group], shown.members ? &*shown.members : nullptr};
}

bool operator==(const GroupsState& a, const GroupsState& b)
{
    if (a.m_listing == b.m_listing && a.m_shown == b.m_shown)
        return true;
    return std::ranges::equal(a, b);
}

} // namespace models
