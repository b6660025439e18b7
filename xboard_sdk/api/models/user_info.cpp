#include "xboard_sdk/api/models/user_info.h"

#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

namespace xboard {

UserInfo UserInfo::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "data");
    UserInfo user;
    user.email = requireString(json, "email");
    user.transferEnable = optDouble(json, "transfer_enable").value_or(0);
    user.lastLoginAt = optDate(json, "last_login_at");
    user.createdAt = optDate(json, "created_at");
    user.banned = flag(json, "banned");
    user.remindExpire = flag(json, "remind_expire", true);
    user.remindTraffic = flag(json, "remind_traffic", true);
    user.expiredAt = optDate(json, "expired_at");
    user.balance = optDouble(json, "balance").value_or(0);
    user.commissionBalance = optDouble(json, "commission_balance").value_or(0);
    user.planId = optInt(json, "plan_id");
    user.discount = optDouble(json, "discount");
    user.commissionRate = optDouble(json, "commission_rate");
    if (json.contains("telegram_id") && !json["telegram_id"].is_null())
        user.telegramId = textOf(json["telegram_id"]);
    user.uuid = requireString(json, "uuid");
    user.avatarUrl = optString(json, "avatar_url").value_or("");
    return user;
}

Json UserInfo::toJson() const
{
    using namespace json_write;
    return Json{{"email", email},
                {"transfer_enable", transferEnable},
                {"last_login_at", date(lastLoginAt)},
                {"created_at", date(createdAt)},
                {"banned", banned},
                {"remind_expire", remindExpire},
                {"remind_traffic", remindTraffic},
                {"expired_at", date(expiredAt)},
                {"balance", balance},
                {"commission_balance", commissionBalance},
                {"plan_id", optional(planId)},
                {"discount", optional(discount)},
                {"commission_rate", optional(commissionRate)},
                {"telegram_id", optional(telegramId)},
                {"uuid", uuid},
                {"avatar_url", avatarUrl}};
}

std::string UserInfo::textNamed(std::string_view typeName) const
{
    return ModelText(typeName)
        .add("email", email)
        .add("transferEnable", transferEnable)
        .add("lastLoginAt", lastLoginAt)
        .add("createdAt", createdAt)
        .add("banned", banned)
        .add("remindExpire", remindExpire)
        .add("remindTraffic", remindTraffic)
        .add("expiredAt", expiredAt)
        .add("balance", balance)
        .add("commissionBalance", commissionBalance)
        .add("planId", planId)
        .add("discount", discount)
        .add("commissionRate", commissionRate)
        .add("telegramId", telegramId)
        .secret("uuid")
        .add("avatarUrl", avatarUrl)
        .str();
}

std::size_t UserInfo::hash() const
{
    return model_hash::fields(email, transferEnable, lastLoginAt, createdAt, banned, remindExpire,
                              remindTraffic, expiredAt, balance, commissionBalance, planId,
                              discount, commissionRate, telegramId, uuid, avatarUrl);
}

} // namespace xboard
