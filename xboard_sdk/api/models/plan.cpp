#include "xboard_sdk/api/models/plan.h"

#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

#include <cmath>

namespace xboard {
namespace {

std::optional<double> priceOf(const Json& json, const char* key)
{
    if (!json.contains(key))
        return std::nullopt;
    const auto cents = json_read::looseNumber(json[key]);
    if (!cents)
        return std::nullopt;
    return *cents / 100.0;
}

Json centsOf(const std::optional<double>& price)
{
    if (!price)
        return Json();
    return static_cast<long long>(std::round(*price * 100.0));
}

} // namespace

Plan Plan::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "plan");
    Plan plan;
    plan.id = requireInt(json, "id");
    plan.groupId = nullableInt(json, "group_id");
    plan.transferEnable = requireDouble(json, "transfer_enable");
    plan.name = requireString(json, "name");
    plan.tags = optStringList(json, "tags");
    plan.speedLimit = optInt(json, "speed_limit");
    plan.show = flag(json, "show");
    plan.content = optString(json, "content");
    plan.onetimePrice = priceOf(json, "onetime_price");
    plan.monthPrice = priceOf(json, "month_price");
    plan.quarterPrice = priceOf(json, "quarter_price");
    plan.halfYearPrice = priceOf(json, "half_year_price");
    plan.yearPrice = priceOf(json, "year_price");
    plan.twoYearPrice = priceOf(json, "two_year_price");
    plan.threeYearPrice = priceOf(json, "three_year_price");
    plan.resetPrice = priceOf(json, "reset_price");
    if (json.contains("capacity_limit") && !json["capacity_limit"].is_null())
        plan.capacityLimit = json["capacity_limit"];
    plan.deviceLimit = optInt(json, "device_limit");
    plan.sell = flag(json, "sell", true);
    plan.renew = flag(json, "renew");
    plan.resetTrafficMethod = optInt(json, "reset_traffic_method");
    plan.sort = optInt(json, "sort");
    plan.createdAt = optInt(json, "created_at");
    plan.updatedAt = optInt(json, "updated_at");
    return plan;
}

Json Plan::toJson() const
{
    using json_write::optional;
    return Json{{"id", id},
                {"group_id", optional(groupId)},
                {"transfer_enable", transferEnable},
                {"name", name},
                {"tags", optional(tags)},
                {"speed_limit", optional(speedLimit)},
                {"show", show},
                {"content", optional(content)},
                {"onetime_price", centsOf(onetimePrice)},
                {"month_price", centsOf(monthPrice)},
                {"quarter_price", centsOf(quarterPrice)},
                {"half_year_price", centsOf(halfYearPrice)},
                {"year_price", centsOf(yearPrice)},
                {"two_year_price", centsOf(twoYearPrice)},
                {"three_year_price", centsOf(threeYearPrice)},
                {"reset_price", centsOf(resetPrice)},
                {"capacity_limit", capacityLimit.value_or(Json())},
                {"device_limit", optional(deviceLimit)},
                {"sell", sell},
                {"renew", renew},
                {"reset_traffic_method", optional(resetTrafficMethod)},
                {"sort", optional(sort)},
                {"created_at", optional(createdAt)},
                {"updated_at", optional(updatedAt)}};
}

std::string Plan::textNamed(std::string_view typeName) const
{
    return ModelText(typeName)
        .add("id", id)
        .add("groupId", groupId)
        .add("transferEnable", transferEnable)
        .add("name", name)
        .add("tags", tags)
        .add("speedLimit", speedLimit)
        .add("show", show)
        .add("content", content)
        .add("onetimePrice", onetimePrice)
        .add("monthPrice", monthPrice)
        .add("quarterPrice", quarterPrice)
        .add("halfYearPrice", halfYearPrice)
        .add("yearPrice", yearPrice)
        .add("twoYearPrice", twoYearPrice)
        .add("threeYearPrice", threeYearPrice)
        .add("resetPrice", resetPrice)
        .add("capacityLimit", capacityLimit)
        .add("deviceLimit", deviceLimit)
        .add("sell", sell)
        .add("renew", renew)
        .add("resetTrafficMethod", resetTrafficMethod)
        .add("sort", sort)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .str();
}

std::size_t Plan::hash() const
{
    return model_hash::fields(id, groupId, transferEnable, name, tags, speedLimit, show, content,
                              onetimePrice, monthPrice, quarterPrice, halfYearPrice, yearPrice,
                              twoYearPrice, threeYearPrice, resetPrice, capacityLimit, deviceLimit,
                              sell, renew, resetTrafficMethod, sort, createdAt, updatedAt);
}

} // namespace xboard
