/*
 * Checks the form model built from a rule: which sections and rows appear, what they show and
 * which of them carry an issue. Rules are parsed from text lines, so each case begins with the
 * form a rule has in a configuration. The layout is flattened into one string, which lets a table
 * compare sections, rows and their order at once. No widgets are involved.
 */
#include "app/features/form/custom_rule_form_model.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using Kind = CustomRuleRowKind;
using models::Rule;

// Loads the messages on the first call and keeps them until the program ends, so the returned
// reference stays valid for every test.
const l10n::AppLocalizations& english()
{
    static const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return *messages;
}

Rule rule(std::int64_t id, std::string_view line)
{
    return Rule::parse(line, id);
}

// "Section: kind kind | Section: kind".
std::string layoutOf(const CustomRuleFormModel& model)
{
    // Indexed by the numeric value of the row kind, so the names must follow the enum's order. A
    // kind added without a name here would read past the end of the array.
    static const char* const kNames[] = {"type",      "ruleSet",       "content", "target",
                                         "noResolve", "matchSourceIp", "delete"};
    std::string text;
    for (const CustomRuleSection& section : model.sections) {
        // The separator is left out before the first section only, giving for example "Basic info:
        // type target | Action: delete".
        text += (text.empty() ? "" : " | ") + section.title + ":";
        for (const CustomRuleRow& row : section.rows)
            text += std::string(" ") + kNames[static_cast<int>(row.kind)];
    }
    return text;
}

TEST(CustomRuleFormModel, ShowsTheSectionsAndRowsTheRuleTakes)
{
    // The id decides between adding and editing. kNewRuleId gives "Add rule" without a delete row;
    // ids 3 and 4 give "Edit rule" with an Action section at the end.
    const struct {
        const char* name;
        Rule rule;
        std::string title;
        std::string layout;
        std::string type;
    } cases[] = {
        {"new MATCH", rule(kNewRuleId, "MATCH,DIRECT"), "Add rule", "Basic info: type target",
         "MATCH"},
        {"new DOMAIN", rule(kNewRuleId, "DOMAIN,a.com,DIRECT"), "Add rule",
         "Basic info: type content target", "DOMAIN"},
        {"new RULE-SET", rule(kNewRuleId, "RULE-SET,ads,REJECT"), "Add rule",
         "Basic info: type ruleSet target | Additional parameters: noResolve matchSourceIp",
         "RULE-SET"},
        {"existing PROCESS-NAME", rule(3, "PROCESS-NAME,curl,DIRECT"), "Edit rule",
         "Basic info: type content target | Action: delete", "PROCESS-NAME"},
        {"existing GEOIP", rule(4, "GEOIP,CN,DIRECT"), "Edit rule",
         "Basic info: type content target | Additional parameters: noResolve matchSourceIp | "
         "Action: delete",
         "GEOIP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CustomRuleFormModel model = customRuleFormModel(c.rule, true, english());
        EXPECT_EQ(model.title, c.title);
        EXPECT_EQ(layoutOf(model), c.layout);
        EXPECT_EQ(model.sections[0].rows[0].value, c.type) << "the type as rule lines write it";
    }
}

TEST(CustomRuleFormModel, ASourceMatchHoldsNoResolveOnAndDisabled)
{
    // The trailing src makes this a source match. Clearing the flag by hand proves that the switch
    // is shown on because of the source match, not because of the stored value.
    Rule geoip = rule(4, "GEOIP,CN,DIRECT,src");
    geoip.noResolve = false;
    const CustomRuleFormModel model = customRuleFormModel(geoip, true, english());
    // Sections follow the order in the table above: 0 is the basic info, 1 the additional
    // parameters, 2 the action. Within section 1, row 0 is noResolve and row 1 is matchSourceIp.
    const CustomRuleRow& noResolve = model.sections[1].rows[0];
    EXPECT_EQ(noResolve.title, "Don't resolve hostname");
    EXPECT_TRUE(noResolve.on);
    EXPECT_FALSE(noResolve.enabled);
    EXPECT_TRUE(model.sections[1].rows[1].on);
    EXPECT_TRUE(model.sections[2].rows[0].destructive);
    EXPECT_EQ(model.sections[0].rows[0].value, "GEOIP");
}

TEST(CustomRuleFormModel, MarksAMissingRuleSetAndAPayloadTheTypeCannotTake)
{
    // The row is copied out with plain auto, because the model is a temporary that dies at the end
    // of the statement. A reference would dangle.
    const auto ruleSet =
        customRuleFormModel(rule(5, "RULE-SET,gone,DIRECT"), false, english()).sections[0].rows[1];
    EXPECT_EQ(ruleSet.value, "gone");
    EXPECT_TRUE(ruleSet.issue.has_value());

    const auto port =
        customRuleFormModel(rule(6, "DST-PORT,eighty,DIRECT"), true, english()).sections[0].rows[1];
    EXPECT_TRUE(port.issue.has_value() && !port.issue->empty());
    EXPECT_EQ(port.maxLength, kRuleContentLimit);
    // The same type with a numeric payload has no issue, so the mark above comes from "eighty" and
    // not from DST-PORT itself.
    EXPECT_FALSE(customRuleFormModel(rule(6, "DST-PORT,80,DIRECT"), true, english())
                     .sections[0]
                     .rows[1]
                     .issue);
}

} // namespace
} // namespace features::form
