/*
 * Finds the node in use by walking from a start group through each group's choice until a name is
 * reached that is no group. The group pointers passed around point into the caller's vector, which
 * must stay unchanged during the walk.
 */
#include "app/xboard/shell/adapters/xb_current_line.h"

#include <algorithm>
#include <array>
#include <set>

namespace xbpanel {
namespace {

constexpr std::string_view kGlobalGroup = "GLOBAL";

const models::Group* startGroupOf(const std::vector<models::Group>& groups, models::Mode mode)
{
    if (groups.empty())
        return nullptr;
    const auto start = std::ranges::find_if(groups, [&](const models::Group& group) {
        if (mode == models::Mode::Global)
            return group.name == kGlobalGroup;
        return !group.hidden.value_or(false) && group.name != kGlobalGroup;
    });
    // Without a match the first group stands in, even a hidden one; the empty list was handled
    // above, so front() is valid.
    return start != groups.end() ? &*start : &groups.front();
}

const models::Group* groupNamed(const std::vector<models::Group>& groups, const std::string& name)
{
    const auto found = std::ranges::find_if(
        groups, [&](const models::Group& group) { return group.name == name; });
    return found != groups.end() ? &*found : nullptr;
}

} // namespace

std::optional<XbCurrentLine> currentLineOf(const std::vector<models::Group>& groups,
                                           const models::SelectedMap& selections, models::Mode mode)
{
    const models::Group* group = startGroupOf(groups, mode);
    std::set<std::string> visited;
    // A name already seen ends the walk: with A choosing B and B choosing A, the second insert of
    // A fails and the result is none.
    while (group && visited.insert(group->name).second) {
        const auto chosen = selections.find(group->name);
        const std::string next =
            group->currentSelection(chosen != selections.end() ? chosen->second : std::string());
        if (next.empty())
            return std::nullopt;
        const models::Group* member = groupNamed(groups, next);
        // A choice that names no group is the node itself, and the group just walked is the one
        // that chose it.
        if (!member)
            return XbCurrentLine{group->name, next};
        group = member;
    }
    return std::nullopt;
}

bool isBuiltInOutbound(std::string_view name)
{
    static constexpr std::array<std::string_view, 5> kBuiltIn = {"DIRECT", "REJECT", "GLOBAL",
                                                                 "PASS", "COMPATIBLE"};
    return std::ranges::find(kBuiltIn, name) != kBuiltIn.end();
}

} // namespace xbpanel
