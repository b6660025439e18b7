#pragma once

#include "app/database/sql/connection.h"
#include "app/database/stores/profile_updaters.h"
#include "app/models/profile/profile.h"
#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/quelt_config/rename_map.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace database {

// Whether the renamed name is a proxy's or a proxy group's.
enum class RenamedKind { Proxy, Group };

// Group name to its members as they were before the rename.
using GroupMembership = std::unordered_map<std::string, std::vector<std::string>>;

// Carries a new name into the profile's stored groups, rule targets and dialer links, and
// answers the change of the profile record itself (overrides and selections). A proxy rename
// leaves a profile alone, and answers none, when one of its groups has the old or the new name:
// its references would be ambiguous. Runs inside the caller's transaction.
[[nodiscard]] std::optional<ProfileUpdater>
renameProfileReferences(Connection& connection, std::int64_t profileId, const std::string& newName,
                        const std::string& oldName, RenamedKind kind);

// The profile with the renamed names in its selections: a selection follows a renamed proxy
// only when the group listed it; group renames also rename the selection keys, the current
// group and the unfolded groups.
[[nodiscard]] models::Profile renameProfileSelections(const models::Profile& profile,
                                                      const models::RenameMap& renames,
                                                      RenamedKind kind,
                                                      const GroupMembership& membership);

// A custom proxy got a new name: every custom profile follows, then the proxy is stored.
// Answers the profile changes to apply in the same transaction.
[[nodiscard]] ProfileUpdaters renameProxyEverywhere(Connection& connection,
                                                    const models::CustomProxy& proxy,
                                                    const std::string& oldName);

// A group of the profile got a new name: the profile follows, then write stores the group.
[[nodiscard]] ProfileUpdaters renameGroupInProfile(Connection& connection, std::int64_t profileId,
                                                   const std::string& newName,
                                                   const std::string& oldName,
                                                   const std::function<void(Connection&)>& write);

} // namespace database
