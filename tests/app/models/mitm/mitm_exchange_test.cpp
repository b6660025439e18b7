#include "app/models/mitm/mitm_body_text.h"
#include "app/models/mitm/mitm_exchange.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace models;
using records::Json;

TEST(MitmExchange, RoundTripsAndDefaultsTheCoresAnswers)
{
    const auto start = *DateTime::parse("2024-05-01T09:03:07.123456789+08:00");
    const MitmExchange exchange{9007199254740993,
                                start,
                                true,
                                120,
                                40,
                                "GET",
                                "https://a.example/x",
                                "https://a.example/y",
                                "HTTP/2",
                                200,
                                10,
                                2048,
                                "",
                                "c-1",
                                MitmHeaders{{"Content-Type", {"text/html"}}},
                                MitmHeaders{{"Set-Cookie", {"a=1", "b=2"}}},
                                {{"rewrite", "request", "url"}}};
    EXPECT_EQ(MitmExchange::fromJson(Json::parse(exchange.toJson().dump())), exchange);

    const auto summary =
        MitmExchangeSummary::fromJson(Json::parse(R"({"id": 7, "start": "2024-05-01T09:03:07Z"})"));
    EXPECT_EQ(summary.method, "");
    EXPECT_EQ(summary.status, 0);
    EXPECT_FALSE(summary.pending);
    const auto list = MitmExchangeList::fromJson(Json::parse(R"({"closed": true, "exchanges": [
        {"id": 1, "start": "2024-05-01T09:03:07Z", "pending": true}]})"));
    EXPECT_FALSE(list.capturing);
    EXPECT_FALSE(list.since);
    EXPECT_FALSE(list.isFinal());
    EXPECT_TRUE(MitmExchangeList::fromJson(Json::parse(R"({"closed": true})")).isFinal());
    EXPECT_FALSE(MitmExchangeList::fromJson(Json::object()).isFinal());

    struct Case {
        const char* json;
        std::string message;
    };
    const Case failures[] = {
        {R"({"start": "2024-05-01T09:03:07Z"})", "id: expected an integer but got null"},
        {R"({"id": 1})", "start: expected a date-time text but got null"},
        {R"({"id": 1, "start": "2024-05-01T09:03:07Z", "request-header": {"A": [1]}})",
         "request-header.A[0]: expected a text but got an integer"},
        {R"({"id": 1, "start": "2024-05-01T09:03:07Z", "actions": [{"phase": "x"}]})",
         "actions[0].kind: expected a text but got null"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.json);
        try {
            (void)MitmExchange::fromJson(Json::parse(c.json));
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(MitmBodyText, FindsHeadersAndDecodesBodies)
{
    const MitmHeaders headers{
        {"X-Empty", {}}, {"content-type", {}}, {"Content-Type", {"a/b", "c"}}};
    EXPECT_EQ(findHeaderValue(headers, "CONTENT-TYPE"), "a/b");
    EXPECT_EQ(findHeaderValue(headers, "Accept"), "");

    EXPECT_EQ(decodeBodyText("line\tone\r\ntwo"), "line\tone\r\ntwo");
    EXPECT_FALSE(decodeBodyText(std::string("a\0b", 3)));
    EXPECT_FALSE(decodeBodyText("esc\x1b[0m"));
    EXPECT_FALSE(decodeBodyText("caf\xc3"));
    EXPECT_EQ(decodeBodyText("caf\xc3", true), "caf\xef\xbf\xbd");

    EXPECT_EQ(mitmBodyCopyText({"aGVsbG8=", false, "gzip"}), "aGVsbG8=");
    EXPECT_EQ(mitmBodyCopyText({"aGVsbG8=", false, ""}), "hello");
    EXPECT_EQ(mitmBodyCopyText({"AAE=", false, ""}), "AAE=");

    EXPECT_EQ(harContent({"AAE=", true, ""}),
              Json::parse(R"({"text": "AAE=", "encoding": "base64", "comment": "truncated"})"));
    EXPECT_EQ(harContent({"aGVsbG8=", false, ""}), Json::parse(R"({"text": "hello"})"));
    EXPECT_EQ(harHeaders(headers), Json::parse(R"([{"name": "Content-Type", "value": "a/b"},
                                                   {"name": "Content-Type", "value": "c"}])"));
    EXPECT_EQ(prettyJson("{\"a\":[1]}"), "{\n  \"a\": [\n    1\n  ]\n}");
    EXPECT_EQ(prettyJson("not json"), "not json");
}

TEST(MitmBodyText, NamesSavedBodies)
{
    std::set<std::string> taken{"data.json", "data-2.json"};
    const auto isTaken = [&](const std::string& name) { return taken.contains(name); };
    struct Case {
        const char* url;
        const char* name;
    };
    const Case cases[] = {
        {"https://a.example/api/data.json", "data-3.json"},
        {"https://a.example/api/items/", "items"},
        {"https://a.example", "response"},
        {"https://a.example/.env", "response.env"},
        {"https://a.example/a%20b?.x", "a_b"},
        {"not a url at all::", "response"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(bodyFileName(c.url, isTaken), c.name);
    }
}

} // namespace
