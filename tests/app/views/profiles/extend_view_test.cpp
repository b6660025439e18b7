/*
 * Drives the profile extension page, the editor of global added rules and the match-target check,
 * mostly through a fixture built on ProfilesStage. Page tests follow one path: put state in
 * through the stores or a DAO, show the page, tap by text or tooltip, then pump until the expected
 * state or row appears. Effects are read from three places: what the page shows, what the store or
 * database holds, and how many setups the core received. The setup count keeps growing within a
 * test, so it is compared with a baseline taken after any run that prepares the scene.
 */
#include "app/views/profiles/extend/extend_view.h"

#include "app/database/stores/rule_list.h"
#include "app/database/stores/rules_dao.h"
#include "app/database/stores/scripts_dao.h"
#include "app/providers/actions/scripts_action.h"
#include "app/providers/profile_lists_provider.h"
#include "app/views/profiles/extend/edit_global_added_rules.h"
#include "app/views/profiles/extend/match_target_item.h"
#include "tests/app/views/profiles/profiles_stage.h"

#include "app/ui/scaffold/scaffold.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/toggles/checkbox.h"
#include "toolkit/widgets/navigator.h"

#include <gtest/gtest.h>

namespace profiles_test {
namespace {

using core::CoreMethod;
using models::Profile;

const QString kApplyNow = QStringLiteral("Apply now");

// The extension page of stored profiles over the stage's real state: SQLite, the setup action
// and the stand-in core, which counts the configurations it was given.
class ExtendViewTest : public ProfilesStage {
protected:
    // Profiles 1 and 2 exist for every test of the fixture. This step makes neither of them
    // current, so a test that needs a running profile calls runCurrent first.
    void SetUp() override
    {
        for (std::int64_t id : {1, 2}) {
            Profile profile = Profile::create(id, id == 1 ? "Office" : "Home",
                                              served.url(id == 1 ? "/office" : "/home"));
            profile.order = id;
            store(profile);
        }
    }
    [[nodiscard]] std::size_t setups() const
    {
        return recorded.argumentsOf(CoreMethod::ConfigSetup).size();
    }
    // Makes the profile current and lets the core run it, so that the page opens in sync.
    void runCurrent(std::int64_t id)
    {
        // The id has to be set before the runs below, because the apply call is given no profile
        // id.
        container.notifier(providers::currentProfileIdProvider)->setState(id);
        // The first run downloads the profile, which changes its row: the second runs the
        // setup as it then stands.
        for (int run = 0; run < 2; ++run) {
            auto applying = test_support::start(setup.applyProfile({}));
            // Each pass moves the timers by 100 ms and drains idle work, so delayed steps of the
            // setup can complete while the loop polls for the end.
            processUntil([&] {
                timers.advance(100ms);
                test_support::drainIdle();
                return applying->done;
            });
            EXPECT_TRUE(applying->get());
        }
    }
    // Shows the extension page for any id, stored or not. The builder for the scripts page is left
    // empty, so these tests choose scripts on this page and do not go on to that one.
    void open(std::int64_t id, double width = 1000)
    {
        showPage(width, 720,
                 std::make_shared<views::profiles::ExtendView>(
                     container, id, views::profiles::ScriptsPageBuilder{}));
        m_shown = true;
        settle();
    }
    // Leaves the page as a route pop does, and waits for what leaving sends.
    void leave()
    {
        // Putting an empty box in the page's place takes the page out of the tree, which is what
        // triggers its apply on leaving.
        showPage(1000, 720, toolkit::ConstrainedBox::sized(0, 0));
        m_shown = false;
        processUntil([&] {
            // Settling comes before the count is read. Checked the other way round, the count
            // could still be 0 because nothing had been sent yet, and the wait would end too
            // early.
            settle(100ms);
            return recorded.inFlight == 0;
        });
    }
    // Puts a rule into the profile's store and returns once its write has ended, so later reads of
    // the database find it. The caller picks the id, which lets a test name the rule again, as in
    // remove({106}).
    void addRule(std::int64_t profileId, const std::string& line, std::int64_t id)
    {
        container.read(providers::profileRulesStoreProvider(profileId))
            ->put(models::Rule::parse(line, id));
        processUntil([&] {
            timers.advance(100ms);
            test_support::drainIdle();
            return container.read(providers::profileRulesStoreProvider(profileId))
                       ->state()
                       .writesInFlight() == 0;
        });
        // A shown page needs another settle to take in the new rule; before open() there is no
        // page to bring up to date.
        if (m_shown)
            settle();
    }
    // Finds the first filled button on the page, whatever its label, and gives null when there is
    // none. The pointer leads to the component the element holds at this moment, so tests ask
    // again after a settle instead of keeping it.
    [[nodiscard]] const lumiq::FilledButton* applyButton()
    {
        const std::vector<toolkit::Element*> found = all<lumiq::FilledButton>();
        return found.empty() ? nullptr
                             : static_cast<const lumiq::FilledButton*>(&found.front()->component());
    }
    // Reads the table itself rather than the store's state and returns one id per row, so a rule
    // stored twice would show up as two entries.
    [[nodiscard]] std::vector<std::int64_t> disabledRows(std::int64_t profileId)
    {
        return test_support::resultOf(executor.run([profileId](database::Connection& c) {
            std::vector<std::int64_t> ids;
            c.forEachRow("SELECT rule_id FROM disabled_rules WHERE profile_id = ?", {profileId},
                         [&](const database::SteppedRow& row) {
                             ids.push_back(std::get<std::int64_t>(row.at(0)));
                         });
            return ids;
        }));
    }
    [[nodiscard]] bool hasTooltip(const QString& message)
    {
        bool found = false;
        // The walk has to be a std::function captured by reference, because the lambda calls
        // itself for the children. It visits the whole render tree, and found stays true once one
        // node has matched.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            const toolkit::SemanticsData* data = at.semantics();
            found = found || (data && data->tooltip == message);
            at.visitChildren(visit);
        };
        visit(view().root().renderView());
        return found;
    }
    // Set by open() and cleared by leave(); addRule reads it to decide whether to settle. Tests
    // that call showPage directly leave it false.
    bool m_shown = false;
    // Looks the profile up in the provider's list and returns a copy, so the result outlives the
    // local list. An unknown id gives nullopt; tests dereference the result directly just for ids
    // they have stored.
    [[nodiscard]] std::optional<Profile> stored(std::int64_t id)
    {
        const auto profiles = container.read(providers::profilesProvider);
        const Profile* found = database::findProfileById(profiles, id);
        return found ? std::optional(*found) : std::nullopt;
    }
};

TEST_F(ExtendViewTest, OnlyTheCurrentProfilesPageOffersApplyNowAndLeavingItAppliesOnce)
{
    runCurrent(1);
    // Taken after runCurrent, whose two runs also send setups to the core.
    const std::size_t before = setups();

    open(2);
    // Both a mode change and a new rule are made on profile 2, so the missing button is due to the
    // profile not being current and not to a lack of edits.
    tapText("Script");
    addRule(2, "DOMAIN,a.example,DIRECT", 101);
    EXPECT_FALSE(shows(kApplyNow)) << "not the current profile";
    leave();
    EXPECT_EQ(setups(), before) << "leaving another profile's page applies nothing";

    open(1);
    EXPECT_FALSE(shows(kApplyNow)) << "opened in sync";
    tapText("Script");
    EXPECT_TRUE(shows(kApplyNow));
    // Going back to the first mode hides the button again, so the page compares its settings with
    // the ones that run; a mere note that something was touched would keep it shown.
    tapText("Standard");
    EXPECT_FALSE(shows(kApplyNow)) << "back to the settings that run";
    addRule(1, "DOMAIN,b.example,REJECT", 102);
    EXPECT_TRUE(shows(kApplyNow));
    // Three changes came before this, Script, Standard and the rule, yet leaving must add a single
    // setup.
    leave();
    EXPECT_EQ(setups(), before + 1) << "leaving after an edit applies exactly once";
}

TEST_F(ExtendViewTest, ApplyNowHoldsItsButtonThenSaysAppliedAndHides)
{
    runCurrent(1);
    const std::size_t before = setups();
    open(1);
    addRule(1, "DOMAIN,b.example,REJECT", 103);
    ASSERT_TRUE(shows(kApplyNow));
    tapText(kApplyNow);
    ASSERT_NE(applyButton(), nullptr);
    // Read straight after the tap, before the pumping below gives the apply a chance to end and
    // the button a chance to go.
    EXPECT_FALSE(applyButton()->options().onPressed) << "disabled while applying";
    processUntil([&] {
        settle(100ms);
        return !shows(kApplyNow);
    });
    EXPECT_GT(setups(), before);
    const std::vector<std::string> banners = presenter->bannerTexts();
    EXPECT_NE(std::ranges::find(banners, "Applied"), banners.end());
    // A new baseline is needed, since the apply has raised the count. Leaving may add nothing to
    // it, because the page is in sync again.
    const std::size_t applied = setups();
    leave();
    EXPECT_EQ(setups(), applied) << "nothing left to apply";
}

TEST_F(ExtendViewTest, ApplyNowInScriptModeWithoutAScriptSaysSoAndAppliesNothing)
{
    runCurrent(1);
    const std::size_t before = setups();
    open(1);
    tapText("Script");
    ASSERT_TRUE(shows(kApplyNow));
    tapText(kApplyNow);
    // A full second passes before the checks, so an unchanged count means the apply was refused
    // and not that it is still waiting to start.
    settle(1s);
    const std::vector<std::string> said = presenter->bannerTexts();
    EXPECT_NE(std::ranges::find(said, "Extend script cannot be empty"), said.end());
    EXPECT_EQ(std::ranges::find(said, "Applied"), said.end());
    EXPECT_EQ(setups(), before);
    EXPECT_TRUE(shows(kApplyNow)) << "still to apply once a script is chosen";
}

TEST_F(ExtendViewTest, ACurrentProfileThatRunsAnOlderSetupShowsApplyNowAtOnce)
{
    runCurrent(1);
    // The rule goes in before the page opens, so no edit on the page can bring up the button. It
    // has to come from comparing the stored settings with the running ones at opening.
    addRule(1, "DOMAIN,b.example,REJECT", 104);
    open(1);
    EXPECT_TRUE(shows(kApplyNow));
}

TEST_F(ExtendViewTest, ARuleRemovedElsewhereLeavesTheSelection)
{
    open(1);
    addRule(1, "DOMAIN,a.example,DIRECT", 105);
    addRule(1, "DOMAIN,b.example,DIRECT", 106);
    // The first checkbox belongs to rule 106, the one added last: removing 106 below empties the
    // selection, which it would not do if 105 had been ticked.
    view().tap(boundsOf(*all<lumiq::Checkbox>().front()).center());
    settle();
    ASSERT_TRUE(hasTooltip("Delete"));

    // The rule is removed through the store, past the page's own delete, so the page has to drop
    // the id from its selection by itself. Otherwise "Delete" would stay with nothing behind it.
    container.read(providers::profileRulesStoreProvider(1))->remove({106});
    processUntil([&] {
        settle(100ms);
        return container.read(providers::profileRulesProvider(1))->size() == 1;
    });
    settle();
    EXPECT_FALSE(hasTooltip("Delete")) << "nothing left selected to delete";
    EXPECT_TRUE(hasTooltip("Quick actions"));
}

TEST_F(ExtendViewTest, AProfileThatDoesNotExistShowsStandardChosen)
{
    // SetUp stores ids 1 and 2 alone, so 99 has no row. The page falls back to the standard mode,
    // and the tap on "Script" finds no profile to change.
    open(99);
    EXPECT_TRUE(shows("Added rules"));
    EXPECT_TRUE(shows("Follow profile"));
    tapText("Script");
    EXPECT_TRUE(shows("Added rules")) << "nothing stored, so still standard";
}

TEST_F(ExtendViewTest, TheStandardContentSelectsDeletesAndChoosesNoMatchTarget)
{
    open(1);
    EXPECT_TRUE(shows("Added rules"));
    EXPECT_TRUE(hasTooltip("Quick actions"));
    EXPECT_TRUE(hasTooltip("Add"));
    EXPECT_TRUE(shows("MATCH-TARGET"));
    EXPECT_TRUE(shows("Follow profile"));
    EXPECT_TRUE(shows("Control global added rules"));
    addRule(1, "DOMAIN,a.example,DIRECT", 105);
    addRule(1, "DOMAIN,b.example,DIRECT", 106);

    // Each rule row carries a checkbox even while nothing is selected, so two rules give two
    // boxes. Ticking one starts the selection, which swaps "Quick actions" for "Delete".
    const std::vector<toolkit::Element*> boxes = all<lumiq::Checkbox>();
    ASSERT_EQ(boxes.size(), 2u);
    view().tap(boundsOf(*boxes.front()).center());
    settle();
    EXPECT_TRUE(hasTooltip("Delete"));
    EXPECT_FALSE(hasTooltip("Quick actions"));
    (void)toolkit::Navigator::of(root())->maybePop();
    settle();
    EXPECT_TRUE(hasTooltip("Quick actions")) << "back ends the selection";
    EXPECT_TRUE(shows("Added rules")) << "and stays on the page";
    view().tap(boundsOf(*all<lumiq::Checkbox>().front()).center());
    settle();
    // One of the two rows is ticked at this point. The first press raises the selection to both
    // rows, and the second finds all of them selected and clears it.
    tapTooltip("Select all");
    tapTooltip("Select all");
    EXPECT_FALSE(hasTooltip("Delete")) << "Select all twice clears the selection";

    view().tap(boundsOf(*all<lumiq::Checkbox>().front()).center());
    settle();
    tapTooltip("Delete");
    // The question is recorded by the stage's presenter. The test taps no confirmation, yet the
    // wait below ends only when one rule is left, so the presenter's answer lets the deletion go
    // on.
    EXPECT_EQ(presenter->alerts.back().message,
              "Are you sure you want to delete the selected Rule?");
    processUntil([&] {
        settle(100ms);
        return container.read(providers::profileRulesProvider(1))->size() == 1;
    });

    // The row shows the present choice, so the same text serves to open the picker and to choose
    // in it. "Follow profile" stands for no stored target: choosing DIRECT stores that name, and
    // choosing "Follow profile" again empties the field.
    tapText("Follow profile");
    tapText("DIRECT");
    processUntil([&] { return stored(1)->matchTarget == std::optional<std::string>("DIRECT"); });
    tapText("DIRECT");
    tapText("Follow profile");
    processUntil([&] { return !stored(1)->matchTarget.has_value(); });
}

TEST(MatchTarget, ANameIsValidWhenTheCoreOrTheConfigurationOffersIt)
{
    // The configuration offers the groups Proxy and DIRECT and the proxy hk-1. REJECT-DROP and
    // GLOBAL are in neither list, so those two cases pass on the names the check knows by itself.
    models::QueltConfig config;
    models::ProxyGroup group;
    group.name = "Proxy";
    config.proxyGroups.push_back(group);
    group.name = "DIRECT";
    config.proxyGroups.push_back(group);
    config.proxies.push_back({.name = "hk-1", .type = "ss", .now = {}, .providerName = {}});
    struct Case {
        std::optional<std::string> target;
        bool loaded;
        bool valid;
    };
    for (const Case& c : std::vector<Case>{{std::nullopt, true, true},
                                           {"REJECT-DROP", true, true},
                                           {"GLOBAL", true, true},
                                           {"Proxy", true, true},
                                           {"hk-1", true, true},
                                           {"Removed", true, false},
                                           {"Removed", false, true}}) {
        SCOPED_TRACE(c.target.value_or("none"));
        // A null pointer stands for a configuration that is not loaded. "Removed" then counts as
        // valid, since there is nothing to judge it by; with the configuration loaded, the same
        // name is rejected.
        EXPECT_EQ(views::profiles::isMatchTargetValid(c.target, c.loaded ? &config : nullptr),
                  c.valid);
    }
    // A basic name that a group also bears is left out of the basic list: the group DIRECT takes
    // out that entry, while REJECT has no such group and stays.
    const std::vector<std::string> basic = views::profiles::basicStrategiesOf(&config);
    EXPECT_EQ(std::ranges::find(basic, "DIRECT"), basic.end()) << "a group of that name";
    EXPECT_NE(std::ranges::find(basic, "REJECT"), basic.end());
}

TEST_F(ExtendViewTest, GlobalRulesAreSwitchedOffPerProfileWithoutDoubles)
{
    showPage(1000, 720, std::make_shared<views::profiles::EditGlobalAddedRules>(container, 1));
    settle();
    EXPECT_TRUE(shows("No Rule yet"));
    EXPECT_TRUE(shows("Go to added rules configuration"));

    // The rule is written through the DAO with no profile id, which makes it a global one. No
    // store is told, so the page has to notice the change in the database.
    test_support::resultOf(executor.run([](database::Connection& c) {
        database::RulesDao::addRule(c, models::Rule::parse("DOMAIN,a.example,DIRECT", 7),
                                    std::nullopt);
    }));
    processUntil([&] {
        settle(100ms);
        return shows("DOMAIN,a.example,DIRECT");
    });
    database::ProfileDisabledRuleIds& disabled =
        *container.read(providers::profileDisabledRuleIdsStoreProvider(1));
    // The second call comes before the first write has ended, so the guard against doubles has to
    // hold while a write is still under way.
    disabled.disable(7);
    disabled.disable(7);
    processUntil([&] { return disabled.state().writesInFlight() == 0; });
    settle();
    EXPECT_EQ(disabledRows(1), std::vector<std::int64_t>{7}) << "twice in a row stores one row";
    // A tap on the row flips the rule for this profile. Being on is stored as the absence of a
    // row, so switching it on again deletes the row for id 7.
    tapText("DOMAIN,a.example,DIRECT");
    processUntil([&] { return disabled.state().writesInFlight() == 0; });
    EXPECT_TRUE(disabledRows(1).empty()) << "switched on again: no row left";

    // The loop keeps the last scaffold found, and the assertion makes sure it is one with a
    // search. The handler is then called directly in place of typing, before a settle can rebuild
    // the options the pointer leads to.
    const ui::ScaffoldOptions* frame = nullptr;
    for (toolkit::Element* found : all<ui::Scaffold>())
        frame = &static_cast<const ui::Scaffold&>(found->component()).options();
    ASSERT_TRUE(frame && frame->searchState);
    frame->searchState->onSearch("nothing-like-it");
    settle();
    EXPECT_FALSE(shows("DOMAIN,a.example,DIRECT"));
    EXPECT_FALSE(shows("No Rule yet")) << "no results, not the empty state";
}

TEST_F(ExtendViewTest, TheScriptExtensionChoosesOneScriptAndATapOnItClearsIt)
{
    test_support::resultOf(executor.run([](database::Connection& c) {
        std::vector<models::Script> scripts(2);
        scripts[0].id = 5;
        scripts[0].label = "Rename";
        scripts[0].lastUpdateTime = models::DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000);
        scripts[1].lastUpdateTime = scripts[0].lastUpdateTime;
        scripts[1].id = 6;
        scripts[1].label = "Tidy";
        database::ScriptsDao::insertAllRows(c, scripts);
    }));
    Profile profile = *stored(1);
    profile.extendType = models::ExtendType::Script;
    // Neither stored script has id 99, so the profile points at a script that is gone. The page
    // must show this as no choice.
    profile.scriptId = 99;
    store(profile);
    open(1);
    EXPECT_TRUE(shows("Extend script"));
    // The script rows are read from the database and may arrive after the page's first frame, so
    // their text is waited for.
    processUntil([&] {
        settle(100ms);
        return shows("Rename");
    });
    EXPECT_FALSE(shows("Added rules"));
    // Counts the selected rows of the whole page. The row of the chosen mode is one of them, so 1
    // means no script is selected.
    const auto selectedRows = [&] {
        return all<lumiq::DecorationListItem>(
                   [](const lumiq::DecorationListItem& row) { return row.options().selected; })
            .size();
    };
    EXPECT_EQ(selectedRows(), 1u) << "only the mode: a deleted script selects no row";
    tapText("Rename");
    processUntil([&] { return stored(1)->scriptId == std::optional<std::int64_t>(5); });
    // The second tap on the chosen row clears scriptId. The tap on "Tidy" then starts from no
    // choice and must store 6.
    tapText("Rename");
    processUntil([&] { return !stored(1)->scriptId.has_value(); });
    tapText("Tidy");
    processUntil([&] { return stored(1)->scriptId == std::optional<std::int64_t>(6); });
}

