/*
 * Runs the rule editor on its real page over a database, from opening it through typing and
 * picking to the stored rule, and in the last test on to the configuration a core reads. openPage
 * seeds the profile and shows the rules page, openNew starts a rule there, and the tests then act
 * either through the widgets or by change, which sets the edited rule in the editor's own
 * container. save waits for either outcome, so the test has to check which one came. Work on the
 * stage is asynchronous, so the helpers pump it until the expected state appears.
 */
#include "app/views/profiles/custom/rules/custom_rule_editor_view.h"

#include "app/database/stores/rules_dao.h"
#include "app/features/form/custom_issue_views.h"
#include "app/features/form/form_row.h"
#include "app/features/form/list_editor_page.h"
#include "app/features/form/selection_sheet.h"
#include "app/profile_build/profile_build.h"
#include "app/providers/editor_holders.h"
#include "app/providers/setup_state_provider.h"
#include "app/views/profiles/custom/rules/custom_rules_view.h"
#include "lumiq_ui/toggles/switch.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"
#include "tests/support/core/standin_core_fixture.h"

#include <string>
#include <vector>

namespace views::profiles::editor_view_test {
namespace {

using custom_editor_test::kProfile;
using custom_editor_test::proxyGroup;
using models::RuleAction;
using records::Json;
using test_support::processUntil;
using RulesPage = features::form::ListEditorPage<models::Rule, std::int64_t>;

const QString kAddRule = QStringLiteral("Add rule");
const QString kEditRule = QStringLiteral("Edit rule");
const QString kCannotSave = QStringLiteral("Can't save");
constexpr QSizeF kStageSize(900, 2400);

// The rules page of a custom profile over the database, from which the rule editor opens.
class CustomRuleEditorViewTest : public custom_editor_test::CustomEditorFixture {
protected:
    CustomRuleEditorViewTest()
    {
        // Dialogs are shown through the stage's navigator, where the tests can find them.
        dialogs.setPresenter(
            std::make_shared<application::RootDialogPresenter>(editor.stage.navigatorKey));
    }
    // Seeds the groups and, when a line is given, one stored rule before the page is built. Call
    // it first; the other helpers expect the page to be there.
    void openPage(const std::vector<models::ProxyGroup>& groups = {},
                  std::optional<std::string> storedLine = std::nullopt)
    {
        seed(groups);
        if (storedLine)
            write([&](database::Connection& c) {
                // Parsing a line gives no profile or position, so both are set by hand. The order
                // key places the rule in the list, and a rule added later gets a place ahead of
                // it.
                models::Rule rule = models::Rule::parse(*storedLine, 1);
                rule.profileId = kProfile;
                rule.order = "a0";
                database::RulesDao::addRule(c, rule);
            });
        editor.open(std::make_shared<CustomRulesView>(
            container, kProfile,
            [](features::form::QuickEditorRequest) -> toolkit::ComponentPtr { return nullptr; }));
        // Until the provider has its rules, the page has nothing to show.
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return container.read(providers::profileRulesProvider(kProfile)).has_value();
        });
    }
    void openNew()
    {
        // Calls the page's add callback directly, without looking for a button. The page must be
        // on the stage, since the result of find is not checked.
        static_cast<const RulesPage&>(editor.stage.find<RulesPage>()->component())
            .options()
            .onAdd();
        waitFor(kAddRule);
    }
    void waitFor(const QString& title)
    {
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.frame(title) != nullptr;
        });
        // Settles once more after the frame turns up, so that what follows acts on a finished
        // page.
        editor.stage.tester.pumpAndSettle();
    }
    [[nodiscard]] reactive::Container& scope()
    {
        // The editor keeps its rule in a container of its own, so reading the fixture's container
        // would not give the rule being edited. Valid only while the editor is open.
        return static_cast<const CustomRuleEditorView&>(
                   editor.stage.find<CustomRuleEditorView>()->component())
            .container();
    }
    [[nodiscard]] models::Rule edited() { return scope().read(providers::ruleProvider); }
    // Edits a copy and sets it as a whole, then pumps so that the rows are rebuilt before the test
    // looks at them. This reaches states that no field on the page could produce, such as a target
    // that does not exist.
    void change(const std::function<void(models::Rule&)>& edit)
    {
        models::Rule rule = edited();
        edit(rule);
        scope().notifier(providers::ruleProvider)->setState(rule);
        editor.stage.tester.pumpAndSettle();
    }
    // Returns nullptr when no row has the title, which tests use to show that a row is absent. The
    // pointer belongs to the current build, so look the row up again after a change.
    [[nodiscard]] const features::form::FormRow* row(const QString& title)
    {
        toolkit::Element* at = editor.stage.find<features::form::FormRow>(
            [&title](const features::form::FormRow& found) { return found.title() == title; });
        return at ? &static_cast<const features::form::FormRow&>(at->component()) : nullptr;
    }
    // The information buttons' messages on the row.
    [[nodiscard]] std::vector<QString> tipsOn(const QString& title)
    {
        std::vector<QString> tips;
        toolkit::Element* at = editor.stage.find<features::form::FormRow>(
            [&title](const features::form::FormRow& found) { return found.title() == title; });
        // A missing row gives an empty list, the same as a row without messages, so the tests
        // check the row itself where that matters.
        if (!at)
            return tips;
        std::function<void(toolkit::Element&)> visit = [&](toolkit::Element& element) {
            if (const auto* tip =
                    dynamic_cast<const features::form::InfoMessageButton*>(&element.component()))
                tips.push_back(tip->message());
            element.visitChildren(visit);
        };
        visit(*at);
        return tips;
    }
    // Ends when the editor has closed or the refusal is on screen. Dismiss an earlier refusal
    // before calling it again, or the wait ends at once.
    void save(const QString& title)
    {
        editor.press(title, QStringLiteral("Save"));
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.stage.find<CustomRuleEditorView>() == nullptr ||
                   editor.shows(kCannotSave);
        });
    }
    [[nodiscard]] std::vector<models::Rule> stored()
    {
        return query(database::RulesDao::rulesOfProfile(kProfile));
    }
    // The configuration a setup of the profile builds from its stored groups and rules.
    [[nodiscard]] std::string builtConfig(const QString& profilesPath)
    {
        const std::shared_ptr<const models::SetupState> state =
            test_support::resultOf(container.future(providers::setupStateProvider(kProfile)));
        models::MakeRealProfileState input;
        input.profilesPath = profilesPath.toStdString();
        input.profileId = kProfile;
        // Port 0 keeps the built configuration from asking for a fixed port.
        input.realPatchConfig.mixedPort = 0;
        input.overrides = state->overrides;
        // Each pair joins the owning state with a pointer to one of its lists, so the lists stay
        // alive for the build without being copied.
        input.proxyGroups = {state, &state->proxyGroups};
        input.rules = {state, &state->rules};
        input.profileType = models::ProfileType::Custom;
        return profile_build::makeRealProfile(input).yaml;
    }
    // The options of the open sheet whose items are of type T, or nullptr when there is none. Rule
    // types and targets use different item types, so T also says which sheet is meant.
    template <typename T>
    [[nodiscard]] const features::form::SelectionSheetOptions<T>* sheet()
    {
        toolkit::Element* at = editor.stage.find<features::form::SelectionSheet<T>>();
        return at ? &static_cast<const features::form::SelectionSheet<T>&>(at->component())
                         .options()
                  : nullptr;
    }
    template <typename T>
    void waitForSheet()
    {
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return sheet<T>() != nullptr;
        });
    }

    features::form::testing::CollectionEditorStage editor{kStageSize};
};

