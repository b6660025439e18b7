/*
 * Checks the rule form, the check for custom rules, the texts and status of a rule's row, and the
 * preset selection, all without widgets. Rules come in as text lines through Rule::parse, and
 * expected messages are compared in English. The form gathers action, content and target, reports
 * the first issue it finds and yields a rule on submit. A row's status joins an optional outside
 * check with the rule's own policy, and the tip is worded from that status. Presets turn ticked
 * sets into rules with ids from a generator that the caller supplies.
 */
#include "app/features/form/custom_rule_check.h"
#include "app/features/form/rule_form.h"
#include "app/features/form/rule_presets.h"
#include "app/features/form/rule_row.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using models::Rule;
using models::RuleAction;

// Returning a reference works because the static pointer keeps the messages alive until the
// program ends.
const l10n::AppLocalizations& ruleFormEnglish()
{
    static const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return *messages;
}

TEST(RuleForm, ChecksContentThenPayloadThenTarget)
{
    struct Case {
        const char* name;
        RuleAction action;
        std::string content;
        std::string target;
        std::optional<RuleFormIssue> issue;
    };
    // The first row lacks both content and target yet reports the content, so content is judged
    // before target. "icmp" with an empty target shows the same for the payload check.
    // "80/8000-9000" passes as a port list, which lets the missing target come through; "80,443"
    // fails, since the comma already separates the fields of a rule line.
    const Case cases[] = {
        {"empty content", RuleAction::Domain, "", "",
         RuleFormIssue{RuleField::Content, "Content cannot be empty"}},
        {"blank content", RuleAction::Domain, "  ", "DIRECT",
         RuleFormIssue{RuleField::Content, "Content cannot be empty"}},
        {"network", RuleAction::Network, "icmp", "",
         RuleFormIssue{RuleField::Content, "Only tcp or udp is supported"}},
        {"port list with comma", RuleAction::DstPort, "80,443", "DIRECT",
         RuleFormIssue{RuleField::Content,
                       "Enter numbers or ranges such as 80 or 8000-9000, separated by /"}},
        {"dscp", RuleAction::Dscp, "64", "DIRECT",
         RuleFormIssue{RuleField::Content, "A DSCP mark cannot exceed 63"}},
        {"empty target", RuleAction::DstPort, "80/8000-9000", "",
         RuleFormIssue{RuleField::Target, "Split strategy cannot be empty"}},
        {"valid", RuleAction::Network, "UDP", "DIRECT", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form per row keeps one case's fields and submit state out of the next.
        RuleForm form(std::nullopt);
        form.setAction(c.action);
        form.setContent(c.content);
        form.setTarget(c.target);
        EXPECT_EQ(form.issue(ruleFormEnglish()), c.issue);
    }
}

// Follows one edited rule through a type change, a refused submit and an accepted one.
TEST(RuleForm, SubmitKeepsTheEditedRulesOtherFieldsAndShowsIssuesOnlyAfterAFailure)
{
    Rule edited = Rule::parse("IP-CIDR,10.0.0.0/8,Proxy,no-resolve", 5);
    edited.profileId = 3;
    RuleForm form(edited);
    EXPECT_EQ(form.title(ruleFormEnglish()), "Edit rule");
    // The rule's own target leads the options even though Proxy isn't a built-in name, so the
    // current value can still be picked.
    EXPECT_EQ(form.targetOptions().front(), "Proxy");
    EXPECT_TRUE(form.showsAdditionalParameters());
    form.setAction(RuleAction::Domain);
    EXPECT_FALSE(form.showsAdditionalParameters());
    // Switching to DOMAIN hides the flag but doesn't clear it, so a switch back to an IP type
    // would find it still set.
    EXPECT_TRUE(form.noResolve());

    form.setContent("");
    // issue() would already report the empty content; shownIssue() holds it back until a submit
    // has failed, so the user isn't warned while still typing.
    EXPECT_EQ(form.shownIssue(ruleFormEnglish()), std::nullopt);
    EXPECT_EQ(form.submit(ruleFormEnglish(), [] { return 9; }), std::nullopt);
    EXPECT_EQ(form.shownIssue(ruleFormEnglish())->field, RuleField::Content);
    form.setContent("a.com");
    // Valid content clears the shown issue without another submit.
    EXPECT_EQ(form.shownIssue(ruleFormEnglish()), std::nullopt);
    const auto rule = form.submit(ruleFormEnglish(), [] { return 9; });
    ASSERT_TRUE(rule);
    // The id stays 5 although the generator offers 9: editing keeps the identity of the rule, and
    // the profile id that the form doesn't display.
    EXPECT_EQ(rule->id, 5);
    EXPECT_EQ(rule->profileId, 3);
    // no-resolve is missing from the line because a DOMAIN rule doesn't take it, even though the
    // form still remembers the flag.
    EXPECT_EQ(rule->toLine(), "DOMAIN,a.com,Proxy");
}

TEST(RuleForm, AddsANewRuleWithANewId)
{
    RuleForm form(std::nullopt);
    EXPECT_EQ(form.title(ruleFormEnglish()), "Add rule");
    EXPECT_EQ(form.action(), RuleAction::Domain);
    EXPECT_EQ(form.target(), "DIRECT");
    EXPECT_EQ(form.targetOptions(), RuleForm::targetNames());
    EXPECT_EQ(RuleForm::targetNames().back(), "MATCH");
    // The stored name and the label differ: "MATCH" is what goes into a rule, "MATCH-TARGET" is
    // what the user reads.
    EXPECT_EQ(RuleForm::targetLabel("MATCH", ruleFormEnglish()), "MATCH-TARGET");
    const auto& actions = RuleForm::selectableActions();
    EXPECT_EQ(actions.size(), 34u);
    // RULE-SET can't be picked in this form, though a parsed line may still carry it, as the tests
    // below show.
    EXPECT_EQ(std::ranges::find(actions, RuleAction::RuleSet), actions.end());
    form.setContent("a.com");
    EXPECT_EQ(form.submit(ruleFormEnglish(), [] { return 9; })->id, 9);
}

TEST(CustomRuleCheck, RefusesSubRulesThenChecksLikeAnyRule)
{
    struct Case {
        const char* line;
        std::optional<std::string> issue;
    };
    // A SUB-RULE is refused by its target, even with a well-formed condition. An empty RULE-SET
    // gets wording of its own instead of the general one for content. MATCH needs no content, so
    // "MATCH,DIRECT" passes with just a target.
    const Case cases[] = {
        {"SUB-RULE,(NETWORK,tcp),sub1", "sub1 is an invalid SUB_RULE"},
        {"DSCP,70,DIRECT", "A DSCP mark cannot exceed 63"},
        {"RULE-SET,,DIRECT", "Rule set cannot be empty"},
        {"DOMAIN,,DIRECT", "Content cannot be empty"},
        {"DOMAIN,a.com", "Split strategy cannot be empty"},
        {"MATCH,DIRECT", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(customRuleIssue(ruleFormEnglish(), Rule::parse(c.line, 1)), c.issue);
    }
}

// An outside check has the first word when there is one; without it, the policy name alone
// decides.
TEST(RuleRow, StatusComesFromTheCheckThenThePolicy)
{
    const RuleIssueCheck passes = [](const Rule&) { return std::nullopt; };
    const RuleIssueCheck refuses = [](const Rule&) -> std::optional<std::string> { return "no"; };
    struct Case {
        const char* name;
        const char* line;
        MatchTargetShown matchTarget;
        RuleIssueCheck check;
        RuleRowStatus status;
    };
    // An empty check means nobody has verified the policy, so "Proxy" is flagged without a
    // message, while the same line with a passing check is not. Built-in policies need no check,
    // and lower-case "direct" still counts as one. MATCH is accepted as a target just where it is
    // shown as the final target. A sub-rule is flagged even when its target reads DIRECT, because
    // that names a sub-rule and not a policy.
    const Case cases[] = {
        {"check refuses",
         "DOMAIN,a,DIRECT",
         MatchTargetShown::No,
         refuses,
         {true, "no", RuleColourRole::Error}},
        {"direct",
         "DOMAIN,a,direct",
         MatchTargetShown::No,
         {},
         {false, std::nullopt, RuleColourRole::Success}},
        {"reject drop",
         "DOMAIN,a,REJECT-DROP",
         MatchTargetShown::No,
         {},
         {false, std::nullopt, RuleColourRole::Warning}},
        {"global",
         "DOMAIN,a,GLOBAL",
         MatchTargetShown::No,
         {},
         {false, std::nullopt, RuleColourRole::Tertiary}},
        {"match as final target",
         "DOMAIN,a,MATCH",
         MatchTargetShown::Yes,
         {},
         {false, std::nullopt, RuleColourRole::Tertiary}},
        {"match unshown",
         "DOMAIN,a,MATCH",
         MatchTargetShown::No,
         {},
         {true, std::nullopt, RuleColourRole::Error}},
        {"proxy unchecked",
         "DOMAIN,a,Proxy",
         MatchTargetShown::No,
         {},
         {true, std::nullopt, RuleColourRole::Error}},
        {"proxy checked",
         "DOMAIN,a,Proxy",
         MatchTargetShown::No,
         passes,
         {false, std::nullopt, RuleColourRole::Tertiary}},
        {"sub-rule to DIRECT",
         "SUB-RULE,(NETWORK,tcp),DIRECT",
         MatchTargetShown::No,
         {},
         {true, std::nullopt, RuleColourRole::Error}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ruleRowStatus(Rule::parse(c.line, 1), c.matchTarget, c.check), c.status);
    }
}

TEST(RuleRow, TextsAndTip)
{
    const Rule proxy = Rule::parse("DOMAIN-SUFFIX,a.com,Proxy", 1);
    // The empty check leaves the status without a message, so the tip has to make up its own from
    // the target.
    const RuleRowStatus status = ruleRowStatus(proxy, MatchTargetShown::No, {});
    EXPECT_EQ(ruleRowTitle(proxy), "DOMAIN-SUFFIX");
    EXPECT_EQ(ruleRowPayload(proxy), "a.com");
    EXPECT_EQ(ruleRowTip(proxy, status, ruleFormEnglish()), "Proxy is an invalid policy");

    const Rule match = Rule::parse("MATCH,MATCH", 2);
    // nullopt and not an empty string: a MATCH rule has no payload to show.
    EXPECT_EQ(ruleRowPayload(match), std::nullopt);
    EXPECT_EQ(ruleRowTarget(match, MatchTargetShown::Yes, ruleFormEnglish()), "MATCH-TARGET");
    EXPECT_EQ(ruleRowTarget(match, MatchTargetShown::No, ruleFormEnglish()), "MATCH");

    const Rule subRule = Rule::parse("SUB-RULE,(NETWORK,tcp),sub1", 3);
    EXPECT_EQ(ruleRowTarget(subRule, MatchTargetShown::No, ruleFormEnglish()), "sub1");
    // The same kind of status gives other wording here, because the target of a SUB-RULE names a
    // sub-rule.
    EXPECT_EQ(
        ruleRowTip(subRule, ruleRowStatus(subRule, MatchTargetShown::No, {}), ruleFormEnglish()),
        "sub1 is an invalid SUB_RULE");
    EXPECT_EQ(ruleRowPayload(Rule::parse("RULE-SET,ads,REJECT", 4)), "ads");
}

TEST(RulePresets, ConfirmAddsLinesInTableOrderWithNewIds)
{
    RulePresetSelection selection;
    EXPECT_FALSE(selection.canConfirm());
    selection.toggle(RulePreset::LanDirect);
    selection.toggle(RulePreset::BlockQuic);
    // Two toggles cancel out, so BlockDot adds no lines to the result.
    selection.toggle(RulePreset::BlockDot);
    selection.toggle(RulePreset::BlockDot);
    EXPECT_TRUE(selection.canConfirm());
    std::int64_t next = 10;
    // LanDirect was ticked first, yet the BlockQuic line leads: the order comes from the preset
    // table, not from the ticks. One preset may give several rules, as LanDirect does with two.
    const auto rules = selection.rules([&] { return next++; });
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].toLine(), "AND,((NETWORK,UDP),(DST-PORT,443)),REJECT-DROP");
    EXPECT_EQ(rules[1].toLine(), "GEOSITE,private,DIRECT");
    EXPECT_EQ(rules[2].toLine(), "GEOIP,LAN,DIRECT,no-resolve");
    // Ids are drawn in the order of the result, one per rule, so 10 goes to the first line.
    EXPECT_EQ((std::vector<std::int64_t>{rules[0].id, rules[1].id, rules[2].id}),
              (std::vector<std::int64_t>{10, 11, 12}));
}

TEST(RulePresets, EveryPresetHasATitleAndReadableLines)
{
    // Runs over the preset table itself, so a preset added there is covered without touching this
    // test. Its lines must pass the same check as a custom rule.
    for (const RulePreset preset : kRulePresets) {
        SCOPED_TRACE(toString(preset));
        EXPECT_FALSE(rulePresetTitle(preset, ruleFormEnglish()).empty());
        for (const std::string_view line : rulePresetLines(preset))
            EXPECT_EQ(customRuleIssue(ruleFormEnglish(), Rule::parse(line, 1)), std::nullopt)
                << line;
    }
    EXPECT_EQ(rulePresetTitle(RulePreset::BlockDot, ruleFormEnglish()), "Block DNS over TLS");
    EXPECT_EQ(toString(RulePreset::SystemServicesDirect), "RulePreset.systemServicesDirect");
}

} // namespace
} // namespace features::form
