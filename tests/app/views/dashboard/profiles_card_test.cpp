/*
 * Checks the profile card, its detail sheet, the counting of a configuration's entries and the
 * painter of the usage meter. The figures come either from the counts in global.lastAppliedCounts
 * or from counting the configuration file, and the proxies of the core's providers are added on
 * top. Most card tests store a profile, wait until it has come back as the current one, then show
 * the component and look for its texts. Work that finishes on the event loop is awaited with
 * processUntil, while view.advance moves the view's own clock for rebuilds and animations, so
 * several tests need both.
 */
#include "app/views/dashboard/cards/profiles.h"

#include "app/application/start_frame.h"
#include "app/features/profiles/profile_pages.h"
#include "app/models/record/yaml_reader.h"
#include "app/providers/derived_config.h"
#include "app/providers/external_providers.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/dashboard/cards/config_counts.h"
#include "app/views/dashboard/cards/dashboard_icon_button.h"
#include "app/views/dashboard/cards/profile_detail.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/views/profiles/profiles_view.h"
#include "app/views/proxies/external_providers_section.h"
#include "tests/app/views/proxies/proxies_page_stage.h"
#include "tests/support/test_files.h"

#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;
using proxies::providerOf;

// Names and ports follow the index: two proxies are p0 on port 1000 and p1 on port 1001.
std::string yamlWithProxies(int proxies)
{
    std::string text = "proxies:\n";
    for (int index = 0; index < proxies; ++index)
        text += "  - {name: p" + std::to_string(index) +
                ", type: http, server: 127.0.0.1, port: " + std::to_string(1000 + index) + "}\n";
    return text;
}

