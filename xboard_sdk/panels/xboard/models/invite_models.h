#pragma once

#include "xboard_sdk/core/json.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <vector>

namespace xboard {

// One invite code; status false marks a code still open for use.
struct InviteCodeFields {
    long long userId = 0;
    std::string code;
    long long pv = 0;
    bool status = false;
    QDateTime createdAt;
    QDateTime updatedAt;

    bool operator==(const InviteCodeFields&) const = default;
    [[nodiscard]] Json toJson() const;
    // Open: not yet used and not blank.
    [[nodiscard]] bool isOpen() const;
};

struct InviteCode : InviteCodeFields {
    bool operator==(const InviteCode&) const = default;
    [[nodiscard]] static InviteCode fromJson(const Json& json);
};

struct InviteCodeModel : InviteCodeFields {
    bool operator==(const InviteCodeModel&) const = default;
};

// Codes and statistics: registered users, total and pending commission (cents), rate (%).
template <typename CodeType>
struct InviteInfoFields {
    std::vector<CodeType> codes;
    std::vector<long long> stat;

    bool operator==(const InviteInfoFields&) const = default;
    [[nodiscard]] Json toJson() const
    {
        Json list = Json::array();
        for (const CodeType& code : codes)
            list.push_back(code.toJson());
        return Json{{"codes", list}, {"stat", stat}};
    }
};

struct InviteInfo : InviteInfoFields<InviteCode> {
    bool operator==(const InviteInfo&) const = default;
    [[nodiscard]] static InviteInfo fromJson(const Json& json);
};

struct InviteInfoModel : InviteInfoFields<InviteCodeModel> {
    bool operator==(const InviteInfoModel&) const = default;
    [[nodiscard]] long long registeredCount() const { return statAt(0); }
    [[nodiscard]] long long totalCommission() const { return statAt(1); }
    [[nodiscard]] long long pendingCommission() const { return statAt(2); }
    [[nodiscard]] long long commissionRatePercent() const { return statAt(3); }

private:
    [[nodiscard]] long long statAt(std::size_t index) const
    {
        return index < stat.size() ? stat[index] : 0;
    }
};

struct CommissionDetail {
    long long id = 0;
    long long orderAmount = 0;
    std::string tradeNo;
    long long getAmount = 0;
    QDateTime createdAt;

    bool operator==(const CommissionDetail&) const = default;
    [[nodiscard]] static CommissionDetail fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

struct CommissionDetailModel : CommissionDetail {
    bool operator==(const CommissionDetailModel&) const = default;
};

struct SystemConfig {
    std::vector<std::string> withdrawMethods;
    bool withdrawEnabled = false;
    std::string currency;
    std::string currencySymbol;

    bool operator==(const SystemConfig&) const = default;
    [[nodiscard]] static SystemConfig fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
};

// Results of the two money operations; the third fields are never filled by this library.
struct TransferResult {
    bool success = false;
    std::optional<std::string> message;
    std::optional<Json> updatedUserInfo;
    bool operator==(const TransferResult&) const = default;
    [[nodiscard]] Json toJson() const;
};

struct WithdrawResult {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::string> withdrawId;
    bool operator==(const WithdrawResult&) const = default;
    [[nodiscard]] Json toJson() const;
};

} // namespace xboard
