/*
 * Drives the general settings page through taps, typed text and keys, and compares what the page
 * shows with the configuration that saved() returns. The fixture shows a new page for each test,
 * and the tests plant starting values with storeOverlay where the defaults don't suit. Answers to
 * alerts are set on the presenter before the tap that raises the alert, because the answer is
 * needed as soon as the question comes up. Change counters are started after the planting, so they
 * count what the page itself writes.
 */
#include "app/views/general/general_view.h"

#include "app/features/form/list_editor_add_action.h"

#include "tests/support/persisted_settings_page_stage.h"

#include <QRegularExpression>

namespace views::general {
namespace {

using models::GeneralOverrideKey;

class GeneralViewTest : public test_support::PersistedSettingsPageStage {
protected:
    void SetUp() override
    {
        PersistedSettingsPageStage::SetUp();
        show(std::make_shared<GeneralView>(container, features::form::QuickEditorPage{}));
    }
    // How many times the holder has told of a change since the call.
    template <typename Holder>
    [[nodiscard]] std::shared_ptr<int> countChanges(const Holder& holder)
    {
        // The listener shares ownership of the counter, because the subscriptions in m_watches
        // live on after the locals of the test body are gone.
        auto count = std::make_shared<int>(0);
        // Keeping the subscription in a member lets the listening go on after this function
        // returns.
        m_watches.push_back(
            container.listen(holder, [count](const auto*, const auto&) { ++*count; }));
        return count;
    }
    // Opens the options row titled `row` and picks `option` from its menu.
    void choose(const QString& row, const QString& option)
    {
        page.tapText(row);
        page.tapText(option);
    }
    void confirmDialog()
    {
        view.pressKey(Qt::Key_Return);
        page.pumpAndSettle();
    }
    void dismissDialog()
    {
        view.pressKey(Qt::Key_Escape);
        page.pumpAndSettle();
    }
    void tapRemove(const QString& title)
    {
        // The search covers the whole window rectangle, so a title laid out beyond its edges does
        // not count as found.
        const auto found = test_support::findShownText(view, title, QRectF(QPointF(), size));
        // A fatal assertion in a helper leaves just the helper: the test is marked failed, but its
        // body goes on after the call.
        ASSERT_TRUE(found) << "no " << title.toStdString();
        // The tap is placed by geometry: 24 units left of the title, at its mid height. A title
        // starting at x = 100 is tapped at x = 76, so a change of the row's layout or spacing can
        // make this miss the remove control.
        view.tap(QPointF(found->bounds.left() - 24, found->bounds.center().y()));
        page.pumpAndSettle();
    }
    // The length is put into the pattern as an exact repeat count: 32 gives ^[A-Za-z0-9]{32}$.
    // Both anchors are needed, or a longer text with a fitting stretch inside would pass.
    [[nodiscard]] static bool lettersAndDigits(const std::string& text, int length)
    {
        return QRegularExpression(QStringLiteral("^[A-Za-z0-9]{%1}$").arg(length))
            .match(QString::fromStdString(text))
            .hasMatch();
    }

private:
    std::vector<reactive::Subscription> m_watches;
};

TEST_F(GeneralViewTest, RowsFollowTheirValuesAndAChoiceAlreadyMadeStoresNothing)
{
    EXPECT_TRUE(page.shows("Default"));
    // The overlay is changed behind the page's back, so the row has to follow the holder and not
    // just its own edits.
    storeOverlay([](models::PatchQueltConfig& patch) { patch.globalUa = "Pelaxon/2.1"; });
    EXPECT_TRUE(page.shows("Pelaxon/2.1"));
    EXPECT_FALSE(page.shows("Default"));

    // Any value but "always" shows the switch off, so a tap turns it on.
    page.tapText("Find process");
    EXPECT_EQ(saved().patchQueltConfig.findProcessMode, models::FindProcessMode::Always);
    page.tapText("Find process");
    EXPECT_EQ(saved().patchQueltConfig.findProcessMode, models::FindProcessMode::Off);

    // Counting starts here, after the overlay and the process mode have changed, so those earlier
    // writes don't spoil the expected zeros.
    const auto appChanges = countChanges(providers::appSettingProvider);
    const auto overlayChanges = countChanges(providers::patchQueltConfigProvider);
    // Both picks equal the values already held, so neither holder may tell of a change. The next
    // two picks differ and have to be stored.
    choose("Delay test timeout", "8000 ms");
    choose("Log level", "error");
    EXPECT_EQ(*appChanges, 0);
    EXPECT_EQ(*overlayChanges, 0);
    choose("Delay test timeout", "500 ms");
    choose("Log level", "debug");
    const models::Config stored = saved();
    EXPECT_EQ(stored.appSettingProps.delayTestTimeout, 500);
    EXPECT_EQ(stored.patchQueltConfig.logLevel, models::LogLevel::Debug);

    // The tray negates auto launch; the switch shows it at once, so a tap turns it back.
    const bool before = stored.appSettingProps.autoLaunch;
    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.autoLaunch = !props.autoLaunch;
        return props;
    });
    // The update came from outside the page, so pending work has to run before the switch shows
    // the new state and a tap turns it the right way.
    page.pumpAndSettle();
    EXPECT_EQ(saved().appSettingProps.autoLaunch, !before);
    page.tapText("Auto launch");
    EXPECT_EQ(saved().appSettingProps.autoLaunch, before);

