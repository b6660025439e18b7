/*
 * Drives the rules page of a custom profile on a widget stage and checks what ends up in the
 * database. A test seeds groups and rules, opens the page, then calls the callbacks in the page's
 * options (reorder, quick edit, row menu) instead of imitating gestures. Writes land later than
 * the call, so the tests pump the stage until the rules read back from the database equal the
 * expected lines. A rule is known by its id and placed by a text order key, which is why ids and
 * keys are checked beside the lines.
 */
#include "app/views/profiles/custom/rules/custom_rules_view.h"

#include "app/database/stores/rules_dao.h"
#include "app/features/form/custom_issue_views.h"
#include "app/features/form/list_editor_page.h"
#include "app/providers/profile_lists_provider.h"
#include "app/views/profiles/custom/rules/custom_rule_row.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"

#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/text_components.h"

#include <map>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using custom_editor_test::kProfile;
using custom_editor_test::proxyGroup;
using test_support::processUntil;
using Lines = std::vector<std::string>;
using RulesPage = features::form::ListEditorPage<models::Rule, std::int64_t>;

// The line carries neither the profile nor the position, so both are set after parsing; the order
// is taken by value and moved in.
models::Rule keyedRule(std::int64_t id, std::string_view line, std::string order)
{
    models::Rule rule = models::Rule::parse(line, id);
    rule.profileId = kProfile;
    rule.order = std::move(order);
    return rule;
}

// The rules page of a custom profile over its rules in the database; quick edits are caught
// as the page hands them to the code editor.
class CustomRulesViewTest : public custom_editor_test::CustomEditorFixture {
protected:
    // The presenter needs the navigator key of the stage, which exists here because members are
    // constructed before the constructor's body runs.
    CustomRulesViewTest()
    {
        dialogs.setPresenter(
            std::make_shared<application::RootDialogPresenter>(editor.stage.navigatorKey));
    }

