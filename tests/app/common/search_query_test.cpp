#include "app/common/filter_by_search.h"
#include "app/common/search_query.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using OptionalTexts = std::vector<std::optional<std::string>>;

struct Proxy {
    std::string name;
    std::string type;
};

OptionalTexts textsOf(const Proxy& proxy)
{
    return {proxy.name, proxy.type};
}

TEST(SearchQuery, SplitsLowerCasedTermsAtAnyBlanks)
{
    EXPECT_TRUE(SearchQuery("   ").isEmpty());
    EXPECT_EQ(SearchQuery(" Tokyo  VMESS ").terms(), (std::vector<std::string>{"tokyo", "vmess"}));
    // Ideographic and no-break spaces separate terms too.
    EXPECT_EQ(SearchQuery("\u6771\u4eac\u3000Hk\u00a0x").terms(),
              (std::vector<std::string>{"\u6771\u4eac", "hk", "x"}));
}

TEST(SearchQuery, MatchesWhenEveryTermOccursInAnyText)
{
    struct Case {
        const char* name;
        std::string query;
        OptionalTexts texts;
        bool matches;
    };
    const Case cases[] = {
        {"empty query", "  ", {}, true},
        {"terms across texts", "tokyo  vmess", {"Tokyo 01", "VMess"}, true},
        {"missing term", "tokyo trojan", {"Tokyo 01", "VMess"}, false},
        {"absent texts skipped", "vmess", {std::nullopt, "VMess"}, true},
        {"non-ASCII letter case",
         "\u00e4pfel \u0441\u0435\u0440\u0432\u0435\u0440",
         {"\u00c4PFEL", "\u0421\u0415\u0420\u0412\u0415\u0420"},
         true},
        {"term spanning two texts", "01vmess", {"Tokyo 01", "VMess"}, false},
        {"ASCII beside non-ASCII", "vmess \u00e4pfel", {"VMess", "\u00c4PFEL"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SearchQuery(c.query).matches(c.texts), c.matches);
    }
}

TEST(SearchQuery, HaystacksJoinThePresentTextsLowerCasedWhateverTheirScript)
{
    EXPECT_EQ(SearchQuery::haystackOf({"Tokyo", std::nullopt, "", "VMess"}), "tokyo\n\nvmess");
    EXPECT_EQ(SearchQuery::haystackOf({std::nullopt, "\u00c4PFEL", "", "VMess"}),
              "\u00e4pfel\n\nvmess");
}

TEST(SearchQuery, FiltersItemsAndCachesHaystacksOfSharedItems)
{
    const std::vector<Proxy> proxies = {{"Tokyo 01", "VMess"}, {"Osaka", "Trojan"}};
    EXPECT_EQ(filterBySearch(proxies, SearchQuery("trojan"), textsOf).size(), 1u);
    EXPECT_EQ(filterBySearch(proxies, SearchQuery(""), textsOf).size(), 2u);

    auto tokyo = std::make_shared<const Proxy>(Proxy{"Tokyo 01", "VMess"});
    auto osaka = std::make_shared<const Proxy>(Proxy{"Osaka", "Trojan"});
    const std::vector<std::shared_ptr<const Proxy>> shared = {tokyo, osaka};
    int built = 0;
    const auto countingTexts = [&built](const Proxy& proxy) {
        ++built;
        return textsOf(proxy);
    };
    SearchHaystackCache cache;
    EXPECT_EQ(filterBySearch(shared, SearchQuery("tokyo"), countingTexts, cache),
              (std::vector<std::shared_ptr<const Proxy>>{tokyo}));
    EXPECT_EQ(filterBySearch(shared, SearchQuery("osaka"), countingTexts, cache),
              (std::vector<std::shared_ptr<const Proxy>>{osaka}));
    EXPECT_EQ(built, 2);
}

} // namespace
} // namespace common