    for (const char* flag : {"Verify TLS certificates", "Auto check for updates",
                             "Auto close connections", "Only count proxy traffic", "Logcat"})
        page.tapText(flag);
    const models::AppSettingProps flipped = saved().appSettingProps;
    // A default-constructed value is the baseline, which works because these five flags have not
    // been touched before the loop and each is tapped once. A flag tapped earlier in the test
    // would have to be compared with its own former value.
    const models::AppSettingProps defaults;
    EXPECT_EQ(flipped.checkCertificate, !defaults.checkCertificate);
    EXPECT_EQ(flipped.autoCheckUpdate, !defaults.autoCheckUpdate);
    EXPECT_EQ(flipped.closeConnections, !defaults.closeConnections);
    EXPECT_EQ(flipped.onlyStatisticsProxy, !defaults.onlyStatisticsProxy);
    EXPECT_EQ(flipped.openLogs, !defaults.openLogs);
}

TEST_F(GeneralViewTest, TheControllerAndAuthenticationSwitchesBringTheirRowsAndCredentials)
{
    EXPECT_FALSE(page.shows("External controller secret"));
    EXPECT_FALSE(page.shows("Account"));

    page.tapText("External controller");
    // The secret is kept to compare it with the one made when the switch is turned on again.
    const std::string first = saved().patchQueltConfig.secret;
    EXPECT_TRUE(lettersAndDigits(first, 32)) << first;
    EXPECT_TRUE(page.shows("External controller secret"));
    // The secret's row shows, but not the secret in plain text.
    EXPECT_FALSE(page.shows(QString::fromStdString(first)));
    page.tapText("External controller");
    // Turning the controller off empties the secret, so the next turn on has to make a new one.
    // Authentication behaves differently further down: its credentials survive being turned off.
    EXPECT_EQ(saved().patchQueltConfig.secret, "");
    EXPECT_FALSE(page.shows("External controller secret"));
    page.tapText("External controller");
    EXPECT_TRUE(lettersAndDigits(saved().patchQueltConfig.secret, 32));
    EXPECT_NE(saved().patchQueltConfig.secret, first);

    page.tapText("Authentication");
    // The whole struct is kept, so that the last comparison covers the enable flag, the account
    // and the password together.
    const models::AuthenticationProps made = saved().networkProps.authentication;
    EXPECT_TRUE(made.enable);
    EXPECT_TRUE(lettersAndDigits(made.username, 8)) << made.username;
    EXPECT_TRUE(lettersAndDigits(made.password, 16));
    EXPECT_TRUE(page.shows("Account"));
    EXPECT_TRUE(page.shows(QString::fromStdString(made.username)));
    EXPECT_FALSE(page.shows(QString::fromStdString(made.password)));
    // Off hides the rows and clears the enable flag but leaves the account stored, which lets the
    // same credentials come back with the next tap.
    page.tapText("Authentication");
    EXPECT_FALSE(page.shows("Account"));
    EXPECT_FALSE(saved().networkProps.authentication.enable);
    EXPECT_EQ(saved().networkProps.authentication.username, made.username);
    page.tapText("Authentication");
    EXPECT_EQ(saved().networkProps.authentication, made);

    // The other groups keep their rows throughout.
    for (const char* row : {"Auto launch", "User-Agent", "Delay test timeout", "Hosts", "Logcat"})
        EXPECT_TRUE(page.shows(row)) << row;
}

