#include "xboard_sdk/api/models/invite_models.h"

#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

#include <QString>

namespace xboard {

Json InviteCodeFields::toJson() const
{
    return Json{{"user_id", userId},
                {"code", code},
                {"pv", pv},
                {"status", status},
                {"created_at", createdAt.toSecsSinceEpoch()},
                {"updated_at", updatedAt.toSecsSinceEpoch()}};
}

bool InviteCodeFields::isOpen() const
{
    return !status && !QString::fromStdString(code).trimmed().isEmpty();
}

InviteCode InviteCode::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "codes[]");
    InviteCode code;
    code.userId = requireInt(json, "user_id");
    code.code = requireString(json, "code");
    code.pv = requireInt(json, "pv");
    code.status = requireBool(json, "status");
    code.createdAt = requireDate(json, "created_at");
    code.updatedAt = requireDate(json, "updated_at");
    return code;
}

InviteInfo InviteInfo::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "data");
    InviteInfo info;
    const Json codes = json.value("codes", Json());
    for (const Json& item : list(codes, "codes"))
        info.codes.push_back(InviteCode::fromJson(item));
    const Json stat = json.value("stat", Json());
    for (const Json& item : list(stat, "stat")) {
        if (!item.is_number())
            throw JsonTypeError("stat[]", "number", item);
        info.stat.push_back(item.is_number_integer() ? item.get<long long>()
                                                     : static_cast<long long>(item.get<double>()));
    }
    return info;
}

CommissionDetail CommissionDetail::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "data[]");
    CommissionDetail detail;
    detail.id = requireInt(json, "id");
    detail.orderAmount = requireInt(json, "order_amount");
    detail.tradeNo = requireString(json, "trade_no");
    detail.getAmount = requireInt(json, "get_amount");
    detail.createdAt = requireDate(json, "created_at");
    return detail;
}

Json CommissionDetail::toJson() const
{
    return Json{{"id", id},
                {"order_amount", orderAmount},
                {"trade_no", tradeNo},
                {"get_amount", getAmount},
                {"created_at", createdAt.toSecsSinceEpoch()}};
}

SystemConfig SystemConfig::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "data");
    SystemConfig config;
    const auto methods = optStringList(json, "withdraw_methods");
    if (!methods)
        throw JsonTypeError("withdraw_methods", "list", Json());
    config.withdrawMethods = *methods;
    config.withdrawEnabled = requireInt(json, "withdraw_close") == 0;
    config.currency = requireString(json, "currency");
    config.currencySymbol = requireString(json, "currency_symbol");
    return config;
}

Json SystemConfig::toJson() const
{
    return Json{{"withdraw_methods", withdrawMethods},
                {"withdraw_close", withdrawEnabled ? 0 : 1},
                {"currency", currency},
                {"currency_symbol", currencySymbol}};
}

Json TransferResult::toJson() const
{
    return Json{{"success", success},
                {"message", json_write::optional(message)},
                {"updatedUserInfo", updatedUserInfo.value_or(Json())}};
}

Json WithdrawResult::toJson() const
{
    return Json{{"success", success},
                {"message", json_write::optional(message)},
                {"withdrawId", json_write::optional(withdrawId)}};
}

std::string InviteCodeFields::textNamed(std::string_view typeName) const
{
    return ModelText(typeName)
        .add("userId", userId)
        .add("code", code)
        .add("pv", pv)
        .add("status", status)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .str();
}

std::size_t InviteCodeFields::hash() const
{
    return model_hash::fields(userId, code, pv, status, createdAt, updatedAt);
}

std::string CommissionDetail::textNamed(std::string_view typeName) const
{
    return ModelText(typeName)
        .add("id", id)
        .add("orderAmount", orderAmount)
        .add("tradeNo", tradeNo)
        .add("getAmount", getAmount)
        .add("createdAt", createdAt)
        .str();
}

std::size_t CommissionDetail::hash() const
{
    return model_hash::fields(id, orderAmount, tradeNo, getAmount, createdAt);
}

std::string SystemConfig::text() const
{
    return ModelText("SystemConfig")
        .add("withdrawMethods", withdrawMethods)
        .add("withdrawEnabled", withdrawEnabled)
        .add("currency", currency)
        .add("currencySymbol", currencySymbol)
        .str();
}

std::size_t SystemConfig::hash() const
{
    return model_hash::fields(withdrawMethods, withdrawEnabled, currency, currencySymbol);
}

std::string TransferResult::text() const
{
    return ModelText("TransferResult")
        .add("success", success)
        .add("message", message)
        .add("updatedUserInfo", updatedUserInfo)
        .str();
}

std::size_t TransferResult::hash() const
{
    return model_hash::fields(success, message, updatedUserInfo);
}

std::string WithdrawResult::text() const
{
    return ModelText("WithdrawResult")
        .add("success", success)
        .add("message", message)
        .add("withdrawId", withdrawId)
        .str();
}

std::size_t WithdrawResult::hash() const
{
    return model_hash::fields(success, message, withdrawId);
}

} // namespace xboard
