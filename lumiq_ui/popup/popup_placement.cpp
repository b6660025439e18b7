/*
 * Works out how much room a popup may take and where its top-left corner goes. When the pin does
 * not match, the corner comes from the anchor, is clamped into the margins and is stored as a
 * top-right corner in the shared pin. Later calls with the same input and overlay size start from
 * that record instead, so content that changes width moves its left edge.
 */
#include "lumiq_ui/popup/popup_placement.h"

#include <algorithm>

namespace lumiq {

namespace {

constexpr double kMargin = 16;
constexpr double kGap = 8;

toolkit::EdgeInsets marginsFor(const toolkit::EdgeInsets& insets)
{
    return {insets.left + kMargin, insets.top + kMargin, insets.right + kMargin,
            insets.bottom + kMargin};
}

} // namespace

toolkit::BoxConstraints PopupPlacer::childConstraints(const toolkit::BoxConstraints& overlay) const
{
    const toolkit::EdgeInsets margins = marginsFor(m_input.insets);
    return toolkit::BoxConstraints::loose(
        QSizeF(std::max(0.0, overlay.maxWidth - margins.horizontal()),
               std::max(0.0, overlay.maxHeight - margins.vertical())));
}

QPointF PopupPlacer::place(QSizeF overlay, QSizeF child) const
{
    const toolkit::EdgeInsets margins = marginsFor(m_input.insets);
    const double w = child.width();
    const double h = child.height();
    const QRectF& anchor = m_input.anchor;
    const double maxY = overlay.height() - margins.bottom - h;

    const bool pinned = m_pin && m_pin->input && m_pin->size == overlay && *m_pin->input == m_input;
    double x = 0;
    double y = 0;
    if (pinned) {
        // With the right edge pinned at 300, a popup that widens from 200 to 250 moves from x 100
        // to x 50.
        x = m_pin->position.x() - w;
        y = m_pin->position.y();
    } else {
        switch (m_input.placement) {
        case PopupPlacement::OverAnchorEnd:
            x = anchor.right() - w;
            y = anchor.top() - kGap;
            break;
        case PopupPlacement::OverAnchorStart:
            x = anchor.left();
            y = anchor.top() - kGap;
            break;
        case PopupPlacement::BelowPoint: {
            x = anchor.left();
            std::optional<double> clear;
            if (m_input.avoid) {
                // The space above the avoided rectangle is tried first: with its top at 230, a
                // height of 200 and a top margin of 16, y becomes 22.
                if (m_input.avoid->top() - kGap - h >= margins.top)
                    clear = m_input.avoid->top() - kGap - h;
                else if (m_input.avoid->bottom() + kGap <= maxY)
                    clear = m_input.avoid->bottom() + kGap;
            }
            if (clear) {
                y = *clear;
            } else {
                y = anchor.bottom();
                // Flips only when the popup fits above; otherwise the clamp below pulls it up over
                // the point.
                if (anchor.bottom() > maxY && anchor.top() - h >= margins.top)
                    y = anchor.top() - h;
            }
            break;
        }
        }
    }

    // A popup over a source near the top may rise into the margin, never above the inset.
    const double minY = m_input.placement == PopupPlacement::BelowPoint
                            ? margins.top
                            : std::max(m_input.insets.top, std::min(margins.top, y));
    // std::clamp needs its upper bound to be no less than its lower one, so an oversized popup
    // rests on the left margin.
    x = std::clamp(x, margins.left, std::max(margins.left, overlay.width() - margins.right - w));
    y = std::clamp(y, minY, std::max(minY, maxY));

    // A pinned call leaves the record alone, so a clamped position never replaces the original
    // corner.
    if (!pinned && m_pin) {
        m_pin->input = m_input;
        m_pin->size = overlay;
        m_pin->position = QPointF(x + w, y);
    }
    return {x, y};
}

} // namespace lumiq
