/*
 * Asks what to restore and hands the choice back through the navigator. A tapped row pops the
 * dialog's route with its option packed in a std::any; askRestoreOption waits for that route to
 * end and unpacks the value. The two sides are tied only by the type inside the std::any, so they
 * must change together.
 */
#include "app/views/backup_and_restore/restore_options_dialog.h"

#include "app/l10n/app_localizations.h"
#include "app/ui/list_item.h"

#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/alert_route.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

#include <any>

namespace views::backup_and_restore {
namespace {

toolkit::ComponentPtr restoreChoiceRow(toolkit::BuildContext& context, const std::string& text,
                                       providers::RestoreOption option)
{
    // The tap handler outlives this call and keeps only a pointer, so the context passed in must
    // last as long as the row can be tapped.
    toolkit::BuildContext* at = &context;
    return std::make_shared<ui::ListItem>(
        std::make_shared<toolkit::Text>(QString::fromStdString(text)),
        ui::ListItemOptions{.onTap = [at, option] {
            if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(*at))
                navigator->pop(std::any(option));
        }});
}

} // namespace

toolkit::ComponentPtr RestoreOptionsDialog::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    // Min keeps the column as tall as its two rows instead of filling the height on offer.
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return std::make_shared<lumiq::AlertDialog>(lumiq::AlertDialogOptions{
        .title = QString::fromStdString(words.restore()),
        .content = std::make_shared<toolkit::Flex>(
            column,
            std::vector<toolkit::ComponentPtr>{
                restoreChoiceRow(context, words.restoreOnlyConfig(),
                                 providers::RestoreOption::OnlyProfiles),
                restoreChoiceRow(context, words.restoreAllData(), providers::RestoreOption::All)}),
        .contentPadding = toolkit::EdgeInsets{14, 6, 14, 16}});
}

QCoro::Task<std::optional<providers::RestoreOption>>
askRestoreOption(toolkit::BuildContext& context)
{
    auto showing = lumiq::showAlert(context, std::make_shared<RestoreOptionsDialog>(), true);
    const toolkit::RouteResult answer = co_await std::move(showing);
    // The pointer form of any_cast gives null on another type instead of throwing, so a dismissal
    // and an unexpected result both end as none.
    const auto* option = answer ? std::any_cast<providers::RestoreOption>(&*answer) : nullptr;
    if (!option)
        co_return std::nullopt;
    co_return *option;
}

} // namespace views::backup_and_restore