TEST_F(ExtendViewTest, AnApplyThatFailsKeepsTheButtonAndSaysWhy)
{
    Profile gone = Profile::create(3, "Gone", served.url("/gone"));
    gone.order = 3;
    store(gone);
    // The profile is made current without runCurrent, which expects its applies to succeed.
    container.notifier(providers::currentProfileIdProvider)->setState(3);
    open(3);
    ASSERT_TRUE(shows(kApplyNow)) << "nothing runs yet, so the page is stale";
    const std::size_t banners = presenter->bannerTexts().size();
    tapText(kApplyNow);
    // The button can be pressed again once the apply has ended, so this is the sign to wait for.
    // The null check comes first because the page may have no filled button on a given pass.
    processUntil([&] {
        settle(100ms);
        return applyButton() && applyButton()->options().onPressed;
    });
    EXPECT_TRUE(shows(kApplyNow)) << "still to apply";
    const std::vector<std::string> said = presenter->bannerTexts();
    EXPECT_GT(said.size(), banners) << "the failure is told";
    EXPECT_EQ(std::ranges::find(said, "Applied"), said.end());
}

// Scripts saved as the scripts page saves them: the one the current profile runs sets the
// stand-in core up again, another one leaves it alone.
TEST_F(ExtendViewTest, SavingTheScriptTheProfileRunsSetsTheCoreUpAgainAndAnotherDoesNot)
{
    providers::ScriptsAction scripts{container,
                                     {feeds.scripts(), setup, request, paths.dataDirPath()}};
    // Saves a script whose text puts the host into a rule, so another host gives the same id a
    // different content. It returns once the save has ended; a setup that the save causes may come
    // later.
    const auto save = [&](models::Script script, const QString& host) {
        const QString text = "const main = (config) => {\n  config.rules = ['DOMAIN," + host +
                             ",DIRECT'];\n  return config;\n}";
        auto saving = test_support::start(scripts.saveScript(std::move(script), text));
        processUntil([&] {
            test_support::drainIdle();
            return saving->done;
        });
        (void)saving->get();
    };
    // Moves time in steps of 100 ms with idle work drained after each, so a timer started by one
    // step can still fire in a later one. A remainder counts as a full step: 250 ms would take
    // three.
    const auto runFor = [&](std::chrono::milliseconds time) {
        for (auto left = time; left > 0ms; left -= 100ms) {
            timers.advance(100ms);
            test_support::drainIdle();
        }
    };
    save({5, "Runs", models::DateTime::now(), std::nullopt, 0}, "a.example");
    save({6, "Other", models::DateTime::now(), std::nullopt, 1}, "a.example");
    open(1);
    tapText("Script");
    tapText("Runs");
    leave();
    ASSERT_EQ(stored(1)->scriptId, std::optional<std::int64_t>(5));
    // Runs with script 5 already chosen, so the baseline below belongs to a core that is set up
    // with the first text of "Runs".
    runCurrent(1);
    const std::size_t before = setups();
    ASSERT_GT(before, 0u);
    EXPECT_FALSE(recorded.argumentsOf(CoreMethod::ConfigRead).empty())
        << "the script ran over the profile's configuration";

    save({6, "Other", models::DateTime::now(), std::nullopt, 1}, "b.example");
    // Twelve seconds are let through so that a delayed setup would have come by now; the unchanged
    // count then shows that none was planned.
    runFor(12s);
    EXPECT_EQ(setups(), before) << "another script leaves the profile alone";

    save({5, "Runs", models::DateTime::now(), std::nullopt, 0}, "b.example");
    processUntil([&] {
        runFor(100ms);
        return recorded.inFlight == 0 && setups() > before;
    });
    EXPECT_EQ(setups(), before + 1);
}

} // namespace
} // namespace profiles_test
