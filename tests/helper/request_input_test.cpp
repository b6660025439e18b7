#include "helper/src/service/hub/request_input.h"

#include <gtest/gtest.h>

namespace helper {
namespace {

TEST(PingQuery, TakesExactlyOneDigestKey)
{
    struct Case {
        const char* name;
        std::optional<std::string_view> query;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"no query", std::nullopt, std::nullopt},
        {"empty query", "", std::nullopt},
        {"digest", "coreSha256=abc", "abc"},
        {"escapes and plus", "core%53ha256=a%20b+c", "a b c"},
        {"key without value", "coreSha256", ""},
        {"empty pairs are skipped", "&coreSha256=x&", "x"},
        {"repeated key", "coreSha256=a&coreSha256=a", std::nullopt},
        {"second key", "coreSha256=a&x=1", std::nullopt},
        {"other key only", "sha=a", std::nullopt},
        {"key in other case", "coresha256=a", std::nullopt},
        {"malformed escape kept", "coreSha256=%zz", "%zz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodePingQuery(c.query), c.expected);
    }
}

TEST(RequestBodies, AcceptOnlyTheRecordAsObjectOrArray)
{
    struct Case {
        const char* name;
        const char* body;
        bool stopAccepted;
    };
    const Case cases[] = {
        {"object", R"({"sessionId":"s"})", true},
        {"object with white space", " {\"sessionId\" : \"s\"}\n\t ", true},
        {"array in field order", R"(["s"])", true},
        {"extra key", R"({"sessionId":"s","x":"y"})", false},
        {"number instead of text", R"({"sessionId":1})", false},
        {"duplicate key", R"({"sessionId":"s","sessionId":"s"})", false},
        {"empty body", "", false},
        {"missing key", "{}", false},
        {"trailing garbage", R"({"sessionId":"s"}x)", false},
        {"array too long", R"(["s","t"])", false},
        {"text only", R"("s")", false},
        {"invalid UTF-8", "{\"sessionId\":\"\xff\"}", false},
        {"comment", R"({"sessionId":"s"/*c*/})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto stop = decodeStopParams(c.body);
        EXPECT_EQ(stop.has_value(), c.stopAccepted);
        if (stop) {
            EXPECT_EQ(stop->sessionId, "s");
        }
    }
    const auto start = decodeStartParams(R"(["a","s"])");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->address, "a");
    EXPECT_EQ(start->sessionId, "s");
    EXPECT_FALSE(decodeStartParams(R"({"address":"a"})"));
    EXPECT_FALSE(decodeStartParams(R"(["s","a","x"])"));
}

TEST(RequestHeaders, ParseLengthAndJsonMediaType)
{
    EXPECT_EQ(parseContentLength("4096"), 4096u);
    EXPECT_EQ(parseContentLength("0"), 0u);
    EXPECT_FALSE(parseContentLength(""));
    EXPECT_FALSE(parseContentLength("+1"));
    EXPECT_FALSE(parseContentLength("1 2"));
    EXPECT_FALSE(parseContentLength("99999999999999999999999"));

    struct Case {
        const char* type;
        bool json;
    };
    const Case cases[] = {
        {"application/json", true},
        {"Application/JSON", true},
        {"application/json; charset=utf-8", true},
        {"application/json;charset=\"utf-8\"", true},
        {"text/plain", false},
        {"application/json5", false},
        {"application", false},
        {"application/json; charset", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(isJsonMediaType(c.type), c.json);
    }
}

} // namespace
} // namespace helper