TEST_F(CustomRuleEditorViewTest, ANewRuleIsDomainToDirectAndCannotBeSavedWithoutContent)
{
    openPage();
    openNew();
    // An id of -1 marks a rule that is not stored yet.
    EXPECT_EQ(edited().id, -1);
    EXPECT_EQ(edited().ruleAction, RuleAction::Domain);
    EXPECT_EQ(edited().ruleTarget, "DIRECT");
    EXPECT_TRUE(editor.shows("DOMAIN"));
    EXPECT_TRUE(editor.shows("DIRECT"));
    EXPECT_EQ(row("Delete"), nullptr) << "a new rule has no Action section";
    save(kAddRule);
    EXPECT_TRUE(editor.shows(kCannotSave));
    EXPECT_TRUE(editor.shows("Content cannot be empty"));
    EXPECT_TRUE(stored().empty());
}

TEST_F(CustomRuleEditorViewTest, TheTypeSheetOffersAllButSubRuleAndKeepsTheContent)
{
    openPage();
    openNew();
    // Field 0 is the content; it is filled first so that the change of type below has something to
    // keep.
    editor.typeInto(0, "example.com");
    editor.tap("Proxy type");
    waitForSheet<RuleAction>();
    const auto& offered = sheet<RuleAction>()->sections.at(0).items;
    EXPECT_EQ(offered.size(), 36u);
    EXPECT_EQ(std::ranges::find(offered, RuleAction::SubRule), offered.end());
    EXPECT_TRUE(editor.shows("Match the full domain"));
    EXPECT_TRUE(editor.shows("DOMAIN-SUFFIX"));
    // The sheet must show the name as written in rule lines, with a hyphen, and not the underscore
    // form.
    EXPECT_FALSE(editor.shows("DOMAIN_SUFFIX"));
    // Picks through the sheet's callback instead of a tap, so the item need not be in view.
    sheet<RuleAction>()->onSelect(RuleAction::DstPort);
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return sheet<RuleAction>() == nullptr;
    });
    EXPECT_EQ(edited().ruleAction, RuleAction::DstPort);
    EXPECT_TRUE(editor.shows("DST-PORT")) << "the type row names the type as rule lines do";
    EXPECT_EQ(edited().content, "example.com");
    ASSERT_NE(row("Content"), nullptr);
    // "example.com" was fine for a domain but is no port, so the kept content is marked as soon as
    // the type changes.
    EXPECT_TRUE(row("Content")->options().invalid);
    EXPECT_EQ(
        tipsOn("Content"),
        std::vector<QString>{"Enter numbers or ranges such as 80 or 8000-9000, separated by /"});
}

