#pragma once

#include "app/models/profile/profile.h"

#include <QCoroTask>

#include <string>

namespace reactive {
class Container;
}

namespace features::profiles {

// Downloads the profile again with the profiles' busy flag up; a failure is logged and shown in
// a dialog titled `tip`.
QCoro::Task<void> syncProfile(reactive::Container& container, models::Profile profile,
                              std::string tip);

} // namespace features::profiles
