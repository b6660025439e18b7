/*
 * Tests the widgets that show lists of records, from the bookkeeping of rows up to laid-out pages.
 * RecordFeedRows is driven alone first: a list goes in through show, and shift, parity, indexOf
 * and build tell how it was matched with the one before. RecordFeedList is then watched through a
 * scene that logs each row it builds. The rest cover label colours, copying from a detail row, a
 * filter callback found from below, group titles and the spacing of connection rows.
 */
#include "app/widgets/records/detail_row.h"
#include "app/widgets/records/record_feed_list.h"
#include "app/widgets/records/record_feed_rows.h"
#include "app/widgets/records/record_filter_scope.h"
#include "app/widgets/records/record_grouped_list.h"
#include "app/widgets/records/record_label.h"
#include "app/widgets/records/tracker_info_animated_list.h"

#include "app/presentation/dialogs.h"
#include "app/ui/localizations_scope.h"
#include "tests/lumiq_ui/navigation/route_fixtures.h"
#include "tests/support/build_probe.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/providers/recording_presenter.h"

#include "lumiq_ui/navigation/card_page_route.h"

#include "lumiq_ui/theme/surface_level.h"

#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace widgets {
namespace {

using namespace std::chrono_literals;

using FeedNames = std::shared_ptr<const std::vector<std::string>>;
using FeedRows = RecordFeedRows<std::string, std::string>;

FeedNames feedOf(std::vector<std::string> names)
{
    return std::make_shared<const std::vector<std::string>>(std::move(names));
}

std::string feedKeyOf(const std::string& name)
{
    return name;
}

// Builds every row of the list and tells the stripe each record got.
std::map<std::string, bool> stripesOf(FeedRows& rows)
{
    std::map<std::string, bool> stripes;
    for (int i = 0; i < rows.count(); ++i)
        stripes[rows.at(i)] = rows.build(i);
    return stripes;
}

TEST(RecordFeedRows, KeepsEachRecordsStripeWhileTheFrontIsDropped)
{
    FeedRows rows(feedKeyOf);
    const FeedNames first = feedOf({"a", "b", "c", "d", "e"});
    rows.show(first);
    const auto before = stripesOf(rows);

    // The identical list object again leaves the rows as they were built.
    rows.show(first);
    // All five rows remain built, so the second show did not discard them.
    EXPECT_EQ(rows.builtCount(), 5u);
    EXPECT_EQ(rows.indexOf("c"), 2);

    rows.show(feedOf({"c", "d", "e", "f", "g"}));
    // "a" and "b" left the front. That shift maps old positions to new ones: "e" stood at 4 and is
    // now at 4 - 2 = 2.
    EXPECT_EQ(rows.shift(), 2);
    // Found through the previous list's rows before any is built again.
    EXPECT_EQ(rows.indexOf("e"), 2);
    const auto after = stripesOf(rows);
    for (const std::string name : {"c", "d", "e"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(after.at(name), before.at(name));
    }
    // New records carry the alternation on: "e" keeps its stripe and "f", right behind it, takes
    // the other.
    EXPECT_NE(after.at("f"), after.at("e"));
}

// The front is found whether the feed hands in the records it showed or new versions of them.
TEST(RecordFeedRows, FindsTheNewFrontAsTheSameRecordOrANewVersionOfIt)
{
    // Records here are pointers, so the key tells which record it is while the pointer tells a new
    // version from the one shown.
    struct Version {
        std::string key;
        int version;
    };
    using Record = std::shared_ptr<const Version>;
    const auto recordOf = [](std::string key, int version) {
        return std::make_shared<const Version>(Version{std::move(key), version});
    };
    std::vector<Record> shown;
    for (const char* key : {"a", "b", "c", "d"})
        shown.push_back(recordOf(key, 1));
    const struct {
        const char* name;
        Record front;
    } cases[] = {
        {"the same record", shown[2]},
        {"a new version", recordOf("c", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordFeedRows<Record, std::string> rows([](const Record& record) { return record->key; });
        rows.show(std::make_shared<const std::vector<Record>>(shown));
        rows.show(std::make_shared<const std::vector<Record>>(
            std::vector<Record>{c.front, shown[3], recordOf("e", 1)}));
        // "c" stood at index 2, so two records were dropped. Two is even, which leaves the parity
        // at 0.
        EXPECT_EQ(rows.shift(), 2);
        EXPECT_EQ(rows.parity(), 0);
    }
}

TEST(RecordFeedRows, AListStartingWithANewRecordRestartsTheStripes)
{
    // The first list begins with "x", which was not on show; the second has no front at all.
    const std::vector<std::vector<std::string>> lists{{"x", "a", "b"}, {}};
    for (const auto& next : lists) {
        SCOPED_TRACE(next.size());
        FeedRows rows(feedKeyOf);
        rows.show(feedOf({"a", "b", "c"}));
        (void)stripesOf(rows);
        // Dropping the single record "a" turns the parity to 1, so the return to 0 below cannot be
        // a value that was there from the start.
        rows.show(feedOf({"b", "c"}));
        EXPECT_EQ(rows.parity(), 1);
        rows.show(feedOf(next));
        EXPECT_EQ(rows.shift(), 0);
        EXPECT_EQ(rows.parity(), 0);
        if (!next.empty()) {
            EXPECT_FALSE(rows.build(0));
            EXPECT_TRUE(rows.build(1));
        }
    }
}

TEST(RecordFeedRows, FindsMovedRecordsAndKeepsDroppedOnesAsBuilt)
{
    FeedRows rows(feedKeyOf);
    rows.show(feedOf({"a", "b", "c"}));
    (void)stripesOf(rows);
    // "b" moved behind a new record: neither its built row nor the shifted one holds it.
    rows.show(feedOf({"a", "x", "y", "b"}));
    // With no shift, the old index 1 of "b" now holds "x", so the new index has to come from the
    // list itself.
    EXPECT_EQ(rows.indexOf("b"), 3);
    EXPECT_EQ(rows.indexOf("c"), std::nullopt);
    // "c" has left the list, so latest hands back the record passed in; "b" is still there, so the
    // list's own record wins over the old one.
    EXPECT_EQ(rows.latest("c", "c as built"), "c as built");
    EXPECT_EQ(rows.latest("b", "old b"), "b");
}

// A feed of `names` rows 36 high, 300 × 200, recording each row it builds with its stripe; the
// newest record sits at the bottom.
class RecordFeedScene {
public:
    // The row builder keeps a pointer to this scene and writes to its members, so the scene has to
    // outlive any view that shows the feed.
    [[nodiscard]] toolkit::ComponentPtr feed(const FeedNames& names)
    {
        return toolkit::ConstrainedBox::sized(
            300, 200,
            std::make_shared<RecordFeedList<std::string>>(
                names, [](const std::string& name) { return toolkit::Key::value(name); },
                [this](toolkit::BuildContext&, const std::string& name, bool alternate,
                       RecordFeedList<std::string>::Latest) {
                    built.push_back(name);
                    stripes[name] = alternate;
                    return toolkit::ConstrainedBox::sized(std::nullopt, 36);
                },
                RecordFeedListOptions<std::string>{.controller = nullptr,
                                                   .physics = nullptr,
                                                   .padding = {},
                                                   .itemGap = 0,
                                                   .estimatedExtent = 36}));
    }
    void show(const FeedNames& names)
    {
        view.setContent(lumiq::testing::onPage({0, 0}, feed(names)));
        view.advance(600ms);
    }

    toolkit::HeadlessView view{{300, 200}};
    // Gains an entry at every build, so a rebuilt row appears twice; the test that counts rows
    // puts it into a set first.
    std::vector<std::string> built;
    std::map<std::string, bool> stripes;
};

FeedNames numberedFeed(int from, int to)
{
    std::vector<std::string> names;
    for (int i = from; i < to; ++i)
        names.push_back(std::to_string(i));
    return feedOf(std::move(names));
}

TEST(RecordFeedList, BuildsOnlyVisibleRowsUntilItsPageHasArrived)
{
    RecordFeedScene scene;
    lumiq::testing::KitNavigatorView navigator(std::make_shared<lumiq::CardPageRoute>(
        [](toolkit::BuildContext&) { return toolkit::ConstrainedBox::sized(10, 10); }));
    (void)navigator.navigator().push(
        std::make_shared<lumiq::CardPageRoute>([&](toolkit::BuildContext&) {
            // Align gives the feed room to keep its own 300 × 200 size inside the page, on which
            // the row count below rests.
            return std::make_shared<toolkit::Align>(scene.feed(numberedFeed(0, 60)),
                                                    toolkit::Alignment::topLeft);
        }));
    navigator.view->advance(200ms);
    // 200 pixels of 36-pixel rows while the page slides in.
    std::set<std::string> arriving(scene.built.begin(), scene.built.end());
    // 200 / 36 = 5.6, so six rows are at least partly in sight.
    EXPECT_EQ(arriving.size(), 6u);
    navigator.tester->pumpAndSettle();
    std::set<std::string> arrived(scene.built.begin(), scene.built.end());
    // Once the page is still, rows beyond the visible ones get built too.
    EXPECT_GT(arrived.size(), 6u);
    EXPECT_TRUE(navigator.view->isIdle());
}

TEST(RecordFeedList, RowsKeepTheirStripeWhenTheFirstRecordsAreDropped)
{
    RecordFeedScene scene;
    scene.show(numberedFeed(0, 4));
    // A copy, because the next show writes over the scene's own map.
    const auto before = scene.stripes;
    scene.show(numberedFeed(2, 6));
    for (const std::string name : {"2", "3"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(scene.stripes.at(name), before.at(name));
    }
    EXPECT_NE(scene.stripes.at("4"), scene.stripes.at("3"));
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(RecordLabel, TonesTakeTheirContainerPairsInBothBrightnesses)
{
    for (const auto brightness : {lumiq::Brightness::Light, lumiq::Brightness::Dark}) {
        SCOPED_TRACE(int(brightness));
        // Copied out, because the theme pointer that kitTheme returns lives just for this
        // statement.
        const lumiq::ColorScheme scheme = lumiq::testing::kitTheme(brightness)->colorScheme();
        const lumiq::SurfaceLevel raised = lumiq::SurfaceLevel::Card;
        // Neutral differs from the other two: its background follows the surface level passed in,
        // not a container colour of its own.
        const std::vector<std::pair<RecordTone, RecordToneColors>> cases{
            {RecordTone::Warning,
             {toolkit::Color(scheme.warningContainer()),
              toolkit::Color(scheme.onWarningContainer())}},
            {RecordTone::Error,
             {toolkit::Color(scheme.errorContainer), toolkit::Color(scheme.onErrorContainer)}},
            {RecordTone::Neutral,
             {toolkit::Color(lumiq::colorIn(raised, scheme)),
              toolkit::Color(scheme.onSurfaceVariant)}},
        };
        for (const auto& [tone, colors] : cases) {
            SCOPED_TRACE(int(tone));
            EXPECT_EQ(recordToneColors(tone, scheme, raised), colors);
        }
        // Were the two containers alike, mixed-up warning and error tones could go unnoticed
        // above.
        EXPECT_NE(scheme.warningContainer(), scheme.errorContainer);
    }
}

TEST(DetailRow, ATapCopiesItsTextAndSaysSo)
{
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    presentation::Dialogs dialogs(*words);
    const auto presenter = std::make_shared<providers_test::RecordingPresenter>();
    dialogs.setPresenter(presenter);
    // Filled by the row's write callback, so the copied text can be read without the system
    // clipboard.
    std::vector<std::string> copied;

    toolkit::HeadlessView view({400, 200});
    lumiq::testing::showOnPage(
        view,
        toolkit::ConstrainedBox::sized(
            300, std::nullopt,
            std::make_shared<DetailRow>(
                "Host", DetailRowOptions{
                            .value = std::make_shared<toolkit::Text>("example.com"),
                            .copyText = "example.com:443",
                            .dialogs = &dialogs,
                            .write = [&](const std::string& text) { copied.push_back(text); }})));
    view.tap({20 + 150, 20 + 20});
    view.advance(400ms);
    // The row shows the host alone but copies its copyText, port included, so the result tells the
    // two apart.
    EXPECT_EQ(copied, (std::vector<std::string>{"example.com:443"}));
    EXPECT_EQ(presenter->bannerTexts(), (std::vector<std::string>{"Copied successfully"}));
    EXPECT_TRUE(view.isIdle());
}

TEST(RecordFilterScope, ADescendantAddsWithoutDependingOnIt)
{
    std::vector<std::string> added;
    int builds = 0;
    // Points at the callback the lookup returned, or is null outside a scope; it is refreshed when
    // the probe builds.
    const RecordFilterScope::Add* found = nullptr;
    // The same leaf object goes into each scope, so a new scope by itself gives no reason to build
    // it again; a dependency on the scope would.
    const auto leaf = pelaxon::testing::probe([&](toolkit::BuildContext& context) {
        ++builds;
        found = RecordFilterScope::maybeAddOf(context);
    });
    toolkit::HeadlessView view({100, 100});
    view.setContent(leaf);
    view.pump();
    EXPECT_EQ(found, nullptr);

    // tag is captured by value, so each scope's callback keeps its own prefix.
    const auto show = [&](std::string tag) {
        view.setContent(std::make_shared<RecordFilterScope>(
            [&added, tag](const models::RecordFilter& filter) {
                added.push_back(tag + filter.value);
            },
            leaf));
        view.pump();
    };
    show("first:");
    ASSERT_NE(found, nullptr);
    (*found)({models::RecordFacetKind::App, "curl"});
    const int buildsBefore = builds;
    show("second:");
    // The leaf did not run again, so found still comes from the first scope's build and is not
    // called after this point.
    EXPECT_EQ(builds, buildsBefore);
    EXPECT_EQ(added, (std::vector<std::string>{"first:curl"}));
}

// Adds a paragraph before those below it, so the texts come out in the order the tree is visited.
void collectFeedTexts(toolkit::RenderObject& at, QStringList& texts)
{
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at))
        texts << paragraph->text().toPlainText();
    at.visitChildren([&texts](toolkit::RenderObject& child) { collectFeedTexts(child, texts); });
}

TEST(RecordGroupedList, TitlesEachGroupWithItsKeyOrOther)
{
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // The second group has an empty key, which is the case that gets the title "Other".
    const auto groups = std::make_shared<const std::vector<RecordGroup<std::string>>>(
        std::vector<RecordGroup<std::string>>{{"curl", {"a", "b"}}, {"", {"c"}}});
    toolkit::HeadlessView view({400, 600});
    view.setContent(std::make_shared<lumiq::Theme>(
        lumiq::testing::kitTheme(),
        std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<RecordGroupedList<std::string>>(
                groups,
                [](toolkit::BuildContext&, const std::string& name) -> toolkit::ComponentPtr {
                    return std::make_shared<toolkit::Text>("row " + QString::fromStdString(name));
                }))));
    view.advance(600ms);
    QStringList texts;
    collectFeedTexts(view.root().renderView(), texts);
    // The groups start closed, so only their titles show, each with its count.
    EXPECT_EQ(texts, (QStringList{"curl (2)", "Other (1)"}));
    EXPECT_TRUE(view.isIdle());
}

// The tops of the connections' rows, by id, in the window.
class ConnectionRowTops {
public:
    [[nodiscard]] TrackerInfoAnimatedList::ItemBuilder builder()
    {
        // The builder refers to this object, which must outlive the rows; the id is copied into
        // the probe, which may run after the info reference has ended.
        return [this](toolkit::BuildContext&, const TrackerInfoAnimatedList::Connection& info) {
            return pelaxon::testing::probe(
                [this, id = info->id](toolkit::BuildContext& context) { m_rows[id] = &context; });
        };
    }
    [[nodiscard]] double topOf(const std::string& id) const
    {
        // at throws for an id whose row was not built. The contexts belong to the view, so tops
        // can be read just while that view lives.
        const toolkit::RenderObject* box = m_rows.at(id)->findRenderObject();
        return box->transformTo(nullptr).map(QPointF()).y();
    }

private:
    std::map<std::string, toolkit::BuildContext*> m_rows;
};

TEST(TrackerInfoAnimatedList, TableRowsSitFlushAndItemsEightApart)
{
    std::vector<TrackerInfoAnimatedList::Connection> connections;
    for (int i = 0; i < 3; ++i) {
        models::TrackerInfo info;
        info.id = "c" + std::to_string(i);
        connections.push_back(std::make_shared<const models::TrackerInfo>(std::move(info)));
    }
    const auto list = std::make_shared<const TrackerInfoAnimatedList::Connections::element_type>(
        std::move(connections));
    // The probes are 10 high: rows of a table sit one under the other, items 8 apart.
    for (const std::optional<double> rowHeight :
         {std::optional<double>(36), std::optional<double>()}) {
        SCOPED_TRACE(rowHeight.has_value());
        // Made anew for each mode and declared before the view, whose probes write to it.
        ConnectionRowTops rows;
        toolkit::HeadlessView view({300, 300});
        lumiq::testing::showOnPage(
            view, toolkit::ConstrainedBox::sized(200, 200,
                                                 std::make_shared<TrackerInfoAnimatedList>(
                                                     list, nullptr, rows.builder(), rowHeight)));
        view.advance(600ms);
        const double gap = rowHeight ? 0 : 8;
        // Tops differ by 10 in the table and by 18 between items. The row height of 36 does not
        // enter, since each row is placed by the height its probe has.
        EXPECT_DOUBLE_EQ(rows.topOf("c1") - rows.topOf("c0"), 10 + gap);
        EXPECT_DOUBLE_EQ(rows.topOf("c2") - rows.topOf("c1"), 10 + gap);
        EXPECT_TRUE(view.isIdle());
    }
}

} // namespace
} // namespace widgets
