/*
 * Pins down what the override specs offer: their keys and key order, titles, grouping, item checks
 * and text form. Most results are compared with exact lists or strings, so a new key, another
 * order or a reworded message needs its expectation changed as well. The sniffer gets the closest
 * look, because its protocols are entries in one nested map, each with ports and a destination
 * setting that has three states.
 */
#include "app/features/form/override_specs.h"

#include "app/features/form/override_key_edits.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

TEST(OverrideSpecs, TunOffersOnlyTheKeysOfTheWindowsDevice)
{
    using enum models::TunOverrideKey;
    // Comparing vectors checks the order as well as the members, so moving a key within the spec
    // fails here too.
    EXPECT_EQ(TunOverrideSpec::keys(),
              (std::vector<models::TunOverrideKey>{Mtu, CongestionController, StrictRoute,
                                                   RouteAddress, RouteExcludeAddress, DnsHijack,
                                                   UdpTimeout, DisableIcmpForwarding}));
}

TEST(OverrideSpecs, GeneralOffersFiveKeysTestUrlFirstAndSnifferAllEleven)
{
    using enum models::GeneralOverrideKey;
    EXPECT_EQ(GeneralOverrideSpec::keys(),
              (std::vector<models::GeneralOverrideKey>{TestUrl, UnifiedDelay, TcpConcurrent, Ipv6,
                                                       GeodataLoader}));
    EXPECT_EQ(SnifferOverrideSpec::keys().size(), 11u);
}

TEST(OverrideSpecs, DnsAndNtpTitlesAreTheSameInEveryLanguage)
{
    for (const char* language : {"en", "zh", "ru"}) {
        SCOPED_TRACE(language);
        // The language is wrapped in a std::string for the comparison, since comparing two char
        // pointers would compare addresses instead of text.
        const auto messages = test_support::loadMessages(l10n::Locale{
            language, std::nullopt,
            std::string(language) == "zh" ? std::optional<std::string>("CN") : std::nullopt});
        EXPECT_EQ(DnsOverrideSpec::title(*messages), "DNS");
        EXPECT_EQ(NtpOverrideSpec::title(*messages), "NTP");
    }
    const auto chinese = test_support::loadMessages(l10n::Locale{"zh", std::nullopt, "CN"});
    // The sniffer's title does change in Chinese. This shows that translated messages were really
    // loaded, so the equal DNS and NTP titles above are not just English used as a fallback.
    EXPECT_NE(SnifferOverrideSpec::title(*chinese), "Sniffer");
}

TEST(OverrideSpecs, SnifferGroupsProtocolsApartAndAnAddedProtocolStartsWithNoPorts)
{
    using enum models::SnifferOverrideKey;
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // Enable stands between two protocol keys but does not split their group, and the protocols
    // come first because SniffTls is the first key.
    const auto groups =
        groupOverrideKeys<SnifferOverrideSpec>({SniffTls, Enable, SniffHttp}, *messages);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].title, "Protocols");
    EXPECT_EQ(groups[0].keys, (std::vector{SniffTls, SniffHttp}));
    EXPECT_EQ(groups[1].keys, std::vector{Enable});
    EXPECT_EQ(SnifferOverrideSpec::labelOf(SniffQuic, *messages), "QUIC");

    models::Sniffer stored;
    // Only HTTP is stored, with a port and a destination of its own, so that adding TLS can be
    // seen to leave its neighbour alone.
    stored.sniff.set("HTTP", models::SnifferConfig{{"80"}, true});
    const EntriesOf<SnifferOverrideSpec> added =
        addOverrideKey<SnifferOverrideSpec>({{SniffHttp}, stored}, SniffTls);
    EXPECT_EQ(added.model.sniffConfig(SniffTls), models::SnifferConfig{});
    // The comparison above looks only at the config read back. This line checks that the map
    // really holds an entry for TLS, even though its config is empty.
    EXPECT_NE(added.model.sniff.find("TLS"), nullptr);
    EXPECT_EQ(added.model.sniffConfig(SniffHttp), (models::SnifferConfig{{"80"}, true}));
}

TEST(OverrideSpecs, SnifferAddressListsTakeMatchersOrRangesAndDomainListsAnyText)
{
    using enum models::SnifferOverrideKey;
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    const auto list = [](models::SnifferOverrideKey key) {
        return std::get<ListOverrideField<models::Sniffer>>(SnifferOverrideSpec::fieldOf(key));
    };
    for (const auto key : {SkipSrcAddress, SkipDstAddress}) {
        const ListOverrideField<models::Sniffer> field = list(key);
        EXPECT_EQ(field.itemMaxLength, 64);
        EXPECT_EQ(field.itemValidator("geoip:cn", *messages), std::nullopt);
        EXPECT_EQ(field.itemValidator("rule-set:lan", *messages), std::nullopt);
        EXPECT_EQ(field.itemValidator("192.168.1.1", *messages),
                  "Enter an IP range in CIDR form such as 192.168.0.0/16");
    }
    EXPECT_EQ(list(ForceDomain).itemMaxLength, 512);
    EXPECT_FALSE(list(SkipDomain).itemValidator);
}

TEST(OverrideSpecs, SnifferTextNestsProtocolsAndLeavesOutAnInheritedDestination)
{
    using enum models::SnifferOverrideKey;
    models::Sniffer sniffer;
    // Inherit becomes an unset destination, while Disabled and Enabled become false and true. The
    // three protocols cover one state each.
    sniffer.sniff.set("TLS",
                      models::SnifferConfig{{"443"}, overrideDestOf(SniffDestination::Inherit)});
    sniffer.sniff.set("QUIC",
                      models::SnifferConfig{{}, overrideDestOf(SniffDestination::Disabled)});
    sniffer.sniff.set("HTTP", models::SnifferConfig{{}, overrideDestOf(SniffDestination::Enabled)});
    const std::string text = SnifferOverrideSpec::toText(sniffer, {SniffTls, SniffQuic, SniffHttp});
    // The output order, HTTP, TLS, QUIC, is neither the order in which they were stored nor the
    // one requested. Empty ports are written as [] and a false destination is spelled out; only
    // the unset one has no line. The quotes keep port 443 a string in YAML.
    EXPECT_EQ(text, "sniff:\n"
                    "  HTTP:\n    ports: []\n    override-destination: true\n"
                    "  TLS:\n    ports:\n      - \"443\"\n"
                    "  QUIC:\n    ports: []\n    override-destination: false\n");

    // Parsed onto a fresh model, so whatever it holds afterwards came from the text.
    const auto parsed = SnifferOverrideSpec::parseText(models::Sniffer{}, text);
    EXPECT_EQ(parsed.keys,
              (models::OverrideKeySet<models::SnifferOverrideKey>{SniffHttp, SniffTls, SniffQuic}));
    // A missing destination line has to come back as unset, not as false, or an inherited setting
    // would turn into a disabled one after a round trip.
    EXPECT_EQ(parsed.model.sniffConfig(SniffTls).overrideDest, std::nullopt);
    EXPECT_EQ(parsed.model.sniffConfig(SniffQuic).overrideDest, false);
    EXPECT_EQ(sniffDestinationOf(parsed.model.sniffConfig(SniffHttp).overrideDest),
              SniffDestination::Enabled);
}

} // namespace
} // namespace features::form
