#pragma once

#include "app/models/common/date_time.h"
#include "app/models/common/subscription_info.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace models {

// A proxy or rule provider as the core reports it.
struct ExternalProvider {
    std::string name;
    // The provider kind as the core names it.
    std::string type;
    std::optional<std::string> path;
    std::int64_t count = 0;
    std::optional<SubscriptionInfo> subscriptionInfo;
    // How the provider is fetched.
    std::string vehicleType;
    DateTime updateAt;

    static constexpr auto fields()
    {
        using R = ExternalProvider;
        using records::field;
        return records::fields("ExternalProvider", field("name", &R::name), field("type", &R::type),
                               field("path", &R::path), field("count", &R::count),
                               field("subscriptionInfo", "subscription-info", &R::subscriptionInfo),
                               field("vehicleType", "vehicle-type", &R::vehicleType),
                               field("updateAt", "update-at", &R::updateAt));
    }
    // "name", "type", "count", "vehicle-type" and "update-at" are required; the core writes
    // "subscription-info" with capitalised keys ("Upload", "Total", ...).
    [[nodiscard]] static ExternalProvider fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ExternalProvider&, const ExternalProvider&) = default;

    // The key that marks the provider while it is refreshed: "provider_" and its name.
    [[nodiscard]] std::string updatingKey() const { return "provider_" + name; }
};

} // namespace models