TEST_F(CustomRuleEditorViewTest, TheContentRowNamesWhatItsTypeCannotTake)
{
    openPage();
    openNew();
    struct Case {
        RuleAction action;
        const char* content;
        std::vector<QString> tips;
    };
    // Each limit is tried on both sides: icmp against udp, and 64 against 63, the highest DSCP
    // mark.
    const Case cases[] = {
        {RuleAction::Network, "icmp", {"Only tcp or udp is supported"}},
        {RuleAction::Network, "udp", {}},
        {RuleAction::Dscp, "64", {"A DSCP mark cannot exceed 63"}},
        {RuleAction::Dscp, "63", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // The type is set before the text, so the message read below belongs to this pair and not
        // to the previous case.
        change([&](models::Rule& rule) { rule.ruleAction = c.action; });
        editor.typeInto(0, QString::fromUtf8(c.content));
        EXPECT_EQ(tipsOn("Content"), c.tips);
        EXPECT_EQ(row("Content")->options().invalid, !c.tips.empty());
    }
}

TEST_F(CustomRuleEditorViewTest, MatchHasNoPayloadRowAndSavesInFrontOfTheList)
{
    openPage({}, "DOMAIN,a.com,DIRECT");
    openNew();
    change([](models::Rule& rule) { rule.ruleAction = RuleAction::Match; });
    EXPECT_EQ(row("Content"), nullptr);
    EXPECT_EQ(row("Rule set"), nullptr);
    save(kAddRule);
    EXPECT_EQ(editor.stage.find<CustomRuleEditorView>(), nullptr);
    // A closed editor does not prove that the row is written, so the database is polled.
    processUntil([&] { return stored().size() == 2u; });
    EXPECT_EQ(stored().front().toLine(), "MATCH,DIRECT") << "new rules go first";
}

TEST_F(CustomRuleEditorViewTest, ARuleSetToPickIsNotMarkedButCannotBeSaved)
{
    openPage();
    openNew();
    change([](models::Rule& rule) { rule.ruleAction = RuleAction::RuleSet; });
    ASSERT_NE(row("Rule set"), nullptr);
    // Nothing has been picked yet, so the row shows its hint unmarked; the missing rule set is
    // reported on saving.
    EXPECT_FALSE(row("Rule set")->options().invalid);
    EXPECT_TRUE(editor.shows("Please select a rule set"));
    save(kAddRule);
    EXPECT_TRUE(editor.shows("Rule set cannot be empty"));

    // The refusal is closed first; the editor beneath is still open with the same rule. A name
    // that no rule set bears is marked at once, unlike the empty choice.
    editor.dismiss();
    change([](models::Rule& rule) { rule.ruleProvider = "gone"; });
    EXPECT_TRUE(row("Rule set")->options().invalid);
    EXPECT_EQ(tipsOn("Rule set"), std::vector<QString>{"gone is an invalid rule set"});
}

TEST_F(CustomRuleEditorViewTest, AnUnknownTargetIsMarkedAndStillSaves)
{
    openPage();
    openNew();
    editor.typeInto(0, "a.com");
    change([](models::Rule& rule) { rule.ruleTarget = "X"; });
    EXPECT_TRUE(row("Split strategy")->options().invalid);
    EXPECT_EQ(tipsOn("Split strategy"), std::vector<QString>{"X is an invalid policy"});
    // A bad target is a warning, not a refusal, so the line is stored with X as it stands.
    save(kAddRule);
    EXPECT_EQ(editor.stage.find<CustomRuleEditorView>(), nullptr);
    processUntil([&] { return stored().size() == 1u; });
    EXPECT_EQ(stored().front().toLine(), "DOMAIN,a.com,X");
}

TEST_F(CustomRuleEditorViewTest, AGroupNamedDirectTakesThePolicysPlaceInTheTargetSheet)
{
    openPage({proxyGroup(1, "DIRECT", {"REJECT"})});
    openNew();
    editor.tap("Split strategy");
    waitForSheet<QString>();
    const auto& sections = sheet<QString>()->sections;
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].title, "Basic strategies");
    // The name may appear in one section only; here the group has it, so the policies must leave
    // it out.
    EXPECT_EQ(std::ranges::find(sections[0].items, "DIRECT"), sections[0].items.end());
    EXPECT_EQ(sections[1].title, "Rule target");
    EXPECT_EQ(sections[1].items, std::vector<QString>{"DIRECT"});
    // REJECT is still a policy, and being listed in the group does not take it out of the first
    // section.
    editor.tap("REJECT");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return sheet<QString>() == nullptr;
    });
    EXPECT_EQ(edited().ruleTarget, "REJECT");
}

