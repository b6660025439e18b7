/*
 * Checks the conversion between a host's separate member fields and the one ordered list of
 * entries an editor shows. readEntries flattens a proxy group or a provider's options into
 * entries, and applyEntries returns a host with its fields rewritten from such a list. Order that
 * the plain fields cannot express lives in usePosition and memberLayout, so the tests follow both
 * through a read and a store. They also check that values equal to the default order or to nothing
 * are left absent.
 */
#include "app/views/profiles/custom/member_entries.h"

#include <gtest/gtest.h>

namespace views::profiles {
namespace {

using models::MemberKind;
using models::ProxyGroup;
using Positions = records::OrderedMap<std::string, std::int64_t>;
using Names = std::vector<std::string>;

MemberEntry proxy(std::string name)
{
    return {MemberKind::Proxy, std::move(name)};
}
MemberEntry provider(std::string name)
{
    return {MemberKind::Provider, std::move(name)};
}
MemberEntry filter(std::string name)
{
    return {MemberKind::Filter, std::move(name)};
}

// Proxies A and B with provider P, so a position counts the proxies that stand before P: 1 puts it
// between them.
ProxyGroup abWithProvider(std::optional<Positions> positions)
{
    ProxyGroup group;
    group.name = "G";
    group.proxies = Names{"A", "B"};
    group.use = Names{"P"};
    group.usePosition = std::move(positions);
    return group;
}

TEST(MemberEntries, ProviderPositionsPlaceProvidersAmongTheProxies)
{
    // Out-of-range positions are clamped to the proxy count: with two proxies, 5 reads like 2 and
    // -3 reads like 0.
    const struct {
        const char* name;
        std::optional<Positions> positions;
        MemberEntries read;
    } cases[] = {
        {"no position", std::nullopt, {proxy("A"), proxy("B"), provider("P")}},
        {"before the second", Positions{{"P", 1}}, {proxy("A"), provider("P"), proxy("B")}},
        {"past the end", Positions{{"P", 5}}, {proxy("A"), proxy("B"), provider("P")}},
        {"the count itself", Positions{{"P", 2}}, {proxy("A"), proxy("B"), provider("P")}},
        {"negative", Positions{{"P", -3}}, {provider("P"), proxy("A"), proxy("B")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readEntries(abWithProvider(c.positions)), c.read);
    }
}

TEST(MemberEntries, StoringAnOrderKeepsItsProviderPositionsAndLayout)
{
    const ProxyGroup group = abWithProvider(std::nullopt);
    const ProxyGroup dragged = applyEntries(group, {proxy("A"), provider("P"), proxy("B")});
    EXPECT_EQ(dragged.use, Names{"P"});
    EXPECT_EQ(dragged.usePosition, (Positions{{"P", 1}}));
    EXPECT_FALSE(dragged.memberLayout) << "the kinds are in default order";
    // Reading the untouched group gives A, B, P, and storing that order over the dragged group has
    // to clear the 1 left from the drag.
    EXPECT_FALSE(applyEntries(dragged, readEntries(group)).usePosition)
        << "a provider after the last proxy needs no position";

    const MemberEntries filterFirst{filter("hk"), proxy("A"), proxy("B"), provider("P")};
    const ProxyGroup moved = applyEntries(group, filterFirst);
    // The layout holds just the kinds needed to rebuild the order. Once filter is named, proxies
    // and providers follow in default order and are not listed.
    EXPECT_EQ(moved.memberLayout, Names{"filter"});
    EXPECT_EQ(moved.filter, "hk");
    EXPECT_EQ(readEntries(moved), filterFirst);
    EXPECT_EQ(applyEntries(moved, filterFirst), moved) << "storing twice changes nothing";
    EXPECT_FALSE(applyEntries(moved, readEntries(group)).memberLayout);

    const ProxyGroup interleaved = applyEntries(group, {proxy("A"),
                                                        {MemberKind::AllProxies, "*"},
                                                        proxy("B"),
                                                        {MemberKind::AllProviders, "*"},
                                                        provider("P")});
    // A kind is repeated for each separate run, here proxy twice around allProxies. The closing
    // provider run is left out because it follows by default.
    EXPECT_EQ(interleaved.memberLayout, (Names{"proxy", "allProxies", "proxy", "allProviders"}));
    EXPECT_EQ(interleaved.includeAllProxies, true);
}

TEST(MemberEntries, RemovingTheLastOfAKindMakesItsFieldAbsent)
{
    ProxyGroup group;
    group.proxies = Names{"A"};
    group.includeAllProxies = true;
    const ProxyGroup emptied = applyEntries(group, {});
    EXPECT_FALSE(emptied.proxies) << "absent, not an empty list";
    EXPECT_FALSE(emptied.includeAllProxies) << "absent, not false";
}

TEST(MemberEntries, PatternsSplitAtBackticksAndJoinWithOne)
{
    ProxyGroup group;
    // The doubled backtick encloses an empty piece, which yields no entry, so three patterns are
    // read rather than four.
    group.filter = "a`b``c";
    const MemberEntries read = readEntries(group);
    EXPECT_EQ(read, (MemberEntries{filter("a"), filter("b"), filter("c")}));
    const ProxyGroup normalised = applyEntries(group, read);
    EXPECT_EQ(normalised.filter, "a`b`c") << "written back with one backtick between patterns";
    EXPECT_EQ(applyEntries(normalised, read), normalised);
    EXPECT_EQ(applyEntries(group, {filter("a"), filter("b"), filter("c"), filter("d")}).filter,
              "a`b`c`d");

    models::ProxyProviderOptions options;
    options.filter = "x`y";
    options.memberLayout = Names{"proxy", "excludeFilter"};
    options.excludeFilter = "z";
    // The layout's proxy has no field in provider options and is passed over. excludeFilter comes
    // next, then the filters the layout does not name.
    EXPECT_EQ(readEntries(options),
              (MemberEntries{{MemberKind::ExcludeFilter, "z"}, filter("x"), filter("y")}))
        << "a kind the host lacks is skipped in the layout";
    const auto stored = applyEntries(options, {filter("y")});
    // The new list replaces the old one whole: x and z go, and a single remaining kind is in
    // default order, so the layout goes too.
    EXPECT_EQ(stored.filter, "y");
    EXPECT_FALSE(stored.excludeFilter);
    EXPECT_FALSE(stored.memberLayout);
}

} // namespace
} // namespace views::profiles
