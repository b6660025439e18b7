/*
 * Checks the functions that choose a message for an enumeration value, a plain number or a text,
 * and the two that build lists for display, hot action groups and changelog lines. Most tests load
 * English, call the function under test and compare with the English wording. The loaded instance
 * does not fix the language: messages follow the locale current at the call, so a test that loads
 * another language changes the answers of instances it already holds.
 */
#include "app/l10n/app_localizations.h"
#include "app/l10n/changelog_lines.h"
#include "app/l10n/enum_labels.h"
#include "app/l10n/hot_action_group.h"
#include "app/l10n/locale.h"
#include "app/l10n/value_labels.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <set>

namespace l10n {
namespace {

// Makes English current; every instance answers in the current locale.
std::shared_ptr<const AppLocalizations> english()
{
    return test_support::loadMessages({"en", std::nullopt, std::nullopt});
}

TEST(MessageChoosers, GiveOneMessagePerEnumerationValue)
{
    const auto messages = english();
    // A reference into the shared instance, which messages has to keep alive until the test ends.
    const AppLocalizations& en = *messages;
    using namespace models;
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // The texts are computed while the table is built, before the loop runs. Several values may
    // share one text: SniffQuic and SniffHttp both give "Protocols", since snifferKeySection names
    // the section and not the key. The Unknown changelog type has an empty title.
    const Case cases[] = {
        {"page dns", pageLabelText(en, models::PageLabel::Dns), "DNS queries"},
        {"page tools", pageLabelText(en, models::PageLabel::Tools), "Tools"},
        {"page requests", pageLabelText(en, models::PageLabel::Requests), "Requests"},
        {"feed recent", requestFeedTitle(en, RequestFeed::Recent), "Recent requests"},
        {"feed live", requestFeedTitle(en, RequestFeed::Live), "Running"},
        {"extend standard", extendTypeLabel(en, ExtendType::Standard), "Standard"},
        {"extend script", extendTypeLabel(en, ExtendType::Script), "Script"},
        {"interface clear", interfaceNameModeLabel(en, InterfaceNameMode::Clear), "Clear"},
        {"interface follow", interfaceNameModeLabel(en, InterfaceNameMode::Follow),
         "Follow config"},
        {"interface custom", interfaceNameModeLabel(en, InterfaceNameMode::Custom), "Custom"},
        {"takeover system proxy", takeoverSwitchLabel(en, TakeoverSwitch::SystemProxy),
         "System proxy"},
        {"takeover tun", takeoverSwitchLabel(en, TakeoverSwitch::Tun), "TUN"},
        {"card loose", proxyCardTypeLabel(en, ProxyCardType::Loose), "Loose"},
        {"card standard", proxyCardTypeLabel(en, ProxyCardType::Standard), "Standard"},
        {"card compact", proxyCardTypeLabel(en, ProxyCardType::Compact), "Compact"},
        {"sniffer quic", snifferKeySection(en, SnifferOverrideKey::SniffQuic), "Protocols"},
        {"sniffer http", snifferKeySection(en, SnifferOverrideKey::SniffHttp), "Protocols"},
        {"sniffer pure ip", snifferKeySection(en, SnifferOverrideKey::ParsePureIp), "Options"},
        {"sniffer enable", snifferKeySection(en, SnifferOverrideKey::Enable), "Options"},
        {"changelog breaking", changelogTypeTitle(en, ChangelogType::Breaking), "Breaking changes"},
        {"changelog feat", changelogTypeTitle(en, ChangelogType::Feat), "New features"},
        {"changelog fix", changelogTypeTitle(en, ChangelogType::Fix), "Bug fixes"},
        {"changelog perf", changelogTypeTitle(en, ChangelogType::Perf), "Performance"},
        {"changelog revert", changelogTypeTitle(en, ChangelogType::Revert), "Reverts"},
        {"changelog unknown", changelogTypeTitle(en, ChangelogType::Unknown), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(MessageChoosers, FileEveryGroupOptionUnderHealthCheckOrOther)
{
    const auto messages = english();
    using enum models::GroupOption;
    // The options expected under "Health check". The loop expects "Other" for a value that is not
    // listed, so a new health check option has to be added here as well.
    const std::set<models::GroupOption> healthCheck{Url,  Interval,       Timeout,  MaxFailedTimes,
                                                    Lazy, ExpectedStatus, Tolerance};
    // Walks the numeric values from 0 up to DisableUdp, so the enumerators must be contiguous and
    // DisableUdp must stay the last one for the loop to reach them all.
    for (int value = 0; value <= static_cast<int>(DisableUdp); ++value) {
        const auto option = static_cast<models::GroupOption>(value);
        SCOPED_TRACE(value);
        EXPECT_EQ(groupOptionSection(*messages, option),
                  healthCheck.contains(option) ? "Health check" : "Other");
    }
}

TEST(MessageChoosers, FollowTheLocaleCurrentAtTheCall)
{
    const auto messages = test_support::loadMessages({"zh", std::nullopt, "CN"});
    // Read before the switch to English, because the same call on the same instance gives another
    // text afterwards.
    const std::string chinese = requestFeedTitle(*messages, models::RequestFeed::Live);
    // Called for its effect on the current locale; the returned instance is dropped, and messages
    // is the one asked again.
    english();
    EXPECT_NE(chinese, "Running");
    EXPECT_EQ(requestFeedTitle(*messages, models::RequestFeed::Live), "Running");
}

TEST(MessageChoosers, ChooseByPlainValues)
{
    const auto messages = english();
    const AppLocalizations& en = *messages;
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    // Status 0 stands for no status yet: it reads "In progress" while pending and is empty once
    // finished, whereas 200 shows the same in both states. A delay of -1 is a timeout, but 0 and
    // -2 are failures. The rule target is compared exactly, so "MATCH" is replaced while "match"
    // and " MATCH" pass through unchanged.
    const Case cases[] = {
        {"status while pending", exchangeStatusText(en, 200, true), "200"},
        {"status when finished", exchangeStatusText(en, 200, false), "200"},
        {"no status yet", exchangeStatusText(en, 0, true), "In progress"},
        {"no status at the end", exchangeStatusText(en, 0, false), ""},
        {"delay timed out", delayLabel(en, -1), "Timeout"},
        {"delay zero", delayLabel(en, 0), "Failed"},
        {"delay other negative", delayLabel(en, -2), "Failed"},
        {"catch-all target", ruleTargetLabel(en, "MATCH"), "MATCH-TARGET"},
        {"lower-case target", ruleTargetLabel(en, "match"), "match"},
        {"padded target", ruleTargetLabel(en, " MATCH"), " MATCH"},
        {"other target", ruleTargetLabel(en, "DIRECT"), "DIRECT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(HotActionGroups, FourTitledGroupsHoldEveryActionOnce)
{
    using enum models::HotAction;
    const std::vector<HotActionGroup> groups = hotActionGroups(*english());
    const std::vector<HotActionGroup> expected{
        {"General", {View, Start, Exit}},
        {"Outbound mode", {Mode, RuleMode, GlobalMode, DirectMode}},
        {"Network", {Proxy, Tun, CopyEnv}},
        {"Proxies", {DelayTest, UpdateProfiles}},
    };
    // Vector equality also checks the order of the groups, not just their content.
    EXPECT_EQ(groups, expected);

    // A multiset keeps repeats, so an action filed under two groups would show a count of 2 here,
    // where a set would hide it.
    std::multiset<models::HotAction> actions;
    for (const HotActionGroup& group : groups)
        actions.insert(group.actions.begin(), group.actions.end());
    // The groups hold 3 + 4 + 3 + 2 = 12 actions.
    EXPECT_EQ(actions.size(), 12u);
    // Exit is the upper bound, so it must stay the last enumerator; an action placed after it
    // would not be looked up. The streamed value names the action that failed.
    for (int value = 0; value <= static_cast<int>(Exit); ++value)
        EXPECT_EQ(actions.count(static_cast<models::HotAction>(value)), 1u) << value;
}

TEST(ChangelogLines, HeadingThenBulletsForEachShownGroupInStoredOrder)
{
    using enum models::ChangelogType;
    models::ChangelogVersion version;
    // Each group takes a different path. Unknown has entries but is hidden, Fix has two bullets,
    // Feat has no entries and so gets no heading, and Breaking stays last because the stored order
    // is kept.
    version.groups = {
        {Unknown, {{"u", std::nullopt, "hidden"}}},
        {Fix, {{"1", std::nullopt, "a"}, {"2", "ui", "b"}}},
        {Feat, {}},
        {Breaking, {{"3", std::nullopt, "c"}}},
    };
    const std::vector<ChangelogLine> lines = changelogLines(*english(), version);
    // A heading carries a line break on both sides, an entry just the closing one. Of an entry's
    // three fields only the third appears, so {"2", "ui", "b"} becomes "• b".
    const std::vector<ChangelogLine> expected{
        {ChangelogLineKind::Heading, Fix, "\nBug fixes\n"},
        {ChangelogLineKind::Entry, Fix, "• a\n"},
        {ChangelogLineKind::Entry, Fix, "• b\n"},
        {ChangelogLineKind::Heading, Breaking, "\nBreaking changes\n"},
        {ChangelogLineKind::Entry, Breaking, "• c\n"},
    };
    EXPECT_EQ(lines, expected);

    // With one hidden group and one empty group nothing is left to show, so the result has no
    // lines at all.
    version.groups = {{Unknown, {{"u", std::nullopt, "x"}}}, {Perf, {}}};
    EXPECT_TRUE(changelogLines(*english(), version).empty());
}

} // namespace
} // namespace l10n
