/*
 * Exercises the page listing the providers a custom profile uses, together with the options page
 * opened from a proxy provider's row. `seedProfiles` writes the profiles, a group, rules and a
 * rule set to the database and waits until the providers have caught up; `open` then mounts the
 * page and `openOptions` goes one page deeper. Edits made there are checked twice: on screen
 * through `optionRows`, and in the database through `storedOptions`. Saving ends in an
 * asynchronous write, so tests poll where the stored value has to change.
 */
#include "app/views/profiles/custom/providers/custom_providers_view.h"

#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/quelt_providers.h"
#include "app/database/stores/rules_dao.h"
#include "app/features/form/custom_issue_views.h"
#include "app/features/form/form_row.h"
#include "app/features/form/selection_sheet.h"
#include "app/providers/derived_config.h"
#include "app/providers/editor_holders.h"
#include "app/providers/profiles_provider.h"
#include "app/views/profiles/custom/provider_options.h"
#include "app/views/profiles/custom/providers/provider_options_view.h"
#include "app/views/profiles/custom/providers/provider_rows.h"
#include "lumiq_ui/controls/common_button.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"

#include "toolkit/widgets/stateful_component.h"

#include <string>
#include <vector>

namespace views::profiles {
namespace {

using custom_editor_test::kProfile;
using profiles::ProviderOption;
using test_support::processUntil;

// Both ids are different from the custom profile under test, which uses `kProfile`; all three
// profiles are stored side by side.
constexpr std::int64_t kSubscription = 7;
constexpr std::int64_t kOtherCustom = 8;
constexpr QSizeF kStageSize(900, 2400);

// A custom profile whose group uses a subscription's proxies and another custom profile's,
// and whose rules name a stored rule set never downloaded and one that does not exist.
class CustomProvidersViewTest : public custom_editor_test::CustomEditorFixture {
protected:
    CustomProvidersViewTest()
    {
        // The presenter needs the stage's navigator key, which exists here because members are
        // constructed before the constructor's body runs.
        dialogs.setPresenter(
            std::make_shared<application::RootDialogPresenter>(editor.stage.navigatorKey));
    }
    // Seeds the same three profiles every time. `stored` gives "hk-sub" saved options in advance,
    // and `withData` set to false keeps the custom profile's data from loading, for the state the
    // page shows before it has them.
    void seedProfiles(bool withData = true,
                      std::optional<models::ProxyProviderOptions> stored = std::nullopt)
    {
        write([&](database::Connection& c) {
            models::Profile custom = models::Profile::create(kProfile, std::string("Mine"));
            custom.type = models::ProfileType::Custom;
            if (stored)
                custom.overrides.proxyProviders.set("hk-sub", *stored);
            database::ProfilesDao::upsert(c, custom);
            models::Profile other = models::Profile::create(kOtherCustom, std::string("Other"));
            other.type = models::ProfileType::Custom;
            database::ProfilesDao::upsert(c, other);
            // The type is left as `create` sets it, unlike the two profiles above that are made
            // custom. This is the profile whose proxies the group may legitimately use.
            database::ProfilesDao::upsert(
                c, models::Profile::create(kSubscription, std::string("hk-sub")));
            models::ProxyGroup group = custom_editor_test::proxyGroup(1, "Main", {"DIRECT"});
            // One valid and one invalid name: "hk-sub" is the subscription, while "Other" exists
            // but is itself a custom profile.
            group.use = std::vector<std::string>{"hk-sub", "Other"};
            database::ProxyGroupsDao::addGroup(c, kProfile, "a0", group);
            // The ids also give the sort keys "a1" and "a2", so the rules keep this order. "ads"
            // is stored as a rule set below, and "gone" is stored nowhere.
            for (const auto& [id, line] :
                 {std::pair<std::int64_t, const char*>{1, "RULE-SET,ads,REJECT"},
                  {2, "RULE-SET,gone,DIRECT"}}) {
                models::Rule rule = models::Rule::parse(line, id);
                rule.order = "a" + std::to_string(id);
                database::RulesDao::addRule(c, rule, kProfile);
            }
            // Dropped at the end of the seeding, after all the writes, so that the custom
            // profile's data can't be read in full while the profiles themselves still load.
            if (!withData)
                c.execute("DROP TABLE proxy_dialers");
        });
        models::QueltProvider ads;
        ads.id = 3;
        ads.label = "ads";
        ads.url = "https://rules.test/ads.yaml";
        feeds.queltProviders().put(ads);
        // The callback does nothing; the listener is there to keep the provider active while the
        // fixture holds on to it.
        watchers.push_back(
            container.listen(providers::profilesProvider, [](const auto*, const auto&) {}));
        // Three stands for the custom profile, the other custom profile and the subscription. The
        // page isn't opened before all of them are known.
        processUntil([&] { return container.read(providers::profilesProvider).size() == 3u; });
        // Returns before the wait below, which would look for data that don't come in this case.
        if (!withData)
            return;
        watchers.push_back(container.listen(providers::customProfileDataProvider(kProfile),
                                            [](const auto*, const auto&) {}));
        // Waits for "ads" in particular, because a page built earlier could not yet tell a stored
        // rule set from a missing one.
        settle([](const models::CustomProfileData& data) {
            return data.ruleProviders.contains("ads");
        });
    }
    // Waits for one name of each kind, a proxy provider and a rule set, so that both lists stand
    // before a test looks for rows.
    void open()
    {
        editor.open(std::make_shared<CustomProvidersView>(container, kProfile, folder.path()));
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.shows("hk-sub") && editor.shows("gone");
        });
    }
    // Gives null when no row has this name. The pointer leads into the current tree, so ask for it
    // again after pumping instead of keeping it.
    [[nodiscard]] const ProxyProviderRow* proxyRow(const std::string& name)
    {
        toolkit::Element* at = editor.stage.find<ProxyProviderRow>(
            [&](const ProxyProviderRow& row) { return row.options().name == name; });
        return at ? &static_cast<const ProxyProviderRow&>(at->component()) : nullptr;
    }
    // Returns the element and not the component, because the tests need the subtree for its tips
    // and the state for the file time.
    [[nodiscard]] toolkit::Element* ruleRow(const std::string& name)
    {
        return editor.stage.find<RuleProviderRow>(
            [&](const RuleProviderRow& row) { return row.options().name == name; });
    }
    // Collects the messages of the info buttons below an element, in the order of the tree. A null
    // element gives an empty list.
    [[nodiscard]] std::vector<QString> tipsIn(toolkit::Element* at)
    {
        std::vector<QString> tips;
        std::function<void(toolkit::Element&)> visit = [&](toolkit::Element& element) {
            if (const auto* tip =
                    dynamic_cast<const features::form::InfoMessageButton*>(&element.component()))
                tips.push_back(tip->message());
            element.visitChildren(visit);
        };
        if (at)
            visit(*at);
        return tips;
    }
    void openOptions()
    {
        // Calls the row's handler directly instead of tapping. The row must exist, so a test that
        // has just saved first waits until `proxyRow` finds it again.
        proxyRow("hk-sub")->options().onEdit();
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.stage.find<ProviderOptionsView>() != nullptr;
        });
        editor.stage.tester.pumpAndSettle();
    }
    // Finds the options shown as rows by their translated titles. The result follows the order of
    // `allProviderOptions`, so it tells which rows are there but not where they stand on screen.
    [[nodiscard]] std::vector<QString> optionRows()
    {
        std::vector<QString> titles;
        const auto& labels = profiles::allProviderOptions();
        for (const ProviderOption option : labels) {
            const QString title =
                QString::fromStdString(profiles::providerOptionLabel(option, messages()));
            if (editor.stage.find<features::form::FormRow>(
                    [&](const features::form::FormRow& row) { return row.title() == title; }))
                titles.push_back(title);
        }
        return titles;
    }
    // Returns once the options page has closed, which can be before the write is visible in the
    // database. Where the stored value is meant to change, follow it with a poll on
    // `storedOptions`.
    void save()
    {
        editor.press("hk-sub", QStringLiteral("Save"));
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.stage.find<ProviderOptionsView>() == nullptr;
        });
    }
    // Reads the profile from the database and returns a copy. An empty result means that the
    // profile is missing or has no entry for "hk-sub", which is also the state after saving
    // options with nothing set.
    [[nodiscard]] std::optional<models::ProxyProviderOptions> storedOptions()
    {
        for (const models::Profile& profile : query(database::ProfilesDao::all()))
            if (profile.id == kProfile)
                if (const auto* found = profile.overrides.proxyProviders.find("hk-sub"))
                    return *found;
        return std::nullopt;
    }

    features::form::testing::CollectionEditorStage editor{kStageSize};
};

