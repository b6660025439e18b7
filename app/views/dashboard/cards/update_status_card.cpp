/*
 * Lays out the update card from the download value it was given: a header with title, version chip
 * and cross, above either the progress of the download or the text of a ready update. The value is
 * fixed for the component, so progress shows when the owner builds a new card. The cross acts at
 * once through the common action, while a tap on a ready card goes through the shared confirmation
 * first.
 */
#include "app/views/dashboard/cards/update_status_card.h"

#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"
#include "app/providers/actions/common_action.h"
#include "app/providers/screen_actions.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_chip.h"
#include "app/views/dashboard/cards/dashboard_icon_button.h"
#include "app/views/dashboard/cards/update_status_press.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/widgets/update/update_status_button.h"

#include "lumiq_ui/indicators/linear_progress.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// The cross sits this far into the card's padding, so that its glyph lines up with the edge
// of the text below rather than its 32-wide button.
constexpr double kCrossOutset = 8;

// Goes through TrafficShow, so the received and total sizes are worded by the same rule.
QString sizeText(std::int64_t bytes)
{
    return QString::fromStdString(models::TrafficShow::fromBytes(double(bytes)).text());
}

ComponentPtr progressBody(toolkit::BuildContext& context,
                          const models::UpdateDownloading& downloading)
{
    lumiq::LinearProgressOptions bar;
    // A total below 1 means the size is unknown: the bar then gets no value, which also avoids
    // dividing by zero. With 25 received of 100 the value is 0.25.
    if (downloading.total >= 1)
        bar.value = double(downloading.received) / double(downloading.total);
    // The received size stands alone until a total is known, then the total follows after a slash.
    QString text = sizeText(downloading.received);
    if (downloading.total > 0)
        text += " / " + sizeText(downloading.total);
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = 8;
    return toolkit::Flex::column(
        {std::make_shared<lumiq::LinearProgressIndicator>(bar),
         std::make_shared<toolkit::Text>(text, dashboardCaptionStyle(context))},
        column);
}

} // namespace

ComponentPtr UpdateStatusCard::build(toolkit::BuildContext& context) const
{
    const Words& words = Words::of(context);
    reactive::Container& container = m_container;
    // One of the two pointers must be set. When ready is null, the version and the progress body
    // below dereference downloading unchecked, so a card built with an empty download would read
    // through a null pointer.
    const auto* downloading = std::get_if<models::UpdateDownloading>(&m_download);
    const auto* ready = std::get_if<models::UpdateReady>(&m_download);
    const QString title =
        QString::fromStdString(ready ? words.updateReady() : words.downloadingUpdate());
    const std::string& version = ready ? ready->version : downloading->version;

    // The callback runs after build has returned, so it takes the kind as a plain bool instead of
    // a pointer into this card's m_download. It acts on the kind that was shown when the card was
    // built.
    std::function<void()> onCross = [&container, isReady = ready != nullptr] {
        providers::CommonAction& action = providers::commonActionOf(container);
        if (isReady)
            action.dismissUpdate();
        else
            action.cancelUpdateDownload();
    };
    QTransform outset;
    outset.translate(kCrossOutset, 0);
    ComponentPtr header = std::make_shared<DashboardCardHeader>(DashboardCardHeaderOptions{
        .icon = ready ? checkCircleGlyph() : cloudDownloadGlyph(),
        .title = title,
        .trailing = {std::make_shared<DashboardChip>(QString::fromStdString(version))},
        .actions = {std::make_shared<toolkit::Transform>(
            outset, std::make_shared<DashboardIconButton>(
                        crossGlyph(), QString::fromStdString(words.cancel()), std::move(onCross)))},
    });
    // The explicit ComponentPtr gives both branches of the conditional one type.
    ComponentPtr body = ready ? ComponentPtr(std::make_shared<toolkit::Text>(
                                    QString::fromStdString(widgets::readyText(words)),
                                    dashboardCaptionStyle(context)))
                              : progressBody(context, *downloading);

    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    column.spacing = 12;
    DashboardCardOptions card{.semanticLabel = title};
    // Without a handler a tap on a downloading card starts nothing here; the download is stopped
    // through the cross.
    if (ready)
        card.onTap = [&container] {
            reactive::spawn(confirmUpdateStatusPress(container), "updateStatusPress");
        };
    return std::make_shared<DashboardCard>(
        std::move(card), toolkit::Flex::column({std::move(header), std::move(body)}, column));
}

} // namespace views::dashboard
