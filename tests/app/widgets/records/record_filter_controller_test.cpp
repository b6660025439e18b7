#include "app/widgets/records/record_filter_controller.h"

#include "app/models/record_filter/record_facets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace widgets {
namespace {

using models::RecordFacetKind;
using models::RecordFilter;
using models::RecordGrouping;
using models::TrackerInfo;
using Controller = RecordFilterController<TrackerInfo>;

TrackerInfo connection(std::string id, std::string network, std::string rule, std::string host = "",
                       std::string process = "")
{
    TrackerInfo info;
    info.id = std::move(id);
    info.metadata.network = std::move(network);
    info.metadata.host = std::move(host);
    info.metadata.process = std::move(process);
    info.rule = std::move(rule);
    return info;
}

std::string idsOf(const std::vector<TrackerInfo>& records)
{
    std::string ids;
    for (const TrackerInfo& info : records)
        ids += info.id;
    return ids;
}

std::string labelsOf(const std::vector<ui::ScaffoldKeyword>& keywords)
{
    std::string text;
    for (const ui::ScaffoldKeyword& keyword : keywords) {
        text += keyword.startsSection ? " | " : text.empty() ? "" : " ";
        text += keyword.label + (keyword.selected ? "*" : "");
    }
    return text;
}

const std::vector<TrackerInfo> kRecords{
    connection("1", "tcp", "DIRECT"), connection("2", "udp", "DIRECT"),
    connection("3", "tcp", "Match"), connection("4", "udp", "Match"),
    connection("5", "quic", "GEOIP")};

TEST(RecordFilterController, ValuesOfOneFacetAreAlternativesAndFacetsCombine)
{
    Controller controller(models::trackerInfoFacets());
    EXPECT_EQ(idsOf(controller.apply(kRecords)), "12345");
    controller.add({RecordFacetKind::Network, "tcp"});
    controller.add({RecordFacetKind::Network, "udp"});
    EXPECT_EQ(idsOf(controller.apply(kRecords)), "1234");
    controller.add({RecordFacetKind::Rule, "DIRECT"});
    EXPECT_EQ(idsOf(controller.apply(kRecords)), "12");
    // A kind without a facet here is shown but does not filter.
    controller.add({RecordFacetKind::Level, "error"});
    EXPECT_EQ(idsOf(controller.apply(kRecords)), "12");
    EXPECT_EQ(labelsOf(controller.activeKeywords().value()), "TCP UDP DIRECT error");
}

TEST(RecordFilterController, PublishesOnlyRealChangesOfTheFilters)
{
    Controller controller(models::trackerInfoFacets());
    int published = 0;
    const toolkit::ListenerSubscription listening(controller.state(), [&] { ++published; });
    const RecordFilter tcp{RecordFacetKind::Network, "tcp"};
    controller.add(tcp);
    controller.add(tcp);
    EXPECT_EQ(controller.state().value().filters, std::vector<RecordFilter>{tcp});
    controller.remove({RecordFacetKind::Network, "udp"});
    EXPECT_EQ(published, 1);
    controller.toggle(tcp);
    EXPECT_FALSE(controller.hasFilters());
    EXPECT_EQ(published, 2);
}

TEST(RecordFilterController, OffersTheTwelveMostFrequentValuesAndTheSelectedOnes)
{
    std::vector<TrackerInfo> records;
    // Rule "r<i>" appears 30 - i times, so r0 .. r11 are the twelve most frequent.
    for (int i = 0; i < 30; ++i) {
        for (int n = 0; n < 30 - i; ++n)
            records.push_back(connection("x",
                                         n % 3 == 0   ? "udp"
                                         : n % 3 == 1 ? "tcp"
                                                      : "QUIC",
                                         "r" + std::to_string(i)));
    }
    Controller controller(models::trackerInfoFacets());
    controller.add({RecordFacetKind::Rule, "r29"});
    controller.syncOptions(records);
    const auto& options = controller.options().value();
    EXPECT_EQ(options.at(RecordFacetKind::Network),
              (std::vector<std::string>{"tcp", "udp", "QUIC"}));
    std::vector<std::string> rules;
    for (int i : {0, 1, 10, 11, 2, 29, 3, 4, 5, 6, 7, 8, 9})
        rules.push_back("r" + std::to_string(i));
    EXPECT_EQ(options.at(RecordFacetKind::Rule), rules);
    // Unlisted facets and facets without values offer nothing.
    EXPECT_FALSE(options.contains(RecordFacetKind::App));
    EXPECT_FALSE(options.contains(RecordFacetKind::Mitm));
}

TEST(RecordFilterController, OptionKeywordsRunInSectionsThenTheFiltersThatAreNoOptions)
{
    Controller controller(models::trackerInfoFacets());
    controller.syncOptions(kRecords);
    EXPECT_EQ(labelsOf(controller.optionKeywords().value()), "TCP UDP QUIC | DIRECT GEOIP Match");
    controller.add({RecordFacetKind::Network, "udp"});
    controller.add({RecordFacetKind::App, "curl"});
    EXPECT_EQ(labelsOf(controller.optionKeywords().value()),
              "TCP UDP* QUIC | DIRECT GEOIP Match | curl");

    int changes = 0;
    const toolkit::ListenerSubscription listening(controller.options(), [&] { ++changes; });
    controller.syncOptions(kRecords);
    EXPECT_EQ(changes, 0);

    // The chips act on the controller: tapping an option toggles it, removing drops it.
    const auto tapUdp = controller.optionKeywords().value()[1].onTap;
    tapUdp();
    const auto removeCurl = controller.activeKeywords().value()[0].onRemove;
    removeCurl();
    EXPECT_FALSE(controller.hasFilters());
}

TEST(RecordFilterController, AFeedsListKeepsTheOptionsOfAFreshCountAsItDropsAndAppends)
{
    using Shared = std::shared_ptr<const TrackerInfo>;
    using List = std::shared_ptr<const std::vector<Shared>>;
    const auto shared = [](TrackerInfo info) { return std::make_shared<const TrackerInfo>(info); };
    const std::vector<Shared> pool{
        shared(connection("a", "tcp", "GEOIP")),  shared(connection("b", "udp", "DIRECT")),
        shared(connection("c", "tcp", "DIRECT")), shared(connection("d", "quic", "Match")),
        shared(connection("e", "udp", "Match")),  shared(connection("f", "tcp", "Final")),
        shared(connection("d", "udp", "Other"))};
    const auto listOf = [&](std::vector<int> at) {
        auto list = std::make_shared<std::vector<Shared>>();
        for (int index : at)
            list->push_back(pool[std::size_t(index)]);
        return List(std::move(list));
    };
    const List first = listOf({0, 1, 2, 3});
    const struct Step {
        const char* name;
        List records;
    } steps[] = {
        {"counted afresh", first},
        {"the same list again", first},
        {"front dropped, the only GEOIP with it, and records appended", listOf({2, 3, 4, 5})},
        {"appended only", listOf({2, 3, 4, 5, 0})},
        {"a record in the middle replaced by a new version", listOf({2, 6, 4, 5, 0})},
        {"a list that does not go on from the last", listOf({5, 4, 2})},
        {"everything dropped", listOf({})},
        {"a list after an empty one", listOf({3, 1})},
    };
    RecordFilterController<Shared> fed(models::trackerInfoFacets());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        fed.syncOptions(step.records);
        RecordFilterController<Shared> fresh(models::trackerInfoFacets());
        fresh.syncOptions(*step.records);
        EXPECT_EQ(fed.options().value(), fresh.options().value());
        EXPECT_EQ(labelsOf(fed.optionKeywords().value()), labelsOf(fresh.optionKeywords().value()));
    }
}

