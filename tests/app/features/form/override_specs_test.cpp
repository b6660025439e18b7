#include "app/features/form/override_specs.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace form {
namespace {

TEST(OverrideSpecs, TunOffersOnlyTheKeysOfTheWindowsDevice)
{
    using enum models::TunOverrideKey;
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
        const auto messages = test_support::loadMessages(l10n::Locale{
            language, std::nullopt,
            std::string(language) == "zh" ? std::optional<std::string>("CN") : std::nullopt});
        EXPECT_EQ(DnsOverrideSpec::title(*messages), "DNS");
        EXPECT_EQ(NtpOverrideSpec::title(*messages), "NTP");
    }
    const auto chinese = test_support::loadMessages(l10n::Locale{"zh", std::nullopt, "CN"});
    EXPECT_NE(SnifferOverrideSpec::title(*chinese), "Sniffer");
}

} // namespace
} // namespace form
