#pragma once

#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace models {

// The usage of a subscription: bytes up and down, the quota, and the expiry in seconds
// since the epoch. A figure of 0 is a missing one: no quota, no expiry.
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
    // Absent or null figures read as 0; numbers are truncated toward zero, and those beyond
    // 64 bits are clamped rather than refused, since a server may announce any figure.
    // Throws records::JsonTypeError for a figure that is not a number.
    [[nodiscard]] static SubscriptionInfo fromJson(const records::Json& json);
    // The core's provider report, whose keys are capitalised ("Upload", ...). Absent json
    // gives none.
    [[nodiscard]] static std::optional<SubscriptionInfo>
    fromCoreJson(const std::optional<records::Json>& json);
    // The "subscription-userinfo" header: "key=value" parts split at ";", keys compared in
    // lower case, a later key replacing an earlier one. Values read as integers (decimal or
    // "0x" hexadecimal), else as finite decimal floats truncated toward zero and clamped to
    // 64 bits; anything else is skipped. An absent header gives every figure 0.
    [[nodiscard]] static SubscriptionInfo fromHeader(const std::optional<std::string>& header);

    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const SubscriptionInfo&, const SubscriptionInfo&) = default;
};

} // namespace models
