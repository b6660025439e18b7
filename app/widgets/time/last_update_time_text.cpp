#include "app/widgets/time/last_update_time_text.h"

#include "app/l10n/app_localizations.h"
#include "app/ui/wall_clock_scope.h"
#include "app/widgets/polling/tick_builder.h"

#include "toolkit/widgets/text_components.h"

namespace widgets {

toolkit::ComponentPtr LastUpdateTimeText::build(toolkit::BuildContext&) const
{
    if (!m_time)
        return std::make_shared<toolkit::Text>(QString(), m_style);
    return std::make_shared<TickBuilder>(kTick, [time = *m_time, style = m_style, form = m_form](
                                                    toolkit::BuildContext& context, int) {
        const models::DateTime now =
            models::DateTime::fromMillisecondsSinceEpoch(ui::WallClockScope::nowMsOf(context));
        return std::make_shared<toolkit::Text>(
            QString::fromStdString(
                relativeTimeText(l10n::AppLocalizations::of(context), time, now, form)),
            style);
    });
}

} // namespace widgets
