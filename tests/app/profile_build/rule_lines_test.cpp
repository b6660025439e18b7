/*
 * Covers the rules editor's text form: rules are written as a YAML list, read back line by line,
 * validated and turned into search texts. Ids are not part of the text, so parsing takes the rules
 * held before and gives a line the id of the rule with the same text, drawing a new id where none
 * is left. Each parsed rule also carries its line in the text, which is what a parse error
 * reports.
 */
#include "app/profile_build/rule_lines.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/models/record/yaml_reader.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using models::Rule;
using profile_build::parseRulesText;
using profile_build::RuleLineException;

// Ids counting up from 1000, so new ids are told from kept ones.
struct Ids {
    std::int64_t next = 1000;
    std::int64_t operator()() { return next++; }
};

Rule ruleOf(std::string_view line, std::int64_t id)
{
    return Rule::parse(line, id);
}

TEST(RuleLines, QuotesOnlyLinesThatYamlWouldMisread)
{
    struct Case {
        const char* line;
        const char* expected;
    };
    // Plain YAML would take ": " or a final ":" as a mapping and " #" as the start of a comment.
    // Single quotes prevent that, and a quote inside them is doubled, so it's becomes it''s.
    const Case cases[] = {
        {"DOMAIN,a.com,DIRECT", "DOMAIN,a.com,DIRECT"},
        {"DOMAIN-REGEX,^a: b$,DIRECT", "'DOMAIN-REGEX,^a: b$,DIRECT'"},
        {"DOMAIN-KEYWORD,x #y,Proxy", "'DOMAIN-KEYWORD,x #y,Proxy'"},
        {"MATCH,Group:", "'MATCH,Group:'"},
        {"DOMAIN,it's: here,DIRECT", "'DOMAIN,it''s: here,DIRECT'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(profile_build::quoteRuleLine(c.line), c.expected);
        // Each item of the written text reads back as the line itself.
        const records::Json list = records::readYaml("- " + profile_build::quoteRuleLine(c.line));
        EXPECT_EQ(list, records::Json::array({c.line}));
    }
}

TEST(RuleLines, RulesTextRoundTripsAndKeepsIds)
{
    const std::vector<Rule> rules = {
        ruleOf("DOMAIN-REGEX,^a: b$,DIRECT", 1),
        ruleOf("IP-CIDR,10.0.0.0/8,DIRECT,src,no-resolve", 2),
        ruleOf("DOMAIN,it's: here,Proxy", 3),
        ruleOf("MATCH,Proxy", 4),
    };
    const std::string text = profile_build::rulesToYamlText(rules);
    EXPECT_EQ(text, "- 'DOMAIN-REGEX,^a: b$,DIRECT'\n- IP-CIDR,10.0.0.0/8,DIRECT,src,no-resolve\n"
                    "- 'DOMAIN,it''s: here,Proxy'\n- MATCH,Proxy\n");
    Ids ids;
    // std::ref hands over the counter itself. With a copy, ids.next would stay at 1000 even if new
    // ids had been drawn, and the last check would prove nothing.
    const auto parsed = parseRulesText(text, rules, std::ref(ids));
    ASSERT_EQ(parsed.size(), rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(parsed[i].line, static_cast<int>(i) + 1);
        // Compares the whole rule, so the id found again for the line counts as well.
        EXPECT_EQ(parsed[i].rule, rules[i]);
    }
    EXPECT_EQ(ids.next, 1000);
}

TEST(RuleLines, RepeatedLinesTakeTheRepeatedIdsInOrderThenNewOnes)
{
    // Ids 7 and 9 share one text. Three such lines in the new text use up 7, then 9, and the third
    // gets 1000; id 8 is not handed out, because its line is gone.
    const std::vector<Rule> current = {ruleOf("DOMAIN,a.com,DIRECT", 7),
                                       ruleOf("DOMAIN,b.com,DIRECT", 8),
                                       ruleOf("DOMAIN,a.com,DIRECT", 9)};
    Ids ids;
    const auto parsed = parseRulesText("- DOMAIN,a.com,DIRECT\n- DOMAIN,a.com,DIRECT\n"
                                       "- DOMAIN,a.com,DIRECT\n",
                                       current, std::ref(ids));
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[0].rule.id, 7);
    EXPECT_EQ(parsed[1].rule.id, 9);
    EXPECT_EQ(parsed[2].rule.id, 1000);
}

