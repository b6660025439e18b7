#pragma once

#include "xboard_sdk/core/json.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>

namespace xboard {

// The logged-in user's record; balances in cents.
struct UserInfo {
    std::string email;
    double transferEnable = 0;
    std::optional<QDateTime> lastLoginAt;
    std::optional<QDateTime> createdAt;
    bool banned = false;
    bool remindExpire = true;
    bool remindTraffic = true;
    std::optional<QDateTime> expiredAt;
    double balance = 0;
    double commissionBalance = 0;
    std::optional<long long> planId;
    std::optional<double> discount;
    std::optional<double> commissionRate;
    std::optional<std::string> telegramId;
    std::string uuid;
    std::string avatarUrl;

    bool operator==(const UserInfo&) const = default;
    [[nodiscard]] static UserInfo fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const { return textNamed("UserInfo"); }
    [[nodiscard]] std::size_t hash() const;

protected:
    [[nodiscard]] std::string textNamed(std::string_view typeName) const;
};

struct UserModel : UserInfo {
    bool operator==(const UserModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("UserModel"); }
};

} // namespace xboard
