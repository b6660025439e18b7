#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/views/dashboard/cards/intranet_ip.h"
#include "app/views/dashboard/cards/network_takeover.h"
#include "app/views/dashboard/cards/vpn_card.h"
#include "app/views/dashboard/dashboard_switch.h"
#include "tests/app/views/dashboard/dashboard_settings_stage.h"

#include "lumiq_ui/indicators/shape_badge.h"
#include "lumiq_ui/indicators/skeleton.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace views::dashboard {
namespace {

using dashboard_test::DashboardSettingsStage;

models::Config storedWithPort7890()
{
    models::Config config;
    config.patchQueltConfig.mixedPort = 7890;
    config.networkProps.systemProxy = true;
    config.patchQueltConfig.tun.enable = false;
    return config;
}

class SwitchCardsTest : public DashboardSettingsStage {
protected:
    SwitchCardsTest() : DashboardSettingsStage(storedWithPort7890()) {}

    void tapSwitch(const QString& label)
    {
        toolkit::Element* found = find<dashboard::DashboardSwitch>(
            [&](const dashboard::DashboardSwitch& shown) { return shown.label() == label; });
        ASSERT_NE(found, nullptr) << label.toStdString();
        tapAt(boundsOf(*found).center());
    }
    [[nodiscard]] bool showsBadge() { return find<lumiq::ShapeBadge>() != nullptr; }
    void setLocalIp(std::optional<std::string> ip)
    {
        container.notifier(providers::localIpProvider)->setState(std::move(ip));
        view.advance(100ms);
    }
    void tapCopy()
    {
        // The header's button sits at the card's top end.
        tapAt({360 - 22 + 8 - 16, 20 + 13});
    }
};

TEST_F(SwitchCardsTest, TilesSayThePortExceptWhenCompact)
{
    struct Case {
        const char* name;
        DashboardDensity density;
        TakeoverSwitch which;
        std::optional<QString> subtitle;
    };
    const std::vector<Case> cases{
        {"compact system proxy", DashboardDensity::Compact, TakeoverSwitch::SystemProxy, {}},
        {"compact TUN", DashboardDensity::Compact, TakeoverSwitch::Tun, {}},
        {"standard system proxy", DashboardDensity::Standard, TakeoverSwitch::SystemProxy,
         "Port 7890"},
        {"standard TUN", DashboardDensity::Standard, TakeoverSwitch::Tun, "Disabled"},
        {"mobile system proxy", DashboardDensity::Mobile, TakeoverSwitch::SystemProxy, "Port 7890"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(std::make_shared<NetworkTakeoverTile>(container, c.which), c.density, {280, 72});
        const std::vector<QString> shown = texts();
        EXPECT_EQ(shown.size(), c.subtitle ? 2U : 1U);
        if (c.subtitle) {
            EXPECT_TRUE(shows(*c.subtitle));
        }
    }
    show(std::make_shared<NetworkTakeoverCard>(container));
    EXPECT_TRUE(shows("Port 7890"));
    EXPECT_TRUE(shows("Disabled"));
}

TEST_F(SwitchCardsTest, ANarrowTileDropsTheBadgeAndLinesTheTitleUpWithTheContent)
{
    show(std::make_shared<NetworkTakeoverTile>(container, TakeoverSwitch::SystemProxy),
         DashboardDensity::Compact, {280, 64});
    EXPECT_TRUE(showsBadge());
    EXPECT_GT(boundsOfText("System proxy")->left(), 10 + 36);

    show(std::make_shared<NetworkTakeoverTile>(container, TakeoverSwitch::SystemProxy),
         DashboardDensity::Compact, {150, 64});
    EXPECT_FALSE(showsBadge());
    // The compact card's content starts 20 in.
    EXPECT_DOUBLE_EQ(boundsOfText("System proxy")->left(), 20);
}

TEST_F(SwitchCardsTest, EachSwitchStoresOnlyItsOwnField)
{
    models::Config expected = saved();
    show(std::make_shared<NetworkTakeoverCard>(container), DashboardDensity::Mobile, {360, 220});
    tapSwitch("System proxy");
    expected.networkProps.systemProxy = false;
    EXPECT_EQ(saved(), expected);

    // A tap beside the switch toggles too.
    tapAt(boundsOfText("TUN")->center());
    expected.patchQueltConfig.tun.enable = true;
    EXPECT_EQ(saved(), expected);
    EXPECT_TRUE(shows("Enabled"));

    show(std::make_shared<VpnTile>(container), DashboardDensity::Standard, {280, 72});
    tapSwitch("VPN");
    expected.vpnProps.enable = !expected.vpnProps.enable;
    EXPECT_EQ(saved(), expected);

    show(std::make_shared<VpnCard>(container));
    tapAt(boundsOfText("VPN")->center());
    expected.vpnProps.enable = !expected.vpnProps.enable;
    EXPECT_EQ(saved(), expected);
}

TEST_F(SwitchCardsTest, AnUnknownOrMissingAddressCannotBeCopied)
{
    QGuiApplication::clipboard()->setText("before");
    show(std::make_shared<IntranetIpCard>(container));
    EXPECT_NE(find<lumiq::SkeletonText>(), nullptr);
    tapCopy();

    setLocalIp("");
    EXPECT_EQ(find<lumiq::SkeletonText>(), nullptr);
    EXPECT_TRUE(shows("No network"));
    tapCopy();

    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_TRUE(presenter->banners.empty());
}

TEST_F(SwitchCardsTest, CopyingWhileLanIsAllowedAddsTheMixedPort)
{
    show(std::make_shared<IntranetIpCard>(container));
    setLocalIp("192.168.1.5");
    tapCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "192.168.1.5");

    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([](models::PatchQueltConfig overlay) {
            overlay.allowLan = true;
            return overlay;
        });
    view.advance(100ms);
    tapCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "192.168.1.5:7890");
    EXPECT_TRUE(shows("192.168.1.5"));
    EXPECT_TRUE(shows("Port 7890"));
    EXPECT_EQ(presenter->bannerTexts(),
              (std::vector<std::string>{"Copied successfully", "Copied successfully"}));
}

