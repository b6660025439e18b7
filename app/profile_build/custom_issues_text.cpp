/*
 * Words the issues found in a custom profile for display. Each kind of issue picks its localized
 * sentence and the issue fields that fill it, and customIssuesText puts the sentences of several
 * issues together.
 */
#include "app/profile_build/custom_issues_text.h"

#include "app/l10n/app_localizations.h"
#include "app/profile_build/rule_lines.h"

namespace profile_build {
namespace {

std::string joined(const std::vector<std::string>& names, std::string_view separator)
{
    std::string text;
    for (const std::string& name : names) {
        // The separator goes in only once there is text before it, so a and b give "a, b" and an
        // empty list gives "".
        if (!text.empty())
            text += separator;
        text += name;
    }
    return text;
}

} // namespace

std::string customIssueText(const l10n::AppLocalizations& messages,
                            const models::CustomIssue& issue)
{
    using enum models::CustomIssueKind;
    switch (issue.kind) {
    case EmptyName:
        return messages.customIssueEmptyName();
    case ReservedName:
        return messages.customIssueReservedName(issue.name);
    case DuplicateName:
        return messages.customIssueDuplicateName(issue.name);
    case CoreRejected:
        return messages.customIssueCoreRejected(issue.message);
    case InvalidField:
        // This message is shown as it stands, with no localized sentence around it.
        return issue.message;
    case MissingProxies:
        return messages.customIssueMissingProxies(joined(issue.names, ", "));
    case MissingProviders:
        return messages.customIssueMissingProviders(joined(issue.names, ", "));
    case NoProxySource:
        return messages.customIssueNoProxySource();
    case GroupLoop:
        // Order matters here, as the names are read as a path: A then B gives "A › B".
        return messages.customIssueGroupLoop(joined(issue.names, " \u203A "));
    case InvalidEmptyFallback:
        return messages.customIssueInvalidEmptyFallback(issue.name);
    case InvalidFilter:
        return messages.customIssueInvalidFilter(issue.name, issue.message);
    case InvalidPayload:
        // An issue that carries no error is worded as a number out of range.
        return payloadErrorText(messages,
                                issue.error.value_or(models::RulePayloadError::NumberRange));
    case MissingRuleSet:
        return messages.invalidRuleSet(issue.name);
    case MissingSubRule:
        return messages.invalidSubRule(issue.name);
    case MissingTarget:
        return messages.invalidPolicy(issue.name);
    case MissingDialer:
        return messages.customIssueMissingDialer(issue.name);
    case DialerLoop:
        return messages.customIssueDialerLoop(issue.proxy, issue.target);
    }
    // Reached only by a value outside the kinds above. With no default case, a compiler that
    // checks enum switches can point out a kind added without a sentence.
    return {};
}

std::string customIssuesText(const l10n::AppLocalizations& messages,
                             const std::vector<models::CustomIssue>& issues)
{
    if (issues.size() == 1)
        return customIssueText(messages, issues.front());
    // Several issues read as a list, so that one issue's sentence never runs into the next.
    std::string text;
    for (const models::CustomIssue& issue : issues) {
        // The break goes between lines, so two issues give "• A\n• B" with no line break at the
        // end.
        if (!text.empty())
            text += '\n';
        text += "\u2022 " + customIssueText(messages, issue);
    }
    return text;
}

} // namespace profile_build
