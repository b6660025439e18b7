/*
 * Exercises the functions that the override pages share, with each spec passed as a template
 * argument. Entries pair a set of switched-on keys with a model that holds a value for every key,
 * whether on or off. They change in three ways: by adding or removing keys, by writing one field's
 * value, and by quick edit, which prints the offered keys as text and merges the saved text back
 * against that opening text. NTP carries most of the cases, while DNS and TUN show the same
 * functions over other key sets, limits and field kinds.
 */
#include "app/features/form/dns_override_spec.h"
#include "app/features/form/ntp_override_spec.h"
#include "app/features/form/number_row_entry.h"
#include "app/features/form/override_key_edits.h"
#include "app/features/form/override_quick_edit.h"
#include "app/features/form/tun_override_spec.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace features::form::override_machinery_test {
namespace {

using models::Ntp;
using enum models::NtpOverrideKey;
using Keys = models::OverrideKeySet<models::NtpOverrideKey>;
using Entries = EntriesOf<NtpOverrideSpec>;

const l10n::AppLocalizations& overrideMessages()
{
    // Static, so the messages load once and the returned reference stays valid for the whole run.
    static const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return *messages;
}

// NTP keys in two groups, so that grouping has something to order.
struct SplitNtpSpec : NtpOverrideSpec {
    // Hides the base spec's function of the same name. Nothing is virtual here: the choice is made
    // at compile time by passing SplitNtpSpec as the template argument.
    static std::string sectionOf(Key key, const l10n::AppLocalizations&)
    {
        return key == Port || key == Interval ? "Timing" : "Options";
    }
};

Entries stored()
{
    Ntp ntp;
    ntp.enable = true;
    ntp.server = "pool.example.org";
    ntp.port = 4123;
    // Interval has a value but is not among the keys returned, which lets tests see what happens
    // to the value of a key that is off.
    ntp.interval = 5;
    return {{Enable, Server, Port}, ntp};
}

TEST(OverrideMachinery, AddingAKeyStartsItAtTheDefaultWhateverWasStored)
{
    Entries entries = stored();
    // Clears only the keys; the model still holds port 4123 and enable true. Adding Port must
    // therefore turn 4123 into 123, while the server, whose key is not added, keeps its stored
    // text.
    entries.keys = {};
    entries = addOverrideKey<NtpOverrideSpec>(entries, Port);
    entries = addOverrideKey<NtpOverrideSpec>(entries, Enable);
    EXPECT_EQ(entries.keys, (Keys{Port, Enable}));
    EXPECT_EQ(entries.model.port, 123);
    EXPECT_FALSE(entries.model.enable);
    EXPECT_EQ(entries.model.server, "pool.example.org");
}

TEST(OverrideMachinery, RemovingKeysResetsTheirValuesAndKeepsTheRest)
{
    // Interval is not switched on in the stored entries. Removing it is still allowed, and its
    // value of 5 is reset as well.
    const Entries entries = removeOverrideKeys<NtpOverrideSpec>(stored(), {Server, Interval});
    EXPECT_EQ(entries.keys, (Keys{Enable, Port}));
    EXPECT_EQ(entries.model.server, Ntp{}.server);
    EXPECT_EQ(entries.model.interval, Ntp{}.interval);
    EXPECT_EQ(entries.model.port, 4123);
}

TEST(OverrideMachinery, AnEmptiedValueRemovesAProfileEntryButIsStoredInTheOverlay)
{
    Ntp emptied = stored().model;
    emptied.server.clear();
    struct Case {
        const char* name;
        EntryModel model;
        Emptied emptied;
        Keys keys;
        std::string server;
    };
    // The emptied server text is the same in all three cases, so the flag and the entry model
    // decide the outcome. A listed entry marked as emptied loses its key and goes back to the
    // default server. The same text not marked as emptied stays as a value, and so does an emptied
    // one in the target overlay, where the key remains on.
    const Case cases[] = {
        {"profile, emptied", EntryModel::Listed, Emptied::Yes, {Enable, Port}, Ntp{}.server},
        {"profile, a value", EntryModel::Listed, Emptied::No, {Enable, Server, Port}, ""},
        {"overlay, emptied", EntryModel::Target, Emptied::Yes, {Enable, Server, Port}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Entries written =
            writeOverrideValue<NtpOverrideSpec>(stored(), Server, emptied, c.emptied, c.model);
        EXPECT_EQ(written.keys, c.keys);
        EXPECT_EQ(written.model.server, c.server);
    }
}

TEST(OverrideMachinery, KeysOnButNotOfferedCountForNeitherFlag)
{
    const std::vector offered{Enable, Server};
    // The first flag says that some offered key is still off, the second that no offered key is
    // on. Enable and Server both on gives false, false. With Port and Server on, Port is not
    // offered and does not count: Enable is off, so the first is true, and Server is on, so the
    // second is false.
    EXPECT_EQ(overrideFlags(offered, Keys{Enable, Server}), (OverrideFlags{false, false}));
    EXPECT_EQ(overrideFlags(offered, Keys{Port, Interval}), (OverrideFlags{true, true}));
    EXPECT_EQ(overrideFlags(offered, Keys{Port, Server}), (OverrideFlags{true, false}));
    EXPECT_EQ(offeredKeys(offered, Keys{Port, Server}, KeyState::On), std::vector{Server});
    EXPECT_EQ(offeredKeys(offered, Keys{Port, Server}, KeyState::Off), std::vector{Enable});
}

TEST(OverrideMachinery, GroupsFollowTheirFirstKeyAndFootersJoinDescriptions)
{
    // Enable comes first, so its group leads, and Port opens the second. WriteToSystem joins the
    // first group although keys of the other stand between them, and inside a group the input
    // order is kept.
    const auto groups = groupOverrideKeys<SplitNtpSpec>(
        {Enable, Port, Server, Interval, WriteToSystem}, overrideMessages());
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], (OverrideKeyGroup<models::NtpOverrideKey>{
                             "Options", {Enable, Server, WriteToSystem}}));
    EXPECT_EQ(groups[1], (OverrideKeyGroup<models::NtpOverrideKey>{"Timing", {Port, Interval}}));