TEST_F(SwitchCardsTest, AllowingLanWithoutCredentialsAsksFirstAndTurningItOffNever)
{
    show(std::make_shared<IntranetIpCard>(container));
    setLocalIp("192.168.1.5");

    presenter->alertAnswer = false;
    tapSwitch("Allow LAN");
    ASSERT_EQ(presenter->alerts.size(), 1U);
    EXPECT_FALSE(saved().patchQueltConfig.allowLan);

    presenter->alertAnswer = true;
    tapSwitch("Allow LAN");
    EXPECT_EQ(presenter->alerts.size(), 2U);
    EXPECT_TRUE(saved().patchQueltConfig.allowLan);

    tapSwitch("Allow LAN");
    EXPECT_EQ(presenter->alerts.size(), 2U);
    EXPECT_FALSE(saved().patchQueltConfig.allowLan);

    // With a user name the port is not open to anyone: nothing to ask.
    container.notifier(providers::networkSettingProvider)->update([](models::NetworkProps props) {
        props.authentication = {.enable = true, .username = "me", .password = "secret"};
        return props;
    });
    tapSwitch("Allow LAN");
    EXPECT_EQ(presenter->alerts.size(), 2U);
    EXPECT_TRUE(saved().patchQueltConfig.allowLan);
}

TEST_F(SwitchCardsTest, CardsAtRestWaitForNothing)
{
    setLocalIp("192.168.1.5");
    for (DashboardDensity density :
         {DashboardDensity::Mobile, DashboardDensity::Compact, DashboardDensity::Standard}) {
        show(std::make_shared<IntranetIpCard>(container), density);
        view.advance(1s);
        EXPECT_TRUE(view.isIdle());
        show(std::make_shared<NetworkTakeoverCard>(container), density, {360, 220});
        view.advance(1s);
        EXPECT_TRUE(view.isIdle());
        show(std::make_shared<VpnCard>(container), density, {360, 220});
        view.advance(1s);
        EXPECT_TRUE(view.isIdle());
        show(std::make_shared<VpnTile>(container), density, {280, 72});
        view.advance(1s);
        EXPECT_TRUE(view.isIdle());
    }
}

} // namespace
} // namespace views::dashboard
