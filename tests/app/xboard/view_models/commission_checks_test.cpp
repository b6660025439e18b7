/*
 * Checks the commission transfer and withdrawal rules with plain values: a table of typed amounts,
 * then the threshold, the method list and the account text.
 */
#include "app/xboard/view_models/commission_checks.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

TEST(CommissionChecks, TransferAmountsSurviveTheTripThroughADouble)
{
    const std::string invalid = "请输入有效的划转金额，最多两位小数";
    const std::string tooMuch = "划转金额不能超过佣金余额";
    struct Case {
        const char* text;
        double balance;
        std::optional<double> amount;
        std::string message;
    };
    // The form of the amount is judged before the balance: 0.00 against a zero balance is invalid,
    // while 0.01 is too much. 90071992547409.91 is refused although the balance covers it; in
    // hundredths it is 2^53 - 1, the edge of exact whole numbers in a double.
    const Case cases[] = {
        {" 12.5 ", 100, 12.5, ""},
        {"100.00", 100, 100, ""},
        {"100.01", 100, std::nullopt, tooMuch},
        {"1234567.89", 2e6, 1234567.89, ""},
        {"90071992547409.91", 1e15, std::nullopt, invalid},
        {"0.00", 0, std::nullopt, invalid},
        {"0.01", 0, std::nullopt, tooMuch},
        {"1.234", 100, std::nullopt, invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto check = checkTransferAmount(c.text, c.balance);
        EXPECT_EQ(check.amountYuan, c.amount);
        EXPECT_EQ(check.message, c.message);
    }
}

TEST(CommissionChecks, WithdrawalThresholdMethodsAndAccount)
{
    EXPECT_FALSE(canWithdrawCommission(199.99));
    EXPECT_TRUE(canWithdrawCommission(200));
    const auto fallback = withdrawMethodsOrDefault({});
    EXPECT_EQ(fallback, (std::vector<std::string>{"支付宝", "USDT", "Paypal"}));
    EXPECT_EQ(pickWithdrawMethod(fallback, "支付宝"), "支付宝");
    // A preferred method that the list does not offer gives way to the first entry.
    EXPECT_EQ(pickWithdrawMethod({"USDT", "银行卡"}, "支付宝"), "USDT");
    EXPECT_EQ(withdrawAccountOf("  "), std::nullopt);
    EXPECT_EQ(withdrawAccountOf(" me@pay "), "me@pay");
}

} // namespace
} // namespace xbpanel