    // With no description to show the result is nullopt rather than an empty string, so a page can
    // leave the footer out.
    EXPECT_EQ(overrideKeysFooter<NtpOverrideSpec>({Port, Server}, overrideMessages()),
              std::nullopt);
    EXPECT_EQ(overrideKeysFooter<NtpOverrideSpec>({Enable, WriteToSystem}, overrideMessages()),
              "Write to system also sets the system clock; Android ignores it.");
}

Entries merged(const Entries& from, const std::string& saved,
               const std::vector<models::NtpOverrideKey>& offered = NtpOverrideSpec::keys())
{
    // The opening text has to be built from the same entries and offered keys as the merge. It
    // tells the merge which keys the user could see, and so which missing lines count as
    // deletions.
    const std::string opening = overrideOpeningText<NtpOverrideSpec>(from, offered);
    return mergeOverrideQuickEdit<NtpOverrideSpec>(from, opening, saved, offered);
}

TEST(OverrideMachinery, QuickEditOfTheOpeningTextChangesNothing)
{
    const std::string opening =
        overrideOpeningText<NtpOverrideSpec>(stored(), NtpOverrideSpec::keys());
    EXPECT_EQ(merged(stored(), opening), stored());
    // Only the keys passed in are printed, and the text ends with a line break.
    EXPECT_EQ(NtpOverrideSpec::toText(stored().model, {Port}), "port: 4123\n");
}

TEST(OverrideMachinery, QuickEditDeletingAKeysLinesRemovesItAndResetsItsValue)
{
    // The port line is gone from the saved text, so Port is switched off and 4123 falls back to
    // 123.
    const Entries result = merged(stored(), "enable: true\nserver: \"pool.example.org\"\n");
    EXPECT_EQ(result.keys, (Keys{Enable, Server}));
    EXPECT_EQ(result.model.port, 123);
    EXPECT_EQ(result.model.server, "pool.example.org");
}

TEST(OverrideMachinery, QuickEditRepairsAFullWidthColonAndAddsItsKey)
{
    // The escaped bytes are the UTF-8 form of the full-width colon. The space after them also ends
    // the last hex escape; without it the digit 9 would be read as part of that escape.
    const Entries result = merged(
        stored(), "enable: true\nserver: pool.example.org\nport: 4123\ninterval\xEF\xBC\x9A 9\n");
    EXPECT_EQ(result.keys, (Keys{Enable, Server, Port, Interval}));
    EXPECT_EQ(result.model.interval, 9);
}