TEST(ConfigCountsTest, CountsOnlyTheListsOfTheConfigurationAndAddsTheProvidersProxies)
{
    struct Case {
        const char* name;
        const char* yaml;
        models::ConfigCounts counts;
    };
    // The expected counts are positional, in the order groups, proxies, rules: the first row has 2
    // groups, 3 proxies and 1 rule. Anything that is not a list under its key counts 0 without
    // making the whole count fail.
    const Case cases[] = {
        {"lists", "proxy-groups: [a, b]\nproxies: [x, y, z]\nrules: [r]\n", {2, 3, 1}},
        {"a rules map counts 0", "proxies: [x]\nrules: {a: 1, b: 2}\n", {0, 1, 0}},
        {"missing keys", "mixed-port: 7890\n", {0, 0, 0}},
        {"not a map", "- a\n- b\n", {0, 0, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(countConfigEntries(records::readYaml(row.yaml)), row.counts);
    }
    // Proxies add up to 20 + 10 + 5 = 35. The rule provider's 300 entries go into neither the
    // proxies nor the rules, which stay at 7; it only raises the number of providers to 3.
    const ProfileCounts total = addProviderCounts(
        {.groups = 2, .proxies = 20, .rules = 7},
        {providerOf("A", "Proxy", 10), providerOf("B", "Proxy", 5), providerOf("R", "Rule", 300)});
    EXPECT_EQ(total, (ProfileCounts{.groups = 2, .providers = 3, .proxies = 35, .rules = 7}));
}

TEST(ConfigCountsTest, AFileOfEightMebibytesIsCountedAndOneByteMoreIsNot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("config.yaml");
    // The padding sits behind a "#", so it is one long YAML comment and the file still has exactly
    // three proxies.
    std::string text = yamlWithProxies(3) + "#";
    // Filling up to one byte short of the limit leaves room for the newline, which brings the file
    // to exactly kCountedConfigLimit bytes.
    text.resize(std::size_t(kCountedConfigLimit) - 1, 'x');
    text += "\n";
    test_support::writeFile(path, QByteArray::fromStdString(text));
    const auto counted = countConfigFile(path);
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->proxies, 3);
    // One byte over the limit gives no count at all, not a partial one.
    test_support::writeFile(path, QByteArray::fromStdString(text + "x"));
    EXPECT_EQ(countConfigFile(path), std::nullopt);
}

// The profile card and its detail sheet over the real state layer: the profiles in SQLite,
// the applied configuration's counts where setup publishes them, the core's providers.
class ProfilesCardTest : public proxies::ProxiesPageStage {
protected:
    ProfilesCardTest() : ProxiesPageStage({application::startFrameSectionPages()}) {}

    // Stores the profile and returns once the state layer shows it. A profile with the id
    // kListProfile must also compare equal, because tests store that id repeatedly and the
    // previous version would otherwise satisfy the wait at once. For any other id it is enough
    // that the list profile is current.
    void storeProfile(const models::Profile& profile)
    {
        feeds.profiles().replace(profile);
        test_support::processUntil([&] {
            const auto current = container.read(providers::currentProfileProvider);
            return current && current->id == proxies::kListProfile &&
                   (profile.id != proxies::kListProfile || *current == profile);
        });
    }
    // Carries the id kListProfile, so storing it replaces the current profile rather than adding a
    // second one. Tests change its type or subscription before they store it.
    models::Profile urlProfile()
    {
        models::Profile profile =
            models::Profile::create(proxies::kListProfile, "Mine", "http://127.0.0.1:1/sub");
        return profile;
    }
    void showSheet()
    {
        show(std::make_shared<ProfileDetailSheet>(container), DashboardDensity::Mobile, {400, 900});
    }
    void showCard(DashboardDensity density = DashboardDensity::Standard, QSizeF size = {380, 200})
    {
        show(std::make_shared<ProfilesCard>(container), density, size);
    }
    // True while the navigator around the stage's content has a route it can pop, which is how an
    // opened sheet is noticed without knowing its type.
    bool sheetShown()
    {
        return toolkit::Navigator::of(*dynamic_cast<toolkit::BuildContext*>(&element()))->canPop();
    }
    // Replaces the whole provider list, so a test that adds one provider has to pass the earlier
    // ones again. The advance lets whatever is on show rebuild.
    void setProviders(std::vector<models::ExternalProvider> list)
    {
        container.notifier(providers::providersProvider)->setState(std::move(list));
        view.advance(100ms);
    }
    std::size_t iconButtons() { return countOf<DashboardIconButton>(); }
    // Walks the whole stage and adds 1 for each component that is a T or derives from it.
    template <typename T>
    std::size_t countOf()
    {
        std::size_t count = 0;
        dashboard_test::visitStageElements(element(), [&](toolkit::Element& found) {
            count += dynamic_cast<const T*>(&found.component()) != nullptr;
        });
        return count;
    }
};

TEST_F(ProfilesCardTest, TheSheetAddsTheProvidersToTheAppliedCounts)
{
    global.lastAppliedDigest = "d1";
    // Set before the sheet is shown, so it opens with the applied counts: 20 proxies here plus 10
    // and 5 from the providers make 35.
    global.lastAppliedCounts = models::ConfigCounts{.groups = 2, .proxies = 20, .rules = 7};
    setProviders({providerOf("A", "Proxy", 10), providerOf("B", "Proxy", 5)});
    showSheet();
    EXPECT_TRUE(shows("35"));
    EXPECT_TRUE(shows("2")) << "two providers, two groups";
    EXPECT_TRUE(shows("7"));
    EXPECT_EQ(countOf<proxies::ExternalProvidersSection>(), 1u)
        << "the providers are listed under the counts";

    setProviders(
        {providerOf("A", "Proxy", 10), providerOf("B", "Proxy", 5), providerOf("R", "Rule", 300)});
    EXPECT_TRUE(shows("35")) << "a rule provider adds to the providers only";
    EXPECT_TRUE(shows("3"));
}

TEST_F(ProfilesCardTest, ASheetOpenedBeforeTheCountsShowsZeroUntilTheFileIsCounted)
{
    test_support::writeFile(paths.configFilePath(), QByteArray::fromStdString(yamlWithProxies(4)));
    showSheet();
    // Groups, providers, proxies and rules all start at 0. Once the file is counted the proxies
    // turn into 4 and three zeros are left.
    EXPECT_EQ(std::ranges::count(texts(), QString("0")), 4);
    // The count arrives through the event loop and the sheet repaints on the view's clock, so each
    // round advances one frame before it looks.
    test_support::processUntil([&] {
        view.advance(16ms);
        return shows("4");
    });
    EXPECT_EQ(std::ranges::count(texts(), QString("0")), 3);
}

TEST_F(ProfilesCardTest, ACountThatFailsShowsADashAndNewGroupsBringTheAppliedCounts)
{
    // The bracket is never closed, so the YAML cannot be parsed and the count fails.
    test_support::writeFile(paths.configFilePath(), "proxies: [a\n");
    showSheet();
    test_support::processUntil([&] {
        view.advance(16ms);
        return shows("-");
    });
    // A failed count puts the dash in all four figures, the providers included, rather than
    // showing a misleading 0.
    EXPECT_EQ(std::ranges::count(texts(), QString("-")), 4);

    global.lastAppliedCounts = models::ConfigCounts{.groups = 1, .proxies = 9, .rules = 0};
    // The sheet is already open; the change of groups is what makes it take over the counts
    // assigned above.
    container.notifier(providers::groupsProvider)->setState({proxies::groupOf("G", 1)});
    view.advance(100ms);
    EXPECT_TRUE(shows("9"));
    EXPECT_FALSE(shows("-"));
}

TEST_F(ProfilesCardTest, TheSheetOffersWhatTheProfileKindHas)
{
    struct Case {
        const char* name;
        models::ProfileType type;
        bool sync;
        bool extendMode;
    };
    const Case cases[] = {
        {"url", models::ProfileType::Url, true, true},
        {"file", models::ProfileType::File, false, true},
        {"custom", models::ProfileType::Custom, false, false},
    };
    // Zero counts are enough, as this test does not look at the figures.
    global.lastAppliedCounts = models::ConfigCounts{};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        models::Profile profile = urlProfile();
        profile.type = row.type;
        // Traffic has been used, but with a total of 0 there is no quota to measure it against, so
        // the subscription row stays away.
        profile.subscriptionInfo = models::SubscriptionInfo{.upload = 1, .download = 2, .total = 0};
        storeProfile(profile);
        showSheet();
        EXPECT_EQ(shows("Extend mode"), row.extendMode);
        EXPECT_FALSE(shows("Subscription info")) << "a total of 0";
        EXPECT_TRUE(shows("Mine"));
        EXPECT_TRUE(shows("Last updated"));
        const auto syncs = find<ui::Scaffold>();
        ASSERT_TRUE(syncs);
        const auto& actions =
            static_cast<const ui::Scaffold&>(syncs->component()).options().actions;
        // The sync action is recognised by the number of actions in the scaffold's header: two
        // where the profile can be synced, one where it cannot.
        EXPECT_EQ(actions.size(), row.sync ? 2u : 1u);
    }
}

