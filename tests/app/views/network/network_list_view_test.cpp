#include "app/views/network/network_list_view.h"

#include "tests/app/views/general/settings_page_stage.h"

namespace views {
namespace {

using models::InterfaceNameMode;

class NetworkListViewTest : public SettingsPageStage {
protected:
    void SetUp() override
    {
        SettingsPageStage::SetUp();
        show(std::make_shared<NetworkListView>(container, form::QuickEditorPage{}));
    }
    void confirmDialog()
    {
        view.pressKey(Qt::Key_Return);
        settle();
    }
    void dismissDialog()
    {
        view.pressKey(Qt::Key_Escape);
        settle();
    }
    // The switch row, not the TUN group's header below it.
    void tapTunSwitch()
    {
        for (const test_support::ShownText& text : test_support::shownTexts(view)) {
            if (text.text == "TUN") {
                view.tap(text.bounds.center());
                settle();
                return;
            }
        }
        FAIL() << "no TUN";
    }
    [[nodiscard]] QString fieldText()
    {
        auto* field = lumiq::testing::findRender<toolkit::RenderEditable>(view.root().renderView());
        return field ? field->text().toPlainText() : QString();
    }
};

TEST_F(NetworkListViewTest, TheInterfaceNameShowsOnlyForACustomModeAndIsStoredTrimmed)
{
    EXPECT_FALSE(shows("Interface name"));
    tap("Outbound interface");
    tap("Custom");
    ASSERT_TRUE(shows("Interface name"));
    tap("Interface name");
    type("  eth0 ");
    confirmDialog();
    EXPECT_EQ(saved().patchQueltConfig.interfaceName, "eth0");

    tap("Outbound interface");
    tap("Follow config");
    EXPECT_FALSE(shows("Interface name"));
    const models::PatchQueltConfig stored = saved().patchQueltConfig;
    EXPECT_EQ(stored.interfaceNameMode, InterfaceNameMode::Follow);
    EXPECT_EQ(stored.interfaceName, "eth0");

    tapTunSwitch();
    tap("Stack mode");
    tap("gvisor");
    EXPECT_TRUE(saved().patchQueltConfig.tun.enable);
    EXPECT_EQ(saved().patchQueltConfig.tun.stack, models::TunStack::Gvisor);
}

TEST_F(NetworkListViewTest, KeepAliveTakesOnlyNumbersInRangeAndResetsToItsDefault)
{
    EXPECT_TRUE(shows("15 seconds"));
    const struct {
        const char* typed;
        const char* message;
    } refused[] = {{"12a", "TCP keep-alive idle must be a number"},
                   {"", "TCP keep-alive idle must be a number"},
                   {"-1", "TCP keep-alive idle must be between 0 and 4294967295"},
                   {"4294967296", "TCP keep-alive idle must be between 0 and 4294967295"}};
    for (const auto& entry : refused) {
        SCOPED_TRACE(entry.typed);
        tap("TCP keep-alive idle");
        type(entry.typed);
        EXPECT_TRUE(shows(entry.message));
        dismissDialog();
    }
    EXPECT_EQ(saved().patchQueltConfig.keepAliveIdle, 15);

    tap("TCP keep-alive idle");
    type("42949672951");
    EXPECT_EQ(fieldText(), "4294967295");
    confirmDialog();
    EXPECT_EQ(saved().patchQueltConfig.keepAliveIdle, 4294967295);
    EXPECT_TRUE(shows("4294967295 seconds"));

    tap("4294967295 seconds");
    tap("Reset");
    EXPECT_EQ(saved().patchQueltConfig.keepAliveIdle, 15);
    storeOverlay([](models::PatchQueltConfig& patch) { patch.keepAliveInterval = 5; });
    tap("TCP keep-alive interval");
    tap("Reset");
    EXPECT_EQ(saved().patchQueltConfig.keepAliveInterval, 30);

    tap("Disable TCP keep-alive");
    EXPECT_TRUE(saved().patchQueltConfig.disableKeepAlive);
    // Off Windows there is no loopback exemption to start.
    tap("UWP loopback exemption");
    EXPECT_EQ(saved().patchQueltConfig, container.read(providers::patchQueltConfigProvider));
}

} // namespace
} // namespace views