TEST_F(GeneralViewTest, TheAccountLosesItsColonsAndEmptyCredentialsAreRefused)
{
    page.tapText("Authentication");
    page.tapText("Account");
    // Inner colons and outer spaces both go: " a:b:c " is stored as "abc".
    type(" a:b:c ");
    confirmDialog();
    EXPECT_EQ(saved().networkProps.authentication.username, "abc");

    page.tapText("Account");
    // Nothing but colons and a space is typed, so nothing remains once they are removed and the
    // text counts as empty.
    type(": :");
    EXPECT_TRUE(page.shows("Account cannot be empty"));
    // Enter is pressed in spite of the error to prove that it stores nothing. Escape then makes
    // sure that no dialog covers the page for the next tap.
    confirmDialog();
    dismissDialog();
    EXPECT_EQ(saved().networkProps.authentication.username, "abc");

    // The password was generated when authentication was turned on, so the test has to remember it
    // instead of expecting a fixed text.
    const std::string password = saved().networkProps.authentication.password;
    page.tapText("Password");
    type("   ");
    EXPECT_TRUE(page.shows("Password cannot be empty"));
    confirmDialog();
    dismissDialog();
    EXPECT_EQ(saved().networkProps.authentication.password, password);
}

TEST_F(GeneralViewTest, AllowLanWithoutCredentialsAsksFirstAndTurningItOffNever)
{
    // No value stands for an alert closed without an answer, which must count as a refusal.
    presenter->alertAnswer = std::nullopt;
    page.tapText("Allow LAN");
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].message, words->allowLanWithoutPasswordTip());
    EXPECT_FALSE(saved().patchQueltConfig.allowLan);

    presenter->alertAnswer = true;
    page.tapText("Allow LAN");
    EXPECT_TRUE(saved().patchQueltConfig.allowLan);
    // Turning it off asks nothing: the count stays at two, one for the unanswered alert and one
    // for the accepted one.
    page.tapText("Allow LAN");
    EXPECT_FALSE(saved().patchQueltConfig.allowLan);
    EXPECT_EQ(presenter->alerts.size(), 2u);

    // With credentials the ports are not open to anyone: no question.
    page.tapText("Authentication");
    page.tapText("Allow LAN");
    EXPECT_TRUE(saved().patchQueltConfig.allowLan);
    EXPECT_EQ(presenter->alerts.size(), 2u);
}

