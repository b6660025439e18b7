/*
 * Checks the DNS override page over the settings overlay and over a profile's row, along with the
 * TUN group of the network page. An override is a key in a set plus a value beside it, and the
 * tests watch both: values are planted without their keys, entries are added and removed by
 * tapping, and the stored keys and values are compared. The overlay is read back from the
 * container and a profile from the database, through the helpers of the shared fixture.
 */
#include "app/features/config_pages/dns_view.h"

#include "app/features/form/tun_override_spec.h"
#include "app/views/network/network_list_view.h"

#include "tests/app/features/config_pages/override_page_test.h"

namespace features::config_pages {
namespace {

using namespace std::chrono_literals;
using models::DnsOverrideKey;
using DnsKeys = models::OverrideKeySet<DnsOverrideKey>;

// The using-declaration keeps the inherited show() for ready components visible, which the
// overload declared here would otherwise hide. The overload itself relies on it to mount the page.
class DnsViewTest : public OverridePageTest {
protected:
    using OverridePageTest::show;
    // An empty id opens the page over the overlay, and a profile's id opens it over that profile's
    // overrides.
    void show(std::optional<std::int64_t> profileId)
    {
        show(std::make_shared<DnsView>(container, form::QuickEditorPage{}, profileId));
    }
};

TEST_F(DnsViewTest, TheOverlayPageListsOnlyItsKeysAndAddsThemAtTheirDefaults)
{
    storeOverlay([](models::PatchQueltConfig& patch) {
        // UseHosts is on in the overlay, but this page neither lists it nor offers it for adding.
        // The fake-ip mode is a value without its key, so it does not count as an entry.
        patch.dnsOverrideKeys = {DnsOverrideKey::UseHosts};
        patch.dns.useHosts = false;
        patch.dns.enhancedMode = models::DnsMode::FakeIp;
    });
    show(std::nullopt);
    EXPECT_TRUE(shows("No Override entries yet"));
    EXPECT_TRUE(shows(QString::fromStdString(words->dnsOverrideDesc())));

    tap("Add override entry");
    EXPECT_TRUE(shows("Listen"));
    EXPECT_FALSE(shows("Use hosts"));
    tap("DNS mode");
    EXPECT_EQ(overlay().dnsOverrideKeys,
              (DnsKeys{DnsOverrideKey::UseHosts, DnsOverrideKey::EnhancedMode}));
    // Adding an entry starts it at its default: the leftover fake-ip is replaced by redir-host.
    // The value of UseHosts stays as it was.
    EXPECT_EQ(overlay().dns.enhancedMode, models::DnsMode::RedirHost);
    EXPECT_FALSE(overlay().dns.useHosts);
    EXPECT_TRUE(shows("redir-host"));

    tapRemove("DNS mode");
    // Removing takes out the one key and leaves UseHosts, which belongs to no row here.
    EXPECT_EQ(overlay().dnsOverrideKeys, DnsKeys{DnsOverrideKey::UseHosts});
    EXPECT_TRUE(shows("No Override entries yet"));
}

TEST_F(DnsViewTest, AProfilePageWritesItsRowAndShowsItsOwnEmptyState)
{
    models::Profile profile = models::Profile::create(kProfile, std::string("custom"));
    profile.type = models::ProfileType::Custom;
    profile.overrides.dnsOverrideKeys = {DnsOverrideKey::Ipv6};
    test_support::resultOf(
        executor.run([&](database::Connection& c) { database::ProfilesDao::upsert(c, profile); }));
    show(kProfile);
    showsEventually("IPv6");
    EXPECT_TRUE(shows("IPv6"));
    EXPECT_TRUE(shows(QString::fromStdString(words->profileSettingsDesc())));

    // A tap on the row flips the switch, and the new value goes to the profile's row in the
    // database.
    tap("IPv6");
    EXPECT_TRUE(storedProfile()->overrides.dns.ipv6);

    tapRemove("IPv6");
    EXPECT_TRUE(shows("No settings yet"));
    const std::optional<models::Profile> stored = storedProfile();
    EXPECT_TRUE(stored->overrides.dnsOverrideKeys.empty());
    // Removing the entry also puts its value back to false, so an old choice does not linger
    // behind a missing key.
    EXPECT_FALSE(stored->overrides.dns.ipv6);
}

TEST_F(DnsViewTest, TheNetworkPagesTunGroupUnfoldsAndFoldsItsEntriesAndAddsUntilAllAreOn)
{
    using models::TunOverrideKey;
    storeOverlay([](models::PatchQueltConfig& patch) {
        // Gso is already on, but its row stays hidden while the group is folded. The mtu of 1400
        // has no key, so adding the entry shows the default of 9000 instead.
        patch.tunOverrideKeys = {TunOverrideKey::Gso};
        patch.tunOverride.mtu = 1400;
    });
    show(std::make_shared<views::network::NetworkListView>(container, form::QuickEditorPage{}));
    EXPECT_TRUE(shows("Bypass private addresses"));
    EXPECT_FALSE(shows("gso"));

    tap("Add override entry");
    tap("MTU");
    EXPECT_TRUE(shows("9000"));
    EXPECT_TRUE(view.isIdle()) << "the entry has unfolded";

    EXPECT_EQ(overlay().tunOverrideKeys,
              (models::OverrideKeySet<TunOverrideKey>{TunOverrideKey::Gso, TunOverrideKey::Mtu}));

    // The remove button is tapped by hand here because tapRemove() settles the page afterwards,
    // and the row could then not be seen halfway through folding.
    const auto mtu = test_support::findShownText(view, "MTU", QRectF(QPointF(), size));
    ASSERT_TRUE(mtu);
    view.tap(QPointF(mtu->bounds.left() - 24, mtu->bounds.center().y()));
    view.advance(100ms);
    reactive::MicrotaskQueue::main().drain();
    EXPECT_TRUE(shows("MTU")) << "folding away";
    page.pumpAndSettle();
    EXPECT_FALSE(shows("MTU"));
    EXPECT_TRUE(view.isIdle());

    storeOverlay([](models::PatchQueltConfig& patch) {
        for (const TunOverrideKey key : form::TunOverrideSpec::keys())
            patch.tunOverrideKeys.insert(key);
    });
    // With each key of the spec in the set there is nothing left to add, so the add row goes. The
    // group is still unfolded and shows the new entries.
    EXPECT_FALSE(shows("Add override entry"));
    EXPECT_TRUE(shows("Disable ICMP forwarding"));
}

TEST_F(DnsViewTest, AProfilesQuickEditWritesOnlyAChangedTextAndDropsDeletedKeys)
{
    models::Profile profile = models::Profile::create(kProfile, std::string("custom"));
    profile.type = models::ProfileType::Custom;
    profile.overrides.dnsOverrideKeys = {DnsOverrideKey::Ipv6, DnsOverrideKey::Listen};
    profile.overrides.dns.ipv6 = true;
    profile.overrides.dns.listen = ":1053";
    test_support::resultOf(
        executor.run([&](database::Connection& c) { database::ProfilesDao::upsert(c, profile); }));
    std::vector<form::QuickEditorRequest> requests;
    // The editor page is replaced by a builder that keeps the request, so the test can call its
    // save function directly with texts of its own.
    show(std::make_shared<DnsView>(
        container,
        [&requests](form::QuickEditorRequest request) -> toolkit::ComponentPtr {
            requests.push_back(std::move(request));
            return std::make_shared<toolkit::Text>("Quick editor");
        },
        kProfile));
    showsEventually("IPv6");
    view.tap(QPointF(size.width() - 36, 36));
    page.pumpAndSettle();
    ASSERT_EQ(requests.size(), 1u);
    const std::string opening = requests[0].text.toStdString();
    // The text lists the entries that have a key, and listen comes first even though the set above
    // names Ipv6 first.
    EXPECT_EQ(opening, "listen: \":1053\"\nipv6: true\n");

    EXPECT_TRUE(test_support::resultOf(requests[0].save({}, opening)));
    // Leaving the listen line out drops its key and empties its value. The save before it passes
    // the opening text back unchanged and has to succeed too.
    EXPECT_TRUE(test_support::resultOf(requests[0].save({}, "ipv6: true\n")));
    const std::optional<models::Profile> stored = storedProfile();
    EXPECT_EQ(stored->overrides.dnsOverrideKeys, DnsKeys{DnsOverrideKey::Ipv6});
    EXPECT_EQ(stored->overrides.dns.listen, "");
}

} // namespace
} // namespace features::config_pages
