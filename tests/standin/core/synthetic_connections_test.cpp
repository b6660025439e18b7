#include "standin/core/synthetic_connections.h"

#include "app/models/common/tracker_info.h"

#include <gtest/gtest.h>

#include <set>

namespace standin {
namespace {

const QDateTime kSyntheticStart = QDateTime::fromString("2026-03-01T10:00:00Z", Qt::ISODate);

TEST(SyntheticConnections, ReportVariedConnectionsTheApplicationReads)
{
    const SyntheticConnections connections(60, kSyntheticStart);
    const auto list = connections.list(kSyntheticStart.addSecs(5));
    ASSERT_EQ(list.size(), 60u);
    std::set<std::string> ids, hosts, rules, exits, processes, networks;
    std::size_t chained = 0;
    for (const auto& json : list) {
        const models::TrackerInfo info = models::TrackerInfo::fromJson(json);
        ids.insert(info.id);
        hosts.insert(info.metadata.host);
        rules.insert(info.ruleText());
        exits.insert(info.exit());
        processes.insert(info.processText());
        networks.insert(info.metadata.network);
        chained += info.chains.size() > 1;
    }
    EXPECT_EQ(ids.size(), 60u);
    EXPECT_TRUE(hosts.contains("")) << "some connections have only an address";
    EXPECT_GE(hosts.size(), 5u);
    EXPECT_GE(rules.size(), 4u);
    EXPECT_GE(exits.size(), 4u);
    EXPECT_GE(processes.size(), 5u);
    EXPECT_EQ(networks, (std::set<std::string>{"tcp", "udp"}));
    EXPECT_GT(chained, 0u);
}

TEST(SyntheticConnections, TotalsGrowAtRatesOfTheirOwnAndSomeStayIdle)
{
    const SyntheticConnections connections(14, kSyntheticStart.addSecs(-3600));
    const auto before = connections.list(kSyntheticStart);
    const auto after = connections.list(kSyntheticStart.addSecs(1));
    std::set<std::int64_t> rates;
    std::size_t idle = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const std::int64_t grown =
            after[i]["download"].get<std::int64_t>() - before[i]["download"].get<std::int64_t>();
        EXPECT_GE(grown, 0);
        idle += grown == 0;
        rates.insert(grown);
    }
    EXPECT_GT(idle, 0u);
    EXPECT_GE(rates.size(), 5u);
}

TEST(SyntheticConnections, OpenWithNothingMovedAndCloseByIdOrAll)
{
    SyntheticConnections connections(3, kSyntheticStart);
    const auto opened = connections.opened();
    ASSERT_EQ(opened.size(), 3u);
    for (const auto& record : opened) {
        EXPECT_EQ(record["upload"], 0);
        EXPECT_EQ(record["download"], 0);
    }
    EXPECT_TRUE(connections.close(opened[1]["id"].get<std::string>()));
    EXPECT_FALSE(connections.close(opened[1]["id"].get<std::string>()));
    EXPECT_FALSE(connections.close("unknown"));
    const auto left = connections.list(kSyntheticStart);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]["id"], opened[0]["id"]);
    EXPECT_EQ(left[1]["id"], opened[2]["id"]);
    connections.closeAll();
    EXPECT_EQ(connections.count(), 0u);
}

} // namespace
} // namespace standin
