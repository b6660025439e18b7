#pragma once

#include "xboard_sdk/api/models/invite_models.h"

#include <QCoroTask>

#include <string>
#include <vector>

namespace xboard {

// Amounts are cents. Every operation fails by throwing the library's exceptions.
class InviteApi {
public:
    virtual ~InviteApi() = default;
    virtual QCoro::Task<InviteInfoModel> getInviteInfo() = 0;
    virtual QCoro::Task<std::string> generateInviteCode() = 0;
    virtual QCoro::Task<std::vector<CommissionDetailModel>> getCommissionDetails() = 0;
    virtual QCoro::Task<std::vector<std::string>> getWithdrawMethods() = 0;
    virtual QCoro::Task<bool> transferCommission(double amountCents) = 0;
    virtual QCoro::Task<bool> withdrawCommission(std::string account, std::string method) = 0;
};

} // namespace xboard
