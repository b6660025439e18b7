#include "app/views/profiles/custom/group_editor.h"

#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/features/proxy_filters/filter_pattern_check.h"
#include "app/profile_build/custom_issues_text.h"
#include "app/providers/editor_holders.h"
#include "app/providers/profile_lists_provider.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"
#include "tests/support/core/fake_core_handler.h"
#include "tests/support/core/standin_core_fixture.h"

namespace views::profiles {
namespace {

using core::CoreMethod;
using custom_editor_test::kProfile;
using custom_editor_test::proxyGroup;
using models::CustomIssue;
using records::Json;
using test_support::processUntil;
using test_support::resultOf;
using Names = std::vector<std::string>;

class GroupEditorTest : public custom_editor_test::CustomEditorFixture {
protected:
    // An editor of group in its own scope, counting its rebuilds.
    void open(models::ProxyGroup group)
    {
        scope = std::make_unique<reactive::Container>(
            container, std::vector<reactive::Override>{
                           providers::proxyGroupProvider.overrideWithValue(group)});
        editor = std::make_unique<ProxyGroupEditor>(*scope, kProfile, messages(),
                                                    [this] { ++rebuilds; });
    }
    // The change is made on a copy that then replaces the provider's value. Draining the
    // microtasks lets the editor react before the test looks at it.
    void edit(const std::function<void(models::ProxyGroup&)>& change)
    {
        scope->notifier(providers::proxyGroupProvider)->update([&](models::ProxyGroup group) {
            change(group);
            return group;
        });
        providers_test::drainMicrotasks();
    }
    // A save without an outcome fails the test but still returns a default one, so the caller's
    // own checks go on without an exception.
    GroupSaveOutcome save()
    {
        const auto outcome = resultOf(editor->save());
        EXPECT_TRUE(outcome.has_value());
        return outcome.value_or(GroupSaveOutcome{});
    }
    // Reads the database and not the store's state, which can be ahead of it after a save.
    std::vector<models::ProxyGroup> storedGroups()
    {
        return query(database::ProxyGroupsDao::byProfileId(kProfile));
    }
    // Builds the core's reply to a pattern check. The index is the position of the faulty pattern
    // in the list that was sent, so 0 means the first.
    Json answer(const std::vector<std::pair<int, std::string>>& errors)
    {
        Json list = Json::array();
        for (const auto& [index, message] : errors)
            list.push_back({{"index", index}, {"message", message}});
        return list;
    }

