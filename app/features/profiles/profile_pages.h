#pragma once

#include "app/models/profile/profile.h"

#include "reactive/provider.h"
#include "toolkit/widgets/component.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace reactive {
class Container;
}

namespace features::profiles {

// Whether a custom profile's page opens on a profile made a moment ago, which it discards
// again when left untouched.
enum class JustCreated { No, Yes };

// The pages the profile screens open that live elsewhere: with other parts of the profile
// editor, or above the views, as the text editor does. The program fills them where it builds
// its sections. An empty builder is a page not there: the entries that would open it are not
// offered.
struct ProfilePages {
    // The configuration the core would run for the profile, read only.
    std::function<toolkit::ComponentPtr(reactive::Container&, models::Profile)> runtimeConfig;
    // The form of a subscription or file profile.
    std::function<toolkit::ComponentPtr(reactive::Container&, models::Profile)> editProfile;
    std::function<toolkit::ComponentPtr(reactive::Container&, std::int64_t, JustCreated)>
        customProfile;
    std::function<toolkit::ComponentPtr(reactive::Container&, std::int64_t)> extend;
};
using ProfilePagesPtr = std::shared_ptr<const ProfilePages>;

// The pages as the program fills them, for screens outside the profiles section (the dashboard's
// profile card); none are there until the program installs them.
inline const reactive::Provider<ProfilePagesPtr> profilePagesProvider{
    [](reactive::Ref&) { return std::make_shared<const ProfilePages>(); },
    reactive::Lifetime::Kept};

} // namespace features::profiles
