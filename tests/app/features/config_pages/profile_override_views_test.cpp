/*
 * Follows the NTP, sniffer and TUN override pages of one profile from a tap or a typed value to
 * the profile's stored row, and in one test on to the configuration built from it. Tests store a
 * profile with chosen keys, mount the page and wait for the row to arrive before they touch
 * anything. The stored row is the usual measure, and builtConfig() adds what would come out of it,
 * where a value without its key must not appear.
 */
#include "app/features/config_pages/ntp_view.h"
#include "app/features/config_pages/sniffer_view.h"
#include "app/features/config_pages/tun_view.h"

#include "app/features/form/sniffer_override_spec.h"
#include "app/models/record/yaml_reader.h"
#include "app/profile_build/custom_issues_text.h"
#include "app/profile_build/profile_build.h"
#include "app/providers/setup_state_provider.h"

#include "tests/app/features/config_pages/override_page_test.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_editable.h"

namespace features::config_pages {
namespace {

using models::NtpOverrideKey;
using models::SnifferOverrideKey;

// Starts without overrides of its own, so each test lists exactly the keys and values it depends
// on.
models::Profile customProfile()
{
    models::Profile profile = models::Profile::create(kProfile, std::string("custom"));
    profile.type = models::ProfileType::Custom;
    return profile;
}

class ProfileOverrideViewsTest : public OverridePageTest {
protected:
    void typeIntoField(const QString& text)
    {
        // Takes the first editable field found in the render tree, so the wanted field has to be
        // the one on screen.
        auto* field = lumiq::testing::findRender<toolkit::RenderEditable>(view.root().renderView());
        ASSERT_TRUE(field);
        view.tap(field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())).center());
        // Select all and Delete clear the old text, and the new text is committed as one piece. An
        // empty `text` leaves the field cleared, which is how a test empties an entry.
        view.pressKey(Qt::Key_A, Qt::ControlModifier);
        view.pressKey(Qt::Key_Delete);
        if (!text.isEmpty())
            view.inputMethod({}, text);
        page.pumpAndSettle();
    }
    [[nodiscard]] double topOf(const QString& text)
    {
        const auto found = test_support::findShownText(view, text, QRectF(QPointF(), size));
        // A text that is not shown gives -1, which is less than the top of any row in the window.
        // A caller comparing two positions has to make sure first that the upper text is there.
        return found ? found->bounds.top() : -1;
    }
    // The configuration the core would be given for the profile, built from its setup state as
    // a setup reads it.
    [[nodiscard]] records::Json builtConfig()
    {
        // The overrides come from the setup state and the overlay from the container, so a change
        // made on a page has to pass through the same providers before it can be seen here.
        const std::shared_ptr<const models::SetupState> state =
            test_support::resultOf(container.future(providers::setupStateProvider(kProfile)));
        models::MakeRealProfileState input;
        input.profilesPath = folder.filePath("profiles").toStdString();
        input.profileId = kProfile;
        input.realPatchConfig = overlay();
        input.overrides = state->overrides;
        input.profileType = models::ProfileType::Custom;
        return records::readYaml(profile_build::makeRealProfile(input).yaml);
    }
    [[nodiscard]] models::SnifferConfig storedTls()
    {
        // Needs the profile to be stored already, since the row is read without a check for an
        // empty result.
        return storedProfile()->overrides.sniffer.sniffConfig(SnifferOverrideKey::SniffTls);
    }
};

TEST_F(ProfileOverrideViewsTest, NtpIssuesShowAboveTheEntriesAndAnEmptiedServerRemovesItsEntry)
{
    models::Profile profile = customProfile();
    profile.overrides.ntpOverrideKeys = {NtpOverrideKey::Enable, NtpOverrideKey::Server,
                                         NtpOverrideKey::DialerProxy};
    profile.overrides.ntp.enable = true;
    profile.overrides.ntp.server = "time.example.org";
    // No proxy of this name exists in the profile, which is what raises the issue shown on the
    // page.
    profile.overrides.ntp.dialerProxy = "Nowhere";
    storeProfile(profile);
    show(std::make_shared<NtpView>(container, form::QuickEditorPage{}, kProfile));
    // The expected text is built with the function that words such issues, so the test does not
    // depend on the wording.
    const QString issue = QString::fromStdString(
        profile_build::customIssuesText(*words, {models::CustomIssue::missingDialer("Nowhere")}));
    showsEventually(issue);
    EXPECT_LT(topOf(issue), topOf("Status"));

    tap("Server");
    // Spaces alone count as empty. Submitting them removes the entry's key and puts the server
    // back to its default, where a stored blank would have kept the entry.
    typeIntoField("   ");
    view.pressKey(Qt::Key_Return);
    page.pumpAndSettle();
    const std::optional<models::Profile> stored = storedProfile();
    EXPECT_EQ(stored->overrides.ntpOverrideKeys,
              (models::OverrideKeySet<NtpOverrideKey>{NtpOverrideKey::Enable,
                                                      NtpOverrideKey::DialerProxy}));
    EXPECT_EQ(stored->overrides.ntp.server, models::Ntp{}.server);
    EXPECT_FALSE(shows("Server"));
    EXPECT_TRUE(view.isIdle()) << "the entry has folded away";

    tap("Dialer proxy");
    // Emptying the dialer proxy takes away the name the issue was about, so the issue goes as
    // well.
    typeIntoField("");
    view.pressKey(Qt::Key_Return);
    page.pumpAndSettle();
    EXPECT_FALSE(shows(issue));
}

