/*
 * Checks, on group values held in memory, which options of a proxy group have rows, which can
 * still be added and how the add sheet sorts them into sections. A GroupOptionRows is made from a
 * group and is then handed the current group on every call. Its add and remove return the changed
 * group, so a test has to assign the result to carry the change forward. The last test also loads
 * the English messages, since section titles and labels are compared as text.
 */
#include "app/views/profiles/custom/group_options.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace views::profiles {
namespace {

using models::GroupOption;
using models::GroupType;
using models::LoadBalanceStrategy;
using models::ProxyGroup;
using Options = std::vector<GroupOption>;

// Sets no option field but the strategy, so a group made without one starts with no option rows.
ProxyGroup groupOf(GroupType type, std::optional<LoadBalanceStrategy> strategy = std::nullopt)
{
    ProxyGroup group;
    group.id = 7;
    group.name = "G";
    group.type = type;
    group.strategy = strategy;
    group.proxies = std::vector<std::string>{"A"};
    return group;
}

TEST(GroupOptions, AddingWritesTheStartValueAndRemovingMakesTheFieldAbsent)
{
    ProxyGroup group = groupOf(GroupType::URLTest);
    GroupOptionRows rows(group);
    EXPECT_TRUE(rows.rows(group).empty()) << "a group without options starts without rows";

    group = rows.add(GroupOption::Interval, group);
    EXPECT_EQ(group.interval, 300);
    group.interval = 42;
    // Taken with the interval at 42, so the comparison at the end can show that removal resets
    // that field and leaves the others alone.
    const ProxyGroup beforeRemoval = group;
    group = rows.remove(GroupOption::Interval, group);
    EXPECT_FALSE(group.interval);
    EXPECT_EQ(rows.valueFor(GroupOption::Interval, group).interval, 42)
        << "the leaving row shows the value it had";
    // The returned group is dropped here, so the local one still lacks the interval when it is
    // compared below.
    EXPECT_EQ(rows.add(GroupOption::Interval, group).interval, 300) << "not the earlier 42";

    ProxyGroup expected = beforeRemoval;
    expected.interval.reset();
    EXPECT_EQ(group, expected) << "nothing but the option's field changes";
}

TEST(GroupOptions, EmptyTextAndFalseCountAsPresent)
{
    for (const GroupOption option : {GroupOption::ExpectedStatus, GroupOption::DefaultSelected,
                                     GroupOption::HashKey, GroupOption::Hidden}) {
        // Every round starts from a fresh group, so the set must hold exactly the one option. The
        // hash key counts even on a selector, which is never offered it: what is shown here
        // follows the field being set.
        const ProxyGroup added = resetOption(option, groupOf(GroupType::Selector));
        EXPECT_EQ(shownOptionsOf(added), OptionSet{option});
    }
    EXPECT_EQ(resetOption(GroupOption::HashKey, ProxyGroup{}).hashKey, "");
    EXPECT_EQ(resetOption(GroupOption::EmptyFallback, ProxyGroup{}).emptyFallback, "COMPATIBLE");
}

TEST(GroupOptions, TypeAndStrategyDecideWhatIsOffered)
{
    using enum GroupOption;
    const struct {
        const char* name;
        ProxyGroup group;
        Options offered;
    } cases[] = {
        {"relay",
         groupOf(GroupType::Relay),
         {EmptyFallback, Url, Interval, Timeout, MaxFailedTimes, Lazy, ExpectedStatus, Hidden,
          DisableUdp}},
        {"select",
         groupOf(GroupType::Selector),
         {EmptyFallback, Url, Interval, Timeout, MaxFailedTimes, Lazy, ExpectedStatus,
          DefaultSelected, Hidden, DisableUdp}},
        {"url-test",
         groupOf(GroupType::URLTest),
         {EmptyFallback, Url, Interval, Timeout, MaxFailedTimes, Lazy, ExpectedStatus, Tolerance,
          Hidden, DisableUdp}},
        {"load-balance without strategy",
         groupOf(GroupType::LoadBalance),
         {EmptyFallback, Url, Interval, Timeout, MaxFailedTimes, Lazy, ExpectedStatus, Strategy,
          HashKey, Hidden, DisableUdp}},
        {"round robin, whose strategy is shown",
         groupOf(GroupType::LoadBalance, LoadBalanceStrategy::RoundRobin),
         {EmptyFallback, Url, Interval, Timeout, MaxFailedTimes, Lazy, ExpectedStatus, Hidden,
          DisableUdp}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists are compared in order, so moving an option within the offer fails as much as
        // dropping one.
        EXPECT_EQ(GroupOptionRows(c.group).addable(c.group), c.offered);
    }
}

TEST(GroupOptions, AStrategyHidesTheHashRowWithoutClearingIt)
{
    ProxyGroup group = groupOf(GroupType::LoadBalance, LoadBalanceStrategy::RoundRobin);
    group.hashKey = "in-user";
    GroupOptionRows rows(group);
    EXPECT_EQ(rows.rows(group), Options{GroupOption::Strategy});
    // Load balancing has eleven options; the strategy is already shown and the hash key is hidden,
    // which leaves nine.
    EXPECT_EQ(rows.addable(group).size(), 9u) << "nor is it offered for adding";

    // The same rows object is asked again, so the hidden row has to come back from the changed
    // group alone.
    group.strategy = LoadBalanceStrategy::StickySessions;
    EXPECT_EQ(rows.rows(group), (Options{GroupOption::Strategy, GroupOption::HashKey}));
    EXPECT_EQ(rows.valueFor(GroupOption::HashKey, group).hashKey, "in-user");
}

TEST(GroupOptions, TheAddSheetGroupsBySectionInOrderOfFirstOption)
{
    const auto loaded = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    const l10n::AppLocalizations& messages = *loaded;
    using enum GroupOption;
    // The empty fallback comes first and opens "Other"; the URL opens "Health check"; hidden then
    // joins the section already open.
    EXPECT_EQ(
        addOptionSections(messages, {EmptyFallback, Url, Hidden}),
        (std::vector<OptionSection>{{"Other", {EmptyFallback, Hidden}}, {"Health check", {Url}}}));
    EXPECT_EQ(addOptionSections(messages, {Interval, DisableUdp}),
              (std::vector<OptionSection>{{"Health check", {Interval}}, {"Other", {DisableUdp}}}));
    EXPECT_EQ(optionLabel(messages, Interval), "Test interval");

    ProxyGroup group = groupOf(GroupType::Fallback);
    GroupOptionRows rows(group);
    // The offer is read once, before the first add, while each add builds on the group the
    // previous one returned.
    for (const GroupOption option : rows.addable(group))
        group = rows.add(option, group);
    EXPECT_TRUE(rows.addable(group).empty()) << "no \"Add setting\" row once all are shown";
    EXPECT_EQ(rows.rows(group).size(), 9u);
}

} // namespace
} // namespace views::profiles
