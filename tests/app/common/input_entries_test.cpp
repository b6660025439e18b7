#include "app/common/input_entries.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using Texts = std::vector<std::string>;

TEST(InputEntries, UnquotesAndStripsListMarkers)
{
    struct Case {
        const char* name;
        std::string input;
        std::string unquoted;
        std::string stripped;
    };
    const Case cases[] = {
        {"single quote character", "'", "'", "'"},
        {"two double quotes", "\"\"", "", "\"\""},
        {"mismatched quotes", "\"a'", "\"a'", "\"a'"},
        {"quoted with blanks", "' a b '", "a b", "' a b '"},
        {"list item with comma", "- a,", "- a,", "a"},
        {"indented list item", "  -  b ,  ", "  -  b ,  ", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unquote(c.input), c.unquoted);
        EXPECT_EQ(stripListItemMarker(c.input), c.stripped);
    }
}

TEST(InputEntries, ListEntriesKeepRuleLinesWholeAndSplitCommaLists)
{
    const auto parsed = parseListEntries("DOMAIN-SUFFIX,example.com,DIRECT\n"
                                         "a, b\uFF0C c\n"
                                         "- 'quoted'\n"
                                         "\n"
                                         "a\n"
                                         "domain-keyword,video,Proxy");
    EXPECT_EQ(parsed.values, (Texts{"DOMAIN-SUFFIX,example.com,DIRECT", "a", "b", "c", "quoted",
                                    "domain-keyword,video,Proxy"}));
    EXPECT_TRUE(parsed.issues.empty());
    EXPECT_EQ(parsed.skipped, 0);
}

TEST(InputEntries, ListEntriesReportLongAndInvalidValuesWithTheirLines)
{
    const auto isValid = [](const std::string& value) { return value != "bad"; };
    const auto parsed = parseListEntries("ok\nbad, toolong\n\u00e9\u00e9\u00e9", isValid, 3);
    EXPECT_EQ(parsed.values, (Texts{"ok", "\u00e9\u00e9\u00e9"}));
    EXPECT_EQ(parsed.issues,
              (std::vector<InputIssue>{{2, "bad", InputIssueKind::InvalidValue},
                                       {2, "toolong", InputIssueKind::ValueTooLong}}));
}

TEST(InputEntries, SplitsKeyValueLines)
{
    struct Case {
        const char* line;
        std::optional<KeyValue> expected;
    };
    const Case cases[] = {
        {"key: value", KeyValue{"key", "value"}},
        {"key=value", KeyValue{"key", "value"}},
        {"key = value", KeyValue{"key", "value"}},
        {"key : 'a b'", KeyValue{"key", "a b"}},
        {"\"key\" value", KeyValue{"key", "value"}},
        {"key\u3000value", KeyValue{"key", "value"}},
        {"key:value", std::nullopt},
        {"key=", std::nullopt},
        {"key: ''", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(splitKeyValue(c.line), c.expected);
    }
}

TEST(InputEntries, MapEntriesFoldKeysAndReportProblems)
{
    const auto parsed = parseMapEntries("- Host: a.example\n"
                                        "host: b.example\n"
                                        "key:value\n"
                                        "averyverylongkey x\n"
                                        "k1 " +
                                            std::string(11, 'v') +
                                            "\n"
                                            "Other = 1",
                                        CaseInsensitiveKeys::Yes, 10, 10);
    EXPECT_EQ(parsed.values, (std::vector<KeyValue>{{"host", "a.example"}, {"other", "1"}}));
    EXPECT_EQ(parsed.issues,
              (std::vector<InputIssue>{{3, "key:value", InputIssueKind::MissingValue},
                                       {4, "averyverylongkey", InputIssueKind::KeyTooLong},
                                       {5, std::string(11, 'v'), InputIssueKind::ValueTooLong}}));
}

TEST(InputEntries, UrlEntriesCountKnownOnesAndKeepShareLinksWhole)
{
    const auto isValidUrl = [](const std::string& url) {
        return url.find("://") != std::string::npos;
    };
    const auto parsed = parseUrlEntries("https://a.example https://b.example\n"
                                        "- 'https://a.example'\n"
                                        "vless://id@host:443?x=a b#name\n"
                                        "not-a-url\n"
                                        "https://known.example",
                                        {"https://known.example"}, isValidUrl);
    EXPECT_EQ(parsed.values,
              (Texts{"https://a.example", "https://b.example", "vless://id@host:443?x=a b#name"}));
    EXPECT_EQ(parsed.skipped, 1);
    EXPECT_EQ(parsed.issues,
              (std::vector<InputIssue>{{4, "not-a-url", InputIssueKind::InvalidUrl}}));
}

TEST(InputEntries, RecognisesShareLinks)
{
    EXPECT_TRUE(isShareLink("ss://abc"));
    EXPECT_TRUE(isShareLink("Hy2+Realm://x"));
    EXPECT_FALSE(isShareLink("https://a.example"));
    EXPECT_FALSE(isShareLink("ss://"));
    EXPECT_FALSE(isShareLink("://abc"));
    EXPECT_FALSE(isShareLink("ss://a\nb"));
}

} // namespace
} // namespace common