TEST(RuleLines, SkipsHeadersCommentsAndBlankLinesAndCutsTrailingComments)
{
    // The header is accepted with another case, with a space before the colon and with a colon
    // that is not ASCII.
    for (const char* header : {"rules:", "Rules :", "rules\xEF\xBC\x9A"}) {
        SCOPED_TRACE(header);
        const std::string text = std::string(header) + "\n"
                                                       "\n"
                                                       "# a comment\n"
                                                       "  - domain-suffix,example.com,Proxy #why\n"
                                                       "- \"MATCH,DIRECT\"\n";
        Ids ids;
        const auto parsed = parseRulesText(text, {}, std::ref(ids));
        ASSERT_EQ(parsed.size(), 2u);
        EXPECT_EQ(parsed[0].line, 4);
        // The indentation, the list dash and the trailing comment are gone, and the type is
        // written in upper case.
        EXPECT_EQ(parsed[0].rule.toLine(), "DOMAIN-SUFFIX,example.com,Proxy");
        EXPECT_EQ(parsed[1].line, 5);
        EXPECT_EQ(parsed[1].rule.toLine(), "MATCH,DIRECT");
    }
}

TEST(RuleLines, UnknownTypeFailsWithItsLineNumber)
{
    Ids ids;
    // A quoted line that is no valid YAML is read as written, and fails for its type.
    try {
        (void)parseRulesText("- DOMAIN,a.com,DIRECT\n- 'broken\n", {}, std::ref(ids));
        FAIL() << "no RuleLineException";
    } catch (const RuleLineException& error) {
        // The first line parses, so the error must name the second one.
        EXPECT_EQ(error.line(), 2);
    }
    try {
        (void)parseRulesText("- DOMAIN,a.com,DIRECT\n\nbogus,x\n", {}, std::ref(ids));
        FAIL() << "no RuleLineException";
    } catch (const RuleLineException& error) {
        // The blank line counts although it is skipped, which puts the bad line at 3.
        EXPECT_EQ(error.line(), 3);
    }
}

TEST(RuleLines, ValidationGivesTheFirstLocalizedReason)
{
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    struct Case {
        const char* line;
        std::optional<std::string> expected;
    };
    // The order of the checks shows in the incomplete lines: DOMAIN lacks both content and target
    // and is told about the content, while DOMAIN,a.com gets as far as the target. MATCH takes no
    // content, so its first reason is already the target.
    const Case cases[] = {
        {"DOMAIN,a.com,DIRECT", std::nullopt},
        {"MATCH,DIRECT", std::nullopt},
        {"SUB-RULE,(NETWORK,tcp),sub1", std::nullopt},
        {"SUB-RULE,(NETWORK,tcp),", " is an invalid SUB_RULE"},
        {"NETWORK,icmp,DIRECT", "Only tcp or udp is supported"},
        {"DST-PORT,70000,DIRECT",
         "Enter numbers or ranges such as 80 or 8000-9000, separated by /"},
        {"RULE-SET", "Rule set cannot be empty"},
        {"DOMAIN", "Content cannot be empty"},
        {"DOMAIN,a.com", "Split strategy cannot be empty"},
        {"MATCH", "Split strategy cannot be empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(profile_build::validateRule(*messages, ruleOf(c.line, 1)), c.expected);
    }
}

TEST(RuleLines, SearchTextsAreTheTypeNameAndTheLine)
{
    const auto texts = profile_build::ruleSearchTexts(ruleOf("DOMAIN-SUFFIX,a.com,DIRECT", 1));
    // The type name has an underscore where the line has a hyphen, so a search finds the rule by
    // either spelling.
    EXPECT_EQ(texts[0], "DOMAIN_SUFFIX");
    EXPECT_EQ(texts[1], "DOMAIN-SUFFIX,a.com,DIRECT");
}

} // namespace
