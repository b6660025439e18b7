#pragma once

#include <QDateTime>

#include <optional>
#include <string>

namespace xboard {
struct CouponModel;
}

namespace xbpanel {

// A valid coupon; type and value are the panel's, passed on uninterpreted.
struct CouponInfo {
    // The code the user typed, not the panel's spelling of it.
    std::string code;
    long long type = 0;
    long long value = 0;
    // Never filled: the panel's check does not compute the discount.
    std::optional<long long> discountAmountCents;
    std::optional<QDateTime> endedAt;

    bool operator==(const CouponInfo&) const = default;
    [[nodiscard]] static CouponInfo fromModel(std::string askedCode,
                                              const xboard::CouponModel& coupon);
    [[nodiscard]] std::string text() const;
};

} // namespace xbpanel
