#pragma once

#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

// The commission balance from which a withdrawal may be asked for, in yuan.
inline constexpr int kWithdrawThresholdYuan = 200;

[[nodiscard]] bool canWithdrawCommission(double commissionBalanceYuan);

// A transfer amount in yuan ready for the service, or the message why not.
struct XbTransferAmountCheck {
    std::optional<double> amountYuan;
    std::string message;
};

// The typed amount must have at most two decimals, be positive, survive the trip through a
// double unchanged (the service takes yuan as a double and turns it back into cents) and not
// exceed the commission balance; the whole balance is allowed.
[[nodiscard]] XbTransferAmountCheck checkTransferAmount(const std::string& text,
                                                        double commissionBalanceYuan);

// The panel's withdrawal methods, or the usual three while the panel names none.
[[nodiscard]] std::vector<std::string>
withdrawMethodsOrDefault(const std::vector<std::string>& configured);

// The chosen method when offered, else the first offered one.
[[nodiscard]] std::string pickWithdrawMethod(const std::vector<std::string>& offered,
                                             const std::string& chosen);

// The account to send (trimmed), or none when nothing but white space was typed.
[[nodiscard]] std::optional<std::string> withdrawAccountOf(const std::string& text);

} // namespace xbpanel