TEST(OverrideMachinery, QuickEditKeepsKeysTheOpeningTextDidNotShow)
{
    // The page offers only the first three keys; a stored interval stays as it was.
    Entries from = stored();
    // Switched on but left out of the offered list below, so the opening text does not show it.
    from.keys.insert(Interval);
    const std::vector offered{Enable, Server, Port};
    // Enable and Server were shown and are now missing, so they are removed. Port takes 99.
    // Interval was not shown, so the typed 77 is ignored and the stored 5 stays, with its key
    // still on.
    const Entries result = merged(from, "port: 99\ninterval: 77\n", offered);
    EXPECT_EQ(result.keys, (Keys{Port, Interval}));
    EXPECT_EQ(result.model.port, 99);
    EXPECT_EQ(result.model.interval, 5);
    EXPECT_FALSE(result.model.enable);
}

TEST(OverrideMachinery, QuickEditOfTextNeitherParsedNorRepairedThrowsTheFirstError)
{
    // Caught by hand because the message matters as well as the throw. It has to be the error from
    // the text as typed, not one from the attempt to repair it.
    try {
        (void)merged(stored(), "- port\n- server\n");
        FAIL() << "a list at the top was accepted";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), "The override must be a map of NTP keys");
    }
}

TEST(OverrideMachinery, NumberEntriesAreCheckedForFormThenRange)
{
    // The two rows differ only in whether they may be cleared, which decides if an empty entry is
    // an issue.
    const NumberRowEntry cacheSize{"Cache size", 0, 2147483647, Clearable::No};
    const NumberRowEntry clearable{"Cache size", 0, 2147483647, Clearable::Yes};
    const std::string range = "Cache size must be between 0 and 2147483647";
    struct Case {
        const char* entry;
        const NumberRowEntry* row;
        std::optional<std::string> issue;
    };
    // Form is checked before range, but a number too long for any built-in integer is still well
    // formed, so it gets the range message. 4294967296 would become 0 if cut to 32 bits, and 0 is
    // in range, so the check must come before any narrowing. A bare "0x" has no digits and is not
    // a number, while a leading plus and hex digits are accepted.
    const Case cases[] = {
        {"4294967296", &cacheSize, range},
        {"-1", &cacheSize, range},
        {"99999999999999999999999", &cacheSize, range},
        {"abc", &cacheSize, "Cache size must be a number"},
        {"0x", &cacheSize, "Cache size must be a number"},
        {"1.5", &cacheSize, "Cache size must be a number"},
        {"", &cacheSize, "Cache size cannot be empty"},
        {"", &clearable, std::nullopt},
        {"0x10", &cacheSize, std::nullopt},
        {"+2147483647", &cacheSize, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(c.row->issue(c.entry, overrideMessages()), c.issue);
    }
    EXPECT_EQ(parseRowInteger("0x10"), 16);
    // The sign comes before the prefix and the case of the X does not matter: 1f is 31, negated to
    // -31.
    EXPECT_EQ(parseRowInteger("-0X1f"), -31);
}

TEST(OverrideMachinery, NtpFieldsCheckServerPortAndInterval)
{
    // Getting this alternative also checks the kind of field: std::get throws if the spec
    // describes the key with another kind.
    const auto server = std::get<TextOverrideField<Ntp>>(NtpOverrideSpec::fieldOf(Server));
    EXPECT_EQ(server.validator("::1", overrideMessages()), std::nullopt);
    // A domain label may have at most 63 characters, so 64 letters are one too many.
    EXPECT_EQ(server.validator(std::string(64, 'a') + ".org", overrideMessages()),
              "Enter a domain or an IP address");
    EXPECT_EQ(server.allowEmpty, AllowEmpty::Yes);

    const auto port = std::get<NumberOverrideField<Ntp>>(NtpOverrideSpec::fieldOf(Port));
    // The limits come from the spec's field, so these checks follow the spec. 65536 has five
    // digits and passes the length limit, which leaves the range check to refuse it.
    const NumberRowEntry portEntry{"Port", port.min, port.max, Clearable::No};
    EXPECT_NE(portEntry.issue("0", overrideMessages()), std::nullopt);
    EXPECT_NE(portEntry.issue("65536", overrideMessages()), std::nullopt);
    EXPECT_EQ(port.maxLength, 5);
    const auto interval = std::get<NumberOverrideField<Ntp>>(NtpOverrideSpec::fieldOf(Interval));
    const NumberRowEntry intervalEntry{"Interval", interval.min, interval.max, Clearable::No};
    EXPECT_NE(intervalEntry.issue("0", overrideMessages()), std::nullopt);
    EXPECT_EQ(intervalEntry.issue("2147483647", overrideMessages()), std::nullopt);
}

using models::Dns;
using DnsKey = models::DnsOverrideKey;
using DnsKeys = models::OverrideKeySet<DnsKey>;

TEST(OverrideMachinery, TheOverlayDnsPageIgnoresKeysItDoesNotOffer)
{
    const std::vector<DnsKey> offered = DnsOverrideSpec::overlayKeys();
    EXPECT_EQ(offered.size(), 11u);
    EXPECT_EQ(DnsOverrideSpec::keys().size(), 31u);
    // UseHosts is on but not offered on this page, so the flags are the same as with nothing
    // switched on.
    EXPECT_EQ(overrideFlags(offered, DnsKeys{DnsKey::UseHosts}), (OverrideFlags{true, true}));
    DnsKeys all{DnsKey::UseHosts};
    for (const DnsKey key : offered)
        all.insert(key);
    // Once the offered keys are all on, the extra UseHosts does not disturb the result.
    EXPECT_EQ(overrideFlags(offered, all), (OverrideFlags{false, false}));
}

TEST(OverrideMachinery, DnsEntriesStartAtTheirDefaults)
{
    // Each value is moved away from its default first, since otherwise the reset done by adding a
    // key could not be seen.
    Dns changed;
    changed.enable = true;
    changed.enhancedMode = models::DnsMode::FakeIp;
    changed.fakeIpRange = "10.0.0.0/8";
    EntriesOf<DnsOverrideSpec> entries{{}, changed};
    for (const DnsKey key : {DnsKey::Enable, DnsKey::EnhancedMode, DnsKey::FakeIpRange})
        entries = addOverrideKey<DnsOverrideSpec>(entries, key);
    EXPECT_FALSE(entries.model.enable);
    EXPECT_EQ(entries.model.fakeIpRange, "198.18.0.1/16");
    const auto mode =
        std::get<OptionsOverrideField<Dns>>(DnsOverrideSpec::fieldOf(DnsKey::EnhancedMode));
    // Options fields work with text while the model holds an enum; get and set convert between the
    // two. The default, redir-host, is the last option in the list, so the first option must not
    // be taken for the default.
    EXPECT_EQ(mode.access.get(entries.model), "redir-host");
    EXPECT_EQ(mode.options, (std::vector<std::string>{"normal", "fake-ip", "redir-host"}));
    EXPECT_EQ(mode.access.set(entries.model, "fake-ip").enhancedMode, models::DnsMode::FakeIp);
}

TEST(OverrideMachinery, DnsTextFieldsCheckListenAddressesAndRanges)
{
    const auto check = [](DnsKey key, const std::string& value) {
        const auto field = std::get<TextOverrideField<Dns>>(DnsOverrideSpec::fieldOf(key));
        // The validator returns a message on refusal, so no message means the value was accepted.
        return !field.validator(value, overrideMessages()).has_value();
    };
    struct Case {
        DnsKey key;
        const char* value;
        bool accepted;
    };
    // The host may be left out, as in ":1053". An IPv6 host needs brackets, because in "::1:53"
    // the port cannot be told from the address. Ports 0 and 65536 lie just outside the range. A
    // /33 prefix is longer than the 32 bits of an IPv4 address, and "018" is refused for its
    // leading zero.
    const Case cases[] = {
        {DnsKey::Listen, ":1053", true},
        {DnsKey::Listen, "[::1]:53", true},
        {DnsKey::Listen, "::1:53", false},
        {DnsKey::Listen, "0.0.0.0:0", false},
        {DnsKey::Listen, "0.0.0.0:65536", false},
        {DnsKey::FakeIpRange, "198.18.0.1/33", false},
        {DnsKey::FakeIpRange, "198.018.0.1/16", false},
        {DnsKey::FakeIpRange6, "fd00::/8", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(check(c.key, c.value), c.accepted);
    }
    const auto cache =
        std::get<NumberOverrideField<Dns>>(DnsOverrideSpec::fieldOf(DnsKey::CacheMaxSize));
    EXPECT_EQ((NumberRowEntry{"Cache size", cache.min, cache.max, Clearable::No}.issue(
                  "4294967296", overrideMessages())),
              "Cache size must be between 0 and 2147483647");
}

TEST(OverrideMachinery, DnsQuickEditNamesItsSectionInAFormatError)
{
    const EntriesOf<DnsOverrideSpec> stored{{DnsKey::Nameserver}, Dns{}};
    const std::vector offered = DnsOverrideSpec::keys();
    const std::string opening = overrideOpeningText<DnsOverrideSpec>(stored, offered);
    // rfind with position 0 can match only at the start, so this tests that the text begins with
    // the section name.
    EXPECT_EQ(opening.rfind("nameserver:", 0), 0u) << opening;
    try {
        (void)mergeOverrideQuickEdit<DnsOverrideSpec>(stored, opening, "- 1.1.1.1\n", offered);
        FAIL() << "a list at the top was accepted";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), "The override must be a map of DNS keys");
    }
}

