/*
 * Drives the page of global rules through its own controls and checks both what it shows and what
 * reaches a database file. Starting rules go in through the DAO, past the page, and travel through
 * the store feed into the container the page reads from, so seed() has to see them arrive before
 * open() is called. Taps, typed text and drags then change the list, and stored() reads the
 * outcome back from the file. Writes finish later than the gestures that start them, so a check on
 * the database first waits until none is in flight.
 */
#include "app/features/config_pages/added_rules_view.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/executor.h"
#include "app/database/sql/query.h"
#include "app/database/stores/rules_dao.h"
#include "app/features/form/list_editor_add_action.h"
#include "app/features/form/list_editor_page.h"
#include "app/presentation/write_failure_banner.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/support/await_task.h"
#include "tests/support/providers/recording_presenter.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace features::config_pages {
namespace {

using test_support::processUntil;
using Page = form::ListEditorPage<models::Rule, std::int64_t>;

// Doubles as the handle for finding the page's frame and for pressing buttons in its bar, so it
// has to match the title the page shows.
const QString kTitle = QStringLiteral("Added rules");

// Gives a rule a fixed id and place, which the tests compare afterwards. rule(1, "one.example",
// "a1") parses "DOMAIN,one.example,DIRECT" with id 1 and then sets the key "a1". Keys sort as
// text, so "a1" comes before "a2".
models::Rule rule(std::int64_t id, const std::string& domain, std::string order)
{
    models::Rule made = models::Rule::parse("DOMAIN," + domain + ",DIRECT", id);
    made.order = std::move(order);
    return made;
}

// The page over the global rules of a database file, its failed writes told in a banner.
class AddedRulesViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The subscription keeps the provider listened to for the whole test. Waiting for a
        // non-null value means the first read has arrived before a test seeds or opens anything.
        watch = container.listen(providers::globalRulesProvider, [](const auto*, const auto&) {});
        processUntil([&] { return container.read(providers::globalRulesProvider) != nullptr; });
    }
    void TearDown() override
    {
        // Leaves the page first, then waits for pending writes, because the executor, feeds and
        // container they run through are destroyed right after this.
        editor.back();
        processUntil([&] { return store().state().writesInFlight() == 0; });
    }
    // Needs an empty table: the wait compares the size of the store's list with the number of
    // rules given here, so rows from before would keep the two apart. The task may hold `rules` by
    // reference because resultOf() waits for it to finish.
    void seed(const std::vector<models::Rule>& rules)
    {
        test_support::resultOf(executor.run([&rules](database::Connection& c) {
            for (const models::Rule& each : rules)
                database::RulesDao::addRule(c, each, std::nullopt);
        }));
        processUntil([&] { return store().currentOrEmpty().size() == rules.size(); });
    }
    void open()
    {
        editor.open(std::make_shared<AddedRulesView>(container));
        editor.stage.tester.pumpAndSettle();
    }
    // Reads the selection from the page's state object, so the page has to be open when this is
    // called.
    [[nodiscard]] std::set<std::int64_t> selected()
    {
        using PageState = form::ListEditorPageState<models::Rule, std::int64_t>;
        auto* element = dynamic_cast<toolkit::StatefulElement*>(editor.stage.find<Page>());
        return static_cast<PageState&>(element->state()).selectedKeys();
    }
    void search(const QString& text)
    {
        // Hands the text to the search callback of the page's frame instead of typing it. A failed
        // ASSERT here ends this helper, not the test that called it.
        const ui::ScaffoldOptions* frame = editor.frame(kTitle);
        ASSERT_TRUE(frame && frame->searchState);
        frame->searchState->onSearch(text);
        editor.stage.tester.pumpAndSettle();
    }
    [[nodiscard]] database::GlobalRules& store()
    {
        return *container.read(providers::globalRulesStoreProvider);
    }
    // The rules as the database holds them, in their order.
    [[nodiscard]] std::vector<models::Rule> stored()
    {
        // Waits for the store's own writes and then asks the database, not the store, so a change
        // that was shown but not saved does not pass for a stored one.
        processUntil([&] { return store().state().writesInFlight() == 0; });
        return test_support::resultOf(database::get(executor, database::RulesDao::globalRules()));
    }
    // Adds a DOMAIN rule through the bar's Add and the rule form.
    void addThroughTheForm(const QString& domain)
    {
        toolkit::Element* add = editor.stage.find<form::ListEditorAddAction>();
        ASSERT_TRUE(add);
        editor.stage.view.tap(form::testing::FormStage::boxOf(*add).center());
        editor.stage.tester.pumpAndSettle();
        // The bar's action opens a choice first, and "Add" in it leads to the rule form. Field 0
        // takes the domain and Enter submits the form.
        editor.tap("Add");
        editor.typeInto(0, domain);
        editor.enter();
    }

    // The order of these members matters: each is built from ones above it and destroyed before
    // them. The folder outlives the database file's executor, and the subscription ends before its
    // container goes.
    QTemporaryDir folder;
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        database::createSchema(*connection);
        return connection;
    }};
    form::testing::CollectionEditorStage editor;
    // Failed writes go to the banner through the editor's dialogs, so `editor` has to be declared
    // above this.
    providers::DatabaseStoreFeeds feeds{executor, presentation::writeFailureBanner(editor.dialogs)};
    reactive::Container container{[this] {
        std::vector<reactive::Override> overrides = feeds.overrides();
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&editor.dialogs));
        return overrides;
    }()};
    reactive::Subscription watch;
};