TEST_F(CustomProvidersViewTest, OnlyNamesTheApplicationLacksAreMarked)
{
    seedProfiles();
    open();
    ASSERT_NE(proxyRow("Other"), nullptr);
    // The name is known to the application, but a profile of this type isn't a source of proxies,
    // so it is marked like an unknown one.
    EXPECT_TRUE(proxyRow("Other")->options().invalid) << "a custom profile provides no proxies";
    EXPECT_FALSE(proxyRow("hk-sub")->options().invalid);
    EXPECT_EQ(tipsIn(editor.stage.find<ProxyProviderRow>(
                  [](const ProxyProviderRow& row) { return row.options().name == "Other"; })),
              std::vector<QString>{"Other is an invalid proxy provider"});

    EXPECT_EQ(tipsIn(ruleRow("gone")), std::vector<QString>{"gone is an invalid rule set"});
    EXPECT_TRUE(tipsIn(ruleRow("ads")).empty());
    // The file time lives in the row's state, which is reached through the stateful element.
    auto* element = dynamic_cast<toolkit::StatefulElement*>(ruleRow("ads"));
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        // The result has two layers. The outer one says whether the lookup has finished, which is
        // what this loop waits for; the inner one is the time itself.
        return RuleProviderRow::fileTimeOf(element->state()).has_value();
    });
    // The outer layer is known to be filled here, so this compares the inner one: the lookup ended
    // and found no time.
    EXPECT_EQ(*RuleProviderRow::fileTimeOf(element->state()), std::nullopt)
        << "never downloaded: no time";
}