TEST(RecordFilterController, GroupsInFirstMetOrderAndReversedFromTheNewest)
{
    const std::vector<TrackerInfo> records{
        connection("1", "tcp", "DIRECT", "a.com"), connection("2", "tcp", "DIRECT", "b.com"),
        connection("3", "tcp", "DIRECT", "a.com"), connection("4", "tcp", "DIRECT", "c.com")};
    std::vector<std::optional<RecordGrouping>> saved;
    Controller controller(models::trackerInfoFacets(), models::trackerInfoGroupers(), std::nullopt,
                          [&](auto grouping) { saved.push_back(grouping); });
    EXPECT_EQ(controller.group(records), std::nullopt);

    controller.setGrouping(RecordGrouping::Host);
    controller.setGrouping(RecordGrouping::Host);
    EXPECT_EQ(saved, (std::vector<std::optional<RecordGrouping>>{RecordGrouping::Host}));
    const auto describe = [](const std::vector<RecordGroup<TrackerInfo>>& groups) {
        std::string text;
        for (const auto& group : groups)
            text += group.key + ":" + idsOf(group.items) + " ";
        return text;
    };
    EXPECT_EQ(describe(*controller.group(records)), "a.com:13 b.com:2 c.com:4 ");
    EXPECT_EQ(describe(*controller.group(records, Reverse::Yes)), "c.com:4 a.com:31 b.com:2 ");
}

TEST(RecordFilterController, IgnoresAGroupingThatNoGrouperHas)
{
    const Controller withoutGroupers(models::trackerInfoFacets(), {}, RecordGrouping::Host);
    EXPECT_EQ(withoutGroupers.currentGrouper(), nullptr);
    const Controller withGroupers(models::trackerInfoFacets(), models::trackerInfoGroupers(),
                                  RecordGrouping::Rule);
    ASSERT_NE(withGroupers.currentGrouper(), nullptr);
    EXPECT_EQ(withGroupers.currentGrouper()->grouping, RecordGrouping::Rule);
}

TEST(RecordFilterController, WorksOnSharedRecords)
{
    using Shared = std::shared_ptr<const TrackerInfo>;
    std::vector<Shared> records;
    for (const TrackerInfo& info : kRecords)
        records.push_back(std::make_shared<const TrackerInfo>(info));
    RecordFilterController<Shared> controller(models::trackerInfoFacets());
    controller.add({RecordFacetKind::Rule, "Match"});
    const auto kept = controller.apply(records);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], records[2]);
}

} // namespace
} // namespace widgets