    void seedRules(const std::vector<models::ProxyGroup>& groups, const Lines& lines)
    {
        seed(groups);
        storeRules(lines);
    }
    // Keyed "a0", "a1", ... in list order, with the ids 1, 2, ...
    void storeRules(const Lines& lines)
    {
        // Keys compare as text, so they follow the list for up to ten lines; "a10" would sort
        // before "a2".
        write([&](database::Connection& c) {
            for (std::size_t i = 0; i < lines.size(); ++i)
                database::RulesDao::addRule(
                    c, keyedRule(std::int64_t(i + 1), lines[i], "a" + std::to_string(i)));
        });
    }
    void open()
    {
        // The third argument replaces the real code editor: it keeps the request for the test to
        // inspect and save through, and returns a plain text as the page to show.
        editor.open(std::make_shared<CustomRulesView>(
            container, kProfile,
            [this](features::form::QuickEditorRequest request) -> toolkit::ComponentPtr {
                requests.push_back(std::move(request));
                return std::make_shared<toolkit::Text>("Quick editor");
            }));
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return container.read(providers::profileRulesProvider(kProfile)).has_value();
        });
        // The loop ends as soon as the provider has a value, which may be before the page has
        // drawn it, so one more settle brings the rows up.
        editor.stage.tester.pumpAndSettle();
    }
    // Looks the page up on each call, because a rebuild can replace the component and its
    // callbacks. Needs open() first, as the result of the search is dereferenced unchecked.
    [[nodiscard]] const features::form::ListEditorPageOptions<models::Rule, std::int64_t>& page()
    {
        return static_cast<const RulesPage&>(editor.stage.find<RulesPage>()->component()).options();
    }
    // Reads the database and not the provider, so a match proves that the change was written and
    // not merely shown.
    [[nodiscard]] std::vector<models::Rule> stored()
    {
        return query(database::RulesDao::rulesOfProfile(kProfile));
    }
    [[nodiscard]] Lines storedLines()
    {
        Lines lines;
        for (const models::Rule& rule : stored())
            lines.push_back(rule.toLine());
        return lines;
    }
    // Maps each rule id to its order key, with an empty text for a rule without one, so that a
    // test can tell which keys a move touched.
    [[nodiscard]] std::map<std::int64_t, std::string> storedKeys()
    {
        std::map<std::int64_t, std::string> keys;
        for (const models::Rule& rule : stored())
            keys[rule.id] = rule.order.value_or("");
        return keys;
    }
    // Compares the whole list, order included, so a rule in the wrong place or an extra one keeps
    // the wait going.
    void waitForLines(const Lines& lines)
    {
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return storedLines() == lines;
        });
    }
    // Null when no such row is mounted.
    [[nodiscard]] toolkit::Element* rowOf(std::int64_t id)
    {
        return editor.stage.find<CustomRuleRow>(
            [id](const CustomRuleRow& row) { return row.options().rule.id == id; });
    }
    // Searches only below the rule's own row. Null means either no marker or no row, so a test
    // expecting null should know from elsewhere that the row is there.
    [[nodiscard]] const features::form::InfoMessageButton* tipOn(std::int64_t id)
    {
        toolkit::Element* row = rowOf(id);
        toolkit::Element* tip =
            row ? editor.stage.find<features::form::InfoMessageButton>(
                      [](const features::form::InfoMessageButton&) { return true; }, row)
                : nullptr;
        return tip ? &static_cast<const features::form::InfoMessageButton&>(tip->component())
                   : nullptr;
    }
    // Entries are picked by position: the tests use 0 for the copy and 1 for the delete. A failed
    // ASSERT_GT returns from this helper only, and the calling test goes on.
    void runMenu(const models::Rule& rule, std::size_t entry)
    {
        const lumiq::PopupMenuItems items = page().menuItems(rule);
        ASSERT_GT(items.size(), entry);
        items[entry]->onTap();
        editor.stage.tester.pumpAndSettle();
    }
    // Takes the rule as the page's provider holds it, order key included, which is the form the
    // page's callbacks work on. An unknown id records a failure and yields a default rule.
    [[nodiscard]] models::Rule shownRule(std::int64_t id)
    {
        const std::optional<database::RuleVector> shown =
            container.read(providers::profileRulesProvider(kProfile));
        for (const models::Rule& rule : shown.value_or(database::RuleVector{}))
            if (rule.id == id)
                return rule;
        ADD_FAILURE() << "no rule " << id;
        return {};
    }
    // Whether some drawn text holds the part.
    [[nodiscard]] bool showsPart(const QString& part)
    {
        bool found = false;
        // A std::function because the visitor calls itself, which a plain lambda held in an auto
        // variable cannot do by name.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            // The earlier result is kept on the left of the or, so later paragraphs cannot undo a
            // hit.
            if (const auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at))
                found = found || paragraph->text().toPlainText().contains(part);
            at.visitChildren(visit);
        };
        visit(editor.stage.view.root().renderView());
        return found;
    }

    // Declared before the stage and so destroyed after it: the page's callback writes into this
    // list for as long as the page lives.
    std::vector<features::form::QuickEditorRequest> requests;
    features::form::testing::CollectionEditorStage editor;
};

TEST_F(CustomRulesViewTest, AMoveStoresOneKeyBetweenTheNewNeighboursAndNoOther)
{
    seedRules({}, {"DOMAIN,a.com,DIRECT", "DOMAIN,b.com,DIRECT", "DOMAIN,c.com,DIRECT"});
    open();
    const std::map<std::int64_t, std::string> before = storedKeys();

    // Moves the last rule to the front, where there is no neighbour before it; its new key only
    // has to sort below "a0".
    page().onReorder(2, 0);
    waitForLines({"DOMAIN,c.com,DIRECT", "DOMAIN,a.com,DIRECT", "DOMAIN,b.com,DIRECT"});
    std::map<std::int64_t, std::string> after = storedKeys();
    EXPECT_LT(after[3], before.at(1));
    EXPECT_EQ(after[1], before.at(1));
    EXPECT_EQ(after[2], before.at(2));

    // The target index counts the list without the moved rule. From c, a, b, taking out c leaves
    // a, b, and index 1 lies between them, giving a, c, b.
    page().onReorder(0, 1);
    waitForLines({"DOMAIN,a.com,DIRECT", "DOMAIN,c.com,DIRECT", "DOMAIN,b.com,DIRECT"});
    after = storedKeys();
    EXPECT_GT(after[3], before.at(1));
    EXPECT_LT(after[3], before.at(2));
    EXPECT_EQ(after[1], before.at(1));
    EXPECT_EQ(after[2], before.at(2));
}