TEST_F(GeneralViewTest, TheCoreGroupAddsUntilAllFiveAreOnAndChecksTheTestUrl)
{
    const QString description = QString::fromStdString(words->generalOverrideDesc());
    // With IPv6 on, its own description is added to the group's as a second line, so the page
    // shows one text holding both.
    const QString ipv6Line = description + "\n" + QString::fromStdString(words->ipv6Desc());
    EXPECT_TRUE(page.shows(description));
    storeOverlay([](models::PatchQueltConfig& patch) {
        // With the five keys present there is nothing left to add, so the add row has to
        // disappear.
        patch.generalOverrideKeys = {GeneralOverrideKey::TestUrl, GeneralOverrideKey::UnifiedDelay,
                                     GeneralOverrideKey::TcpConcurrent, GeneralOverrideKey::Ipv6,
                                     GeneralOverrideKey::GeodataLoader};
        // These two values are the opposite of what removal is expected to leave. Without that,
        // the later checks could not tell a reset value from an untouched one.
        patch.ipv6 = true;
        patch.tcpConcurrent = false;
    });
    EXPECT_FALSE(page.shows("Add override entry"));
    EXPECT_TRUE(page.shows(ipv6Line));
    EXPECT_TRUE(page.shows("Hosts"));
    EXPECT_TRUE(page.shows("Append system DNS"));

    // Removing an entry does two things: it brings the add row back and returns the setting to its
    // default, here true for TCP concurrent and below false for IPv6.
    tapRemove("TCP concurrent");
    EXPECT_TRUE(page.shows("Add override entry"));
    EXPECT_TRUE(saved().patchQueltConfig.tcpConcurrent);
    tapRemove("IPv6");
    EXPECT_TRUE(page.shows(description));
    EXPECT_FALSE(page.shows(ipv6Line));
    EXPECT_FALSE(saved().patchQueltConfig.ipv6);

    const std::string testUrl = saved().patchQueltConfig.testUrl;
    // Three kinds of refusal: a well-formed URL with the wrong scheme, a scheme without a host,
    // and no text at all, which has its own message.
    const struct {
        const char* typed;
        const char* message;
    } refused[] = {{"file:///etc/hosts", "Test URL must be a URL"},
                   {"https://", "Test URL must be a URL"},
                   {"", "Test URL cannot be empty"}};
    for (const auto& entry : refused) {
        SCOPED_TRACE(entry.typed);
        page.tapText("Test URL");
        type(entry.typed);
        EXPECT_TRUE(page.shows(entry.message));
        // Each dialog is closed without submitting, so the next round can reach the row again.
        dismissDialog();
    }
    EXPECT_EQ(saved().patchQueltConfig.testUrl, testUrl);

    page.tapText("Append system DNS");
    EXPECT_TRUE(saved().networkProps.appendSystemDns);
}

TEST_F(GeneralViewTest, TheHostsEditorLeftWithoutSavingChangesNothing)
{
    storeOverlay([](models::PatchQueltConfig& patch) {
        patch.hosts = {{"router.lan", "10.0.0.1"}};
    });
    // Started after the planting, so the stored router.lan entry is not counted.
    const auto overlayChanges = countChanges(providers::patchQueltConfigProvider);
    page.tapText("Hosts");
    ASSERT_TRUE(page.shows("router.lan"));
    toolkit::Element* add = findElement<features::form::ListEditorAddAction>();
    ASSERT_TRUE(add);
    tapElement(*add);
    // Enter in the key moves to the value; Enter there submits.
    type("nas.lan");
    view.pressKey(Qt::Key_Return);
    // The text goes straight to the input method instead of through type(), which would pick and
    // tap a field itself. It reaches the value only if Enter has moved the focus there.
    view.inputMethod({}, "10.0.0.2");
    view.pressKey(Qt::Key_Return);
    page.pumpAndSettle();
    ASSERT_TRUE(page.shows("nas.lan"));

    // Asked whether to save the changes, the answer is no.
    presenter->alertAnswer = false;
    (void)navigatorKey.currentState<toolkit::NavigatorState>()->maybePop();
    page.pumpAndSettle();
    EXPECT_EQ(presenter->alerts.size(), 1u);
    EXPECT_TRUE(page.shows("Hosts"));
    EXPECT_FALSE(page.shows("nas.lan"));
    // Zero changes is stronger than the comparison below: it also rules out that the new entry was
    // written and then taken back.
    EXPECT_EQ(*overlayChanges, 0);
    EXPECT_EQ(saved().patchQueltConfig.hosts,
              (records::OrderedMap<std::string, std::string>{{"router.lan", "10.0.0.1"}}));
}

} // namespace
} // namespace views::general
