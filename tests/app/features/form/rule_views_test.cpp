/*
 * Checks the rule form page, the preset sheet and the rule rows by driving real widgets on a
 * CollectionEditorStage. The stage opens a page, types, taps and presses actions, and its closed
 * state tells whether the page has finished and with what value. Tests therefore look at two
 * sides: the texts on screen while the page stays open, and the rule it hands back on closing. The
 * row tests place several RuleItems in a scroll view and look for the tip buttons among them.
 */
#include "app/features/form/custom_issue_views.h"
#include "app/features/form/form_row.h"
#include "app/features/form/rule_form_page.h"
#include "app/features/form/rule_item.h"
#include "app/features/form/rule_preset_sheet.h"
#include "app/ui/list_section.h"

#include "tests/app/features/form/collection_editor_stage.h"

#include "toolkit/widgets/single_child_scroll_view.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using testing::CollectionEditorStage;

// Opens a rule form page and reads its outcome. Without a line the page starts with no rule; with
// one, the rule gets id 41, which a test can recognise in the result.
struct RuleFormStage {
    explicit RuleFormStage(std::optional<std::string> line)
    {
        std::optional<models::Rule> editing;
        if (line)
            editing = models::Rule::parse(*line, 41);
        editor.open(std::make_shared<RuleFormPage>(std::move(editing)));
    }
    [[nodiscard]] QString title() const { return "Edit rule"; }
    void submit() { editor.press(title(), "Save"); }
    [[nodiscard]] bool contentMarked()
    {
        // The row is found by its title, and the cast holds because the search is limited to
        // FormRow. If no such row is on screen, the answer is false and not a crash.
        toolkit::Element* row =
            editor.stage.find<FormRow>([](const FormRow& row) { return row.title() == "Content"; });
        return row && static_cast<const FormRow&>(row->component()).options().invalid;
    }
    [[nodiscard]] std::optional<models::Rule> result() const
    {
        // A page can close without handing anything back, so both the closing and the presence of
        // a value are checked before unwrapping. The any_cast throws if the page returned
        // something other than a Rule.
        if (!editor.closed->done || !editor.closed->value->has_value())
            return std::nullopt;
        return std::any_cast<models::Rule>(**editor.closed->value);
    }

    CollectionEditorStage editor;
};

// Walks from the untouched page over a refused save to an accepted one.
TEST(RuleFormPage, AnEmptyContentIsRefusedInTheBannerUntilTypingMakesItValid)
{
    RuleFormStage form("DOMAIN,,DIRECT");
    // The content is empty from the start, but no complaint may appear before the first save.
    EXPECT_FALSE(form.editor.shows("Content cannot be empty"));
    form.submit();
    EXPECT_TRUE(form.editor.shows("Content cannot be empty"));
    EXPECT_TRUE(form.contentMarked());
    // A refused save leaves the page open, so the user can correct the content in place.
    EXPECT_FALSE(form.editor.closed->done);

    form.editor.typeInto(0, "example.com");
    // Typing alone takes away both the banner and the mark; the second save isn't needed for that.
    EXPECT_FALSE(form.editor.shows("Content cannot be empty"));
    EXPECT_FALSE(form.contentMarked());
    form.submit();
    ASSERT_TRUE(form.result());
    EXPECT_EQ(form.result()->content, "example.com");
    // The edited rule keeps the id it came in with.
    EXPECT_EQ(form.result()->id, 41);
}

TEST(RuleFormPage, RefusesContentTheTypeCannotTake)
{
    // Each line opens with content its type accepts, so a refusal can come just from the typed
    // text. Ports are separated by / and may mix numbers and ranges, as in "8000-9000/22".
    const struct {
        const char* line;
        QString typed;
        // None: accepted.
        std::optional<QString> refusal;
    } cases[] = {
        {"DST-PORT,80,DIRECT", "80,443",
         "Enter numbers or ranges such as 80 or 8000-9000, separated by /"},
        {"DST-PORT,80,DIRECT", "80/443", {}},
        {"DST-PORT,80,DIRECT", "8000-9000/22", {}},
        {"NETWORK,tcp,DIRECT", "icmp", "Only tcp or udp is supported"},
        {"NETWORK,tcp,DIRECT", "udp", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        RuleFormStage form(c.line);
        form.editor.typeInto(0, c.typed);
        form.submit();
        if (c.refusal) {
            EXPECT_TRUE(form.editor.shows(*c.refusal));
            EXPECT_FALSE(form.editor.closed->done);
            // A refused page has no result, so the checks on an accepted rule are skipped.
            continue;
        }
        ASSERT_TRUE(form.result());
        EXPECT_EQ(form.result()->content, c.typed.toStdString());
    }
}

TEST(RuleFormPage, TheAdditionalParametersShowOnlyForIpTypesAndKeepTheirFlagsWhileHidden)
{
    RuleFormStage form("IP-CIDR,10.0.0.0/8,DIRECT");
    ASSERT_TRUE(form.editor.shows("Additional parameters"));
    // The flag must be set before the type changes, since the section that holds it disappears
    // with GEOSITE.
    form.editor.tap("Don't resolve hostname");
    form.editor.tap("Proxy type");
    // The menu opens at the current type; GEOSITE shows a little above it.
    form.editor.tap("GEOSITE");
    EXPECT_FALSE(form.editor.shows("Additional parameters"));
    form.editor.typeInto(0, "google");
    form.submit();
    ASSERT_TRUE(form.result());
    EXPECT_EQ(form.result()->ruleAction, models::RuleAction::Geosite);
    // The hidden flag still reaches the returned rule, although its section was no longer on
    // screen at saving.
    EXPECT_TRUE(form.result()->noResolve);
}

TEST(RulePresetSheet, ConfirmsTheTickedSetsInTheirOrderOnlyOnceOneIsTicked)
{
    CollectionEditorStage sheet;
    // Empty until the sheet calls back, which tells a missing confirmation apart from one with no
    // rules.
    std::optional<std::vector<models::Rule>> confirmed;
    sheet.open(std::make_shared<RulePresetSheet>(
        [&confirmed](std::vector<models::Rule> rules) { confirmed = std::move(rules); }));
    // With nothing ticked the sheet offers no Confirm action.
    EXPECT_FALSE(sheet.action("Quick actions", "Confirm"));
    // Ticked in the opposite order to the expected lines, so the comparison below proves that the
    // sheet sorts by its own order.
    sheet.tap("LAN direct");
    sheet.tap("Block QUIC");
    // A preset's rule lines can be read on the sheet before confirming.
    EXPECT_TRUE(sheet.shows("AND,((NETWORK,UDP),(DST-PORT,443)),REJECT-DROP"));
    sheet.press("Quick actions", "Confirm");
    ASSERT_TRUE(confirmed);
    std::vector<std::string> lines;
    for (const models::Rule& rule : *confirmed)
        lines.push_back(rule.toLine());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"AND,((NETWORK,UDP),(DST-PORT,443)),REJECT-DROP",
                                        "GEOSITE,private,DIRECT", "GEOIP,LAN,DIRECT,no-resolve"}));
    // New rules need ids that differ, or two of them couldn't be told apart in a list.
    EXPECT_NE((*confirmed)[0].id, (*confirmed)[1].id);
    EXPECT_TRUE(sheet.closed->done);
}

