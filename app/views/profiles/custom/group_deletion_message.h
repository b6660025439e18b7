#pragma once

#include <QCoroTask>

#include <cstdint>
#include <set>
#include <string>

namespace l10n {
class AppLocalizations;
}
namespace reactive {
class Container;
}

namespace views::profiles {

// The deletion question for the profile's groups with ids: the default, or the one that names
// those of them the rest of the profile still names (with the overrides the profile list holds
// for it), since deleting leaves those references dangling.
[[nodiscard]] QCoro::Task<std::string> groupDeletionMessage(reactive::Container& container,
                                                            const l10n::AppLocalizations& messages,
                                                            std::int64_t profileId,
                                                            std::set<std::int64_t> ids,
                                                            std::string defaultMessage);

} // namespace views::profiles
