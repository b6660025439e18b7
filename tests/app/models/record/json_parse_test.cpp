/*
 * Holds three JSON readers to the behaviour of the library's Json::parse. parseJson must agree on
 * value and on failure, parseCompactJson also on the kind of each value, and parseJsonToDepth must
 * cut nesting below a bound and report that it did. Where the library can serve as reference, the
 * expected value is computed from the same text inside the test. objectText builds the large
 * inputs, and kindsOf brings out differences that equality hides.
 */
#include "app/models/record/compact_json_parse.h"
#include "app/models/record/json_parse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using records::Json;

std::string objectText(int keys, int repeatEvery)
{
    std::string text = "{";
    for (int i = 0; i < keys; ++i) {
        // With repeatEvery 7, i = 6 writes k3 a second time, now with the value 6, so a reader has
        // to replace what it stored; 0 turns repeats off.
        const int key = (repeatEvery > 0 && i % repeatEvery == repeatEvery - 1) ? i / 2 : i;
        text += (i ? "," : "") + std::string("\"k") + std::to_string(key) + "\":" + R"({"v":)" +
                std::to_string(i) + "}";
    }
    return text + "}";
}

TEST(JsonParse, MatchesTheLibraryParserIncludingRepeatedKeys)
{
    const std::string cases[] = {
        R"({"z":1,"a":[1,2.5,-3,18446744073709551615,375071440896000123],"m":{"x":null}})",
        R"({"a":1,"b":2,"a":3})",
        R"([{"k":true},"text",{"n":{"o":{}}},[]])",
        "42",
        objectText(2000, 0),
        objectText(2000, 7),
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        const Json expected = Json::parse(text);
        const Json actual = records::parseJson(text);
        EXPECT_EQ(actual, expected);
        // The printed form tells 1 from 1.0, which compare equal as numbers.
        EXPECT_EQ(actual.dump(), expected.dump());
    }
}

TEST(JsonParse, MalformedTextFailsAsTheLibraryParserDoes)
{
    for (const char* text : {R"({"a":)", "[1,]", "", R"({"a" 1})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)records::parseJson(text), Json::parse_error);
    }
}

// The kind of every value, nested: equal values may still differ in integer kind.
std::string kindsOf(const Json& json)
{
    // Nonnegative integers parse as unsigned, so [1,-1] gives 2(6)(5): an array with an unsigned
    // and a signed integer.
    std::string kinds = std::to_string(static_cast<int>(json.type()));
    if (json.is_structured()) {
        for (const Json& item : json)
            kinds += "(" + kindsOf(item) + ")";
    }
    return kinds;
}

TEST(JsonParse, TheCompactReaderGivesTheFullParsersValueOrError)
{
    const std::string nested = std::string(40, '[') + std::string(40, ']');
    // -0 prints as 0 but is held as a signed integer, so a reader that made it unsigned would pass
    // the dump check and fail on kindsOf.
    const std::string cases[] = {
        R"({"name":"HK 1","type":"trojan","port":443,"udp":true,"x":null,"n":-7,"z":-0})",
        R"({"a":1,"b":[],"a":{"c":[1,{"d":"e"}]},"e":{}})",
        " {\"a\" : [ 1 ,\t2 ]\r\n} ",
        R"({"q":"say \"hi\"","u":"\u00e9"})",
        "{\"raw\":\"caf\xc3\xa9\"}",
        R"({"f":2.5,"e":1e3,"big":18446744073709551615,"long":1234567890123456789})",
        "\xef\xbb\xbf{\"bom\":1}",
        nested,
        objectText(40, 0),
        objectText(40, 7),
        "\"text\"",
        "false",
        // Malformed: the full parser's error.
        "",
        "{\"a\":01}",
        "{\"a\":1,}",
        "{\"a\":tru}",
        "[1] x",
        "{\"a\":\"open",
        "-",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        // Stays empty when the library refuses the text, so one table serves sound and malformed
        // input alike.
        std::optional<Json> expected;
        try {
            expected = Json::parse(text);
        } catch (const Json::parse_error&) {
        }
        if (!expected) {
            EXPECT_THROW(static_cast<void>(records::parseCompactJson(text)), Json::parse_error);
            continue;
        }
        const Json actual = records::parseCompactJson(text);
        EXPECT_EQ(actual.dump(), expected->dump());
        EXPECT_EQ(kindsOf(actual), kindsOf(*expected));
    }
}

TEST(JsonParse, ObjectsOfManyKeysParseInLinearTime)
{
    // Searching all earlier keys for each new one would take about 1.25 billion comparisons here.
    const Json json = records::parseJson(objectText(50000, 0));
    EXPECT_EQ(json.size(), 50000u);
    EXPECT_EQ(json.back()["v"], 49999);
}

TEST(JsonParse, LeavesOutContainersBelowTheDepthBoundAndSaysSo)
{
    const auto nested = [](int levels) {
        return std::string(std::size_t(levels), '[') + std::string(std::size_t(levels), ']');
    };
    struct Case {
        const char* name;
        std::string text;
        bool cut;
        Json expected;
    };
    const Case cases[] = {
        {"at the bound", R"({"id":"1","r":)" + nested(3) + "}", false,
         Json::parse(R"({"id":"1","r":[[[]]]})")},
        {"one past it", R"({"id":"1","r":)" + nested(4) + R"(,"after":2})", true,
         Json::parse(R"({"id":"1","r":[[[]]],"after":2})")},
        {"objects too", R"({"a":{"b":{"c":{"d":{"e":1}},"k":[1]}},"id":"2"})", true,
         Json::parse(R"({"a":{"b":{"c":{},"k":[1]}},"id":"2"})")},
        {"far past it", R"({"id":"3","r":)" + nested(50000) + "}", true,
         Json::parse(R"({"id":"3","r":[[[]]]})")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The outermost object counts as level 1, so with a bound of 4 three nested lists fit
        // below it and a fourth is left out. A cut member loses its key too, as d does inside c,
        // and reading goes on behind it, which "after" shows.
        const auto [value, cut] = records::parseJsonToDepth(test.text, 4);
        EXPECT_EQ(cut, test.cut);
        EXPECT_EQ(value, test.expected);
    }
}

} // namespace