TEST_F(CustomRuleEditorViewTest, MatchingTheSourceShowsNoResolveOnAndFixed)
{
    openPage();
    openNew();
    change([](models::Rule& rule) { rule.ruleAction = RuleAction::IpCidr; });
    // Looks the switch up anew on each call, because a tap rebuilds the row and an older pointer
    // would be stale. The row must be on the page.
    const auto noResolve = [&] {
        return &static_cast<const lumiq::Switch&>(
                    *row("Don't resolve hostname")->options().trailing)
                    .options();
    };
    EXPECT_FALSE(noResolve()->value);
    EXPECT_TRUE(noResolve()->onChanged);
    editor.tap("Match source IP");
    EXPECT_TRUE(edited().src);
    EXPECT_TRUE(noResolve()->value);
    EXPECT_FALSE(noResolve()->onChanged) << "disabled while the source is matched";
    // The switch shows on, but the rule's own flag is untouched. That is why the second tap can
    // bring back the earlier value.
    EXPECT_FALSE(edited().noResolve);
    editor.tap("Match source IP");
    EXPECT_FALSE(noResolve()->value) << "the stored value again";
}

TEST_F(CustomRuleEditorViewTest, DeletingAStoredRuleAsksThenClosesTheEditor)
{
    openPage({}, "DOMAIN,a.com,DIRECT");
    // The page may appear before its rows do, so the rule's text is waited for before the tap.
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows("a.com");
    });
    editor.tap("a.com");
    waitFor(kEditRule);
    editor.tap("Delete");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows("Are you sure you want to delete this Rule?");
    });
    // The first Delete opened the question; this one answers it.
    editor.tap("Delete");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.stage.find<CustomRuleEditorView>() == nullptr;
    });
    processUntil([&] { return stored().empty(); });
}

TEST_F(CustomRuleEditorViewTest, ASavedRuleReachesTheBuiltConfigurationWhichTheCoreRuns)
{
    // The stored MATCH takes all requests, so the new rule has an effect only if it ends up in
    // front of it.
    openPage({proxyGroup(1, "Choice", {"DIRECT"})}, "MATCH,DIRECT");
    openNew();
    change([](models::Rule& rule) { rule.ruleAction = RuleAction::DomainSuffix; });
    editor.typeInto(0, "example.com");
    editor.tap("Split strategy");
    waitForSheet<QString>();
    editor.tap("Choice");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return sheet<QString>() == nullptr;
    });
    // This goes through the whole save, so the configuration below is built from what the database
    // holds, not from the edited rule.
    save(kAddRule);
    processUntil([&] { return stored().size() == 2u; });

    core_test::StandinCore standin;
    // The configuration is built for the core's own home directory, and the core is then asked for
    // the rules in the config.yaml found there.
    standin.setup(QByteArray::fromStdString(builtConfig(standin.home.filePath("profiles"))));
    const Json running =
        standin.call(core::CoreMethod::ConfigRead,
                     {{"path", standin.home.filePath("config.yaml").toStdString()}});
    // The three parts of the new line come from the type set by change, the typed content and the
    // target tapped in the sheet.
    EXPECT_EQ(running["rules"], Json::array({"DOMAIN-SUFFIX,example.com,Choice", "MATCH,DIRECT"}));
    const Json listing = standin.call(core::CoreMethod::ProxyList);
    // The group has to arrive as well, since the new rule names it as its target.
    EXPECT_EQ(listing["proxies"]["Choice"]["all"], Json::array({"DIRECT"}));
}

} // namespace
} // namespace views::profiles::editor_view_test
