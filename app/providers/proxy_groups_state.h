#pragma once

#include "app/models/core/compute_groups_state.h"
#include "app/models/core/groups_state.h"
#include "app/profile_build/proxy_groups.h"

#include "reactive/provider.h"

#include <memory>
#include <string>
#include <vector>

// The proxy groups as the proxies views list them: without selection noise, filtered by the
// outbound mode, with timed-out members hidden on request, and searched.
namespace providers {

// Lookups over the groups the core reported, rebuilt with them.
extern const reactive::Provider<std::shared_ptr<const profile_build::GroupsLookup>>
    groupsLookupProvider;

// Direct mode: none; rule mode: the groups not hidden; global mode: all. Groups and members
// carry no selection, so a new choice does not rebuild the list.
extern const reactive::Provider<models::GroupsState> currentGroupsStateProvider;

// The latencies as they were when the last test batch ended (or the table was emptied), so
// that results arriving during a batch do not reshuffle the filtered views.
extern const reactive::Provider<std::shared_ptr<const models::DelayMap>>
    delaysAtLastTestBatchProvider;

// Per group and member of the current listing, the lower-cased name and type the search
// matches; built once per group list, so that each keystroke only scans.
using GroupSearchTexts = std::vector<std::vector<std::string>>;
extern const reactive::Provider<std::shared_ptr<const GroupSearchTexts>> groupSearchTextsProvider;

// Per current group and member, whether it stays when timed-out members are hidden; null while
// the proxies style does not hide them.
extern const reactive::Provider<std::shared_ptr<const profile_build::MemberMarks>>
    availableMembersProvider;

// The current groups with timed-out members hidden when the proxies style asks for it.
extern const reactive::Provider<models::GroupsState> visibleGroupsStateProvider;

// The current groups whose members match every term of the search text (by name or type, in
// any letter case), groups left empty dropped, then timed-out members hidden as above.
extern const reactive::ProviderFamily<models::GroupsState, std::string> filterGroupsStateProvider;

} // namespace providers