TEST_F(ProfilesCardTest, WithoutAProfileTheCardAddsOneAndOpensTheList)
{
    container.notifier(providers::currentProfileIdProvider)->setState(std::nullopt);
    // The current profile is derived from the id, so the test waits until it is really empty
    // before showing the card.
    test_support::processUntil(
        [&] { return !container.read(providers::currentProfileProvider).has_value(); });
    showCard(DashboardDensity::Standard);
    EXPECT_TRUE(shows("Add profile"));
    EXPECT_FALSE(shows("Local"));
    EXPECT_FALSE(shows("Proxy group")) << "no bottom part";
    tapOn(element());
    EXPECT_TRUE(sheetShown()) << "the profile list";
}

TEST_F(ProfilesCardTest, ACustomProfileOpensItsPageInANestedSheetAndAnyOtherTheDetailSheet)
{
    struct Case {
        const char* name;
        models::ProfileType type;
        bool customPage;
    };
    const Case cases[] = {
        {"custom", models::ProfileType::Custom, true},
        {"url", models::ProfileType::Url, false},
        {"file", models::ProfileType::File, false},
    };
    auto pages = std::make_shared<features::profiles::ProfilePages>();
    std::vector<std::int64_t> opened;
    // Stands in for the custom profile page. It records the id it is asked for, and the
    // expectation inside runs when the page is built, so opening an existing profile as a newly
    // created one fails the test.
    pages->customProfile =
        [&opened](reactive::Container&, std::int64_t id,
                  features::profiles::JustCreated created) -> toolkit::ComponentPtr {
        EXPECT_EQ(created, features::profiles::JustCreated::No);
        opened.push_back(id);
        return std::make_shared<toolkit::Text>(QStringLiteral("Custom page"));
    };
    // A container layered over the fixture's: it overrides only the pages, and everything else is
    // still read from the state the fixture set up.
    reactive::Container withPages(
        container, {features::profiles::profilePagesProvider.overrideWithValue(pages)});
    global.lastAppliedCounts = models::ConfigCounts{};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        models::Profile profile = urlProfile();
        profile.type = row.type;
        storeProfile(profile);
        show(std::make_shared<ProfilesCard>(withPages), DashboardDensity::Standard, {380, 200});
        toolkit::Element* details =
            find<DashboardIconButton>([](const DashboardIconButton& button) {
                return button.tooltip() == "Profile details";
            });
        ASSERT_TRUE(details);
        tapOn(*details);
        toolkit::NavigatorState& navigator =
            *toolkit::Navigator::of(*dynamic_cast<toolkit::BuildContext*>(&element()));
        std::size_t nested = 0;
        std::size_t detail = 0;
        // The search starts at the navigator's context instead of the card, because the sheet is a
        // route beside the card and not a child of it.
        dashboard_test::visitStageElements(
            *dynamic_cast<toolkit::Element*>(&navigator.context()), [&](toolkit::Element& at) {
                nested += dynamic_cast<const lumiq::NestedPagedSheet*>(&at.component()) != nullptr;
                detail += dynamic_cast<const ProfileDetailSheet*>(&at.component()) != nullptr;
            });
        EXPECT_EQ(nested, row.customPage ? 1u : 0u);
        EXPECT_EQ(detail, row.customPage ? 0u : 1u);
        // Closes the sheet and gives it time to leave, so the next row starts counting from none.
        navigator.pop();
        view.advance(1s);
    }
    // One entry means that only the custom row asked for the page, and that it did so once.
    EXPECT_EQ(opened, std::vector<std::int64_t>{proxies::kListProfile});
    // The card lets go of the scoped container before it ends.
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    view.advance(1s);
}