TEST_F(CustomProvidersViewTest, BeforeTheDataEveryRowIsValidAndEditable)
{
    seedProfiles(false);
    open();
    // The same "Other" is invalid once the data are there. Until then the page can't tell, so it
    // shows no mark and leaves the row open to editing.
    EXPECT_FALSE(proxyRow("Other")->options().invalid);
    EXPECT_TRUE(proxyRow("Other")->options().onEdit);
    EXPECT_TRUE(tipsIn(ruleRow("gone")).empty());
}

TEST_F(CustomProvidersViewTest, StoredIntervalShowsOneRowAndAddingOffersTheOtherNine)
{
    models::ProxyProviderOptions stored;
    stored.healthCheck.interval = 60;
    seedProfiles(true, stored);
    open();
    openOptions();
    // The seeded options contain an interval and nothing else, so one row is expected.
    EXPECT_EQ(optionRows(), std::vector<QString>{"Test interval"});
    editor.tap("Add setting");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.stage.find<features::form::SelectionSheet<ProviderOption>>() != nullptr;
    });
    const auto& sheet =
        static_cast<const features::form::SelectionSheet<ProviderOption>&>(
            editor.stage.find<features::form::SelectionSheet<ProviderOption>>()->component())
            .options();
    // Checked with an assertion because the lines below index the three sections.
    ASSERT_EQ(sheet.sections.size(), 3u);
    EXPECT_EQ(sheet.sections[0].title, "Health check");
    EXPECT_EQ(sheet.sections[1].title, "Name");
    EXPECT_EQ(sheet.sections[2].title, "Connection");
    // Ten options exist and the interval is already set, so nine are left to offer, whatever their
    // split between the sections.
    EXPECT_EQ(sheet.sections[0].items.size() + sheet.sections[1].items.size() +
                  sheet.sections[2].items.size(),
              9u);
}

TEST_F(CustomProvidersViewTest, TheFilterSectionComesBeforeTheOptionsAndSavesWithThem)
{
    models::ProxyProviderOptions stored;
    stored.filter = "hk";
    stored.healthCheck.interval = 60;
    seedProfiles(true, stored);
    open();
    openOptions();
    ASSERT_TRUE(editor.shows("Filters"));
    ASSERT_TRUE(editor.shows("Options"));
    // Compares the upper edges of the two headings; a smaller value is higher on the page.
    EXPECT_LT(editor.textBoxes("Filters").front().top(), editor.textBoxes("Options").front().top());
    EXPECT_TRUE(editor.shows("hk"));
    // Saves without editing anything: both the filter and the interval must survive a round trip
    // through the page.
    save();
    ASSERT_TRUE(storedOptions());
    EXPECT_EQ(storedOptions()->filter, "hk");
    EXPECT_EQ(storedOptions()->healthCheck.interval, 60);
}

TEST_F(CustomProvidersViewTest, AllTenOptionsLeaveNoAddSetting)
{
    models::ProxyProviderOptions all;
    // Each step passes on the result of the one before, so the options build up until all ten are
    // present.
    for (const ProviderOption option : profiles::allProviderOptions())
        all = profiles::resetProviderOption(option, all);
    seedProfiles(true, all);
    open();
    openOptions();
    EXPECT_EQ(optionRows().size(), 10u);
    // With nothing left to add, the button that opens the sheet has to be gone.
    EXPECT_FALSE(editor.shows("Add setting"));
}

