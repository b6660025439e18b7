/*
 * Names the dashboard's feeds and opens one of them as a paged sheet. The page builders come from
 * a provider in the container, so this code does not construct the pages itself. Connections and
 * requests share one builder and differ in the feed value passed to it, while DNS has its own.
 */
#include "app/views/dashboard/cards/dashboard_feed.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/enum_labels.h"
#include "app/ui/section_pages.h"

#include "lumiq_ui/sheet/paged_sheet.h"
#include "reactive/container.h"

#include <limits>

namespace views::dashboard {

std::string feedLabel(const l10n::AppLocalizations& words, DashboardFeed feed)
{
    switch (feed) {
    case DashboardFeed::Connections:
        return words.liveConnections();
    case DashboardFeed::Requests:
        return words.recentRequests();
    case DashboardFeed::Dns:
        return l10n::pageLabelText(words, models::PageLabel::Dns);
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new feed lacks a label.
    return {};
}

QCoro::Task<void> showFeedSheet(toolkit::BuildContext& context, reactive::Container& container,
                                DashboardFeed feed, common::CommonPrint* logger)
{
    const ui::SectionPagesPtr pages = container.read(ui::sectionPagesProvider);
    // Checks just the builder this feed will call. If it is unset, the task ends at once and no
    // sheet opens, so the calls below never meet an empty builder.
    if (feed == DashboardFeed::Dns ? !pages->dnsQueries : !pages->requests)
        co_return;
    // The content's length is not known here, so the largest double stands for its end.
    const double initialOffset =
        feed == DashboardFeed::Connections ? 0.0 : std::numeric_limits<double>::max();
    // The container is captured by reference and the logger as a raw pointer, so both must outlive
    // the sheet.
    auto showing = lumiq::showPagedSheet(
        context,
        [&container, pages, feed, logger](toolkit::BuildContext&,
                                          toolkit::ScrollController* scrollController) {
            return std::make_shared<lumiq::NestedPagedSheet>(
                [&container, pages, feed, logger,
                 scrollController](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                    if (feed == DashboardFeed::Dns)
                        return pages->dnsQueries(container, scrollController, logger);
                    return pages->requests(container,
                                           feed == DashboardFeed::Connections
                                               ? models::RequestFeed::Live
                                               : models::RequestFeed::Recent,
                                           scrollController, logger);
                });
        },
        initialOffset);
    (void)co_await std::move(showing);
}

} // namespace views::dashboard
