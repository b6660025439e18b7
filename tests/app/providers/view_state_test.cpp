/*
 * Checks state derived from other providers: the navigation items, the current page and the theme.
 * The tests set the source holders (width, settings, profiles, brightness) and read the derived
 * provider again from the same container, so they also prove that a change is passed on. The width
 * chooses between mobile and desktop items, while the profiles and groups decide whether the
 * proxies page is offered.
 */
#include "app/providers/navigation_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/theme_state.h"

#include "reactive/reactive.h"
#include "tests/support/providers/fake_store_feed.h"

#include <gtest/gtest.h>

namespace providers {
namespace {

using models::PageLabel;

// The tests compare labels alone, so glyphs and page builders may be null.
class LabelsOnly final : public NavigationBuilder {
public:
    std::shared_ptr<const void> glyphOf(PageLabel) const override { return {}; }
    std::shared_ptr<const void> builderOf(PageLabel) const override { return {}; }
};

// Reduces the items to their labels in display order, which makes the expectations cover the order
// as well.
std::vector<PageLabel> labelsOf(const std::vector<NavigationItem>& items)
{
    std::vector<PageLabel> labels;
    for (const NavigationItem& item : items)
        labels.push_back(item.label);
    return labels;
}

class NavigationTest : public ::testing::Test {
protected:
    // The height stays at 700, so the width alone can change the view mode.
    void setWidth(double width) { container.notifier(viewSizeProvider)->setState({width, 700}); }