TEST_F(CustomProvidersViewTest, AnAddedEmptyPrefixStaysWhileTheCoreGetsNoPrefix)
{
    seedProfiles();
    open();
    openOptions();
    // No options were seeded, so the page starts without rows; the row found later is the one
    // added here.
    EXPECT_TRUE(optionRows().empty());
    editor.tap("Add setting");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.stage.find<features::form::SelectionSheet<ProviderOption>>() != nullptr;
    });
    // Selects through the sheet's own callback, without looking for the item on screen.
    static_cast<const features::form::SelectionSheet<ProviderOption>&>(
        editor.stage.find<features::form::SelectionSheet<ProviderOption>>()->component())
        .options()
        .onSelect(ProviderOption::AdditionalPrefix);
    // The selection leaves the sheet open, so it is closed here to return to the options page.
    editor.back();
    editor.stage.tester.pumpAndSettle();
    EXPECT_EQ(optionRows(), std::vector<QString>{"Name prefix"});
    save();
    processUntil([&] { return storedOptions().has_value(); });
    // The prefix is stored as an empty text and not as absent, which is what makes the row come
    // back on reopening.
    EXPECT_EQ(storedOptions()->override.additionalPrefix, "");
    // The core has no use for an empty prefix. As it is the only override set, the whole
    // "override" part is left out of the map.
    EXPECT_FALSE(storedOptions()->toCoreMap().contains("override"));

    processUntil([&] { return proxyRow("hk-sub") != nullptr; });
    openOptions();
    EXPECT_EQ(optionRows(), std::vector<QString>{"Name prefix"}) << "an empty text is kept";
}

TEST_F(CustomProvidersViewTest, ZeroTimeoutStoresZeroAndDefaultOptionsRemoveTheEntry)
{
    models::ProxyProviderOptions stored;
    stored.healthCheck.timeout = 5000;
    seedProfiles(true, stored);
    open();
    openOptions();
    // The timeout is the one stored option, so its field is the first text field on the page.
    // Replacing 5000 with 0 must not be mistaken for clearing it.
    editor.typeInto(0, "0");
    save();
    processUntil([&] { return storedOptions() && storedOptions()->healthCheck.timeout == 0; });

    processUntil([&] { return proxyRow("hk-sub") != nullptr; });
    openOptions();
    // An empty field makes the timeout absent. With it the last set option goes, the options equal
    // the defaults and the entry for "hk-sub" is removed altogether, so the poll below waits for
    // no entry instead of an empty one.
    editor.typeInto(0, "");
    save();
    processUntil([&] { return !storedOptions().has_value(); });
}

TEST_F(CustomProvidersViewTest, AnAddedIntervalChecksHealthAndAClearedPrefixIsGoneOnReopening)
{
    models::ProxyProviderOptions stored;
    stored.override.additionalPrefix = "hk ";
    seedProfiles(true, stored);
    open();
    openOptions();
    editor.typeInto(0, "");
    // Clearing the text doesn't take the row away under the user's hands; the option is dropped
    // when the page is saved.
    EXPECT_EQ(optionRows(), std::vector<QString>{"Name prefix"}) << "kept while the page is open";
    editor.tap("Add setting");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.stage.find<features::form::SelectionSheet<ProviderOption>>() != nullptr;
    });
    static_cast<const features::form::SelectionSheet<ProviderOption>&>(
        editor.stage.find<features::form::SelectionSheet<ProviderOption>>()->component())
        .options()
        .onSelect(ProviderOption::Interval);
    editor.back();
    editor.stage.tester.pumpAndSettle();
    save();
    // The entry must exist before its prefix is looked at. It does remain after the save, because
    // the interval added above is set.
    processUntil([&] { return storedOptions() && !storedOptions()->override.additionalPrefix; });
    // Nothing but the interval was chosen, with its starting value of 300. The core's map still
    // gets `enable` and a test URL, so the interval alone is enough to have health checks run.
    EXPECT_EQ(storedOptions()->toCoreMap()["health-check"],
              (records::Json{{"enable", true},
                             {"url", "https://www.gstatic.com/generate_204"},
                             {"interval", 300}}));

    processUntil([&] { return proxyRow("hk-sub") != nullptr; });
    openOptions();
    // The reopened page is built from what was stored, so the cleared prefix no longer has a row
    // and the interval does.
    EXPECT_EQ(optionRows(), std::vector<QString>{"Test interval"});
}

} // namespace
} // namespace views::profiles
