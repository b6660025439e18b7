#include "app/xboard/models/xb_domain_subscription.h"

#include "app/models/record/coded_failure.h"
#include "app/xboard/models/time_text.h"
#include "app/xboard/models/xboard_codes.h"
#include "xboard_sdk/api/models/subscription_info.h"
#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/core/models/model_text.h"

#include <stdexcept>

namespace xbpanel {
namespace {

using xboard::Json;

Json dateJson(const std::optional<QDateTime>& moment)
{
    return moment ? Json(isoText(*moment)) : Json();
}

std::optional<QDateTime> dateFrom(const Json& json, const char* key)
{
    const std::optional<std::string> text = xboard::json_read::optString(json, key);
    if (!text)
        return std::nullopt;
    const std::optional<QDateTime> moment = fromIsoText(*text);
    if (!moment)
        throw records::CodedFailure(xbpanel::codes::kMalformedDate,
                                    std::string("malformed date at \"") + key + "\"");
    return moment;
}

} // namespace

XbDomainSubscription XbDomainSubscription::fromModel(const xboard::SubscriptionModel& model)
{
    XbDomainSubscription subscription;
    subscription.email = model.email.value_or("");
    subscription.uuid = model.uuid.value_or("");
    if (model.plan)
        subscription.planName = model.plan->name;
    subscription.totalBytes = model.transferEnable.value_or(0);
    subscription.usedBytes = model.u.value_or(0) + model.d.value_or(0);
    subscription.expiredAt = model.expiredAt;
    subscription.nextResetAt = model.nextResetAt;
    subscription.resetDay = model.resetDay;
    subscription.planId = model.planId;
    return subscription;
}

Json XbDomainSubscription::toJson() const
{
    using xboard::json_write::optional;
    return Json{{"email", email},
                {"uuid", uuid},
                {"planName", optional(planName)},
                {"totalBytes", totalBytes},
                {"usedBytes", usedBytes},
                {"expiredAt", dateJson(expiredAt)},
                {"nextResetAt", dateJson(nextResetAt)},
                {"resetDay", optional(resetDay)},
                {"planId", optional(planId)}};
}

XbDomainSubscription XbDomainSubscription::fromJson(const Json& json)
{
    using namespace xboard::json_read;
    object(json, "subscription");
    XbDomainSubscription subscription;
    subscription.email = optString(json, "email").value_or("");
    subscription.uuid = optString(json, "uuid").value_or("");
    subscription.planName = optString(json, "planName");
    subscription.totalBytes = optInt(json, "totalBytes").value_or(0);
    subscription.usedBytes = optInt(json, "usedBytes").value_or(0);
    subscription.expiredAt = dateFrom(json, "expiredAt");
    subscription.nextResetAt = dateFrom(json, "nextResetAt");
    subscription.resetDay = optInt(json, "resetDay");
    subscription.planId = optInt(json, "planId");
    return subscription;
}

std::string XbDomainSubscription::text() const
{
    return xboard::ModelText("XbDomainSubscription")
        .add("email", email)
        .secret("uuid")
        .add("planName", planName)
        .add("totalBytes", totalBytes)
        .add("usedBytes", usedBytes)
        .add("expiredAt", expiredAt)
        .add("nextResetAt", nextResetAt)
        .add("resetDay", resetDay)
        .add("planId", planId)
        .str();
}

std::string XbDomainSubscription::expiryText(const QDateTime& now) const
{
    if (!expiredAt)
        return "长期有效";
    if (*expiredAt <= now)
        return "已过期 " + formatDateTime(*expiredAt);
    return "到期 " + formatDateTime(*expiredAt) + "（" + remainingText(*expiredAt, now) + "）";
}

std::optional<std::string> XbDomainSubscription::resetText(const QDateTime& now) const
{
    if (nextResetAt) {
        const QTime time = nextResetAt->time();
        return "流量重置 每月" + std::to_string(nextResetAt->date().day()) + "号" +
               twoDigits(time.hour()) + ":" + twoDigits(time.minute()) + "分（" +
               remainingText(*nextResetAt, now) + "）";
    }
    if (resetDay)
        return "流量重置 每月 " + std::to_string(*resetDay) + " 号";
    return std::nullopt;
}

} // namespace xbpanel