TEST(OverrideMachinery, TunOffersEightKeysWithTheirLimits)
{
    using Tun = models::ProfileTun;
    using enum models::TunOverrideKey;
    EXPECT_EQ(TunOverrideSpec::keys().size(), 8u);
    // The label comes from the spec too, so each expected message checks the name, the lower limit
    // and the upper limit together.
    const auto number = [](models::TunOverrideKey key, const char* entry) {
        const auto field = std::get<NumberOverrideField<Tun>>(TunOverrideSpec::fieldOf(key));
        return NumberRowEntry{TunOverrideSpec::labelOf(key, overrideMessages()), field.min,
                              field.max, Clearable::No}
            .issue(entry, overrideMessages());
    };
    EXPECT_EQ(number(Mtu, "1279"), "MTU must be between 1280 and 65535");
    EXPECT_EQ(number(Mtu, "65536"), "MTU must be between 1280 and 65535");
    EXPECT_EQ(number(Mtu, "1280"), std::nullopt);
    EXPECT_EQ(number(Mtu, "65535"), std::nullopt);
    EXPECT_EQ(number(Mtu, "large"), "MTU must be a number");
    EXPECT_EQ(number(UdpTimeout, "0"), "UDP timeout must be between 1 and 2147483647");

    const auto hijack = std::get<ListOverrideField<Tun>>(TunOverrideSpec::fieldOf(DnsHijack));
    EXPECT_EQ(hijack.itemMaxLength, 255);
    // No validator is set for these items, so code that checks an item has to test for one before
    // calling it.
    EXPECT_FALSE(hijack.itemValidator);
    const auto routes = std::get<ListOverrideField<Tun>>(TunOverrideSpec::fieldOf(RouteAddress));
    EXPECT_NE(routes.itemValidator("10.0.0.0/33", overrideMessages()), std::nullopt);
    EXPECT_EQ(routes.itemValidator("10.0.0.0/8", overrideMessages()), std::nullopt);
    EXPECT_EQ(
        std::get<OptionsOverrideField<Tun>>(TunOverrideSpec::fieldOf(CongestionController)).options,
        (std::vector<std::string>{"cubic", "reno", "bbr", "bbr3"}));
}

TEST(OverrideMachinery, TunKeepsUnlistedKeysAndStartsMtuAt9000)
{
    models::ProfileTun stored;
    stored.mtu = 1400;
    stored.gso = true;
    // Gso is switched on in the stored entries but is not among the keys this spec offers.
    EntriesOf<TunOverrideSpec> entries{{models::TunOverrideKey::Gso}, stored};
    entries = addOverrideKey<TunOverrideSpec>(entries, models::TunOverrideKey::Mtu);
    // Adding Mtu replaces the stored 1400 with the default 9000. The unoffered Gso keeps its value
    // and its key, yet does not appear in the list of offered keys that are on.
    EXPECT_EQ(entries.model.mtu, 9000);
    EXPECT_TRUE(entries.model.gso);
    EXPECT_EQ(offeredKeys(TunOverrideSpec::keys(), entries.keys, KeyState::On),
              std::vector{models::TunOverrideKey::Mtu});
}

} // namespace
} // namespace features::form::override_machinery_test
