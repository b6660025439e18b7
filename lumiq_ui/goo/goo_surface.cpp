#include "lumiq_ui/goo/goo_surface.h"

#include "lumiq_ui/goo/goo_outline.h"
#include "lumiq_ui/goo/goo_pane.h"
#include "lumiq_ui/goo/goo_rows.h"
#include "lumiq_ui/press/press_transform_box.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/widgets/build_context.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

// The pane's rectangle in the surface's coordinates, as the press transforms between the two
// show it.
QRectF rectInSurface(const RenderGooPane& pane, const RenderGooSurface& surface)
{
    // Row-vector order: a point of `last` maps through `accumulated` into the surface.
    QTransform accumulated;
    const toolkit::RenderObject* last = &pane;
    for (const toolkit::RenderObject* at = pane.parent(); at && at != &surface; at = at->parent()) {
        const auto* transform = dynamic_cast<const RenderPressTransform*>(at);
        if (!transform || !transform->hasSize() || transform->isAtRest())
            continue;
        accumulated = accumulated * last->transformTo(transform) * transform->pressMatrix();
        last = transform;
    }
    accumulated = accumulated * last->transformTo(&surface);
    return accumulated.mapRect(QRectF(QPointF(), pane.size()));
}

// A pane taken out of the tree, or moved elsewhere, stays registered until it is laid out
// again or goes.
bool liesBelow(const RenderGooPane& pane, const RenderGooSurface& surface)
{
    for (const toolkit::RenderObject* at = pane.parent(); at; at = at->parent()) {
        if (dynamic_cast<const RenderGooSurface*>(at))
            return at == &surface;
    }
    return false;
}

double liftOf(const RenderGooPane& pane)
{
    for (const toolkit::RenderObject* at = pane.parent(); at; at = at->parent()) {
        if (const auto* transform = dynamic_cast<const RenderPressTransform*>(at))
            return transform->values().lift;
    }
    return 0.0;
}

} // namespace

toolkit::ComponentPtr GooSurface::build(toolkit::BuildContext&) const
{
    return std::make_shared<GooScope>(std::make_shared<GooSurfaceBox>(m_options, m_child));
}

bool GooSurface::isInside(toolkit::BuildContext& context)
{
    return context.dependOnInherited<GooScope>() != nullptr;
}

toolkit::ComponentPtr GooSurface::buttonBackground(toolkit::BuildContext&,
                                                   const InteractionStateSet&,
                                                   toolkit::ComponentPtr child)
{
    return std::make_shared<GooPane>(std::move(child));
}

RenderGooSurface::~RenderGooSurface()
{
    // Panes outlive their surface only while a subtree is torn down; they must not call back.
    const auto panes = m_panes;
    for (RenderGooPane* pane : panes)
        pane->forgetSurface();
}

void RenderGooSurface::setOptions(GooSurfaceOptions options)
{
    if (options == m_options)
        return;
    m_options = std::move(options);
    markNeedsPaint();
}

void RenderGooSurface::addPane(RenderGooPane& pane)
{
    if (std::find(m_panes.begin(), m_panes.end(), &pane) == m_panes.end())
        m_panes.push_back(&pane);
}

void RenderGooSurface::removePane(RenderGooPane& pane)
{
    std::erase(m_panes, &pane);
}

void RenderGooSurface::paint(toolkit::PaintingContext& context, QPointF offset)
{
    std::vector<GooEntry> entries;
    entries.reserve(m_panes.size());
    for (const RenderGooPane* pane : m_panes) {
        if (!pane->isAttached() || !pane->hasSize() || pane->size().width() <= 0 ||
            pane->size().height() <= 0 || !liesBelow(*pane, *this))
            continue;
        entries.push_back({liftOf(*pane), rectInSurface(*pane, *this)});
    }
    const std::vector<GooEntry> ordered = orderGooEntries(std::move(entries));
    if (!ordered.empty()) {
        std::vector<QRectF> rects;
        rects.reserve(ordered.size());
        QRectF bounds;
        for (const GooEntry& entry : ordered) {
            rects.push_back(entry.rect);
            bounds = bounds.united(entry.rect);
        }
        std::vector<double> reaches = gooReaches(ordered);
        if (m_outlineBuilds == 0 || rects != m_cachedRects || reaches != m_cachedReaches) {
            m_outline = gooOutlinePath(rects, reaches);
            m_cachedRects = std::move(rects);
            m_cachedReaches = std::move(reaches);
            ++m_outlineBuilds;
        }
        paintShadows(context, offset, bounds);
        paintBody(context, offset);
    } else {
        m_glass.detach();
    }
    if (child())
        context.paintChild(*child(), offset);
}

void RenderGooSurface::paintBody(toolkit::PaintingContext& context, QPointF offset)
{
    if (!m_options.glass) {
        m_glass.detach();
        context.canvas().fillPath(m_outline.translated(offset), m_options.color);
        return;
    }
    // The shader melts the pills the way the outline does: one box per pane, one join per
    // neighbouring pair, in the outline's order.
    const QRectF bounds = m_outline.boundingRect();
    LiquidGlassGoo goo;
    goo.path = m_outline.translated(-bounds.topLeft());
    for (const QRectF& rect : m_cachedRects)
        goo.boxes.push_back(rect.translated(-bounds.topLeft()));
    goo.joins = m_cachedReaches;
    m_glass.paint(context, bounds.translated(offset), goo, *m_options.glass);
}

void RenderGooSurface::paintShadows(toolkit::PaintingContext& context, QPointF offset,
                                    const QRectF& bounds) const
{
    if (m_options.shadows.empty())
        return;
    double extent = 0;
    for (const toolkit::BoxShadow& shadow : m_options.shadows)
        extent = std::max(extent,
                          std::hypot(shadow.offset.x(), shadow.offset.y()) + 2 * shadow.blurRadius);
    // The shadows are drawn as a group from which the body is then cut out with a smooth edge,
    // so that they show only around it, even under a translucent body.
    toolkit::Canvas& canvas = context.canvas();
    const QPainterPath outline = m_outline.translated(offset);
    canvas.saveLayer(bounds.translated(offset).adjusted(-extent, -extent, extent, extent), 1.0);
    for (const toolkit::BoxShadow& shadow : m_options.shadows)
        canvas.drawShadow(outline.translated(shadow.offset), shadow.color, shadow.blurSigma());
    canvas.fillPath(outline, QBrush(Qt::black), QPainter::CompositionMode_DestinationOut);
    canvas.restore();
}

std::unique_ptr<toolkit::RenderBox> GooSurfaceBox::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderGooSurface>(m_options);
}

void GooSurfaceBox::updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const
{
    static_cast<RenderGooSurface&>(box).setOptions(m_options);
}

} // namespace lumiq
