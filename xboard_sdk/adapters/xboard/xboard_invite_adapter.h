#pragma once

#include "xboard_sdk/api/interfaces/invite_api.h"
#include "xboard_sdk/panels/xboard/apis/xboard_invite_api.h"

namespace xboard {

class XBoardInviteAdapter final : public InviteApi {
public:
    explicit XBoardInviteAdapter(HttpService& http) : m_invite(http), m_balance(http) {}

    QCoro::Task<InviteInfoModel> getInviteInfo() override;
    QCoro::Task<std::string> generateInviteCode() override;
    QCoro::Task<std::vector<CommissionDetailModel>> getCommissionDetails() override;
    QCoro::Task<std::vector<std::string>> getWithdrawMethods() override;
    QCoro::Task<bool> transferCommission(double amountCents) override;
    // The account first, the method second; the endpoint takes them the other way round.
    QCoro::Task<bool> withdrawCommission(std::string account, std::string method) override;

private:
    XBoardInviteApi m_invite;
    XBoardBalanceApi m_balance;
};

} // namespace xboard
