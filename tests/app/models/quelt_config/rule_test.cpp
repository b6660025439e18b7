#include "app/models/quelt_config/rule.h"
#include "app/models/quelt_config/rule_patterns.h"
#include "app/models/record/record_errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using models::Rule;
using models::RuleAction;
using models::RulePayloadError;
using records::Json;

constexpr std::int64_t kId = 42;

Rule ruleOf(RuleAction action, std::optional<std::string> content,
            std::optional<std::string> target)
{
    Rule rule;
    rule.id = kId;
    rule.ruleAction = action;
    rule.content = std::move(content);
    rule.ruleTarget = std::move(target);
    return rule;
}

TEST(Rule, ParsesLinesOfEveryShape)
{
    Rule ruleSet = ruleOf(RuleAction::RuleSet, std::nullopt, "DIRECT");
    ruleSet.ruleProvider = "cn";
    ruleSet.noResolve = true;
    Rule subRule = ruleOf(RuleAction::SubRule, "(NETWORK,tcp)", std::nullopt);
    subRule.subRule = "sub1";
    Rule cidr = ruleOf(RuleAction::IpCidr, "10.0.0.0/8", "DIRECT");
    cidr.noResolve = true;
    cidr.src = true;
    Rule domainSrc = ruleOf(RuleAction::Domain, "a.com", "DIRECT");
    domainSrc.src = true;
    Rule unknown = ruleOf(RuleAction::Domain, "bar", "baz");
    unknown.unknownKeyword = "Foo";

    struct Case {
        const char* name;
        std::string line;
        Rule expected;
    };
    const std::vector<Case> cases = {
        {"empty line", "", ruleOf(RuleAction::Domain, std::nullopt, "DIRECT")},
        {"empty keyword", " ,a.com,Proxy", ruleOf(RuleAction::Domain, std::nullopt, "DIRECT")},
        {"lower-case match", "match,Proxy", ruleOf(RuleAction::Match, std::nullopt, "Proxy")},
        {"bare match", "MATCH", ruleOf(RuleAction::Match, std::nullopt, std::nullopt)},
        {"unknown keyword", "Foo,bar,baz", unknown},
        {"regex keeps commas", R"(DOMAIN-REGEX,^a{1,3}\.com$,DIRECT)",
         ruleOf(RuleAction::DomainRegex, R"(^a{1,3}\.com$)", "DIRECT")},
        {"logic rule spaces", "AND, ((DOMAIN,a.com), (NETWORK,UDP)) ,REJECT",
         ruleOf(RuleAction::And, "((DOMAIN,a.com),(NETWORK,UDP))", "REJECT")},
        {"comma types read no options", "DOMAIN-REGEX,abc,DIRECT,no-resolve",
         ruleOf(RuleAction::DomainRegex, "abc,DIRECT", "no-resolve")},
        {"rule set", "RULE-SET,cn,DIRECT,no-resolve", ruleSet},
        {"options in any order", "IP-CIDR,10.0.0.0/8,DIRECT,no-resolve,src", cidr},
        {"options on a type that never writes them", "DOMAIN,a.com,DIRECT,src", domainSrc},
        {"sub rule", "SUB-RULE,(NETWORK,tcp),sub1", subRule},
        {"payload and target keep case", "domain-suffix,Example.COM,🇯🇵 Japan",
         ruleOf(RuleAction::DomainSuffix, "Example.COM", "🇯🇵 Japan")},
        {"empty pieces are absent", "DOMAIN,,",
         ruleOf(RuleAction::Domain, std::nullopt, std::nullopt)},
        {"options are case-sensitive", "GEOIP,CN,DIRECT,No-Resolve",
         ruleOf(RuleAction::Geoip, "CN", "DIRECT")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rule::parse(c.line, kId), c.expected);
    }
}

