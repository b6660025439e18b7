/*
 * Checks the functions behind the proxy provider options without any page: adding, clearing,
 * reading and typing a value, grouping the options for the add sheet, and saving a provider's
 * options into a profile's map. Throughout, an absent field and a field that holds an empty text,
 * zero or false are different states, and presence decides whether an option counts as added. The
 * functions take options by value or constant reference as used here and return a changed copy, so
 * each check compares whole results.
 */
#include "app/views/profiles/custom/provider_options.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace views::profiles {
namespace {

using models::ProxyProviderOptions;
using enum ProviderOption;

// The messages are loaded on the first call and kept in a static, so the returned reference stays
// valid for every test that uses it.
const l10n::AppLocalizations& words()
{
    static const auto loaded = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return *loaded;
}

TEST(ProviderOptions, EachOptionAddsItsStartingValueAndClearsOnlyItsField)
{
    using Options = ProxyProviderOptions;
    struct Case {
        ProviderOption option;
        const char* label;
        const char* section;
        // Writes the expected starting value straight into the field, independently of the code
        // under test. The lambdas below capture nothing, which is what lets them convert to a
        // plain function pointer.
        void (*added)(Options&);
    };
    const Case cases[] = {
        {Url, "Test URL", "Health check",
         [](Options& o) { o.healthCheck.url = "https://www.gstatic.com/generate_204"; }},
        {Interval, "Test interval", "Health check",
         [](Options& o) { o.healthCheck.interval = 300; }},
        {Timeout, "Timeout", "Health check", [](Options& o) { o.healthCheck.timeout = 5000; }},
        {Lazy, "Test when used", "Health check", [](Options& o) { o.healthCheck.lazy = true; }},
        {ExpectedStatus, "Expected status", "Health check",
         [](Options& o) { o.healthCheck.expectedStatus = ""; }},
        {AdditionalPrefix, "Name prefix", "Name",
         [](Options& o) { o.override.additionalPrefix = ""; }},
        {AdditionalSuffix, "Name suffix", "Name",
         [](Options& o) { o.override.additionalSuffix = ""; }},
        {Udp, "UDP", "Connection", [](Options& o) { o.override.udp = true; }},
        {SkipCertVerify, "Skip certificate verification", "Connection",
         [](Options& o) { o.override.skipCertVerify = true; }},
        {IpVersion, "IP version", "Connection",
         [](Options& o) { o.override.ipVersion = models::IpVersion::Dual; }},
    };
    // Ties the table to the full list of options, so an option added to the list fails here until
    // it gets a case of its own.
    ASSERT_EQ(std::size(cases), allProviderOptions().size());
    // The filter is set but isn't one of the options, so it shows whether adding or clearing an
    // option disturbs a neighbouring field.
    Options other;
    other.filter = "hk";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(providerOptionLabel(c.option, words()), c.label);
        EXPECT_EQ(providerOptionSection(c.option, words()), c.section);
        Options expected = other;
        c.added(expected);
        const Options added = resetProviderOption(c.option, other);
        EXPECT_EQ(added, expected);
        // The starting value of three cases is an empty text. Those still have to be reported as
        // present, because the field is set even though its text is empty.
        EXPECT_EQ(presentProviderOptions(added), std::set<ProviderOption>{c.option});
        // Clearing has to bring back the starting point exactly, including the filter "hk".
        EXPECT_EQ(clearProviderOption(c.option, added), other);
    }
}

TEST(ProviderOptions, TypedTextsAndNumbersStoreWhatTheyReadAndNothingWhenEmpty)
{
    const ProxyProviderOptions none;
    // "0" is a number and is stored as 0, while an empty text, or one that isn't wholly a number
    // such as "12a", leaves the field absent.
    EXPECT_EQ(withProviderOptionText(Timeout, none, "0").healthCheck.timeout, 0);
    EXPECT_EQ(withProviderOptionText(Timeout, none, "").healthCheck.timeout, std::nullopt);
    EXPECT_EQ(withProviderOptionText(Interval, none, "12a").healthCheck.interval, std::nullopt);
    // Spaces are part of a name prefix, so they must not be trimmed.
    EXPECT_EQ(withProviderOptionText(AdditionalPrefix, none, " hk ").override.additionalPrefix,
              " hk ");
    EXPECT_EQ(withProviderOptionText(AdditionalPrefix, none, "").override.additionalPrefix,
              std::nullopt);
    EXPECT_EQ(providerOptionText(Interval, resetProviderOption(Interval, none)), "300");
    EXPECT_TRUE(providerOptionSwitch(Udp, none)) << "on while absent";
    EXPECT_EQ(withProviderOptionSwitch(Udp, none, false).override.udp, false);
}

TEST(ProviderOptions, TheAddSheetGroupsWhatIsLeftBySection)
{
    std::vector<ProviderOption> addable;
    // Leaves out one of the ten options as if it had been added already; the remaining nine fall
    // into groups of four, two and three, in the order of the full list.
    for (const ProviderOption option : allProviderOptions())
        if (option != Interval)
            addable.push_back(option);
    EXPECT_EQ(
        providerOptionGroups(addable, words()),
        (std::vector<ProviderOptionGroup>{{"Health check", {Url, Timeout, Lazy, ExpectedStatus}},
                                          {"Name", {AdditionalPrefix, AdditionalSuffix}},
                                          {"Connection", {Udp, SkipCertVerify, IpVersion}}}));
}

TEST(ProviderOptions, ASaveMovesTheEntryLastAndDefaultsRemoveIt)
{
    ProxyProviderOptions timed;
    timed.healthCheck.interval = 60;
    ProxyProviderOptions prefixed;
    prefixed.override.additionalPrefix = "x";
    const ProxyProviderMap stored{{"a", timed}, {"b", prefixed}};

    // "a" came first in the stored map; after the save "b" leads, so the saved entry isn't updated
    // in place.
    const ProxyProviderMap moved = savedProxyProviders(stored, "a", prefixed);
    EXPECT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved.begin()->first, "b");
    EXPECT_EQ(*moved.find("a"), prefixed);

    // `{}` means options with nothing set. Such an entry would have no effect, so it is taken out
    // of the map and "b" stays untouched.
    const ProxyProviderMap removed = savedProxyProviders(stored, "a", {});
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_FALSE(removed.contains("a"));
    EXPECT_EQ(*removed.find("b"), prefixed);
}

} // namespace
} // namespace views::profiles
