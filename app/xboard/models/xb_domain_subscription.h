#pragma once

#include "xboard_sdk/core/json.h"

#include <QDateTime>

#include <optional>
#include <string>

namespace xboard {
struct SubscriptionModel;
}

namespace xbpanel {

// The signed-in user's plan: traffic in bytes, dates in local time.
struct XbDomainSubscription {
    std::string email;
    std::string uuid;
    std::optional<std::string> planName;
    long long totalBytes = 0;
    long long usedBytes = 0;
    std::optional<QDateTime> expiredAt;
    std::optional<QDateTime> nextResetAt;
    // Day of the month.
    std::optional<long long> resetDay;
    std::optional<long long> planId;

    bool operator==(const XbDomainSubscription&) const = default;

    [[nodiscard]] static XbDomainSubscription fromModel(const xboard::SubscriptionModel& model);
    // Exactly the nine members in declaration order; dates as ISO-8601 text or null.
    [[nodiscard]] xboard::Json toJson() const;
    // Throws on a malformed member (a missing one counts as absent).
    [[nodiscard]] static XbDomainSubscription fromJson(const xboard::Json& json);
    // The uuid is the user's node credential, so it prints as "***".
    [[nodiscard]] std::string text() const;

    // "长期有效", "已过期 2024-03-07 09:05" or "到期 2024-03-07 09:05（剩余3天）".
    [[nodiscard]] std::string expiryText(const QDateTime& now = QDateTime::currentDateTime()) const;
    // The traffic reset line, or none when the plan never resets.
    [[nodiscard]] std::optional<std::string>
    resetText(const QDateTime& now = QDateTime::currentDateTime()) const;
};

} // namespace xbpanel
