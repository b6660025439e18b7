/*
 * Checks that filterBySearch with a SearchHaystackCache finds exactly what an uncached search
 * finds, while it builds the texts of a record only once. connection() makes varied but repeatable
 * records, expected() gives the reference answer without the cache, and a counting function shows
 * how often texts are really built. One cache serves each query of the test, so the count carries
 * on from step to step.
 */
#include "app/common/filter_by_search.h"
#include "app/models/common/search_texts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace common {
namespace {

using Connection = std::shared_ptr<const models::TrackerInfo>;

// The fields repeat with different periods (host 4, network 5, port 7, chain 3), so queries of
// several words meet many mixes, and the same index gives the same record each time.
Connection connection(int index)
{
    static const char* const kHosts[] = {"video.example.com", "api.Example.org", "cdn.test.net",
                                         "\u6d4b\u8bd5.example.cn"};
    static const char* const kProcesses[] = {"chrome.exe", "Telegram.exe", "curl", ""};
    models::TrackerInfo info;
    info.id = "c" + std::to_string(index);
    info.metadata.network = index % 5 == 0 ? "udp" : "tcp";
    info.metadata.host = kHosts[index % 4];
    info.metadata.destinationIP = "198.51.100." + std::to_string(index % 250);
    info.metadata.destinationPort = std::to_string(index % 7 == 0 ? 8443 : 443);
    info.metadata.sourcePort = std::to_string(50000 + index);
    info.metadata.process = kProcesses[index % 4];
    info.chains = {index % 3 == 0 ? "DIRECT"
                                  : "\U0001f1ef\U0001f1f5 Tokyo " + std::to_string(index % 9),
                   "Proxy"};
    info.rule = "DomainSuffix";
    info.rulePayload = index % 2 == 0 ? "example.com" : "test.net";
    return std::make_shared<const models::TrackerInfo>(std::move(info));
}

// Covers first up to first + count - 1, so a batch that starts at 2000 shares no id with the first
// 2,000.
std::vector<Connection> connections(int count, int first = 0)
{
    std::vector<Connection> list;
    for (int index = first; index < first + count; ++index)
        list.push_back(connection(index));
    return list;
}

// What a search must find, computed the slow way: every record's texts built afresh.
std::vector<Connection> expected(const std::vector<Connection>& list, const SearchQuery& query)
{
    std::vector<Connection> found;
    for (const Connection& item : list)
        if (query.matches(models::searchTextsOf(*item)))
            found.push_back(item);
    return found;
}

// Typing a query key by key over 2,000 live connections lower-cases each record's texts once,
// not once per keystroke, and finds exactly what a fresh search finds.
TEST(ConnectionSearch, EachKeystrokeOverTwoThousandConnectionsReusesTheLowerCasedTexts)
{
    std::vector<Connection> live = connections(2000);
    SearchHaystackCache cache;
    int built = 0;
    const auto texts = [&built](const models::TrackerInfo& info) {
        ++built;
        return models::searchTextsOf(info);
    };
    const std::string typed = "EXAMPLE tokyo 8443";
    // Runs 18 queries, two of which end in the space after a finished word.
    for (std::size_t length = 1; length <= typed.size(); ++length) {
        const SearchQuery query(typed.substr(0, length));
        SCOPED_TRACE(typed.substr(0, length));
        EXPECT_EQ(filterBySearch(live, query, texts, cache), expected(live, query));
    }
    // Without reuse, 18 passes over 2,000 records would build 36,000 times. The calls in
    // expected() bypass the counter.
    EXPECT_EQ(built, 2000);
    // Rules out that both sides agreed on nothing: record 7 has an example host, a Tokyo chain and
    // port 8443.
    EXPECT_FALSE(filterBySearch(live, SearchQuery(typed), texts, cache).empty());

    // Connections come and go while the user types: only the new ones are lower-cased.
    live.erase(live.begin(), live.begin() + 500);
    for (Connection& item : connections(500, 2000))
        live.push_back(std::move(item));
    // Matches in the old and the new part of the list: records 515 and 2015 both have the
    // non-ASCII host and udp.
    const SearchQuery query("\u6d4b\u8bd5 UDP");
    const auto found = filterBySearch(live, query, texts, cache);
    EXPECT_FALSE(found.empty());
    EXPECT_EQ(found, expected(live, query));
    EXPECT_EQ(built, 2500);
    EXPECT_LE(cache.size(), 3000u);
}

} // namespace
} // namespace common
