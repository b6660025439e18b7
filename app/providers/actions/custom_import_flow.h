#pragma once

#include <QByteArray>

#include <QCoroTask>

#include <cstdint>

namespace reactive {
class Container;
}

namespace providers {

class ProfilesAction;

// The custom profile editor's import of a chosen file, run while the editor shows itself busy:
// reads the file for the profile, asks before replacing what the profile holds unless it is
// known to be empty, fills the profile and tells how many sub-rules were left out. A failure
// of reading or storing is shown in a dialog titled "Import" and nothing of the profile's
// lists changes. True when the profile was filled.
QCoro::Task<bool> importFileIntoCustomProfile(reactive::Container& container,
                                              ProfilesAction& action, std::int64_t profileId,
                                              QByteArray bytes);

} // namespace providers
