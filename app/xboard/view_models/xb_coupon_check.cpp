/*
 * Tracks one coupon check at a time and lets only the newest one change the result. Every begin()
 * that gets past its guards and every invalidate() raises the generation, which makes earlier
 * tickets stale. The caller passes the ticket back to finish() with the answer, or to abandon() if
 * the request threw.
 */
#include "app/xboard/view_models/xb_coupon_check.h"

#include <QString>

namespace xbpanel {
namespace coupon_check_detail {

std::string trimmedCode(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

} // namespace coupon_check_detail

void XbCouponCheck::textChanged(const std::string& text)
{
    if (text == m_lastText)
        return;
    m_lastText = text;
    invalidate();
}

void XbCouponCheck::invalidate()
{
    ++m_generation;
    m_checking = false;
    m_applied.reset();
    m_error.reset();
}

bool XbCouponCheck::clear(bool submitting)
{
    if (submitting)
        return false;
    invalidate();
    // With the remembered text empty, the textChanged("") that follows when the caller empties the
    // field does nothing.
    m_lastText.clear();
    return true;
}

std::optional<XbCouponCheck::Ticket>
XbCouponCheck::begin(const std::optional<xboard::PlanPeriod>& selectedPeriod, long long planId,
                     const std::string& text, bool submitting)
{
    // Refused before the generation is raised, so a second press during a check leaves the running
    // ticket valid.
    if (!selectedPeriod || submitting || m_checking)
        return std::nullopt;
    Ticket ticket{++m_generation, planId, *selectedPeriod, coupon_check_detail::trimmedCode(text)};
    m_applied.reset();
    if (ticket.code.empty()) {
        m_error = "请输入优惠码";
        return std::nullopt;
    }
    m_error.reset();
    m_checking = true;
    return ticket;
}

void XbCouponCheck::finish(const Ticket& ticket, const XbResult<std::optional<CouponInfo>>& answer,
                           long long shownPlanId,
                           const std::optional<xboard::PlanPeriod>& selectedPeriod,
                           const std::string& textNow)
{
    // `m_checking` is left alone here, as it may belong to a newer check.
    if (ticket.generation != m_generation)
        return;
    m_checking = false;
    // The check is over, but its answer is for other input, so neither a coupon nor an error is
    // set. A period no longer selected also counts as changed.
    if (shownPlanId != ticket.planId || selectedPeriod != ticket.period ||
        coupon_check_detail::trimmedCode(textNow) != ticket.code)
        return;
    if (!answer.isSuccess())
        m_error = answer.error().userMessage("优惠码验证失败");
    else if (answer.value())
        m_applied = answer.value();
    else
        m_error = "优惠码无效";
}

void XbCouponCheck::abandon(const Ticket& ticket)
{
    if (ticket.generation == m_generation)
        m_checking = false;
}

} // namespace xbpanel
