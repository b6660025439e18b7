/*
 * Guards the commission sheets: whether a withdrawal may be asked for, which amount may be
 * transferred, and which method and account go with a withdrawal. Amounts are typed as text,
 * checked in whole cents and handed on in yuan as a double.
 */
#include "app/xboard/view_models/commission_checks.h"

#include "app/xboard/client/xboard_service_impl.h"

#include <QString>

#include <algorithm>
#include <charconv>

namespace xbpanel {
namespace commission_checks_detail {

constexpr char kInvalidTransferAmount[] = "请输入有效的划转金额，最多两位小数";

// The shortest text that reads back as the same double, as the service prints the amount.
std::string shortestDecimalText(double value)
{
    char text[64];
    // to_chars writes no terminating zero, so the length must come from the returned pointer.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

} // namespace commission_checks_detail

bool canWithdrawCommission(double commissionBalanceYuan)
{
    return commissionBalanceYuan >= kWithdrawThresholdYuan;
}

XbTransferAmountCheck checkTransferAmount(const std::string& text, double commissionBalanceYuan)
{
    const auto cents = client::parseAmountCents(text);
    if (!cents)
        return {std::nullopt, commission_checks_detail::kInvalidTransferAmount};
    const double amount = static_cast<double>(*cents) / 100.0;
    // Cents 1234 become 12.34, print as "12.34" and must parse to 1234 again. A second parse that
    // fails yields an empty optional, which also differs and is refused.
    if (client::parseAmountCents(commission_checks_detail::shortestDecimalText(amount)) != cents)
        return {std::nullopt, commission_checks_detail::kInvalidTransferAmount};
    if (amount > commissionBalanceYuan)
        return {std::nullopt, "划转金额不能超过佣金余额"};
    return {amount, {}};
}

std::vector<std::string> withdrawMethodsOrDefault(const std::vector<std::string>& configured)
{
    if (configured.empty())
        return {"支付宝", "USDT", "Paypal"};
    return configured;
}

std::string pickWithdrawMethod(const std::vector<std::string>& offered, const std::string& chosen)
{
    // With nothing offered the choice is kept, which also keeps front() from running on an empty
    // list.
    if (offered.empty() || std::find(offered.begin(), offered.end(), chosen) != offered.end())
        return chosen;
    return offered.front();
}

std::optional<std::string> withdrawAccountOf(const std::string& text)
{
    const std::string account = QString::fromStdString(text).trimmed().toStdString();
    if (account.empty())
        return std::nullopt;
    return account;
}

} // namespace xbpanel
