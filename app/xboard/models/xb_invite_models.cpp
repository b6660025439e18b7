#include "app/xboard/models/xb_invite_models.h"

#include "xboard_sdk/api/models/invite_models.h"
#include "xboard_sdk/api/models/user_info.h"

#include <QString>

namespace xbpanel {

std::optional<std::string> usableInviteCode(const xboard::InviteInfoModel& invite)
{
    for (const xboard::InviteCodeModel& code : invite.codes) {
        if (!code.status && !QString::fromStdString(code.code).trimmed().isEmpty())
            return code.code;
    }
    return std::nullopt;
}

XbInviteInfo XbInviteInfo::fromModels(const xboard::InviteInfoModel& invite,
                                      const xboard::UserModel& user)
{
    XbInviteInfo info;
    info.inviteCode = usableInviteCode(invite);
    info.registeredUsers = invite.registeredCount();
    info.pendingCommissionYuan = static_cast<double>(invite.pendingCommission()) / 100.0;
    info.totalCommissionYuan = static_cast<double>(invite.totalCommission()) / 100.0;
    // Already a percentage, unlike the money figures of the same list.
    info.commissionRatePercent = invite.commissionRatePercent();
    info.commissionBalanceYuan = user.commissionBalance / 100.0;
    info.balanceYuan = user.balance / 100.0;
    return info;
}

XbCommissionRecord XbCommissionRecord::fromModel(const xboard::CommissionDetailModel& detail)
{
    return {detail.id, static_cast<double>(detail.getAmount) / 100.0, detail.createdAt};
}

} // namespace xbpanel