TEST_F(CustomRulesViewTest, ACopyLandsRightAfterItsRule)
{
    seedRules({}, {"DOMAIN,a.com,DIRECT", "DOMAIN,b.com,DIRECT", "DOMAIN,c.com,REJECT"});
    open();
    // Copies the last rule first, which has nothing behind it; the copy of rule 2 afterwards has
    // to fit between two existing keys.
    runMenu(shownRule(3), 0);
    waitForLines({"DOMAIN,a.com,DIRECT", "DOMAIN,b.com,DIRECT", "DOMAIN,c.com,REJECT",
                  "DOMAIN,c.com,REJECT"});
    runMenu(shownRule(2), 0);
    waitForLines({"DOMAIN,a.com,DIRECT", "DOMAIN,b.com,DIRECT", "DOMAIN,b.com,DIRECT",
                  "DOMAIN,c.com,REJECT", "DOMAIN,c.com,REJECT"});
    // The two b.com lines read the same, so only the ids show which one is the original.
    EXPECT_EQ(stored()[1].id, 2) << "the copy follows its rule and has an id of its own";
    EXPECT_NE(stored()[2].id, 2);
}

TEST_F(CustomRulesViewTest, AMenuDeleteAsksAndCancelKeepsTheRule)
{
    seedRules({}, {"DOMAIN,a.com,DIRECT", "DOMAIN,b.com,DIRECT"});
    open();
    const QString question = QStringLiteral("Are you sure you want to delete this Rule?");
    runMenu(shownRule(1), 1);
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows(question);
    });
    // The same question is answered both ways, so the deletion further down can only come from the
    // second answer.
    editor.tap("Cancel");
    EXPECT_FALSE(editor.shows(question));
    EXPECT_EQ(stored().size(), 2u);

    runMenu(shownRule(1), 1);
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows(question);
    });
    editor.tap("Delete");
    waitForLines({"DOMAIN,b.com,DIRECT"});
}

TEST_F(CustomRulesViewTest, AnEmptyListReadsRuleIsEmpty)
{
    seed({});
    open();
    EXPECT_TRUE(editor.shows("Rule is empty"));
}

TEST_F(CustomRulesViewTest, OnlyTheRuleWithAnIssueShowsItsMarkerAndMessage)
{
    seedRules({proxyGroup(1, "Main", {"DIRECT"})}, {"DOMAIN,a.com,Main", "DOMAIN,b.com,Nowhere"});
    open();
    // Waiting for the marker on rule 2 first gives the check on rule 1 its meaning: by then the
    // issues are known, and Main is a seeded group while Nowhere is not.
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return tipOn(2) != nullptr;
    });
    EXPECT_TRUE(tipOn(2)->message().contains("Nowhere"));
    EXPECT_EQ(tipOn(1), nullptr);
}

TEST_F(CustomRulesViewTest, NoRuleIsMarkedWhileTheProfileDataAreMissing)
{
    // The dialer links cannot be read, so the profile's data never come.
    write([](database::Connection& c) {
        models::Profile profile = models::Profile::create(kProfile, std::string("Mine"));
        profile.type = models::ProfileType::Custom;
        database::ProfilesDao::upsert(c, profile);
        c.execute("DROP TABLE proxy_dialers");
    });
    storeRules({"DOMAIN,b.com,Nowhere"});
    open();
    // Without a mounted row tipOn would return null as well, and the next check would prove
    // nothing.
    ASSERT_NE(rowOf(1), nullptr);
    EXPECT_EQ(tipOn(1), nullptr);
    EXPECT_FALSE(container.read(providers::customProfileDataProvider(kProfile)).has_value());
}

