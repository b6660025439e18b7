#pragma once

#include <QDateTime>

#include <optional>
#include <string>
#include <vector>

namespace xboard {
struct CommissionDetailModel;
struct InviteCodeModel;
struct InviteInfoModel;
struct UserModel;
} // namespace xboard

namespace xbpanel {

// The invite page's figures; money in yuan, the rate in per cent.
struct XbInviteInfo {
    std::optional<std::string> inviteCode;
    long long registeredUsers = 0;
    double pendingCommissionYuan = 0;
    double totalCommissionYuan = 0;
    long long commissionRatePercent = 0;
    double commissionBalanceYuan = 0;
    double balanceYuan = 0;

    bool operator==(const XbInviteInfo&) const = default;
    [[nodiscard]] static XbInviteInfo fromModels(const xboard::InviteInfoModel& invite,
                                                 const xboard::UserModel& user);
};

struct XbCommissionRecord {
    long long id = 0;
    double amountYuan = 0;
    QDateTime createdAt;

    bool operator==(const XbCommissionRecord&) const = default;
    [[nodiscard]] static XbCommissionRecord fromModel(const xboard::CommissionDetailModel& detail);
};

// The first code still open for use (status false, not blank), or none.
[[nodiscard]] std::optional<std::string> usableInviteCode(const xboard::InviteInfoModel& invite);

} // namespace xbpanel
