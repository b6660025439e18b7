#include "xboard_sdk/panels/xboard/models/payment_method_info.h"

#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

namespace xboard {
namespace {

std::string looseText(const Json& json, const char* key)
{
    if (!json.contains(key) || json[key].is_null())
        return {};
    return textOf(json[key]);
}

double numberOf(const Json& json, const char* key)
{
    if (!json.contains(key))
        return 0;
    return json_read::looseNumber(json[key]).value_or(0);
}

} // namespace

PaymentMethodInfo PaymentMethodInfo::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "payment method");
    PaymentMethodInfo info;
    info.id = looseText(json, "id");
    info.name = looseText(json, "name");
    const bool hasHandlingFee =
        json.contains("handling_fee_percent") && !json["handling_fee_percent"].is_null();
    info.feePercent = numberOf(json, hasHandlingFee ? "handling_fee_percent" : "fee_percent");
    info.icon = optString(json, "icon");
    info.isAvailable = !(json.contains("is_available") && json["is_available"] == false);
    info.config = optObject(json, "config");
    info.description = optString(json, "description");
    info.minAmount = numberOf(json, "min_amount");
    info.maxAmount = numberOf(json, "max_amount");
    return info;
}

std::string PaymentMethodInfo::text() const
{
    return ModelText("PaymentMethodInfo")
        .add("id", id)
        .add("name", name)
        .add("feePercent", feePercent)
        .add("icon", icon)
        .add("isAvailable", isAvailable)
        .add("config", config)
        .add("description", description)
        .add("minAmount", minAmount)
        .add("maxAmount", maxAmount)
        .str();
}

std::size_t PaymentMethodInfo::hash() const
{
    return model_hash::fields(id, name, feePercent, icon, isAvailable, config, description,
                              minAmount, maxAmount);
}

} // namespace xboard
