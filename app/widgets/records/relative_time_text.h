#pragma once

#include "app/models/common/date_time.h"

#include <string>

namespace l10n {
class AppLocalizations;
}

namespace widgets {

enum class TimeTextForm { Full, Compact };

// How long ago `time` was at `now`: "3 hours ago", or "3h ago" compact; "Just now" under a
// minute and for times after now; "Unknown" for times in 1970 or before (unset times).
[[nodiscard]] std::string relativeTimeText(const l10n::AppLocalizations& messages,
                                           const models::DateTime& time,
                                           const models::DateTime& now,
                                           TimeTextForm form = TimeTextForm::Full);

} // namespace widgets