// Covers both ways a new key is made: an empty list starts at "a0", and a rule added to a filled
// list gets a key that sorts before the first one.
TEST_F(AddedRulesViewTest, ANewRuleGoesOnTopAndTheFirstOneGetsTheFirstKey)
{
    open();
    EXPECT_TRUE(editor.shows("No Rule yet"));
    addThroughTheForm("a.example");
    std::vector<models::Rule> rules = stored();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].order, "a0");

    addThroughTheForm("b.example");
    rules = stored();
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].content, "b.example");
    EXPECT_LT(*rules[0].order, "a0");
    // The positions on screen are compared too, since a right key in the database does not prove
    // that the page shows the rules in that order.
    const auto shownB = editor.textBoxes("b.example");
    const auto shownA = editor.textBoxes("a.example");
    ASSERT_FALSE(shownA.empty() || shownB.empty());
    EXPECT_LT(shownB.front().top(), shownA.front().top());
}

TEST_F(AddedRulesViewTest, AnEditedRuleKeepsItsPlaceAndKey)
{
    seed({rule(1, "one.example", "a1"), rule(2, "two.example", "a2"),
          rule(3, "three.example", "a3")});
    open();
    editor.tap("two.example");
    editor.typeInto(0, "second.example");
    editor.enter();
    // The edit is awaited by its content because the number of rows stays at three and cannot tell
    // when it has landed.
    processUntil([&] { return stored()[1].content == "second.example"; });
    const std::vector<models::Rule> rules = stored();
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[1].id, 2);
    EXPECT_EQ(rules[1].order, "a2");
    EXPECT_EQ(rules[0].order, "a1");
    EXPECT_EQ(rules[2].order, "a3");
}

// The page goes while its rule form or delete question is up, as when the window leaves the
// section: the answer that comes after it must not reach the store.
TEST_F(AddedRulesViewTest, AFormOrQuestionAnsweredAfterThePageClosedChangesNothing)
{
    seed({rule(1, "one.example", "a1")});
    // Removes the route at index 1, the page itself, while the form or question above it stays up
    // and can still be answered.
    const auto closePage = [&] {
        editor.navigator().removeRoute(*editor.navigator().history().at(1));
        editor.stage.tester.pumpAndSettle();
        ASSERT_EQ(editor.stage.find<AddedRulesView>(), nullptr);
    };

    open();
    toolkit::Element* add = editor.stage.find<form::ListEditorAddAction>();
    ASSERT_TRUE(add);
    editor.stage.view.tap(form::testing::FormStage::boxOf(*add).center());
    editor.stage.tester.pumpAndSettle();
    editor.tap("Add");
    editor.typeInto(0, "two.example");
    closePage();
    editor.enter();

    open();
    editor.toggle("one.example");
    editor.press(kTitle, "Delete");
    // The question does not have to be up right after the press, so the view is settled again on
    // each turn until its Cancel button shows.
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows("Cancel");
    });
    closePage();
    editor.tap("Delete");

    const std::vector<models::Rule> rules = stored();
    // One pair of checks covers both halves. A late add alone would leave two rows, a late delete
    // alone would leave none, and both together would leave one row with the content
    // "two.example".
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].content, "one.example");
}

// Moving a rule gives it a new key past its new neighbour and leaves the others as they were: from
// a1, a2, a3 the list becomes a2, a3 and a key greater than "a3".
TEST_F(AddedRulesViewTest, DraggingTheFirstBelowTheLastKeysItAfterTheLastAndWritesOnlyIt)
{
    seed({rule(1, "one.example", "a1"), rule(2, "two.example", "a2"),
          rule(3, "three.example", "a3")});
    open();
    const QRectF first = editor.textBoxes("one.example").front();
    const QRectF last = editor.textBoxes("three.example").front();
    toolkit::HeadlessView& view = editor.stage.view;
    view.pointerDown(first.center());
    // The pointer travels in steps of 8 with a 16 ms frame after each, so the list can follow the
    // drag as it goes. It ends 40 below the centre of the last row, clearly past it.
    for (double y = first.center().y(); y <= last.center().y() + 40; y += 8) {
        view.pointerMove(QPointF(first.center().x(), y));
        editor.stage.advance(std::chrono::milliseconds(16));
    }
    view.pointerUp(QPointF(first.center().x(), last.center().y() + 40));
    editor.stage.tester.pumpAndSettle();
    const std::vector<models::Rule> rules = stored();
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[2].id, 1);
    EXPECT_GT(*rules[2].order, "a3");
    EXPECT_EQ(rules[0].order, "a2");
    EXPECT_EQ(rules[1].order, "a3");
}

