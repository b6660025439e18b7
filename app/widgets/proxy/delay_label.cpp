#include "app/widgets/proxy/delay_label.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/hct/color_scheme.h"

namespace widgets {
namespace {

constexpr std::int64_t kSlowFrom = 600;

} // namespace

std::string delayText(std::int64_t delay, const l10n::AppLocalizations& messages)
{
    if (delay == -1)
        return messages.timeout();
    if (delay < 1)
        return messages.delayFailed();
    return std::to_string(delay) + " ms";
}

lumiq::Argb delayColor(const lumiq::ColorScheme& scheme, std::int64_t delay)
{
    if (delay < 1)
        return scheme.error;
    return delay >= kSlowFrom ? scheme.warning() : scheme.success();
}

} // namespace widgets
