/*
 * Builds the issues found in a custom profile and renders them as text. Each public factory picks
 * a kind and fills just the fields that belong to it, mostly through three small helpers. toString
 * relies on that pairing, since it chooses the fields to print from the kind alone. A new kind
 * therefore needs a factory, a case name and, unless it carries a single name, its own branch in
 * toString.
 */
#include "app/models/quelt_config/custom_issue.h"

#include "app/models/record/text_form.h"

namespace models {
namespace {

// Starting point of every factory, directly or through the two helpers below. The fields it leaves
// empty matter, because the default equality compares all of them.
CustomIssue issueOf(CustomIssueKind kind)
{
    CustomIssue issue;
    issue.kind = kind;
    return issue;
}

CustomIssue namedIssue(CustomIssueKind kind, std::string name)
{
    CustomIssue issue = issueOf(kind);
    issue.name = std::move(name);
    return issue;
}

CustomIssue listingIssue(CustomIssueKind kind, std::vector<std::string> names)
{
    CustomIssue issue = issueOf(kind);
    issue.names = std::move(names);
    return issue;
}

// Indexed by the numeric value of CustomIssueKind, so the order must match the enumeration:
// DialerLoop is 15 and finds "dialerLoop". The array takes its size from this list, so a kind
// added without a name would be looked up beyond the end.
constexpr std::string_view kCaseNames[] = {
    "emptyName",      "reservedName",   "duplicateName",
    "coreRejected",   "missingProxies", "missingProviders",
    "noProxySource",  "groupLoop",      "invalidEmptyFallback",
    "invalidFilter",  "invalidPayload", "missingRuleSet",
    "missingSubRule", "missingTarget",  "missingDialer",
    "dialerLoop",     "invalidField",
};

} // namespace

CustomIssue CustomIssue::emptyName()
{
    return issueOf(CustomIssueKind::EmptyName);
}

CustomIssue CustomIssue::reservedName(std::string name)
{
    return namedIssue(CustomIssueKind::ReservedName, std::move(name));
}

CustomIssue CustomIssue::duplicateName(std::string name)
{
    return namedIssue(CustomIssueKind::DuplicateName, std::move(name));
}

CustomIssue CustomIssue::coreRejected(std::string message)
{
    CustomIssue issue = issueOf(CustomIssueKind::CoreRejected);
    issue.message = std::move(message);
    return issue;
}

CustomIssue CustomIssue::invalidField(std::string message)
{
    CustomIssue issue = issueOf(CustomIssueKind::InvalidField);
    issue.message = std::move(message);
    return issue;
}

CustomIssue CustomIssue::missingProxies(std::vector<std::string> names)
{
    return listingIssue(CustomIssueKind::MissingProxies, std::move(names));
}

CustomIssue CustomIssue::missingProviders(std::vector<std::string> names)
{
    return listingIssue(CustomIssueKind::MissingProviders, std::move(names));
}

CustomIssue CustomIssue::noProxySource()
{
    return issueOf(CustomIssueKind::NoProxySource);
}

CustomIssue CustomIssue::groupLoop(std::vector<std::string> names)
{
    return listingIssue(CustomIssueKind::GroupLoop, std::move(names));
}

CustomIssue CustomIssue::invalidEmptyFallback(std::string name)
{
    return namedIssue(CustomIssueKind::InvalidEmptyFallback, std::move(name));
}

// Carries both the name and a message, so it starts from issueOf instead of namedIssue.
CustomIssue CustomIssue::invalidFilter(std::string name, std::string message)
{
    CustomIssue issue = issueOf(CustomIssueKind::InvalidFilter);
    issue.name = std::move(name);
    issue.message = std::move(message);
    return issue;
}

CustomIssue CustomIssue::invalidPayload(RulePayloadError error)
{
    CustomIssue issue = issueOf(CustomIssueKind::InvalidPayload);
    issue.error = error;
    return issue;
}

CustomIssue CustomIssue::missingRuleSet(std::string name)
{
    return namedIssue(CustomIssueKind::MissingRuleSet, std::move(name));
}

CustomIssue CustomIssue::missingSubRule(std::string name)
{
    return namedIssue(CustomIssueKind::MissingSubRule, std::move(name));
}

CustomIssue CustomIssue::missingTarget(std::string name)
{
    return namedIssue(CustomIssueKind::MissingTarget, std::move(name));
}

CustomIssue CustomIssue::missingDialer(std::string name)
{
    return namedIssue(CustomIssueKind::MissingDialer, std::move(name));
}

CustomIssue CustomIssue::dialerLoop(std::string proxy, std::string target)
{
    CustomIssue issue = issueOf(CustomIssueKind::DialerLoop);
    issue.proxy = std::move(proxy);
    issue.target = std::move(target);
    return issue;
}

// Writes the case name followed by the fields of that case in brackets, for example
// "CustomIssue.dialerLoop(proxy: A, target: B)". Values are inserted as they are, without quoting.
std::string CustomIssue::toString() const
{
    std::string text = "CustomIssue." + std::string(kCaseNames[static_cast<std::size_t>(kind)]);
    switch (kind) {
    case CustomIssueKind::EmptyName:
    case CustomIssueKind::NoProxySource:
        return text + "()";
    case CustomIssueKind::CoreRejected:
    case CustomIssueKind::InvalidField:
        return text + "(message: " + message + ")";
    case CustomIssueKind::MissingProxies:
    case CustomIssueKind::MissingProviders:
    case CustomIssueKind::GroupLoop:
        return text + "(names: " + records::textOf(names) + ")";
    case CustomIssueKind::InvalidFilter:
        return text + "(name: " + name + ", message: " + message + ")";
    case CustomIssueKind::InvalidPayload:
        // Needs error to be set, which invalidPayload does. The namespace is spelled out because
        // the member toString would otherwise hide the free function.
        return text + "(error: " + models::toString(*error) + ")";
    case CustomIssueKind::DialerLoop:
        return text + "(proxy: " + proxy + ", target: " + target + ")";
    // The remaining kinds carry just a name. A new kind without a case of its own also lands here
    // and prints whatever its name holds.
    default:
        return text + "(name: " + name + ")";
    }
}

} // namespace models
