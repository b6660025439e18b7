#include "app/mitm/mitm_exchange_rules.h"
#include "app/mitm/mitm_hex_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace common {
namespace {

using Item = mitm::MitmExchangeMenuItem;

TEST(MitmExchangeRules, TheMenuOffersWhatTheExchangeHas)
{
    struct Case {
        const char* name;
        bool pending;
        std::int64_t responseSize;
        std::int64_t status;
        std::vector<Item> items;
    };
    const Case cases[] = {
        {"finished with a body",
         false,
         10,
         200,
         {Item::CopyLink, Item::CopyAsCurl, Item::CopyRequest, Item::CopyResponse,
          Item::CopyResponseBody, Item::ExportHar, Item::AddRejectRule, Item::AddMapLocalRule}},
        {"pending with a status",
         true,
         10,
         200,
         {Item::CopyLink, Item::CopyAsCurl, Item::CopyRequest, Item::CopyResponse, Item::ExportHar,
          Item::AddRejectRule}},
        {"finished without a status",
         false,
         10,
         0,
         {Item::CopyLink, Item::CopyAsCurl, Item::CopyRequest, Item::CopyResponseBody,
          Item::ExportHar, Item::AddRejectRule}},
        {"finished without a body",
         false,
         0,
         204,
         {Item::CopyLink, Item::CopyAsCurl, Item::CopyRequest, Item::CopyResponse, Item::ExportHar,
          Item::AddRejectRule, Item::AddMapLocalRule}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mitm::mitmExchangeMenuItems(c.pending, c.responseSize, c.status), c.items);
    }
}

TEST(MitmExchangeRules, RuleLinesQuoteOnlyValuesThatNeedIt)
{
    models::MitmExchange exchange;
    exchange.url = "https://b.test/new?x=1";
    EXPECT_EQ(mitm::mitmRejectRule(exchange), R"r(^https://b\.test/new(\?|$) reject)r");
    exchange.originalUrl = "https://a.test/old path#top";
    EXPECT_EQ(mitm::mitmRejectRule(exchange), R"r("^https://a\.test/old path(\?|$)" reject)r");

    struct Case {
        const char* name;
        std::optional<std::string> fileName;
        std::string contentType;
        std::int64_t status;
        std::string line;
    };
    const std::string pattern = R"r(^https://a\.test/u(\?|$))r";
    const Case cases[] = {
        {"a file with status 200", "u.json", "application/json", 200,
         pattern + " data-type=file data=u.json header=Content-Type:application/json"},
        {"status 404", "u.json", "", 404, pattern + " data-type=file data=u.json status-code=404"},
        {"status past 999", "u.json", "", 1000, pattern + " data-type=file data=u.json"},
        {"an empty response", std::nullopt, "", 200, pattern + R"r( data-type=text data="")r"},
        {"a type with spaces and quotes", std::nullopt, "text/html; q=\"a\"", 200,
         pattern + R"r( data-type=text data="" header="Content-Type:text/html; q=\"a\"")r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mitm::mapLocalRule("https://a.test/u?id=3", c.contentType, c.fileName, c.status),
                  c.line);
    }
}

TEST(MitmExchangeRules, MapLocalFilesAreNamedAfterTheLastPathSegment)
{
    struct Case {
        const char* url;
        std::set<std::string> taken;
        const char* name;
    };
    const Case cases[] = {
        {"https://a.test/api/users/", {}, "users"},
        {"https://a.test/", {}, "response"},
        {"https://a.test/.env", {}, "response.env"},
        {"https://a.test/user.json?x=1", {"user.json"}, "user-2.json"},
        {"https://a.test/user.json", {"user.json", "user-2.json"}, "user-3.json"},
        {"https://a.test/a%20b:c", {}, "a_b_c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(mitm::mapLocalFileName(c.url, c.taken), c.name);
    }
}

TEST(MitmExchangeRules, DurationsReadInMillisecondsOrSeconds)
{
    EXPECT_EQ(mitm::formatMillis(0), "0 ms");
    EXPECT_EQ(mitm::formatMillis(999), "999 ms");
    EXPECT_EQ(mitm::formatMillis(1000), "1.0 s");
    EXPECT_EQ(mitm::formatMillis(1234), "1.2 s");
}

TEST(MitmExchangeRules, ARuleGoesIntoItsSectionUnlessTheModuleHasNone)
{
    EXPECT_EQ(
        mitm::withModuleRule("#!name=A\n[Map Local]\nx data=\"\"\n[Script]\n", "map local", "y"),
        "#!name=A\n[Map Local]\nx data=\"\"\ny\n[Script]\n");
    const std::string override = "name: A\nhttp:\n  url-rewrite:\n    - a reject\n";
    EXPECT_EQ(mitm::withModuleRule(override, "URL Rewrite", "y"), override);
}

TEST(MitmHexRows, RowsHoldOffsetHexAndAscii)
{
    std::string bytes;
    for (int value = 0; value < 17; ++value)
        bytes += char(value == 1 ? 'A' : value + 0x7E);
    EXPECT_EQ(mitm::hexRowCount(bytes.size(), 16), 2u);
    EXPECT_EQ(mitm::hexRowText(bytes, 0, 16, 6),
              "000000  7e 41 80 81 82 83 84 85 86 87 88 89 8a 8b 8c "
              "8d  ~A..............");
    EXPECT_EQ(mitm::hexRowText(bytes, 1, 16, 6),
              "000010  8e" + std::string(3 * 15 + 1, ' ') + " .");
    EXPECT_EQ(mitm::hexRowCount(32, 16), 2u);
}

TEST(MitmHexRows, OffsetsAndRowWidthsFollowTheBody)
{
    EXPECT_EQ(mitm::hexOffsetWidth(0), 6);
    EXPECT_EQ(mitm::hexOffsetWidth(16'777'215), 6);
    EXPECT_EQ(mitm::hexOffsetWidth(16'777'216), 7);
    // Rows of 6 offset digits are 6 + 4n + 3 characters: 73, 57, 41 and 25 for 16, 12, 8, 4.
    struct Case {
        double available;
        int bytesPerRow;
    };
    const Case cases[] = {{73 + 32, 16}, {72 + 32, 12}, {57 + 32, 12},
                          {41 + 32, 8},  {40 + 32, 4},  {10, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        EXPECT_EQ(mitm::hexBytesPerRow(6, 1.0, c.available), c.bytesPerRow);
    }
    EXPECT_EQ(mitm::hexBytesPerRow(7, 2.0, 2 * 74 + 32), 16);
}

} // namespace
} // namespace common
