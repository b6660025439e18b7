#pragma once

#include "app/models/quelt_config/rule.h"

#include <optional>
#include <string>
#include <vector>

namespace models {

enum class CustomIssueKind {
    EmptyName,
    ReservedName,
    DuplicateName,
    CoreRejected,
    MissingProxies,
    MissingProviders,
    NoProxySource,
    GroupLoop,
    InvalidEmptyFallback,
    InvalidFilter,
    InvalidPayload,
    MissingRuleSet,
    MissingSubRule,
    MissingTarget,
    MissingDialer,
    DialerLoop,
    InvalidField,
};

// One problem of a custom profile's group, rule, dialer or override. Each kind uses only
// the fields its constructor sets; the rest stay empty, so equality is that of the case.
struct CustomIssue {
    CustomIssueKind kind = CustomIssueKind::EmptyName;
    std::string name;
    std::vector<std::string> names;
    std::string message;
    std::string proxy;
    std::string target;
    std::optional<RulePayloadError> error;

    [[nodiscard]] static CustomIssue emptyName();
    [[nodiscard]] static CustomIssue reservedName(std::string name);
    [[nodiscard]] static CustomIssue duplicateName(std::string name);
    [[nodiscard]] static CustomIssue coreRejected(std::string message);
    // A field of a custom proxy that is empty though its type needs it, or out of its range;
    // the message says so in the user's words.
    [[nodiscard]] static CustomIssue invalidField(std::string message);
    [[nodiscard]] static CustomIssue missingProxies(std::vector<std::string> names);
    [[nodiscard]] static CustomIssue missingProviders(std::vector<std::string> names);
    [[nodiscard]] static CustomIssue noProxySource();
    [[nodiscard]] static CustomIssue groupLoop(std::vector<std::string> names);
    [[nodiscard]] static CustomIssue invalidEmptyFallback(std::string name);
    [[nodiscard]] static CustomIssue invalidFilter(std::string name, std::string message);
    [[nodiscard]] static CustomIssue invalidPayload(RulePayloadError error);
    [[nodiscard]] static CustomIssue missingRuleSet(std::string name);
    [[nodiscard]] static CustomIssue missingSubRule(std::string name);
    [[nodiscard]] static CustomIssue missingTarget(std::string name);
    [[nodiscard]] static CustomIssue missingDialer(std::string name);
    [[nodiscard]] static CustomIssue dialerLoop(std::string proxy, std::string target);

    // "CustomIssue.noProxySource()", "CustomIssue.missingTarget(name: X)", ...
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] std::string text() const { return toString(); }
    friend bool operator==(const CustomIssue&, const CustomIssue&) = default;
};

} // namespace models
