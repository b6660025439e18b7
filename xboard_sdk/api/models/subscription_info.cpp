#include "xboard_sdk/api/models/subscription_info.h"

#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

namespace xboard {

PlanDetails PlanDetails::fromJson(const Json& json)
{
    using namespace json_read;
    PlanDetails plan;
    plan.name = optString(json, "name");
    plan.id = optInt(json, "id");
    plan.price = optDouble(json, "price");
    plan.description = optString(json, "description");
    plan.transferEnable = optInt(json, "transfer_enable");
    plan.speedLimit = optInt(json, "speed_limit");
    return plan;
}

Json PlanDetails::toJson() const
{
    using json_write::optional;
    return Json{{"name", optional(name)},
                {"id", optional(id)},
                {"price", optional(price)},
                {"description", optional(description)},
                {"transfer_enable", optional(transferEnable)},
                {"speed_limit", optional(speedLimit)}};
}

SubscriptionInfo SubscriptionInfo::fromJson(const Json& json)
{
    using namespace json_read;
    SubscriptionInfo info;
    info.subscribeUrl = optString(json, "subscribe_url");
    if (const auto plan = optObject(json, "plan"))
        info.plan = PlanDetails::fromJson(*plan);
    info.token = optString(json, "token");
    info.expiredAt = optDate(json, "expired_at");
    info.u = optInt(json, "u");
    info.d = optInt(json, "d");
    info.transferEnable = optInt(json, "transfer_enable");
    info.planId = optInt(json, "plan_id");
    info.email = optString(json, "email");
    info.uuid = optString(json, "uuid");
    info.deviceLimit = optInt(json, "device_limit");
    info.speedLimit = optInt(json, "speed_limit");
    info.nextResetAt = optDate(json, "next_reset_at");
    info.resetDay = optInt(json, "reset_day");
    return info;
}

std::string PlanDetails::textNamed(std::string_view typeName) const
{
    return ModelText(typeName)
        .add("name", name)
        .add("id", id)
        .add("price", price)
        .add("description", description)
        .add("transferEnable", transferEnable)
        .add("speedLimit", speedLimit)
        .str();
}

std::size_t PlanDetails::hash() const
{
    return model_hash::fields(name, id, price, description, transferEnable, speedLimit);
}

} // namespace xboard
