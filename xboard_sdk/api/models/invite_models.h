#pragma once

#include "xboard_sdk/core/json.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>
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
    [[nodiscard]] std::size_t hash() const;

protected:
    [[nodiscard]] std::string textNamed(std::string_view typeName) const;
};

struct InviteCode : InviteCodeFields {
    bool operator==(const InviteCode&) const = default;
    [[nodiscard]] static InviteCode fromJson(const Json& json);
    [[nodiscard]] std::string text() const { return textNamed("InviteCode"); }
};

struct InviteCodeModel : InviteCodeFields {
    bool operator==(const InviteCodeModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("InviteCodeModel"); }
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
    [[nodiscard]] std::size_t hash() const { return model_hash::fields(codes, stat); }

protected:
    [[nodiscard]] std::string textNamed(std::string_view typeName) const
    {
        return ModelText(typeName).add("codes", codes).add("stat", stat).str();
    }
};

struct InviteInfo : InviteInfoFields<InviteCode> {
    bool operator==(const InviteInfo&) const = default;
    [[nodiscard]] static InviteInfo fromJson(const Json& json);
    [[nodiscard]] std::string text() const { return textNamed("InviteInfo"); }
};

struct InviteInfoModel : InviteInfoFields<InviteCodeModel> {
    bool operator==(const InviteInfoModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("InviteInfoModel"); }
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
    [[nodiscard]] std::string text() const { return textNamed("CommissionDetail"); }
    [[nodiscard]] std::size_t hash() const;

protected:
    [[nodiscard]] std::string textNamed(std::string_view typeName) const;
};

struct CommissionDetailModel : CommissionDetail {
    bool operator==(const CommissionDetailModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("CommissionDetailModel"); }
};

struct SystemConfig {
    std::vector<std::string> withdrawMethods;
    bool withdrawEnabled = false;
    std::string currency;
    std::string currencySymbol;

    bool operator==(const SystemConfig&) const = default;
    [[nodiscard]] static SystemConfig fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::size_t hash() const;
};

// Results of the two money operations; the third fields are never filled by this library.
struct TransferResult {
    bool success = false;
    std::optional<std::string> message;
    std::optional<Json> updatedUserInfo;
    bool operator==(const TransferResult&) const = default;
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::size_t hash() const;
};

struct WithdrawResult {
    bool success = false;
    std::optional<std::string> message;
    std::optional<std::string> withdrawId;
    bool operator==(const WithdrawResult&) const = default;
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::size_t hash() const;
};

} // namespace xboard
