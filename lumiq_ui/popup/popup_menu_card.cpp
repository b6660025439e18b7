/*
 * Paints one menu card inside a rounded clip that can grow out of a row. Clip and radius are
 * worked out from the look, and hit testing uses the same clip rectangle as painting, so hidden
 * rows cannot be pressed. The ground is a flat colour with shadows, a glass pane with its rim
 * line, or nothing when a glass card is in its platter state; the child and then the veil go on
 * top.
 */
#include "lumiq_ui/popup/popup_menu_card.h"

#include "lumiq_ui/popup/popup_look.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/rendering/painting_context.h"

#include <algorithm>
#include <cmath>

namespace lumiq {

namespace {

constexpr double kRowInset = 8;
constexpr double kRowRadius = 16;
constexpr double kCardRadius = 24;

QPainterPath cardPath(const QRectF& rect, double radius)
{
    return toolkit::roundedPath(rect, toolkit::BorderRadius::circular(radius),
                                toolkit::CornerStyle::Superellipse);
}

} // namespace

QRectF popupMenuCardClip(const PopupMenuCardLook& look, QSizeF size)
{
    const QRectF bounds(QPointF(), size);
    if (!look.reveal)
        return bounds;
    // For a card of 200 by 300 and a row 44 high at 72, the clip starts as (8, 72) to (192, 116).
    // At progress 0.5 it is (4, 36) to (196, 208), and at 1 the whole card.
    const QRectF row(QPointF(kRowInset, look.reveal->top),
                     QPointF(size.width() - kRowInset, look.reveal->top + look.reveal->height));
    const double t = look.progress;
    return QRectF(
        QPointF(std::lerp(row.left(), bounds.left(), t), std::lerp(row.top(), bounds.top(), t)),
        QPointF(std::lerp(row.right(), bounds.right(), t),
                std::lerp(row.bottom(), bounds.bottom(), t)));
}

double popupMenuCardRadius(const PopupMenuCardLook& look)
{
    // The radius runs from 16 to 24, with 20 halfway; the lower bound keeps a progress far below 0
    // from making it negative.
    return look.reveal ? std::max(0.0, std::lerp(kRowRadius, kCardRadius, look.progress))
                       : kCardRadius;
}

void RenderPopupMenuCard::setLook(PopupMenuCardLook look)
{
    if (look == m_look)
        return;
    m_look = std::move(look);
    // The look changes what is drawn and hit but not the size, so no layout is needed.
    markNeedsPaint();
}

void RenderPopupMenuCard::paint(toolkit::PaintingContext& context, QPointF offset)
{
    const QRectF rect = popupMenuCardClip(m_look, size());
    if (!child() || rect.isEmpty()) {
        // The pane is kept between paints, so each path that does not paint it detaches it.
        m_pane.detach();
        return;
    }
    const double r = popupMenuCardRadius(m_look);
    const QPainterPath path = cardPath(rect, r);
    toolkit::Canvas& canvas = context.canvas();
    if (!m_look.glass) {
        m_pane.detach();
        for (const toolkit::BoxShadow& shadow : m_look.shadows) {
            canvas.drawShadow(cardPath(rect.translated(shadow.offset + offset), r), shadow.color,
                              shadow.blurSigma());
        }
        canvas.fillPath(path.translated(offset), m_look.color);
    } else if (m_look.platter) {
        m_pane.detach();
    } else {
        LiquidGlassPaneOptions options;
        options.rim = m_look.rim;
        // The whole card rather than the clip, so it does not change size as the card is revealed.
        options.hold = QRectF(offset, size());
        options.shadows = m_look.shadows;
        m_pane.paint(context, rect.translated(offset),
                     LiquidGlassCorners{toolkit::BorderRadius::circular(r)}, *m_look.glass,
                     options);
        if (m_look.rim)
            paintRimStroke(*m_look.rim, context.canvas(), rect.translated(offset), r);
    }
    context.pushClipPath(offset, path, toolkit::ClipBehavior::AntiAlias,
                         [this, &path](toolkit::PaintingContext& inner, QPointF at) {
                             inner.paintChild(*child(), at);
                             // Filled after the child, so that the veil dims the rows as well as
                             // the ground.
                             if (!m_look.veil.isTransparent())
                                 inner.canvas().fillPath(path.translated(at), m_look.veil);
                         });
}

bool RenderPopupMenuCard::hitTestChildren(toolkit::HitTestResult& result, QPointF position)
{
    const QRectF rect = popupMenuCardClip(m_look, size());
    // The left and top edges belong to the card and the right and bottom ones do not.
    if (position.x() < rect.left() || position.y() < rect.top() || position.x() >= rect.right() ||
        position.y() >= rect.bottom())
        return false;
    return RenderProxyBox::hitTestChildren(result, position);
}

std::unique_ptr<toolkit::RenderBox> PopupMenuCard::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderPopupMenuCard>(m_look);
}

void PopupMenuCard::updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const
{
    static_cast<RenderPopupMenuCard&>(box).setLook(m_look);
}

} // namespace lumiq