TEST_F(ProfilesCardTest, TheSwitchButtonNeedsASecondProfile)
{
    showCard();
    EXPECT_EQ(iconButtons(), 1u) << "only the details chevron";
    // The second profile is written directly through the DAO and the current one stays as it is,
    // so the list's size is what the test waits for.
    test_support::resultOf(executor.run([](database::Connection& connection) {
        database::ProfilesDao::upsert(connection, models::Profile::create(8, "Other"));
    }));
    test_support::processUntil(
        [&] { return container.read(providers::profilesProvider).size() == 2; });
    view.advance(100ms);
    EXPECT_EQ(iconButtons(), 2u);
}

TEST_F(ProfilesCardTest, TheStatusCountsTheDaysLeftAndWarnsInTheLastWeek)
{
    struct Case {
        const char* name;
        std::chrono::hours fromNow;
        const char* text;
        bool warned;
    };
    // Only whole days count, and a date in the past stops at 0 instead of going negative. The
    // extra 5 hours keep the result steady while the test runs: 3 * 24 + 5 = 77 hours is still 3
    // days a few seconds later.
    const Case cases[] = {
        {"past", -std::chrono::hours(30), "0 days left", true},
        {"today", std::chrono::hours(5), "0 days left", true},
        {"three days", std::chrono::hours(3 * 24 + 5), "3 days left", true},
        {"eight days", std::chrono::hours(8 * 24 + 5), "8 days left", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        models::Profile profile = urlProfile();
        // The expiry is stored as seconds since the epoch, so the offset is added to the current
        // time and then cut to seconds.
        const auto expire = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::system_clock::now().time_since_epoch() + row.fromNow);
        profile.subscriptionInfo = models::SubscriptionInfo{
            .upload = 0, .download = 0, .total = 0, .expire = expire.count()};
        storeProfile(profile);
        showCard();
        toolkit::Element* status = find<toolkit::Text>(
            [&](const toolkit::Text& text) { return text.span().toPlainText() == row.text; });
        ASSERT_TRUE(status);
        const auto& shown = static_cast<const toolkit::Text&>(status->component());
        const toolkit::Color warning =
            DashboardColors::of(*dynamic_cast<toolkit::BuildContext*>(status)).warning;
        // Comparing with the warning colour for equality covers both directions: the row with
        // eight days must not have it.
        EXPECT_EQ(shown.span().style.color == warning, row.warned);
    }
}