TEST(Rule, WritesLinesInTheCoreSyntax)
{
    struct Case {
        const char* name;
        std::string line;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"options after target, src first", "IP-CIDR,10.0.0.0/8,DIRECT,no-resolve,src",
         "IP-CIDR,10.0.0.0/8,DIRECT,src,no-resolve"},
        {"rule set", "RULE-SET,cn,DIRECT,no-resolve", "RULE-SET,cn,DIRECT,no-resolve"},
        {"src dropped where the core takes none", "DOMAIN,a.com,DIRECT,src", "DOMAIN,a.com,DIRECT"},
        {"match", "match,Proxy", "MATCH,Proxy"},
        {"sub rule", "SUB-RULE,(NETWORK,tcp),sub1", "SUB-RULE,(NETWORK,tcp),sub1"},
        {"nested logic", "OR,((AND,((DOMAIN,a.com),(DST-PORT,443))),(RULE-SET,ads)),🛑 Block",
         "OR,((AND,((DOMAIN,a.com),(DST-PORT,443))),(RULE-SET,ads)),🛑 Block"},
        {"unknown keyword kept as written", "Domain-Future,x.com,Proxy,no-resolve",
         "Domain-Future,x.com,Proxy"},
        {"empty line", "", "DOMAIN,DIRECT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rule::parse(c.line, kId).toLine(), c.written);
    }
}

TEST(Rule, ChecksPayloads)
{
    std::string ports29;
    for (int i = 1; i <= 29; ++i)
        ports29 += (i > 1 ? "/" : "") + std::to_string(i);
    struct Case {
        const char* name;
        std::string line;
        std::optional<RulePayloadError> expected;
    };
    const std::vector<Case> cases = {
        {"ports and ranges", "DST-PORT,80/443,8000-9000,DIRECT", std::nullopt},
        {"reversed range, brackets, hex", "SRC-PORT,[9000-8000]/0x50,DIRECT", std::nullopt},
        {"three-part range", "DST-PORT,1-2-3,DIRECT", RulePayloadError::NumberRange},
        {"star", "DST-PORT,*,DIRECT", RulePayloadError::NumberRange},
        {"text", "IN-PORT,abc,DIRECT", RulePayloadError::NumberRange},
        {"29 parts", "DST-PORT," + ports29 + ",DIRECT", RulePayloadError::NumberRange},
        {"28 parts", "UID," + ports29.substr(0, ports29.rfind('/')) + ",DIRECT", std::nullopt},
        {"empty payload", "DST-PORT,,DIRECT", std::nullopt},
        {"highest port", "DST-PORT,65535,DIRECT", std::nullopt},
        {"destination port too high", "DST-PORT,65536,DIRECT", RulePayloadError::NumberRange},
        {"source range too high", "SRC-PORT,1000-70000,DIRECT", RulePayloadError::NumberRange},
        {"inbound port too high", "IN-PORT,99999,DIRECT", RulePayloadError::NumberRange},
        {"uid has no port bound", "UID,100000,DIRECT", std::nullopt},
        {"network upper case", "NETWORK,UDP,DIRECT", std::nullopt},
        {"network icmp", "NETWORK,icmp,DIRECT", RulePayloadError::Network},
        {"dscp 63", "DSCP,63,DIRECT", std::nullopt},
        {"dscp 64", "DSCP,4/64,DIRECT", RulePayloadError::DscpRange},
        {"dscp text", "DSCP,ef,DIRECT", RulePayloadError::NumberRange},
        {"unchecked type", "DOMAIN,*,DIRECT", std::nullopt},
        {"unknown keyword", "FUTURE-PORT,abc,DIRECT", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rule::parse(c.line, kId).payloadError(), c.expected);
    }
    EXPECT_EQ(models::toString(RulePayloadError::DscpRange), "RulePayloadError.dscpRange");
}