// The presets are tapped in the reverse of the expected order, LAN first and QUIC second, so the
// result shows that the sheet's order decides and not the order of the taps.
TEST_F(AddedRulesViewTest, QuickActionsPutThePresetsInSheetOrderBeforeTheFirstRule)
{
    seed({rule(1, "one.example", "a1")});
    open();
    toolkit::Element* add = editor.stage.find<form::ListEditorAddAction>();
    ASSERT_TRUE(add);
    editor.stage.view.tap(form::testing::FormStage::boxOf(*add).center());
    editor.stage.tester.pumpAndSettle();
    editor.tap("Quick actions");
    editor.tap("LAN direct");
    editor.tap("Block QUIC");
    editor.press("Quick actions", "Confirm");
    // Block QUIC makes one rule and LAN direct makes two, which with the seeded one gives four.
    processUntil([&] { return stored().size() == 4u; });
    std::vector<std::string> lines;
    for (const models::Rule& each : stored())
        lines.push_back(each.toLine());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "AND,((NETWORK,UDP),(DST-PORT,443)),REJECT-DROP", "GEOSITE,private,DIRECT",
                         "GEOIP,LAN,DIRECT,no-resolve", "DOMAIN,one.example,DIRECT"}));
    // Index 2 is the last of the three presets. Its key sorts before "a1", and the rows come back
    // in key order, so the other two do as well.
    EXPECT_LT(*stored()[2].order, "a1");
}

TEST_F(AddedRulesViewTest, UnderASearchSelectAllAndDeleteTakeOnlyTheShownRules)
{
    seed({rule(1, "hk-1.example", "a1"), rule(2, "hk-2.example", "a2"),
          rule(3, "jp-1.example", "a3")});
    open();
    editor.toggle("jp-1.example");
    search("hk");
    editor.press(kTitle, "Select all");
    // jp-1 was selected before the search and is hidden by it, yet its id 3 is not here: Select
    // all takes the shown rules as the new selection. A second press clears it.
    EXPECT_EQ(selected(), (std::set<std::int64_t>{1, 2}));
    editor.press(kTitle, "Select all");
    EXPECT_EQ(selected(), std::set<std::int64_t>{});

    search("");
    editor.toggle("jp-1.example");
    editor.toggle("hk-1.example");
    // Searching does not by itself drop a selection, so hk-1 and jp-1 are both still selected
    // here, one shown and one hidden.
    search("hk");
    editor.press(kTitle, "Delete");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows("Cancel");
    });
    EXPECT_TRUE(editor.shows("Are you sure you want to delete the selected Rule?"));
    editor.tap("Delete");
    processUntil([&] { return stored().size() == 2u; });
    EXPECT_EQ(stored()[0].id, 2);
    EXPECT_EQ(stored()[1].id, 3);
    // Delete took id 1, which was shown and selected. Id 2 was shown but not selected, and id 3
    // was hidden, so it keeps both its row and its selection.
    EXPECT_EQ(selected(), std::set<std::int64_t>{3});

    // Back with a selection ends it and stays.
    editor.back();
    EXPECT_EQ(selected(), std::set<std::int64_t>{});
    EXPECT_NE(editor.stage.find<AddedRulesView>(), nullptr);
}

TEST_F(AddedRulesViewTest, AFailedWritePutsTheListBackAndSaysSo)
{
    seed({rule(1, "one.example", "a1")});
    open();
    // The stage has no banner host: the banner is read where it is asked for.
    auto presenter = std::make_shared<providers_test::RecordingPresenter>();
    editor.dialogs.setPresenter(presenter);
    // The trigger makes SQLite refuse each later insert into the table. It has to come after
    // seed(), whose own inserts would be refused as well.
    test_support::resultOf(executor.run([](database::Connection& c) {
        c.execute("CREATE TRIGGER refuse BEFORE INSERT ON rules "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }));
    addThroughTheForm("two.example");
    processUntil([&] { return store().state().writesInFlight() == 0; });
    editor.stage.tester.pumpAndSettle();
    // The added rule has to be gone from the store as well as from the page, so the list is back
    // at the one seeded rule.
    EXPECT_EQ(store().currentOrEmpty().size(), 1u);
    EXPECT_FALSE(editor.shows("two.example"));
    EXPECT_EQ(presenter->bannerTexts(),
              std::vector<std::string>{"Failed to save the change; it has been rolled back"});
}

} // namespace
} // namespace features::config_pages
