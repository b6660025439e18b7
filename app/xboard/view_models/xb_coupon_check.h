#pragma once

#include "app/xboard/models/coupon_info.h"
#include "app/xboard/models/xb_domain_enums.h"
#include "app/xboard/models/xb_result.h"

#include <optional>
#include <string>

namespace xbpanel {

// The coupon section of the plan page. A check runs in two halves around the page's request:
// begin() takes a ticket, finish() applies the answer only while nothing the answer depends on
// has changed (the generation, the plan, the period, the typed code).
class XbCouponCheck final {
public:
    struct Ticket {
        long long generation = 0;
        long long planId = 0;
        xboard::PlanPeriod period = xboard::PlanPeriod::Monthly;
        std::string code;
    };

    [[nodiscard]] const std::optional<CouponInfo>& appliedCoupon() const { return m_applied; }
    [[nodiscard]] const std::optional<std::string>& couponError() const { return m_error; }
    [[nodiscard]] bool isChecking() const { return m_checking; }

    // Every edit of the code drops an applied coupon and its error; moving the cursor does not.
    void textChanged(const std::string& text);
    // A period change or the page going away: a running check's answer is dropped.
    void invalidate();
    // False while an order is being submitted: the coupon is part of it. On true the caller
    // empties the field.
    [[nodiscard]] bool clear(bool submitting);

    // The request to make, or none: without a period, during a submission or another check,
    // and for a blank code, which is refused here without asking the panel.
    [[nodiscard]] std::optional<Ticket>
    begin(const std::optional<xboard::PlanPeriod>& selectedPeriod, long long planId,
          const std::string& text, bool submitting);
    void finish(const Ticket& ticket, const XbResult<std::optional<CouponInfo>>& answer,
                long long shownPlanId, const std::optional<xboard::PlanPeriod>& selectedPeriod,
                const std::string& textNow);
    // The request failed by throwing: only the spinner stops.
    void abandon(const Ticket& ticket);

private:
    long long m_generation = 0;
    std::string m_lastText;
    std::optional<CouponInfo> m_applied;
    std::optional<std::string> m_error;
    bool m_checking = false;
};

} // namespace xbpanel
