/*
 * Checks how a page reads and changes overrides that live either in a profile's row or in the
 * app-wide patch config. A page is a provider that watches one selected value of one section, and
 * the fixture counts how often it is rebuilt. Updates go through one function for both kinds of
 * target, which receives the section's keys and model and returns the changed pair. The tests look
 * at the provider for what a page sees, and at the database for what a profile keeps.
 */
#include "app/database/sql/query.h"
#include "app/database/stores/profiles_dao.h"
#include "app/providers/override_target.h"
#include "tests/support/drain_idle.h"
#include "tests/support/providers/custom_profile_fixture.h"

#include <deque>

namespace providers {
namespace {

using test_support::processUntil;
using Servers = std::vector<std::string>;

constexpr std::int64_t kTargetCustom = 5;

Servers nameservers(const models::Dns& dns)
{
    return dns.nameserver;
}

class OverrideTargetTest : public providers_test::CustomProfileFixture {
protected:
    // The watches end while the pages they watch are still there.
    ~OverrideTargetTest() override { watchers.clear(); }

    // The DNS servers a page of the target watches, and how often that page was rebuilt. The
    // fixture keeps the page, so that a watch of it may outlive the test's body.
    const reactive::Provider<Servers>& page(OverrideTarget target)
    {
        return pages.emplace_back([this, target](reactive::Ref& ref) {
            // The count covers all pages of a test, so a test that compares counts should watch a
            // single page.
            ++builds;
            return watchOverride<DnsSection>(ref, target, nameservers);
        });
    }
    int builds = 0;
    // A deque keeps its elements in place when one is added at the end, so the references handed
    // out by page stay valid. A vector could move them.
    std::deque<reactive::Provider<Servers>> pages;
};

TEST_F(OverrideTargetTest, AMissingProfileReadsTheDefaultOverrides)
{
    models::Profile profile = models::Profile::create(kTargetCustom, std::string("custom"));
    profile.type = models::ProfileType::Custom;
    // An address that differs from the default, so the stored profile and the fallback cannot be
    // mistaken for each other.
    profile.overrides.dns.nameserver = {"9.9.9.9"};
    write([&](database::Connection& c) { database::ProfilesDao::upsert(c, profile); });

    const auto& stored = page(ProfileOverrideTarget{kTargetCustom});
    EXPECT_EQ(settled(stored, [](const Servers& s) { return s == Servers{"9.9.9.9"}; }),
              Servers{"9.9.9.9"});
    const auto& missing = page(ProfileOverrideTarget{kTargetCustom + 1});
    // Id 6 has no row, so the page shows the servers of a default-made set of overrides instead of
    // failing.
    EXPECT_EQ(container.read(missing), models::ProfileOverrides{}.dns.nameserver);
}

TEST_F(OverrideTargetTest, APageSelectingDnsIsNotToldOfATunChange)
{
    const auto& overlay = page(PatchOverrideTarget{});
    // The page has to be watched for a change to rebuild it. Without this the unchanged count
    // below would prove nothing.
    keepWatched(overlay);
    const int before = builds;
    auto& setting = *container.notifier(patchQueltConfigProvider);
    setting.updatePatchQueltConfig([](models::PatchQueltConfig patch) {
        patch.tunOverride.mtu = 1400;
        return patch;
    });
    // Lets pending work finish first, so a rebuild that came late would still be counted.
    test_support::drainIdle();
    EXPECT_EQ(builds, before);

    setting.updatePatchQueltConfig([](models::PatchQueltConfig patch) {
        patch.dns.nameserver = {"1.1.1.1"};
        return patch;
    });
    processUntil([&] { return container.read(overlay) == Servers{"1.1.1.1"}; });
    // The page is rebuilt once for the DNS change, and the earlier MTU change adds nothing even
    // now.
    EXPECT_EQ(builds, before + 1);
}

using NtpEntries = models::OverrideEntries<models::NtpOverrideKey, models::Ntp>;

NtpEntries syncWithPort(const NtpEntries& stored)
{
    // Sets the key as well as the value: the key records that the port is overridden, the model
    // holds what it is.
    NtpEntries changed = stored;
    changed.keys.insert(models::NtpOverrideKey::Port);
    changed.model.port = 4123;
    return changed;
}

TEST_F(OverrideTargetTest, AProfileEntryIsStoredInItsRowAndAMissingProfileIsLeftAlone)
{
    models::Profile profile = models::Profile::create(kTargetCustom, std::string("custom"));
    profile.type = models::ProfileType::Custom;
    profile.overrides.dns.nameserver = {"9.9.9.9"};
    write([&](database::Connection& c) { database::ProfilesDao::upsert(c, profile); });
    // Waits until the provider has the stored profile, so the updates do not run against a list
    // that is still empty.
    settled(profilesProvider, [](const Profiles& profiles) { return !profiles.empty(); });

    updateOverride<NtpSection>(container, ProfileOverrideTarget{kTargetCustom}, syncWithPort);
    // The same change for id 6, which has no row. It must neither fail nor create one.
    updateOverride<NtpSection>(container, ProfileOverrideTarget{kTargetCustom + 1}, syncWithPort);

    const auto stored = [&](std::int64_t id) {
        // Reads the row from the database itself, so a change that reached just the provider's
        // state would not pass.
        return test_support::resultOf(database::get(executor, database::ProfilesDao::byId(id)));
    };
    const std::optional<models::Profile> written = stored(kTargetCustom);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->overrides.ntpOverrideKeys,
              models::OverrideKeySet<models::NtpOverrideKey>{models::NtpOverrideKey::Port});
    EXPECT_EQ(written->overrides.ntp.port, 4123);
    // The DNS servers set earlier must survive, which shows that changing one section does not
    // reset another.
    EXPECT_EQ(written->overrides.dns.nameserver, Servers{"9.9.9.9"});
    EXPECT_FALSE(stored(kTargetCustom + 1));
}

TEST_F(OverrideTargetTest, AnOverlayEntryIsStoredInItsSectionOnly)
{
    using DnsEntries = models::OverrideEntries<models::DnsOverrideKey, models::Dns>;
    const models::PatchQueltConfig before = container.read(patchQueltConfigProvider);
    updateOverride<DnsSection>(container, PatchOverrideTarget{}, [](DnsEntries entries) {
        entries.keys.insert(models::DnsOverrideKey::Nameserver);
        entries.model.nameserver = {"1.1.1.1"};
        return entries;
    });
    // Starts from the whole earlier config and changes two fields. Comparing complete configs then
    // also catches a stray change in any other section.
    models::PatchQueltConfig expected = before;
    expected.dnsOverrideKeys.insert(models::DnsOverrideKey::Nameserver);
    expected.dns.nameserver = {"1.1.1.1"};
    // Read directly after the update without waiting, so the new value has to be visible at once.
    EXPECT_EQ(container.read(patchQueltConfigProvider), expected);
}

} // namespace
} // namespace providers
