#include "xboard_sdk/api/models/coupon_data.h"

#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

namespace xboard {

CouponData CouponData::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "data");
    CouponData coupon;
    coupon.id = optInt(json, "id");
    coupon.name = optString(json, "name");
    coupon.code = optString(json, "code");
    coupon.type = optInt(json, "type");
    coupon.value = optInt(json, "value");
    coupon.limitUse = optInt(json, "limit_use");
    coupon.limitUseWithUser = optInt(json, "limit_use_with_user");
    coupon.limitPlanIds = optStringList(json, "limit_plan_ids");
    if (json.contains("limitPeriod") && !json["limitPeriod"].is_null())
        coupon.limitPeriod = json["limitPeriod"];
    coupon.startedAt = optDate(json, "started_at");
    coupon.endedAt = optDate(json, "ended_at");
    coupon.show = flag(json, "show");
    coupon.createdAt = optDate(json, "created_at");
    coupon.updatedAt = optDate(json, "updated_at");
    return coupon;
}

Json CouponData::toJson() const
{
    using namespace json_write;
    return Json{{"id", optional(id)},
                {"name", optional(name)},
                {"code", optional(code)},
                {"type", optional(type)},
                {"value", optional(value)},
                {"limit_use", optional(limitUse)},
                {"limit_use_with_user", optional(limitUseWithUser)},
                {"limit_plan_ids", optional(limitPlanIds)},
                {"limitPeriod", limitPeriod.value_or(Json())},
                {"started_at", date(startedAt)},
                {"ended_at", date(endedAt)},
                {"show", show},
                {"created_at", date(createdAt)},
                {"updated_at", date(updatedAt)}};
}

std::string CouponData::textNamed(std::string_view typeName) const
{
    return ModelText(typeName)
        .add("id", id)
        .add("name", name)
        .add("code", code)
        .add("type", type)
        .add("value", value)
        .add("limitUse", limitUse)
        .add("limitUseWithUser", limitUseWithUser)
        .add("limitPlanIds", limitPlanIds)
        .add("limitPeriod", limitPeriod)
        .add("startedAt", startedAt)
        .add("endedAt", endedAt)
        .add("show", show)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .str();
}

std::size_t CouponData::hash() const
{
    return model_hash::fields(id, name, code, type, value, limitUse, limitUseWithUser, limitPlanIds,
                              limitPeriod, startedAt, endedAt, show, createdAt, updatedAt);
}

} // namespace xboard