    // One profile is enough for the proxies page to be offered while start-up is not finished;
    // after that the groups decide.
    reactive::Container container{
        {navigationBuilderProvider.overrideWithValue(std::make_shared<LabelsOnly>()),
         profilesProvider.overrideWithValue({models::Profile::create(1)})}};
};

TEST_F(NavigationTest, SixHundredPixelsGiveTheMobileItemsAndAHalfMoreTheDesktopOnes)
{
    container.notifier(appSettingProvider)->update([](models::AppSettingProps app) {
        // Without this the desktop list would have no Logs either. It is absent from the narrow
        // list although it is switched on.
        app.openLogs = true;
        return app;
    });
    setWidth(600);
    EXPECT_EQ(labelsOf(container.read(currentNavigationItemsStateProvider)),
              (std::vector{PageLabel::Dashboard, PageLabel::Proxies, PageLabel::Profiles,
                           PageLabel::Tools}));
    // The limit belongs to the mobile side: 600 is still mobile, 600.5 is desktop.
    setWidth(600.5);
    EXPECT_EQ(labelsOf(container.read(currentNavigationItemsStateProvider)),
              (std::vector{PageLabel::Dashboard, PageLabel::Proxies, PageLabel::Profiles,
                           PageLabel::Requests, PageLabel::Logs, PageLabel::Tools}));
}

TEST_F(NavigationTest, APageMissingFromTheItemsShowsTheFirstItem)
{
    setWidth(1000);
    // Logs are not switched on in this test, so the label names a page that the items lack. The
    // state falls back to the first item and index 0 instead of giving an invalid index.
    container.notifier(currentPageLabelProvider)->setState(PageLabel::Logs);
    const NavigationState state = container.read(navigationStateProvider);
    EXPECT_EQ(state.pageLabel, PageLabel::Dashboard);
    EXPECT_EQ(state.currentIndex, 0);
    EXPECT_EQ(state.viewMode, models::ViewMode::Desktop);

    container.notifier(currentPageLabelProvider)->setState(PageLabel::Profiles);
    // Dashboard is 0, Proxies 1 and Profiles 2.
    EXPECT_EQ(container.read(navigationStateProvider).currentIndex, 2);
}

TEST_F(NavigationTest, ProxiesAreOfferedOnceGroupsExistAfterStartUp)
{
    setWidth(1000);
    // Start-up is now over and there are no groups, so the one profile no longer counts: the list
    // is Dashboard, Profiles, Requests and Tools, where Proxies would have made five.
    container.notifier(initProvider)->setState(true);
    EXPECT_EQ(labelsOf(container.read(currentNavigationItemsStateProvider)).size(), 4u)
        << "no groups yet";
    EXPECT_EQ(labelsOf(container.read(moreToolsSelectorStateProvider)),
              (std::vector{PageLabel::Dns, PageLabel::Resources}));
    // Requests move into the further tools on a narrow window because its navigation does not show
    // them, so the page stays reachable.
    setWidth(500);
    EXPECT_EQ(labelsOf(container.read(moreToolsSelectorStateProvider)),
              (std::vector{PageLabel::Requests, PageLabel::Dns, PageLabel::Resources}));
}

// A damaged database fails the profiles' reads: the navigation shows without proxies, and offers
// them once the profiles can be read again.
TEST(Navigation, UnreadableProfilesOfferNoProxiesUntilTheyCanBeRead)
{
    FakeStoreFeed<Profiles> profiles;
    // Set before the container exists, so the very first read of the profiles already fails.
    profiles.fail("file is not a database");
    reactive::Container container{
        {navigationBuilderProvider.overrideWithValue(std::make_shared<LabelsOnly>()),
         profilesFeedProvider.overrideWithValue(&profiles)}};
    container.notifier(viewSizeProvider)->setState({1000, 700});
    EXPECT_EQ(labelsOf(container.read(currentNavigationItemsStateProvider)),
              (std::vector{PageLabel::Dashboard, PageLabel::Profiles, PageLabel::Requests,
                           PageLabel::Tools}));
    EXPECT_EQ(container.read(navigationStateProvider).pageLabel, PageLabel::Dashboard);

    // The same container is used again: the items must follow the recovered feed without being
    // rebuilt by hand.
    profiles.set({models::Profile::create(1)});
    EXPECT_EQ(labelsOf(container.read(currentNavigationItemsStateProvider)),
              (std::vector{PageLabel::Dashboard, PageLabel::Proxies, PageLabel::Profiles,
                           PageLabel::Requests, PageLabel::Tools}));
}

TEST(ThemeState, OnlyThePresetThemeIsDefault)
{
    models::ThemeProps theme;
    EXPECT_TRUE(themeColorsSelectorStateOf(theme).isDefault);
    struct Case {
        const char* name;
        std::function<void(models::ThemeProps&)> change;
    };
    // Each row changes one property of the preset. The order of the presets counts too: the swap
    // keeps the same colours and still is not the default.
    const Case cases[] = {
        {"other colour", [](auto& t) { t.primaryColor = 0xFF34C759; }},
        {"no colour", [](auto& t) { t.primaryColor.reset(); }},
        {"presets reordered", [](auto& t) { std::swap(t.primaryColors[0], t.primaryColors[1]); }},
        {"preset missing", [](auto& t) { t.primaryColors.pop_back(); }},
        {"style", [](auto& t) { t.colorStyle = models::ColorStyle::Soft; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object per row, so the changes do not add up and each has to be noticed by itself.
        models::ThemeProps changed;
        c.change(changed);
        EXPECT_FALSE(themeColorsSelectorStateOf(changed).isDefault);
    }
}

TEST(ThemeState, TheBlurFollowsTheSystemBrightnessWithTheSurfaceContainerTint)
{
    reactive::Container container;
    container.notifier(systemBrightnessProvider)->setState(models::Brightness::Light);
    const WindowBlurRequest light = container.read(windowBlurRequestProvider);
    container.notifier(systemBrightnessProvider)->setState(models::Brightness::Dark);
    const WindowBlurRequest dark = container.read(windowBlurRequestProvider);

    EXPECT_EQ(light.brightness, models::Brightness::Light);
    EXPECT_EQ(dark.brightness, models::Brightness::Dark);
    // The expected tint is worked out separately from the seed colour, so the test pins the role
    // as well as the brightness: another surface role of the same scheme would not do.
    const auto scheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Dark, 0xFF007AFF);
    EXPECT_EQ(dark.tint, scheme.surfaceContainer);
    // Guards against a request whose brightness changes while its tint stays that of the first
    // scheme.
    EXPECT_NE(light.tint, dark.tint);
}

TEST(ThemeState, PureBlackBlackensTheSurfacesOfDarkSchemesOnly)
{
    reactive::Container container;
    // The last member of the key asks for pure black. It blackens the surface and the lowest
    // container; surfaceContainer keeps its shade, so raised areas still stand out from the
    // background.
    const auto dark =
        container.read(genColorSchemeProvider({models::Brightness::Dark, std::nullopt, true}));
    const auto light =
        container.read(genColorSchemeProvider({models::Brightness::Light, std::nullopt, true}));
    EXPECT_EQ(dark.surface, 0xFF000000u);
    EXPECT_EQ(dark.surfaceContainerLowest, 0xFF000000u);
    EXPECT_NE(dark.surfaceContainer, 0xFF000000u);
    // The light scheme was asked for with the same flag and must ignore it.
    EXPECT_NE(light.surface, 0xFF000000u);
}

} // namespace
} // namespace providers
