/*
 * Lets a custom profile's rules be edited as text and saved back. The rules are written out as
 * YAML text; an applied text is parsed, filtered and checked, and the result goes to the save
 * callback, followed by a banner if lines were dropped. A line that fails raises an exception
 * before save is called, so a refused text never reaches it.
 */
#include "app/features/form/rules_quick_edit.h"

#include "app/common/message_exception.h"
#include "app/common/snowflake.h"
#include "app/features/form/custom_rule_check.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/profile_build/rule_lines.h"

namespace features::form {

EditedRules applyRulesQuickEdit(const std::string& text, const std::vector<models::Rule>& current,
                                const std::function<std::int64_t()>& nextId,
                                const l10n::AppLocalizations& messages)
{
    std::vector<profile_build::ParsedRuleLine> lines;
    try {
        lines = profile_build::parseRulesText(text, current, nextId);
    } catch (const profile_build::RuleLineException& unsupported) {
        // Worded here, so the user reads which line and why, not that the list is unreadable.
        throw common::MessageException(
            messages.lineIssueTip(unsupported.line(), messages.ruleTextInvalid()));
    }
    EditedRules edited;
    for (profile_build::ParsedRuleLine& parsed : lines) {
        // Tested before the custom-rule check so that a sub-rule is counted and skipped, not
        // reported as an error. Two accepted rules and one SUB-RULE line give two rules and
        // droppedSubRules 1.
        if (parsed.rule.ruleAction == models::RuleAction::SubRule && !parsed.rule.unknownKeyword) {
            ++edited.droppedSubRules;
            continue;
        }
        if (const auto issue = customRuleIssue(messages, parsed.rule))
            throw common::MessageException(messages.lineIssueTip(parsed.line, *issue));
        edited.rules.push_back(std::move(parsed.rule));
    }
    return edited;
}

std::optional<std::string> droppedSubRulesNotice(int count, const l10n::AppLocalizations& messages)
{
    if (count == 0)
        return std::nullopt;
    return messages.customImportDroppedSubRules(count, std::to_string(count));
}

namespace {

// Text, rules and callback are taken by value so that the coroutine frame keeps them alive while
// save is awaited; dialogs is a reference and has to outlive that wait.
QCoro::Task<void> applyAndSave(presentation::Dialogs& dialogs,
                               std::shared_ptr<const l10n::AppLocalizations> messages,
                               std::string text, std::vector<models::Rule> current,
                               std::function<QCoro::Task<void>(std::vector<models::Rule>)> save)
{
    EditedRules edited = applyRulesQuickEdit(
        text, current, [] { return common::snowflake().id(); }, *messages);
    co_await save(std::move(edited.rules));
    if (const auto notice = droppedSubRulesNotice(edited.droppedSubRules, *messages))
        dialogs.showBanner(*notice);
}

} // namespace

QuickEdit rulesQuickEdit(presentation::Dialogs& dialogs,
                         std::shared_ptr<const l10n::AppLocalizations> messages,
                         std::vector<models::Rule> current,
                         std::function<QCoro::Task<void>(std::vector<models::Rule>)> save)
{
    // Both texts are made before the lambda takes current and messages, which the moves leave
    // empty.
    std::string text = profile_build::rulesToYamlText(current);
    std::string invalid = messages->ruleListInvalid();
    // Not mutable, so each run passes on copies and apply can be called again after a refused
    // text. Ids are matched against the rules as they stood when the edit was opened.
    auto apply = [&dialogs, messages = std::move(messages), current = std::move(current),
                  save = std::move(save)](std::string edited) {
        return applyAndSave(dialogs, messages, std::move(edited), current, save);
    };
    return {std::move(text), std::move(apply), std::move(invalid)};
}

} // namespace features::form
