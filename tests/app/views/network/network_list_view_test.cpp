/*
 * Drives the network settings page on a rendered stage and checks both what it shows and what ends
 * up in the persisted settings. SetUp puts a fresh page on the stage's container, and the tests
 * tap rows by their visible text, type into the dialog that opens, then confirm or dismiss it by
 * key and compare saved(). The helper service test swaps that page for one on a child container,
 * whose answers about the helper come from the test itself.
 */
#include "app/views/network/network_list_view.h"

#include "app/providers/helper_service_state_provider.h"
#include "app/providers/runtime_holders.h"
#include "tests/support/persisted_settings_page_stage.h"

namespace views::network {
namespace {

using core::HelperServiceState;
using models::InterfaceNameMode;
using models::TunAuthorizationState;

// The state is taken by value, so the coroutine frame holds its own copy and never refers back to
// the caller's variable.
QCoro::Task<HelperServiceState> answered(HelperServiceState state)
{
    co_return state;
}

class NetworkListViewTest : public test_support::PersistedSettingsPageStage {
protected:
    void SetUp() override
    {
        PersistedSettingsPageStage::SetUp();
        show(std::make_shared<NetworkListView>(container, features::form::QuickEditorPage{}));
    }
    // The tests read saved() straight after this, so the work that the key press sets off has to
    // settle here.
    void confirmDialog()
    {
        view.pressKey(Qt::Key_Return);
        page.pumpAndSettle();
    }
    // Closes the dialog without storing, which also brings the row back within reach for the next
    // entry of a loop.
    void dismissDialog()
    {
        view.pressKey(Qt::Key_Escape);
        page.pumpAndSettle();
    }
    // The switch row, not the TUN group's header below it.
    void tapTunSwitch()
    {
        // Takes the first text that equals "TUN" and returns, so this relies on shownTexts listing
        // the switch row ahead of the header.
        for (const test_support::ShownText& text : test_support::shownTexts(view)) {
            if (text.text == "TUN") {
                view.tap(text.bounds.center());
                page.pumpAndSettle();
                return;
            }
        }
        // FAIL() returns from the function it stands in, so this helper has to return void.
        FAIL() << "no TUN";
    }
    // An empty result can mean an empty field or no field at all.
    [[nodiscard]] QString fieldText()
    {
        auto* field = lumiq::testing::findRender<toolkit::RenderEditable>(view.root().renderView());
        return field ? field->text().toPlainText() : QString();
    }
};

TEST_F(NetworkListViewTest, TheInterfaceNameShowsOnlyForACustomModeAndIsStoredTrimmed)
{
    EXPECT_FALSE(page.shows("Interface name"));
    page.tapText("Outbound interface");
    page.tapText("Custom");
    ASSERT_TRUE(page.shows("Interface name"));
    page.tapText("Interface name");
    type("  eth0 ");
    confirmDialog();
    EXPECT_EQ(saved().patchQueltConfig.interfaceName, "eth0");

    // Leaving the custom mode hides the row but keeps the name: the mode becomes Follow while
    // "eth0" stays stored.
    page.tapText("Outbound interface");
    page.tapText("Follow config");
    EXPECT_FALSE(page.shows("Interface name"));
    const models::PatchQueltConfig stored = saved().patchQueltConfig;
    EXPECT_EQ(stored.interfaceNameMode, InterfaceNameMode::Follow);
    EXPECT_EQ(stored.interfaceName, "eth0");

    tapTunSwitch();
    page.tapText("Stack mode");
    page.tapText("gvisor");
    EXPECT_TRUE(saved().patchQueltConfig.tun.enable);
    EXPECT_EQ(saved().patchQueltConfig.tun.stack, models::TunStack::Gvisor);
}

// Beside the TUN switch the page says whether the helper service TUN needs is there, and asks
// again when an authorization of TUN ends, as an installation does.
TEST_F(NetworkListViewTest, ShowsTheHelperServiceStateAndAsksAgainAfterAnAuthorization)
{
    EXPECT_FALSE(page.shows("Helper service")) << "nothing to show where no helper is asked";

    HelperServiceState answer = HelperServiceState::NotInstalled;
    int asked = 0;
    // The child container replaces only the helper state provider, so the authorization set on the
    // parent further down still reaches the page. The lambda captures by reference: a new value of
    // answer is what the next question gets.
    reactive::Container withHelper(container, {providers::helperServiceStateFrom([&] {
                                       ++asked;
                                       return answered(answer);
                                   })});
    // The page of SetUp goes first, so that no state of it carries over to this container.
    view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    page.pumpAndSettle();
    show(std::make_shared<NetworkListView>(withHelper, features::form::QuickEditorPage{}));
    ASSERT_TRUE(page.shows("Helper service"));
    EXPECT_TRUE(page.shows("Not installed; turning TUN on asks to install it"));
    EXPECT_EQ(asked, 1);

    const struct {
        HelperServiceState state;
        TunAuthorizationState authorization;
        const char* text;
    } answers[] = {
        {HelperServiceState::Running, TunAuthorizationState::Authorized,
         "Running for every user of this computer, also after Pelaxon quits"},
        {HelperServiceState::NotReady, TunAuthorizationState::None, "Installed, but not answering"},
        {HelperServiceState::Unusable, TunAuthorizationState::Unauthorized,
         "Helper service unavailable; TUN mode cannot be enabled. Reinstall Pelaxon to restore "
         "it."},
    };
    for (const auto& row : answers) {
        SCOPED_TRACE(row.text);
        // The answer changes before the authorization does, because it is the change of
        // authorization that makes the page ask.
        answer = row.state;
        container.notifier(providers::authorizedTunEnableProvider)->setState(row.authorization);
        page.pumpAndSettle();
        EXPECT_TRUE(page.shows(row.text));
    }
    // One question when the page was first shown and one for each of the three authorization
    // changes.
    EXPECT_EQ(asked, 4);
}

TEST_F(NetworkListViewTest, KeepAliveTakesOnlyNumbersInRangeAndResetsToItsDefault)
{
    EXPECT_TRUE(page.shows("15 seconds"));
    // The first two are not numbers. The last two are, but lie just outside the range: -1 is one
    // below 0, and 4294967296 is one above the largest 32-bit unsigned value.
    const struct {
        const char* typed;
        const char* message;
    } refused[] = {{"12a", "TCP keep-alive idle must be a number"},
                   {"", "TCP keep-alive idle must be a number"},
                   {"-1", "TCP keep-alive idle must be between 0 and 4294967295"},
                   {"4294967296", "TCP keep-alive idle must be between 0 and 4294967295"}};
    for (const auto& entry : refused) {
        SCOPED_TRACE(entry.typed);
        page.tapText("TCP keep-alive idle");
        type(entry.typed);
        EXPECT_TRUE(page.shows(entry.message));
        dismissDialog();
    }
    EXPECT_EQ(saved().patchQueltConfig.keepAliveIdle, 15);

    page.tapText("TCP keep-alive idle");
    // Eleven digits go in and the field keeps the first ten, which happen to be the upper bound.
    // The refused 4294967296 has ten digits, so it passes the field and is stopped by the range
    // check instead.
    type("42949672951");
    EXPECT_EQ(fieldText(), "4294967295");
    confirmDialog();
    EXPECT_EQ(saved().patchQueltConfig.keepAliveIdle, 4294967295);
    EXPECT_TRUE(page.shows("4294967295 seconds"));

    page.tapText("4294967295 seconds");
    page.tapText("Reset");
    EXPECT_EQ(saved().patchQueltConfig.keepAliveIdle, 15);
    // The interval is first moved off its default of 30, as a reset that did nothing would
    // otherwise pass.
    storeOverlay([](models::PatchQueltConfig& patch) { patch.keepAliveInterval = 5; });
    page.tapText("TCP keep-alive interval");
    page.tapText("Reset");
    EXPECT_EQ(saved().patchQueltConfig.keepAliveInterval, 30);

    page.tapText("Disable TCP keep-alive");
    EXPECT_TRUE(saved().patchQueltConfig.disableKeepAlive);
    // Off Windows there is no loopback exemption to start.
    page.tapText("UWP loopback exemption");
    // After all these edits the stored configuration and the one in the provider have to be equal.
    EXPECT_EQ(saved().patchQueltConfig, container.read(providers::patchQueltConfigProvider));
}

} // namespace
} // namespace views::network
