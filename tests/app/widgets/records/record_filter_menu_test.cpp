#include "app/widgets/records/record_filter_menu.h"

#include "app/models/record_filter/record_facets.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <memory>

namespace widgets {
namespace {

using Connection = std::shared_ptr<const models::TrackerInfo>;

Connection connectionOf(std::string network, std::string rule, bool mitm = false)
{
    models::TrackerInfo info;
    info.metadata.network = std::move(network);
    info.metadata.mitm = mitm;
    info.rule = std::move(rule);
    return std::make_shared<const models::TrackerInfo>(std::move(info));
}

const l10n::AppLocalizations& menuWords()
{
    static const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return *words;
}

struct Row {
    QString label;
    std::optional<QString> section;
    std::optional<bool> checked;
    bool operator==(const Row&) const = default;
};

std::vector<Row> rowsOf(const lumiq::PopupMenuItems& items)
{
    std::vector<Row> rows;
    for (const auto& item : items)
        rows.push_back({item->label,
                        item->section ? item->section->title.value_or(QStringLiteral("<untitled>"))
                                      : std::optional<QString>(),
                        item->checked});
    return rows;
}

class RecordFilterMenu : public ::testing::Test {
protected:
    std::vector<std::optional<models::RecordGrouping>> changes;
    RecordFilterController<Connection> filters{
        models::trackerInfoFacets(), models::trackerInfoGroupers(), std::nullopt,
        [this](std::optional<models::RecordGrouping> grouping) { changes.push_back(grouping); }};

    void SetUp() override
    {
        filters.syncOptions({connectionOf("udp", "Match"), connectionOf("tcp", "GeoIP", true),
                             connectionOf("tcp", "Match")});
    }
};

TEST_F(RecordFilterMenu, NarrowLayoutsOfferTheOptionsInSectionsByFacet)
{
    const auto items = recordFilterMenuItems(filters, menuWords(), false);
    ASSERT_EQ(rowsOf(items).size(), 2u);
    EXPECT_EQ(items[0]->label, "Filter");
    filters.add({models::RecordFacetKind::Rule, "Match"});
    const auto checked = recordFilterMenuItems(filters, menuWords(), false);
    EXPECT_EQ(rowsOf(checked[0]->children), (std::vector<Row>{{"TCP", "Protocol", false},
                                                              {"UDP", {}, false},
                                                              {"GeoIP", "Rule", false},
                                                              {"Match", {}, true},
                                                              {"MITM", "<untitled>", false}}));
    // Choosing toggles the filter on the value, not on its label.
    checked[0]->children[1]->onTap();
    EXPECT_EQ(filters.state().value().filters.back(),
              (models::RecordFilter{models::RecordFacetKind::Network, "udp"}));
}

TEST_F(RecordFilterMenu, GroupByIsInEveryLayoutAndNoneClearsTheGrouping)
{
    const auto wide = recordFilterMenuItems(filters, menuWords(), true);
    ASSERT_EQ(wide.size(), 1u) << "the wide layout shows the options as chips instead";
    EXPECT_EQ(wide[0]->label, "Group by");
    EXPECT_EQ(rowsOf(wide[0]->children), (std::vector<Row>{{"None", {}, true},
                                                           {"App", {}, false},
                                                           {"Host", {}, false},
                                                           {"Rule", {}, false},
                                                           {"Exit", {}, false}}));
    wide[0]->children[2]->onTap();
    EXPECT_EQ(filters.state().value().grouping, models::RecordGrouping::Host);
    const auto grouped = recordFilterMenuItems(filters, menuWords(), true);
    EXPECT_EQ(grouped[0]->children[2]->checked, true);
    grouped[0]->children[2]->onTap();
    grouped[0]->children[0]->onTap();
    EXPECT_EQ(changes, (std::vector<std::optional<models::RecordGrouping>>{
                           models::RecordGrouping::Host, std::nullopt}));
}

TEST(RecordFilterMenuOfLogs, HasNoGroupByAndNoFilterWhenWide)
{
    RecordFilterController<models::Log> logs(models::logFacets());
    models::Log line;
    line.logLevel = models::LogLevel::Error;
    logs.syncOptions({line});
    EXPECT_TRUE(recordFilterMenuItems(logs, menuWords(), true).empty());
    const auto narrow = recordFilterMenuItems(logs, menuWords(), false);
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_EQ(narrow[0]->children[0]->section->title, "Log level");
}

} // namespace
} // namespace widgets
