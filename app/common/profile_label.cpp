#include "app/common/profile_label.h"

#include "app/common/unique_label.h"

#include <algorithm>

namespace common {

models::Profile withUniqueLabel(const std::vector<models::Profile>& profiles,
                                const models::Profile& profile)
{
    const auto isTaken = [&](const std::string& label) {
        return std::any_of(profiles.begin(), profiles.end(), [&](const models::Profile& other) {
            return other.id != profile.id && other.label == label;
        });
    };
    models::Profile result = profile;
    result.label = uniqueLabel(profile.label, profile.urlHostOrId(), isTaken);
    return result;
}

} // namespace common
