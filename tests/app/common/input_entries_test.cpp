#include "app/common/input_entries.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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

TEST(InputEntries, ALineThatIsOneQuotedEntryKeepsItsCommas)
{
    struct Case {
        const char* name;
        std::string line;
        Texts values;
    };
    const Case cases[] = {
        {"double quotes",
         "\"Mozilla/5.0 (KHTML, like Gecko)\"",
         {"Mozilla/5.0 (KHTML, like Gecko)"}},
        {"single quotes after a marker", "- 'a, b',", {"a, b"}},
        {"full-width comma", "'a\uFF0Cb'", {"a\uFF0Cb"}},
        {"unquoted once only", "\"'x'\"", {"'x'"}},
        {"quote again inside", "\"a\", \"b\"", {"a", "b"}},
        {"quote kinds differ", "'a\", b", {"'a\"", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseListEntries(c.line).values, c.values);
    }
}

TEST(InputEntries, ListEntryTextQuotesOnlyWhatTheParserWouldChange)
{
    struct Case {
        const char* name;
        std::string entry;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "a b", "a b"},
        {"comma", "a, b", "\"a, b\""},
        {"comma and double quote", "say \"hi\", bye", "'say \"hi\", bye'"},
        {"rule line", "DOMAIN,a.com,DIRECT", "DOMAIN,a.com,DIRECT"},
        {"rule line with trailing comma", "DOMAIN,a.com,", "\"DOMAIN,a.com,\""},
        {"list marker", "- x", "\"- x\""},
        {"own quotes", "'x'", "\"'x'\""},
        {"one quote", "'x", "'x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listEntryText(c.entry), c.text);
    }
}

// Seeded lists of trimmed entries built from the characters the parser treats specially must
// come back unchanged from the text the editor writes for them.
TEST(InputEntries, WrittenListEntriesReadBackUnchanged)
{
    const std::vector<std::string> pieces = {"a", "b", " ", ",", "\uFF0C", "\"", "'", "-", "- "};
    std::mt19937 random(50);
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const auto makeEntry = [&] {
        std::string entry = pick(6) == 0 ? "DOMAIN," : "";
        const std::size_t length = 1 + pick(7);
        for (std::size_t i = 0; i < length; ++i)
            entry += pieces[pick(pieces.size())];
        return QString::fromStdString(entry).trimmed().toStdString();
    };
    const auto carriable = [](const std::string& entry) {
        const auto holds = [&](std::string_view part) {
            return entry.find(part) != std::string::npos;
        };
        const bool bothQuotes = holds("\"") && holds("'");
        const bool comma = holds(",") || holds("\uFF0C");
        return !entry.empty() && !(bothQuotes && comma);
    };
    for (int round = 0; round < 2000; ++round) {
        Texts entries;
        const std::size_t count = 1 + pick(5);
        while (entries.size() < count) {
            const std::string entry = makeEntry();
            if (carriable(entry) && std::ranges::find(entries, entry) == entries.end())
                entries.push_back(entry);
        }
        std::string text;
        for (const std::string& entry : entries)
            text += listEntryText(entry) + "\n";
        SCOPED_TRACE(text);
        const auto parsed = parseListEntries(text);
        ASSERT_EQ(parsed.values, entries);
        ASSERT_TRUE(parsed.issues.empty());
    }
}

// Seeded maps whose keys and values are built from the characters the key-value parser treats
// specially must come back unchanged from the lines the editor writes for them.
TEST(InputEntries, WrittenMapEntriesReadBackUnchanged)
{
    const std::vector<std::string> pieces = {"a", "b", " ",  "\u3000", ":",
                                             "=", ",", "\"", "'",      "- "};
    std::mt19937 random(51);
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const auto makeText = [&] {
        std::string text;
        const std::size_t length = 1 + pick(6);
        for (std::size_t i = 0; i < length; ++i)
            text += pieces[pick(pieces.size())];
        return QString::fromStdString(text).trimmed().toStdString();
    };
    const auto carriableKey = [](const std::string& key) {
        const QString text = QString::fromStdString(key);
        const bool bothQuotes = text.contains(u'"') && text.contains(u'\'');
        const bool needsQuotes = text.contains(QRegularExpression(
                                     "\\s", QRegularExpression::UseUnicodePropertiesOption)) ||
                                 text.startsWith(u'"') || text.startsWith(u'\'') ||
                                 text.endsWith(u':') || text.endsWith(u'=');
        return !key.empty() && !(bothQuotes && needsQuotes);
    };
    for (int round = 0; round < 2000; ++round) {
        std::vector<KeyValue> entries;
        const std::size_t count = 1 + pick(4);
        while (entries.size() < count) {
            const std::string key = makeText();
            const std::string value = makeText();
            const bool known = std::ranges::any_of(
                entries, [&](const KeyValue& entry) { return entry.first == key; });
            if (carriableKey(key) && !value.empty() && !known)
                entries.emplace_back(key, value);
        }
        std::string text;
        for (const KeyValue& entry : entries)
            text += mapEntryText(entry) + "\n";
        SCOPED_TRACE(text);
        const auto parsed = parseMapEntries(text, CaseInsensitiveKeys::No, 100, 100);
        ASSERT_EQ(parsed.values, entries);
        ASSERT_TRUE(parsed.issues.empty());
    }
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
        {"'a b: c' = d", KeyValue{"a b: c", "d"}},
        {"\"k=\":\"v\"", KeyValue{"k=", "v"}},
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

TEST(InputEntries, MapEntriesDropKeysRepeatedInAnotherCaseAndReportProblems)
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
    EXPECT_EQ(parsed.values, (std::vector<KeyValue>{{"Host", "a.example"}, {"Other", "1"}}));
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