// Rule rows in a section on a page, their tips told through the stage's dialogs.
toolkit::ComponentPtr ruleRows(CollectionEditorStage& stage, std::vector<RuleItemOptions> rows)
{
    std::vector<toolkit::ComponentPtr> items;
    for (RuleItemOptions& row : rows) {
        // The row gets a plain pointer to the stage's dialogs, so the stage must outlive the rows
        // built here.
        row.dialogs = &stage.dialogs;
        items.push_back(std::make_shared<RuleItem>(std::move(row)));
    }
    return std::make_shared<toolkit::SingleChildScrollView>(toolkit::ScrollableOptions{},
                                                            ui::buildListSection(std::move(items)),
                                                            toolkit::EdgeInsets{16, 16, 16, 16});
}

TEST(RuleItem, ShowsTheTypeAsRuleLinesWriteItAndATipForAPolicyNobodyChecked)
{
    CollectionEditorStage stage;
    // Of the three policies just Proxy-A needs checking and has no check; REJECT is built in, and
    // MATCH is shown as the final target.
    stage.open(ruleRows(
        stage,
        {{.rule = models::Rule::parse("DOMAIN-SUFFIX,example.com,Proxy-A", 1)},
         {.rule = models::Rule::parse("DOMAIN-KEYWORD,ads,REJECT", 2)},
         {.rule = models::Rule::parse("MATCH,MATCH", 3), .matchTarget = MatchTargetShown::Yes}}));
    EXPECT_TRUE(stage.shows("DOMAIN-SUFFIX"));
    // Guards against showing the type with an underscore instead of the hyphen used in rule lines.
    EXPECT_FALSE(stage.shows("DOMAIN_SUFFIX"));
    EXPECT_TRUE(stage.shows("MATCH-TARGET"));

    toolkit::Element* tip = stage.stage.find<InfoMessageButton>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(static_cast<const InfoMessageButton&>(tip->component()).message(),
              "Proxy-A is an invalid policy");
    // Looks for a tip with another message and expects none, so neither REJECT nor MATCH has
    // brought up a complaint of its own.
    EXPECT_FALSE(stage.stage.find<InfoMessageButton>([](const InfoMessageButton& button) {
        return button.message() != "Proxy-A is an invalid policy";
    }));
    stage.stage.view.tap(testing::FormStage::boxOf(*tip).center());
    // Lets the animations started by the tap finish, so the message is on screen when it is looked
    // for.
    stage.stage.tester.pumpAndSettle();
    EXPECT_TRUE(stage.shows("Proxy-A is an invalid policy"));
}

TEST(RuleItem, AnIssueCheckDecidesTheTip)
{
    CollectionEditorStage stage;
    const RuleIssueCheck passes = [](const models::Rule&) { return std::nullopt; };
    const RuleIssueCheck objects = [](const models::Rule&) {
        return std::optional<std::string>("Group Proxy-B is missing");
    };
    // Both policies are unknown names, so the checks alone make the difference: the passing one
    // removes the tip that Proxy-A would otherwise get, the other one supplies the text shown for
    // Proxy-B.
    stage.open(ruleRows(
        stage,
        {{.rule = models::Rule::parse("DOMAIN,a.example,Proxy-A", 1), .issueCheck = passes},
         {.rule = models::Rule::parse("DOMAIN,b.example,Proxy-B", 2), .issueCheck = objects}}));
    toolkit::Element* tip = stage.stage.find<InfoMessageButton>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(static_cast<const InfoMessageButton&>(tip->component()).message(),
              "Group Proxy-B is missing");
    // A tip on the first row would carry a different message and be found here.
    EXPECT_FALSE(stage.stage.find<InfoMessageButton>([](const InfoMessageButton& button) {
        return button.message() != "Group Proxy-B is missing";
    }));
}

} // namespace
} // namespace features::form
