/*
 * Checks how the dashboard tables pick their columns from a width, sort and cut their rows, and
 * derive the sort keys of DNS queries. The column builders return a list of specs with ids and
 * sort keys, and the sorting test passes that list on to dashboardRows with a sorter and a shared
 * list of requests. The fixture loads the English messages the builders need, so keys taken from
 * labels are English words.
 */
#include "app/features/connection/dashboard_columns.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace features::connection {
namespace {

// Joins the ids with single spaces, so one string comparison checks both which columns there are
// and their order.
template <typename T>
std::string idsOf(const std::vector<widgets::RecordColumn<T>>& columns)
{
    std::string text;
    for (const auto& column : columns)
        text += (text.empty() ? "" : " ") + column.id();
    return text;
}

class DashboardColumnsTest : public ::testing::Test {
protected:
    std::shared_ptr<const l10n::AppLocalizations> messages =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
};

TEST_F(DashboardColumnsTest, ConnectionColumnsWidenAt620And880)
{
    struct Case {
        double width;
        const char* ids;
        double sourceWidth;
    };
    // Both sides of each breakpoint are listed: 619 and 620 for protocol and duration, 879 and 880
    // for the rule. The source column also widens from 140 to 160 at 880.
    const Case cases[] = {
        {619, "source target exit download upload", 140},
        {620, "source target protocol exit download upload duration", 140},
        {879, "source target protocol exit download upload duration", 140},
        {880, "source target protocol rule exit download upload duration", 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const auto columns = connectionColumns(*messages, c.width);
        EXPECT_EQ(idsOf(columns), c.ids);
        EXPECT_EQ(columns.front().spec.width, c.sourceWidth);
    }
    EXPECT_EQ(idsOf(requestColumns(*messages)), "time source target rule exit traffic");
    EXPECT_EQ(idsOf(dnsColumns(*messages)), "time domain type initiator result elapsed");
}

TEST_F(DashboardColumnsTest, SortsTheWholeListBeforeCuttingTo100Rows)
{
    auto requests = std::make_shared<std::vector<models::TrackerInfo>>();
    for (int i = 0; i < 2000; ++i) {
        models::TrackerInfo info;
        info.id = std::to_string(i);
        // The largest requests sit at the end of the list.
        info.download = i;
        requests->push_back(std::move(info));
    }
    const std::shared_ptr<const std::vector<models::TrackerInfo>> list = requests;
    widgets::RecordSorter<models::TrackerInfo> sorter;
    const auto columns = requestColumns(*messages);

    const auto unsorted = dashboardRows(sorter, list, columns, std::nullopt);
    ASSERT_EQ(unsorted.size(), kDashboardRowLimit);
    EXPECT_EQ(unsorted.front().id, "0");

    const auto byTraffic = dashboardRows(
        sorter, list, columns, widgets::SortState{"traffic", widgets::SortDirection::Descending});
    ASSERT_EQ(byTraffic.size(), kDashboardRowLimit);
    // Sorted first, the 2,000 rows run down from 1999 and the hundredth is 1900. Cutting first
    // would leave ids 0 to 99 and put 99 in front.
    EXPECT_EQ(byTraffic.front().id, "1999");
    EXPECT_EQ(byTraffic.back().id, "1900");
}

TEST_F(DashboardColumnsTest, DnsKeysUseTheInitiatorLabelAndTheLowerCasedResult)
{
    models::DnsQuery query;
    query.initiator = models::DnsQueryInitiator::Proxy;
    query.answers = {"1.2.3.4"};
    query.error = "NXDOMAIN Here";
    const auto columns = dnsColumns(*messages);
    EXPECT_EQ(columns[3].sortKey(query), widgets::SortKey(std::string("Proxies")));
    // The query has both an answer and an error, and the error decides the result key.
    EXPECT_EQ(columns[4].sortKey(query), widgets::SortKey(std::string("nxdomain here")));
    // Without an initiator the key is an empty string, so such rows still have a value to sort by.
    query.initiator.reset();
    EXPECT_EQ(columns[3].sortKey(query), widgets::SortKey(std::string()));
}

} // namespace
} // namespace features::connection