TEST(Rule, FindsAndRenamesRuleSetReferences)
{
    const models::RenameMap names = {{"ads", "ad-block"}, {"cn", "china"}};
    struct Case {
        const char* name;
        std::string line;
        std::vector<std::string> referenced;
        std::string renamed;
    };
    const std::vector<Case> cases = {
        {"spaced nested names",
         "OR,((RULE-SET,ads),(RULE-SET , trackers )),REJECT",
         {"ads", "trackers"},
         "OR,((RULE-SET,ad-block),(RULE-SET,trackers )),REJECT"},
        {"deep nesting",
         "AND,((NOT,((rule-set,ads))),(OR,((RULE-SET,cn,no-resolve),(NETWORK,udp)))),🚀 Proxy",
         {"ads", "cn"},
         "AND,((NOT,((rule-set,ad-block))),(OR,((RULE-SET,china,no-resolve),(NETWORK,udp)))),"
         "🚀 Proxy"},
        {"sub rule", "SUB-RULE,(RULE-SET,cn),cn", {"cn"}, "SUB-RULE,(RULE-SET,china),cn"},
        {"rule set line, target untouched", "RULE-SET,ads,ads", {"ads"}, "RULE-SET,ad-block,ads"},
        {"plain type", "DOMAIN,ads,DIRECT", {}, "DOMAIN,ads,DIRECT"},
        {"rule set without name", "RULE-SET", {}, "RULE-SET"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rule rule = Rule::parse(c.line, kId);
        EXPECT_EQ(rule.referencedRuleSets(), c.referenced);
        EXPECT_EQ(rule.renameReferences(names).toLine(), c.renamed);
    }
    // Content set by an editor keeps its spacing; only the names change.
    const Rule edited = ruleOf(RuleAction::Or, "((RULE-SET,ads),(RULE-SET , trackers ))", "X");
    EXPECT_EQ(edited.renameReferences(names).content,
              "((RULE-SET,ad-block),(RULE-SET , trackers ))");
}

TEST(Rule, WritesItsJsonWithoutProfileId)
{
    Rule rule = Rule::parse("DOMAIN-SUFFIX,a.com,DIRECT", 375071440896000123);
    rule.profileId = 7;
    rule.order = "a0";
    EXPECT_EQ(rule.toJson().dump(),
              R"({"id":375071440896000123,"ruleAction":"DOMAIN_SUFFIX","content":"a.com",)"
              R"("ruleTarget":"DIRECT","ruleProvider":null,"subRule":null,"noResolve":false,)"
              R"("src":false,"order":"a0"})");
    EXPECT_EQ(Rule::parse("NEW-TYPE,x,DIRECT", 1).toJson()["unknownKeyword"], "NEW-TYPE");
}

TEST(Rule, TextFormListsEveryField)
{
    EXPECT_EQ(models::newRuleTemplate().toString(),
              "Rule(id: -1, profileId: null, ruleAction: DOMAIN, content: null, ruleTarget: "
              "DIRECT, ruleProvider: null, subRule: null, noResolve: false, src: false, order: "
              "null, unknownKeyword: null)");
}

TEST(Rule, FindsTheLastMatchTarget)
{
    EXPECT_EQ(models::lastMatchTarget({"MATCH,A", "DOMAIN,x,B", "MATCH,"}), "A");
    EXPECT_EQ(models::lastMatchTarget({"DOMAIN,x,B"}), std::nullopt);
    EXPECT_EQ(models::lastMatchTarget({"MATCH,A", "match, 🐟 Fallback "}), "🐟 Fallback");
}

TEST(Rule, ReadsTheRulesOfAConfiguration)
{
    std::int64_t next = 100;
    const auto nextId = [&next] { return next++; };
    const auto rules =
        models::readRuleLines(Json::array({"GEOIP,CN,DIRECT", "MATCH,Proxy"}), nextId);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].id, 100);
    EXPECT_EQ(rules[1].id, 101);
    EXPECT_EQ(rules[1].ruleAction, RuleAction::Match);
    EXPECT_TRUE(models::readRuleLines(Json(), nextId).empty());
    try {
        (void)models::readRuleLines(Json::array({"MATCH,Proxy", 5}), nextId);
        FAIL() << "a number among the rules was accepted";
    } catch (const records::JsonTypeError& error) {
        EXPECT_EQ(error.path(), "[1]");
    }
}

TEST(RulePatterns, MatchHeadersAndLeadingRuleSets)
{
    const auto matches = [](const QRegularExpression& pattern, const char* text) {
        return pattern.match(QString::fromUtf8(text)).hasMatch();
    };
    EXPECT_TRUE(matches(models::rulesHeaderPattern(), "rules:"));
    EXPECT_TRUE(matches(models::rulesHeaderPattern(), "Rules \uFF1A"));
    EXPECT_FALSE(matches(models::rulesHeaderPattern(), "rules: []"));
    EXPECT_EQ(models::renameRuleSetMatches(models::leadingRuleSetPattern(),
                                           "RULE-SET , cn ,fake-ip", {{"cn", "china"}},
                                           models::MatchScope::First),
              "RULE-SET , china ,fake-ip");
    EXPECT_EQ(models::renameRuleSetMatches(models::leadingRuleSetPattern(), "RULE-SET,cn",
                                           {{"cn", "china"}}, models::MatchScope::First),
              "RULE-SET,china");
}

} // namespace
