#include "app/views/profiles/profile_item_subtitle.h"

#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"
#include "app/models/profile/profile.h"

namespace views::profiles {

std::string profileItemSubtitle(const models::Profile& profile, const l10n::AppLocalizations& words)
{
    using models::ProfileType;
    using models::TrafficShow;
    const auto& info = profile.subscriptionInfo;
    if (profile.type == ProfileType::Url && info && info->total > 0) {
        // Summed as reals: two counts each near the 64-bit limit must not wrap.
        const double used = static_cast<double>(info->upload) + static_cast<double>(info->download);
        return TrafficShow::fromBytes(used).text() + " / " +
               TrafficShow::fromBytes(static_cast<double>(info->total)).text();
    }
    switch (profile.type) {
    case ProfileType::Custom:
        return words.custom();
    case ProfileType::Url:
        return words.remote();
    case ProfileType::File:
        break;
    }
    return words.local();
}

} // namespace views::profiles