TEST_F(ProfileOverrideViewsTest, AProtocolWithoutItsEntryReadsDefaultAndItsPageWritesItsChoices)
{
    models::Profile profile = customProfile();
    profile.overrides.snifferOverrideKeys = {SnifferOverrideKey::Enable,
                                             SnifferOverrideKey::SniffTls};
    storeProfile(profile);
    show(std::make_shared<SnifferView>(container, form::QuickEditorPage{}, kProfile));
    showsEventually("TLS");
    EXPECT_TRUE(shows("Protocols"));
    EXPECT_TRUE(shows("Default"));
    EXPECT_LT(topOf("Options"), topOf("Protocols"));

    tap("TLS");
    EXPECT_TRUE(shows("Ports"));
    EXPECT_TRUE(shows("Override destination"));
    // The choice has three states: on, off and unset. The row is labelled with its current value,
    // so each later change begins with a tap on that value to open the choice again.
    tap("Override destination");
    tap("Enabled");
    EXPECT_EQ(storedTls().overrideDest, true);
    tap("Enabled");
    tap("Disabled");
    EXPECT_EQ(storedTls().overrideDest, false);
    tap("Disabled");
    tap("Default");
    // Default is stored as no value, which is different from false.
    EXPECT_EQ(storedTls().overrideDest, std::nullopt);
    // An unset choice leaves no line in the text, while the empty port list is still written out.
    EXPECT_EQ(form::SnifferOverrideSpec::toText(storedProfile()->overrides.sniffer,
                                                {SnifferOverrideKey::SniffTls}),
              "sniff:\n  TLS:\n    ports: []\n");
}

TEST_F(ProfileOverrideViewsTest, APortTypedOnAProtocolsPageIsCutAtElevenCharactersStoredAndCounted)
{
    models::Profile profile = customProfile();
    profile.overrides.snifferOverrideKeys = {SnifferOverrideKey::SniffTls};
    storeProfile(profile);
    show(std::make_shared<SnifferView>(container, form::QuickEditorPage{}, kProfile));
    showsEventually("TLS");
    tap("TLS");
    tap("Ports");
    // The list editor's add action ends its bar.
    view.tap(QPointF(size.width() - 36, 36));
    page.pumpAndSettle();
    // The input has twelve characters. Cutting it at eleven drops the final 0 and leaves
    // "65535-65535", a range that ends at the highest port number.
    typeIntoField("65535-655350");
    // Confirm closes the port's own input. The list is stored by the save action in the bar,
    // tapped next at x = 1280 - 80 = 1200.
    tap("Confirm");
    // Save comes before the add action.
    view.tap(QPointF(size.width() - 80, 36));
    page.pumpAndSettle();
    EXPECT_EQ(storedTls().ports, std::vector<std::string>{"65535-65535"});
    EXPECT_EQ(storedTls().overrideDest, std::nullopt);
    // Back on the protocol's page, the ports row gives the number of stored entries.
    EXPECT_TRUE(shows("1 item"));
}

TEST_F(ProfileOverrideViewsTest, AProfilesTunPageSaysItsEntriesWinOverTheOverlays)
{
    storeProfile(customProfile());
    show(std::make_shared<TunView>(container, form::QuickEditorPage{}, kProfile));
    // The profile has no entries yet, so there is no row to wait for, and the wait is for the
    // profile itself.
    profileLoaded();
    EXPECT_TRUE(shows(QString::fromStdString(words->profileTunSettingsDesc())));
    tap("Add setting");
    tap("MTU");
    // The new key is the single one in the set, and the entry starts at the default of 9000.
    EXPECT_EQ(storedProfile()->overrides.tunOverrideKeys,
              models::OverrideKeySet<models::TunOverrideKey>{models::TunOverrideKey::Mtu});
    EXPECT_TRUE(shows("9000"));
}

TEST_F(ProfileOverrideViewsTest, AnEntryTheNtpPageAddsReachesTheBuiltConfigurationAlone)
{
    models::Profile profile = customProfile();
    // This server has a value but no key, so it must stay out of the built configuration even
    // after the port makes an "ntp" section appear.
    profile.overrides.ntp.server = "unlisted.example.org";
    profile.overrides.snifferOverrideKeys = {SnifferOverrideKey::SniffTls,
                                             SnifferOverrideKey::SniffHttp};
    // The two protocols are opposites: TLS has a port and no choice of destination, HTTP has the
    // choice and no ports.
    profile.overrides.sniffer.sniff.set("TLS", models::SnifferConfig{{"443"}, std::nullopt});
    profile.overrides.sniffer.sniff.set("HTTP", models::SnifferConfig{{}, true});
    storeProfile(profile);
    show(std::make_shared<NtpView>(container, form::QuickEditorPage{}, kProfile));
    profileLoaded();
    tap("Add setting");
    // The first tap adds the entry from the list of settings, and the second opens the added row
    // for typing.
    tap("Port");
    tap("Port");
    typeIntoField("4123");
    view.pressKey(Qt::Key_Return);
    page.pumpAndSettle();
    // Stops the test here if the port was not stored, as the configuration below is built from the
    // stored profile.
    ASSERT_EQ(storedProfile()->overrides.ntp.port, 4123);

    const records::Json config = builtConfig();
    EXPECT_EQ(config["ntp"]["port"], 4123);
    EXPECT_FALSE(config["ntp"].contains("server")) << config["ntp"].dump();
    const records::Json& sniff = config["sniffer"]["sniff"];
    EXPECT_EQ(sniff["TLS"]["ports"], records::Json::array({"443"}));
    // An unset choice must be missing from the output, since writing it as false would turn it
    // into a decision. HTTP's true has to come through.
    EXPECT_FALSE(sniff["TLS"].contains("override-destination")) << sniff.dump();
    EXPECT_EQ(sniff["HTTP"]["override-destination"], true);
}

} // namespace
} // namespace features::config_pages