    // Declared ahead of the editor, so that at the end of a test the editor built on it is
    // destroyed first.
    std::unique_ptr<reactive::Container> scope;
    std::unique_ptr<ProxyGroupEditor> editor;
    // open() does not reset this, so a test compares it with a count taken beforehand.
    int rebuilds = 0;
};

TEST_F(GroupEditorTest, ANewGroupHoldsBackWhatAnEmptyFormLacksUntilItsFirstSave)
{
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    // The id -1 marks a group that is not stored yet.
    open(proxyGroup(-1, "", {}));
    EXPECT_TRUE(editor->shownIssues().empty());

    const GroupSaveOutcome refused = save();
    EXPECT_FALSE(refused.stored);
    EXPECT_EQ(refused.refusal,
              (std::vector{CustomIssue::emptyName(), CustomIssue::noProxySource()}));
    // The refused save is what turns the held-back issues into shown ones.
    EXPECT_TRUE(marksName(editor->shownIssues()));
    EXPECT_EQ(storedGroups().size(), 1u);

    open(proxyGroup(1, "Main", {"DIRECT"}));
    edit([](models::ProxyGroup& group) { group.name.clear(); });
    EXPECT_EQ(editor->shownIssues(), std::vector{CustomIssue::emptyName()})
        << "a stored group shows it at once";
}

TEST_F(GroupEditorTest, ASecondGroupWithATakenNameStoresNothing)
{
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    // The id differs from that of the stored group, so this is a second "Main" and not an edit of
    // the first.
    open(proxyGroup(-1, "Main", {"REJECT"}));
    const GroupSaveOutcome refused = save();
    EXPECT_FALSE(refused.stored);
    EXPECT_EQ(refused.refusal, std::vector{CustomIssue::duplicateName("Main")});
    EXPECT_EQ(profile_build::customIssuesText(messages(), refused.refusal),
              "The name Main is already used by another proxy or proxy group");
    EXPECT_EQ(storedGroups().size(), 1u);
}

TEST_F(GroupEditorTest, ARenameReachesMembersRulesAndDialerLinksInOneSave)
{
    // "Main" is referred to in three places: as a member of Outer, as the target of a rule and as
    // the dialer of proxy 71.
    seed({proxyGroup(1, "Main", {"DIRECT"}), proxyGroup(2, "Outer", {"Main", "A"})}, {{71, "A"}});
    write([](database::Connection& c) {
        database::RulesDao::addRule(c, models::Rule::parse("MATCH,Main", 9), kProfile);
        database::ProxyDialersDao::setDialer(c, kProfile, 71, "Main");
    });
    open(storedGroups()[0]);
    edit([](models::ProxyGroup& group) { group.name = "Primary"; });
    const GroupSaveOutcome saved = save();
    ASSERT_TRUE(saved.stored) << profile_build::customIssuesText(messages(), saved.refusal);

    const auto groups =
        container.read(providers::proxyGroupsStoreProvider(kProfile))->currentOrEmpty();
    EXPECT_EQ(groups[1].proxies, (Names{"Primary", "A"})) << "the state follows at once";
    // Only the members of Outer are waited for. The name, the rule and the link are read right
    // after, so they have to arrive in the database together with them.
    processUntil([&] { return storedGroups()[1].proxies == Names{"Primary", "A"}; });
    EXPECT_EQ(storedGroups()[0].name, "Primary");
    EXPECT_EQ(query(database::RulesDao::rulesOfProfile(kProfile))[0].ruleTarget, "Primary");
    EXPECT_EQ(query(database::ProxyDialersDao::byProfileId(kProfile))[0].target, "Primary");
}

TEST_F(GroupEditorTest, ANewGroupGoesLastAndKeepsItsIdForTheNextSave)
{
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    open(proxyGroup(-1, "Second", {"Main"}));
    ASSERT_TRUE(save().stored);
    // The save writes the new id back into the edited group. With -1 still in place, the next save
    // would count as another new group.
    const std::int64_t id = scope->read(providers::proxyGroupProvider).id;
    EXPECT_NE(id, -1);
    edit([](models::ProxyGroup& group) { group.proxies = Names{"DIRECT"}; });
    ASSERT_TRUE(save().stored);
    processUntil(
        [&] { return storedGroups().size() == 2 && storedGroups()[1].proxies == Names{"DIRECT"}; });
    EXPECT_EQ(storedGroups()[1].id, id);
}

TEST_F(GroupEditorTest, TypingAPatternAsksTheCoreOnceItIsStill)
{
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    open(storedGroups()[0]);
    // Each edit starts the wait anew. When the loop ends 300 ms have passed in all, but only 100
    // since the last edit, so nothing has been asked.
    for (const char* typed : {"h", "hk", "hk("}) {
        edit([&](models::ProxyGroup& group) { group.filter = typed; });
        advance(100);
    }
    EXPECT_EQ(core.countOf(CoreMethod::FilterValidate), 0u);
    // This makes 400 ms since "hk(" was typed, and the one request carries that text alone, not
    // the two before it. The second pattern sent is the group's other filter, which is empty.
    advance(300);
    ASSERT_EQ(core.countOf(CoreMethod::FilterValidate), 1u);
    EXPECT_EQ(core.waiting(CoreMethod::FilterValidate).arguments, (Json{{"filters", {"hk(", ""}}}));

    // The pattern changes while the core still holds the request, so the reply completed next is
    // about a text that is gone and has to be dropped.
    edit([](models::ProxyGroup& group) { group.filter = "hk"; });
    core.waiting(CoreMethod::FilterValidate).reply.complete(answer({{0, "missing )"}}));
    providers_test::drainMicrotasks();
    EXPECT_TRUE(editor->filterErrors().empty()) << "the answer about \"hk(\" came too late";

    advance(400);
    core.waiting(CoreMethod::FilterValidate).reply.complete(answer({{0, "bad"}}));
    processUntil([&] { return !editor->filterErrors().empty(); });
    EXPECT_EQ(editor->shownIssues(), std::vector{CustomIssue::invalidFilter("Filter", "bad")});

    // With both patterns empty there is nothing to ask, so the count stays at 2 however far the
    // clock moves.
    edit([](models::ProxyGroup& group) { group.filter.reset(); });
    EXPECT_TRUE(editor->shownIssues().empty()) << "cleared at once";
    advance(1000);
    EXPECT_EQ(core.countOf(CoreMethod::FilterValidate), 2u) << "no check of empty patterns";
}

TEST_F(GroupEditorTest, AnEqualIssueListCausesNoRebuild)
{
    // No group or proxy is called "Ghost", so the group has an issue from the start.
    seed({proxyGroup(1, "Main", {"Ghost"})});
    open(storedGroups()[0]);
    const int before = rebuilds;
    // An icon has no bearing on the issues: the list comes out equal and no rebuild follows. A
    // second unknown member makes it differ, which costs exactly one.
    edit([](models::ProxyGroup& group) { group.icon = "https://a.b/icon.png"; });
    EXPECT_EQ(rebuilds, before);
    edit([](models::ProxyGroup& group) { group.proxies = Names{"Ghost", "Other"}; });
    EXPECT_EQ(rebuilds, before + 1);
}

TEST_F(GroupEditorTest, AQuickEditKeepsTheIdAndShowsTheOptionsOfTheText)
{
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    open(storedGroups()[0]);
    // A list is not a group, so the text is rejected with an exception. The generation of 1 below
    // shows that this attempt did not count.
    EXPECT_ANY_THROW(editor->applyQuickEdit("- a\n- b\n"));
    // The text carries no id, so the edited group has to keep its own. Of the optional settings it
    // names only the interval, hence the single option row.
    editor->applyQuickEdit("name: Main\ntype: url-test\nproxies: [DIRECT]\ninterval: 60\n");
    const models::ProxyGroup edited = scope->read(providers::proxyGroupProvider);
    EXPECT_EQ(edited.id, 1);
    EXPECT_EQ(edited.type, models::GroupType::URLTest);
    EXPECT_EQ(editor->options().rows(edited), std::vector{models::GroupOption::Interval});
    EXPECT_EQ(editor->viewGeneration(), 1);
}

class FilterCheckTest : public GroupEditorTest {};

TEST_F(FilterCheckTest, TheCoreJudgesPatternsAndASaveReportsItsMessage)
{
    providers_test::FakeCoreHandler fake;
    // Empty patterns are answered without a call to the core.
    EXPECT_EQ(resultOf(features::proxy_filters::validateFilterPatterns(&fake, {"", ""})),
              features::proxy_filters::FilterErrors{});
    EXPECT_TRUE(fake.argumentsOf(CoreMethod::FilterValidate).empty());

    core_test::StandinCore standin;
    // Only the second pattern is faulty, so the one entry has index 1.
    EXPECT_EQ(resultOf(features::proxy_filters::validateFilterPatterns(&standin.handler,
                                                                       {"hk", "(unclosed"})),
              (features::proxy_filters::FilterErrors{{1, "invalid regular expression"}}));

    reactive::Container withStandin{withCore(&standin.handler), timers};
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    models::ProxyGroup group = storedGroups()[0];
    // The faulty pattern exists only in the editor's scope; the stored group is left as it was.
    group.filter = "(";
    reactive::Container editorScope(withStandin,
                                    {providers::proxyGroupProvider.overrideWithValue(group)});
    ProxyGroupEditor standinEditor(editorScope, kProfile, messages(), [] {});
    // seed() waited for the snapshot of the other container. This one loads its own, and needs it
    // before the save.
    processUntil([&] {
        timers.advance(reactive::Milliseconds(0));
        return withStandin.read(providers::customProfileDataProvider(kProfile)).has_value();
    });
    // The clock has not moved past the typing delay, so it is the save itself that has the pattern
    // checked.
    const auto outcome = resultOf(standinEditor.save());
    ASSERT_TRUE(outcome);
    EXPECT_EQ(profile_build::customIssuesText(messages(), outcome->refusal),
              "Filter is not a valid regex: invalid regular expression");

    standin.process.kill();
    standin.process.waitForFinished();
    // No value means that no check took place, unlike the empty error list above, which means that
    // nothing was wrong.
    EXPECT_EQ(resultOf(features::proxy_filters::validateFilterPatterns(&standin.handler, {"hk"})),
              std::nullopt)
        << "a stopped core checks nothing";
}

} // namespace
} // namespace views::profiles
