#pragma once

#include "app/models/record/record_fields.h"

#include <cstdint>
#include <string>

namespace models {

// The usage of a subscription: bytes up and down, the quota, and the expiry in seconds
// since the epoch (0 when none).
struct SubscriptionInfo {
    std::int64_t upload = 0;
    std::int64_t download = 0;
    std::int64_t total = 0;
    std::int64_t expire = 0;

    static constexpr auto fields()
    {
        using R = SubscriptionInfo;
        using records::field;
        return records::fields("SubscriptionInfo", field("upload", &R::upload),
                               field("download", &R::download), field("total", &R::total),
                               field("expire", &R::expire));
    }
    [[nodiscard]] static SubscriptionInfo fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const SubscriptionInfo&, const SubscriptionInfo&) = default;
};

} // namespace models
