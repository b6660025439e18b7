/*
 * Labels the dashboard's feeds and opens one of them as a full list in a paged sheet.
 * showFeedSheet builds the DNS view for one feed and the requests view, live or recent, for the
 * others, and passes the sheet's scroll controller down to the list inside. The task ends once the
 * sheet's own task has completed.
 */
#include "app/views/dashboard/widgets/dashboard_feed.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/enum_labels.h"
#include "app/views/connection/requests_view.h"
#include "app/views/dns_queries/dns_queries_view.h"

#include "lumiq_ui/sheet/paged_sheet.h"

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
    return {};
}

QCoro::Task<void> showFeedSheet(toolkit::BuildContext& context, reactive::Container& container,
                                DashboardFeed feed, common::CommonPrint* logger)
{
    // Live connections open at offset 0; for the other two the largest double stands for the end
    // of a list whose extent is not known here.
    const double initialOffset =
        feed == DashboardFeed::Connections ? 0.0 : std::numeric_limits<double>::max();
    // The builders hold container by reference and logger as a raw pointer, so both have to
    // outlive the sheet.
    auto showing = lumiq::showPagedSheet(
        context,
        [&container, feed, logger](toolkit::BuildContext&,
                                   toolkit::ScrollController* scrollController) {
            return std::make_shared<lumiq::NestedPagedSheet>(
                [&container, feed, logger,
                 scrollController](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                    if (feed == DashboardFeed::Dns)
                        return std::make_shared<dns_queries::DnsQueriesView>(
                            container, scrollController, logger);
                    return std::make_shared<connection::RequestsView>(
                        container,
                        feed == DashboardFeed::Connections ? models::RequestFeed::Live
                                                           : models::RequestFeed::Recent,
                        scrollController, logger);
                });
        },
        initialOffset);
    (void)co_await std::move(showing);
}

} // namespace views::dashboard
