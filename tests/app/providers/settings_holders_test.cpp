/*
 * Checks that the separate settings holders and the one configuration document stay in step.
 * Overrides built from a Config seed the holders, writes go through the notifier of each section,
 * and configProvider puts the sections together again. The overlay, PatchQueltConfig, has a rule
 * of its own: with the panel enabled, direct mode is held as rule mode, whichever way it was
 * written. The tests compare whole documents, so a section that is lost or altered on the way
 * shows up.
 */
#include "app/providers/config_provider.h"
#include "app/providers/config_seeding.h"
#include "app/providers/settings_holders.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace providers {
namespace {

using models::Config;
using models::Mode;
using models::PatchQueltConfig;

// Fills many sections at once, so that comparing whole documents has something to find in each.
// The profile id needs 64-bit integer precision; passing through a double would round its last
// digits.
Config sampleConfig()
{
    Config config;
    config.currentProfileId = 1234567890123456789;
    config.appSettingProps.locale = "es";
    config.windowProps = {.width = 800, .height = 600, .top = 10, .left = 20, .scale = 2};
    config.vpnProps.enable = false;
    config.networkProps.systemProxy = false;
    config.themeProps.pureBlack = true;
    config.davProps =
        models::DAVProps{.uri = "https://dav.example", .user = "me", .password = "pw"};
    config.hotKeyActions = {{.action = models::HotAction::Mode, .key = 65, .modifiers = {}}};
    config.proxiesStyleProps.hideTimeoutProxies = true;
    config.patchQueltConfig.mixedPort = 7890;
    config.excludeSSIDs = {"home", "office"};
    return config;
}

// Reading before seeding must give usable values and not fail. The window is 0 by 0 and the
// profile id and DAV settings are absent.
TEST(SettingsHolders, UnseededContainerYieldsTheValuesBeforeSeeding)
{
    reactive::Container container;
    EXPECT_EQ(container.read(appSettingProvider), models::AppSettingProps{});
    const models::WindowProps window = container.read(windowSettingProvider);
    EXPECT_EQ(window.width, 0);
    EXPECT_EQ(window.height, 0);
    EXPECT_FALSE(window.top || window.left || window.scale);
    EXPECT_EQ(container.read(vpnSettingProvider), models::VpnProps{});
    EXPECT_EQ(container.read(networkSettingProvider), models::NetworkProps{});
    EXPECT_EQ(container.read(themeSettingProvider), models::ThemeProps{});
    EXPECT_EQ(container.read(currentProfileIdProvider), std::nullopt);
    EXPECT_EQ(container.read(davSettingProvider), std::nullopt);
    EXPECT_TRUE(container.read(hotKeyActionsProvider).empty());
    EXPECT_EQ(container.read(proxiesStyleSettingProvider), models::ProxiesStyleProps{});
    // The panel rule already applies to an overlay that was not seeded, as if the panel were
    // enabled.
    EXPECT_EQ(container.read(patchQueltConfigProvider), PatchQueltConfig{}.enforcePanelMode(true));
    EXPECT_TRUE(container.read(excludeSSIDsProvider).empty());
    EXPECT_EQ(container.read(configProvider), Config{});
}

// Seeding is the first place where the overlay rule acts. Direct becomes rule only with the panel
// enabled; global passes in spite of it.
TEST(SettingsHolders, DocumentEqualsTheSeedExceptForTheOverlayRule)
{
    struct Case {
        const char* name;
        bool panelEnabled;
        Mode stored;
        Mode held;
    };
    const Case cases[] = {
        {"panel enabled, direct", true, Mode::Direct, Mode::Rule},
        {"panel disabled, direct", false, Mode::Direct, Mode::Direct},
        {"panel enabled, global", true, Mode::Global, Mode::Global},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config seed = sampleConfig();
        seed.patchQueltConfig.mode = c.stored;
        reactive::Container container(buildConfigOverrides(seed, c.panelEnabled));

        // Differs from the seed in the mode alone, so equality also shows that the rule touched
        // nothing else.
        Config expected = seed;
        expected.patchQueltConfig.mode = c.held;
        EXPECT_EQ(container.read(patchQueltConfigProvider).mode, c.held);
        EXPECT_EQ(container.read(configProvider), expected);
    }
}

// The holder can be written by value or by an update function, and both must obey the rule, or one
// would be a way round it.
TEST(SettingsHolders, OverlayWritesFollowThePanelModeRule)
{
    using Write = void (*)(reactive::Container&);
    // Reads the overlay first and changes the copy, so the fields it does not name keep their held
    // values.
    const Write byValue = [](reactive::Container& container) {
        PatchQueltConfig overlay = container.read(patchQueltConfigProvider);
        overlay.mode = Mode::Direct;
        // A second change beside the mode: the rule may correct the mode but must not reject the
        // rest of the write.
        overlay.allowLan = true;
        container.notifier(patchQueltConfigProvider)->setState(overlay);
    };
    const Write byUpdate = [](reactive::Container& container) {
        container.notifier(patchQueltConfigProvider)
            ->updatePatchQueltConfig([](const PatchQueltConfig& current) {
                PatchQueltConfig next = current;
                next.mode = Mode::Direct;
                next.allowLan = true;
                return next;
            });
    };
    struct Case {
        const char* name;
        bool panelEnabled;
        Write write;
        Mode held;
    };
    const Case cases[] = {
        {"value, panel enabled", true, byValue, Mode::Rule},
        {"update, panel enabled", true, byUpdate, Mode::Rule},
        {"value, panel disabled", false, byValue, Mode::Direct},
        {"update, panel disabled", false, byUpdate, Mode::Direct},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel flag reaches the holder through the overrides, so each row needs a container
        // of its own.
        reactive::Container container(buildConfigOverrides(Config{}, c.panelEnabled));
        c.write(container);
        const PatchQueltConfig held = container.read(patchQueltConfigProvider);
        EXPECT_EQ(held.mode, c.held);
        EXPECT_TRUE(held.allowLan);
    }
}

// The document must stay quiet for an update that returns its input, a list equal to the held one
// and a mode that the rule turns back. The first two differ from the third in that there the
// caller did ask for something else.
TEST(SettingsHolders, UpdatesThatChangeNothingNotifyNoOne)
{
    reactive::Container container(buildConfigOverrides(sampleConfig(), true));
    // The listener is not asked to fire at once, so the count starts with the first change.
    int notifications = 0;
    auto subscription =
        container.listen(configProvider, [&](const Config*, const Config&) { ++notifications; });

    container.notifier(appSettingProvider)->update([](models::AppSettingProps props) {
        return props;
    });
    container.notifier(excludeSSIDsProvider)->setState({"home", "office"});
    // The panel turns direct back into rule, which is what the overlay already holds.
    container.notifier(patchQueltConfigProvider)
        ->updatePatchQueltConfig([](const PatchQueltConfig& current) {
            PatchQueltConfig next = current;
            next.mode = Mode::Direct;
            return next;
        });
    EXPECT_EQ(notifications, 0);

    // Proves that the listener was alive all along: a real change, true to false, is counted once.
    container.notifier(themeSettingProvider)->update([](models::ThemeProps props) {
        props.pureBlack = false;
        return props;
    });
    EXPECT_EQ(notifications, 1);
}

// The holders own the settings, so a value must stay when nobody listens any more. One write
// happens under a listener and two after it has gone.
TEST(SettingsHolders, ChangesOutliveEveryWatcher)
{
    reactive::Container container(buildConfigOverrides(sampleConfig(), true));
    {
        auto subscription = container.listen(configProvider, [](const Config*, const Config&) {});
        container.notifier(vpnSettingProvider)->update([](models::VpnProps props) {
            props.enable = true;
            return props;
        });
    }
    container.notifier(currentProfileIdProvider)->setState(42);
    container.notifier(hotKeyActionsProvider)->setState({});

    const Config document = container.read(configProvider);
    EXPECT_TRUE(document.vpnProps.enable);
    EXPECT_EQ(document.currentProfileId, 42);
    EXPECT_TRUE(document.hotKeyActions.empty());
}

// Restoring a document goes over the existing holders, not through new overrides. The overlay is
// normalised first and then meets the panel rule, and the expected value is built in the same two
// steps.
TEST(SettingsHolders, ApplyingADocumentReplacesEverySectionWithTheOverlayNormalised)
{
    reactive::Container container(buildConfigOverrides(Config{}, true));
    Config restored = sampleConfig();
    restored.patchQueltConfig.mode = Mode::Direct;
    restored.patchQueltConfig.externalController = models::ExternalControllerStatus::Open;
    // Sections may arrive one after another, so documents in between are allowed; only the last
    // one seen must be complete.
    std::vector<Config> seen;
    auto subscription = container.listen(
        configProvider, [&](const Config*, const Config& next) { seen.push_back(next); });

    // A number source that answers 0 each time makes the generated secret repeatable. The expected
    // overlay uses the same source, otherwise the two secrets would differ and the comparison
    // would fail.
    applyConfig(container, restored, [](std::uint32_t) { return 0u; });

    Config expected = restored;
    expected.patchQueltConfig =
        restored.patchQueltConfig.normalized([](std::uint32_t) { return 0u; });
    // Normalising does not apply the panel rule here, so the step from direct to rule is added by
    // hand.
    expected.patchQueltConfig.mode = Mode::Rule;
    // Makes sure that a secret was really generated, since two empty ones would compare equal as
    // well.
    EXPECT_EQ(expected.patchQueltConfig.secret.size(), 32u);
    EXPECT_EQ(container.read(configProvider), expected);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), expected);
}

} // namespace
} // namespace providers