TEST_F(ProfilesCardTest, TheMeterShowsTheUsedShareAndANarrowCardDropsItsWords)
{
    models::Profile profile = urlProfile();
    // Upload and download both count as used: 50 + 45 of 100 GiB gives 95%. The LL suffix matters,
    // since 50 << 30 does not fit a 32-bit int.
    profile.subscriptionInfo = models::SubscriptionInfo{
        .upload = 50LL << 30, .download = 45LL << 30, .total = 100LL << 30, .expire = 0};
    profile.lastUpdateDate = models::DateTime::now();
    storeProfile(profile);
    for (const bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        // Takes the previous card off the stage, so each width is built from an empty one.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(100ms);
        showCard(DashboardDensity::Standard, {narrow ? 150.0 : 380.0, 200});
        EXPECT_TRUE(shows(narrow ? "95%" : "95% used"));
        EXPECT_TRUE(shows(narrow ? "Just now" : "Updated Just now"));
        EXPECT_TRUE(shows("Remote"));
    }
}

TEST_F(ProfilesCardTest, WithoutAQuotaTheCardShowsTheFiguresInTheCompactFormAboveGrouping)
{
    storeProfile(models::Profile::create(proxies::kListProfile, "Mine"));
    // One figure on each side of the switch to the compact form: 99999 is still written out with
    // grouping as 99,999, while 150000 becomes 150K.
    global.lastAppliedCounts = models::ConfigCounts{.groups = 4, .proxies = 99999, .rules = 150000};
    showCard(DashboardDensity::Standard, {420, 200});
    EXPECT_TRUE(shows("99,999"));
    EXPECT_TRUE(shows("150K"));
    EXPECT_TRUE(shows("Local"));
}

TEST_F(ProfilesCardTest, ANarrowCardShrinksTheFiguresAsOneRatherThanCutTheirTexts)
{
    storeProfile(models::Profile::create(proxies::kListProfile, "Mine"));
    global.lastAppliedCounts = models::ConfigCounts{.groups = 4, .proxies = 99999, .rules = 150000};
    showCard(DashboardDensity::Standard, {150, 200});
    const QRectF card = boundsOf(*find<ProfilesCard>());
    for (const QString shown : {"99,999", "150K", "Proxy group", "Rules"}) {
        SCOPED_TRACE(shown.toStdString());
        toolkit::Element* text = find<toolkit::Text>([&](const toolkit::Text& candidate) {
            return candidate.span().toPlainText() == shown;
        });
        ASSERT_NE(text, nullptr);
        const auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(text->findRenderObject());
        ASSERT_NE(paragraph, nullptr);
        EXPECT_FALSE(paragraph->painter().didExceedMaxLines()) << "whole, not ellipsized";
        EXPECT_LE(boundsOf(*text).right(), card.right() + 0.5);
        // The paragraph's own size is the width it was laid out with, and the bounds are what it
        // covers on the stage. Smaller bounds therefore mean the text was laid out whole and
        // scaled down, not squeezed into less room.
        EXPECT_LT(boundsOf(*text).width(), paragraph->size().width()) << "drawn smaller";
    }
}

TEST(WavyProgressPainterTest, TheEndDotAndTrackGoOnceAllIsUsed)
{
    struct Case {
        double progress;
        std::size_t strokes;
        std::size_t fills;
    };
    // Halfway there are two strokes and the filled dot. At 0.95 and at 0 a single stroke remains
    // beside the dot, and at 1 the dot goes too.
    for (const Case& row : {Case{0.95, 1, 1}, Case{1.0, 1, 0}, Case{0.5, 2, 1}, Case{0, 1, 1}}) {
        SCOPED_TRACE(row.progress);
        toolkit::DisplayList list;
        toolkit::Canvas canvas(list);
        WavyProgressPainter(row.progress, toolkit::Color(0xffff0000), toolkit::Color(0xff00ff00))
            .paint(canvas, {200, 12});
        std::size_t strokes = 0, fills = 0;
        // The painter draws into a display list, so its strokes and fills can be counted as
        // commands without rendering pixels.
        for (const auto& command : list.commands()) {
            strokes += std::holds_alternative<toolkit::DisplayList::StrokePath>(command);
            fills += std::holds_alternative<toolkit::DisplayList::FillPath>(command);
        }
        EXPECT_EQ(strokes, row.strokes);
        EXPECT_EQ(fills, row.fills);
    }
}

} // namespace
} // namespace views::dashboard
