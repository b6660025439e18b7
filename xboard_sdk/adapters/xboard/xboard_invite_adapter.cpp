#include "xboard_sdk/adapters/xboard/xboard_invite_adapter.h"

#include "xboard_sdk/core/exceptions/xboard_exception.h"

#include <cmath>

namespace xboard {
namespace {

constexpr double kLargestExactInteger = 9007199254740991.0;

bool isExactPositiveCents(double amount)
{
    return std::isfinite(amount) && amount > 0 && amount <= kLargestExactInteger &&
           std::trunc(amount) == amount;
}

} // namespace

QCoro::Task<InviteInfoModel> XBoardInviteAdapter::getInviteInfo()
{
    const auto response = co_await m_invite.getInviteInfo();
    if (!response.data)
        throw ApiException("Invite info response missing data field");
    InviteInfoModel model;
    for (const InviteCode& code : response.data->codes)
        model.codes.push_back(InviteCodeModel{code});
    model.stat = response.data->stat;
    co_return model;
}

QCoro::Task<std::string> XBoardInviteAdapter::generateInviteCode()
{
    const auto response = co_await m_invite.generateInviteCode();
    if (!response.data)
        throw ApiException("Generated invite code response missing data field");
    co_return response.data->code;
}

QCoro::Task<std::vector<CommissionDetailModel>> XBoardInviteAdapter::getCommissionDetails()
{
    const auto response = co_await m_invite.getCommissionDetails();
    std::vector<CommissionDetailModel> details;
    if (response.data) {
        for (const CommissionDetail& detail : *response.data)
            details.push_back(CommissionDetailModel{detail});
    }
    co_return details;
}

QCoro::Task<std::vector<std::string>> XBoardInviteAdapter::getWithdrawMethods()
{
    const SystemConfig config = co_await m_balance.getSystemConfig();
    co_return config.withdrawMethods;
}

QCoro::Task<bool> XBoardInviteAdapter::transferCommission(double amountCents)
{
    if (!isExactPositiveCents(amountCents))
        throw ParameterException("amount must be a positive exact integer (cents)");
    const TransferResult result =
        co_await m_balance.transferCommission(static_cast<long long>(amountCents));
    if (!result.success)
        throw EndpointException("资金操作结果尚未确认", 200);
    co_return true;
}

QCoro::Task<bool> XBoardInviteAdapter::withdrawCommission(std::string account, std::string method)
{
    if (method.empty())
        throw ParameterException("method cannot be empty");
    if (account.empty())
        throw ParameterException("account cannot be empty");
    const WithdrawResult result =
        co_await m_balance.withdrawCommission(std::move(method), std::move(account));
    if (!result.success)
        throw EndpointException("资金操作结果尚未确认", 200);
    co_return true;
}

} // namespace xboard