TEST_F(CustomRulesViewTest, AnUnchangedListRebuildsNoRowAndAnEditOnlyItsOwn)
{
    seedRules({}, {"DOMAIN,a.com,DIRECT", "DOMAIN,b.com,DIRECT", "DOMAIN,c.com,DIRECT"});
    open();
    // A row that is not rebuilt keeps its component object, so comparing addresses shows which
    // rows were built anew.
    std::map<std::int64_t, const toolkit::Component*> before;
    for (const std::int64_t id : {1, 2, 3})
        before[id] = &rowOf(id)->component();
    database::ProfileRules& rules = *container.read(providers::profileRulesStoreProvider(kProfile));

    // Puts back an equal rule. The stored lines would not change either way, so there is nothing
    // to wait for beyond a settle.
    rules.put(shownRule(2));
    editor.stage.tester.pumpAndSettle();
    for (const std::int64_t id : {1, 2, 3})
        EXPECT_EQ(&rowOf(id)->component(), before[id]) << id;

    models::Rule changed = shownRule(2);
    changed.content = "d.com";
    rules.put(changed);
    waitForLines({"DOMAIN,a.com,DIRECT", "DOMAIN,d.com,DIRECT", "DOMAIN,c.com,DIRECT"});
    EXPECT_EQ(&rowOf(1)->component(), before[1]);
    EXPECT_NE(&rowOf(2)->component(), before[2]);
    EXPECT_EQ(&rowOf(3)->component(), before[3]);
}

TEST_F(CustomRulesViewTest, AQuickEditNamesTheFirstBadLineAndStoresNothing)
{
    seedRules({}, {"DOMAIN,a.com,DIRECT"});
    open();
    page().onQuickEdit();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return !requests.empty();
    });
    EXPECT_EQ(requests[0].text, QStringLiteral("- DOMAIN,a.com,DIRECT\n"));
    EXPECT_EQ(requests[0].schema, features::editor::EditorSchema::Rules);

    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"- DOMAIN,a.com,DIRECT\n- DOMAIN,b.com,DIRECT\n- FOO,bar,DIRECT\n",
         "Line 3: The rule must start with a supported type, such as DOMAIN,example.com,DIRECT"},
        {"- DOMAIN,a.com,DIRECT\n- DOMAIN,,DIRECT\n", "Line 2: Content cannot be empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Started and not awaited, since the save finishes only once the message has been
        // dismissed by the tap below; waiting for it here would never end.
        const auto saving = test_support::start(requests[0].save({}, c.text));
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return showsPart(QString::fromUtf8(c.message));
        });
        editor.tap("Cancel");
        processUntil([&] { return saving->done; });
        EXPECT_FALSE(saving->get()) << "the editor stays";
        EXPECT_EQ(storedLines(), Lines{"DOMAIN,a.com,DIRECT"});
    }
}

TEST_F(CustomRulesViewTest, AQuickEditLeavesOutSubRulesAndSavesTheRest)
{
    seedRules({}, {"DOMAIN,a.com,DIRECT"});
    open();
    page().onQuickEdit();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return !requests.empty();
    });
    // The middle line is dropped without failing the save, and the text replaces the list: a.com,
    // which it does not mention, is gone afterwards.
    const auto saving = test_support::start(requests[0].save(
        {}, "- DOMAIN,b.com,DIRECT\n- SUB-RULE,(NETWORK,tcp),s\n- MATCH,DIRECT\n"));
    processUntil([&] { return saving->done; });
    EXPECT_TRUE(saving->get());
    waitForLines({"DOMAIN,b.com,DIRECT", "MATCH,DIRECT"});
}

} // namespace
} // namespace views::profiles
