/*
 * Draws, hit-tests and describes a container transform from the state of its route. Listeners on
 * the route's animation and follow offset request a repaint, and the status listener also records
 * where a close began. currentFrame then works out the frame afresh from the route, and painting,
 * hit testing and paint transforms all read it, so they agree on where the views are. Layout gives
 * both views fixed sizes, and the movement comes from scaling alone. The component at the end
 * passes the route and the colours on to the render box.
 */
#include "lumiq_ui/container/container_transition.h"

#include "lumiq_ui/container/open_container_route.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/display_list.h"
#include "toolkit/painting/gaussian_blur.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/painting/same_thread_blending.h"
#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/widgets/direction_scope.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumiq {

namespace {

constexpr double kContainerShadowAlpha = 0.4;

bool allCornersSquare(const toolkit::BorderRadius& r)
{
    // Negative radii count as square here, in line with nonNegativeRadius, which raises them to 0
    // before an outline is built.
    return r.topLeft <= 0 && r.topRight <= 0 && r.bottomRight <= 0 && r.bottomLeft <= 0;
}

toolkit::BorderRadius nonNegativeRadius(const toolkit::BorderRadius& r)
{
    return {std::max(r.topLeft, 0.0), std::max(r.topRight, 0.0), std::max(r.bottomRight, 0.0),
            std::max(r.bottomLeft, 0.0)};
}

QPainterPath containerOutline(const QRectF& rect, const toolkit::BorderRadius& radius)
{
    return toolkit::roundedPath(rect, nonNegativeRadius(radius),
                                toolkit::CornerStyle::Superellipse);
}

// The frame's shadow, blurred at a resolution that falls as the blur widens: a wide blur keeps
// no detail finer than a third of its sigma, and a full-window shadow blurred at full
// resolution would cost more than the rest of the frame.
toolkit::DisplayList::DrawImage containerShadowImage(const QRectF& cast,
                                                     const toolkit::BorderRadius& radius,
                                                     double sigma, toolkit::Color color)
{
    // One image pixel covers step units. A sigma of 30 gives step 10 and a blur of sigma 3 on the
    // small image; a sigma of 3 or less keeps full resolution.
    const double step = std::max(1.0, sigma / 3.0);
    // The margin of three sigmas leaves room for the blur to fade out before it reaches the edge
    // of the image.
    const double spread = 3.0 * sigma;
    const QRectF bounds = cast.adjusted(-spread, -spread, spread, spread);
    QImage image(int(std::ceil(bounds.width() / step)) + 1,
                 int(std::ceil(bounds.height() / step)) + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the blur works on the image.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Painter transforms apply to points in reverse order of the calls: a point is first moved
        // so that bounds starts at 0, then divided by step.
        painter.scale(1.0 / step, 1.0 / step);
        painter.translate(-bounds.topLeft());
        painter.fillPath(containerOutline(cast, radius),
                         toolkit::sameThreadBrush(color.toQColor(), painter));
    }
    toolkit::gaussianBlur(image, sigma / step);
    toolkit::DisplayList::DrawImage draw;
    // The target is computed from the pixel count, not from bounds, because the image was rounded
    // up and has an extra pixel each way. Drawing it into bounds would shrink the shadow slightly
    // and shift it.
    draw.target = QRectF(bounds.topLeft(), QSizeF(image.width() * step, image.height() * step));
    draw.image = std::move(image);
    draw.sampling = toolkit::DisplayList::Sampling::Bilinear;
    return draw;
}

std::vector<toolkit::ComponentPtr> transitionChildren(toolkit::ComponentPtr closed,
                                                      toolkit::ComponentPtr open)
{
    // A null closed view is left out rather than stored, so the open view is last in either case.
    // closedChild and openChild rely on this order.
    std::vector<toolkit::ComponentPtr> children;
    if (closed)
        children.push_back(std::move(closed));
    children.push_back(std::move(open));
    return children;
}

} // namespace

RenderContainerTransition::RenderContainerTransition(std::shared_ptr<OpenContainerRoute> route,
                                                     Look look)
    : m_route(std::move(route)), m_look(look)
{
    listen();
    // Starting from the current opacity means handleChange reports only a real change of
    // visibility.
    m_openVisible = openOpacity() > 0;
}

RenderContainerTransition::~RenderContainerTransition()
{
    unlisten();
}

void RenderContainerTransition::listen()
{
    // The callbacks capture this, so the destructor has to remove them. A handler added here needs
    // its counterpart in unlisten.
    m_valueListener = m_route->animation().addListener([this] { handleChange(); });
    m_statusListener = m_route->animation().addStatusListener([this] { handleStatus(); });
    m_followListener = m_route->followOffset().addListener([this] { handleChange(); });
}

void RenderContainerTransition::unlisten()
{
    m_route->followOffset().removeListener(m_followListener);
    m_route->animation().removeListener(m_valueListener);
    m_route->animation().removeStatusListener(m_statusListener);
}

void RenderContainerTransition::setRoute(std::shared_ptr<OpenContainerRoute> route)
{
    if (route == m_route)
        return;
    // The listener ids belong to the old route, so they must be removed before m_route is
    // replaced.
    unlisten();
    m_route = std::move(route);
    listen();
    markNeedsPaint();
}

void RenderContainerTransition::setLook(const Look& look)
{
    if (look == m_look)
        return;
    m_look = look;
    markNeedsPaint();
}

void RenderContainerTransition::handleChange()
{
    markNeedsPaint();
    // Semantics depend only on whether the open view is visible at all, so they are updated when
    // its opacity leaves or reaches 0, not on every tick.
    const bool visible = openOpacity() > 0;
    if (visible != m_openVisible) {
        m_openVisible = visible;
        markNeedsSemanticsUpdate();
    }
}

void RenderContainerTransition::handleStatus()
{
    const toolkit::Animation<double>& animation = m_route->animation();
    if (animation.status() == toolkit::AnimationStatus::Reverse) {
        const double v = animation.value();
        // Both frames are captured at the same v, which lets reverseFrame start exactly at the
        // zoom frame on screen. At 0 or 1 there is no part-way position to carry over, without a
        // size source() cannot be worked out, and a route flying home gets its frames from
        // dismissalFrame instead.
        if (hasSize() && v > 0 && v < 1 && !m_route->isFlyingHome())
            m_reverseStart = ReverseStart{v, lerpFrame(source(), sourceRadius(), size(), v),
                                          zoomFrame(source(), sourceRadius(), size(), v)};
        else
            m_reverseStart.reset();
    }
    handleChange();
}

toolkit::RenderBox* RenderContainerTransition::closedChild() const
{
    // A lone child is the open view, so there is a closed view only when there are at least two
    // children.
    return children().size() > 1 ? children().front() : nullptr;
}

toolkit::RenderBox* RenderContainerTransition::openChild() const
{
    return children().empty() ? nullptr : children().back();
}

QRectF RenderContainerTransition::source() const
{
    // Without a source rectangle the whole box stands in, so the frame fills the route from the
    // start.
    return m_route->sourceRect(size()).value_or(QRectF(QPointF(), size()));
}

toolkit::BorderRadius RenderContainerTransition::sourceRadius() const
{
    toolkit::BorderRadius r = m_route->closedRadius();
    const std::optional<QRectF>& stored = m_route->closedRect();
    if (stored && stored->width() > 0) {
        // The radius belongs to the stored rectangle and is scaled with the current source. If the
        // stored width is 200 and the source is now 100 wide, a corner of 16 becomes 8.
        const double f = source().width() / stored->width();
        r = {r.topLeft * f, r.topRight * f, r.bottomRight * f, r.bottomLeft * f};
    }
    return r;
}

double RenderContainerTransition::closedOpacity() const
{
    const toolkit::Animation<double>& animation = m_route->animation();
    return closedViewOpacity(animation.value(), animation.isCompleted());
}

double RenderContainerTransition::openOpacity() const
{
    const toolkit::Animation<double>& animation = m_route->animation();
    return openViewOpacity(animation.value(), animation.isCompleted());
}

std::optional<ContainerFrame> RenderContainerTransition::currentFrame() const
{
    const toolkit::Animation<double>& animation = m_route->animation();
    // The order of the checks matters: completion overrides everything, and flying home or
    // dragging replaces the animated curves, whatever the animation's status.
    if (animation.isCompleted())
        return std::nullopt;
    const QSizeF box = size();
    if (m_route->isFlyingHome())
        return m_route->dismissalFrame(box, source(), sourceRadius());
    if (m_route->isDragging())
        return m_route->dragFrame(box, m_look.direction);
    const double v = animation.value();
    // Every status but Reverse takes the opening curve, so a captured m_reverseStart has no effect
    // there and may stay set until the next reverse.
    if (animation.status() != toolkit::AnimationStatus::Reverse)
        return zoomFrame(source(), sourceRadius(), box, v);
    const ContainerFrame lerp = lerpFrame(source(), sourceRadius(), box, v);
    if (!m_reverseStart)
        return lerp;
    return reverseFrame(lerp, m_reverseStart->lerp, m_reverseStart->zoom, v, m_reverseStart->value);
}

void RenderContainerTransition::performLayout()
{
    const QSizeF box = constraints().biggest();
    setSize(box);
    if (toolkit::RenderBox* closed = closedChild()) {
        // The closed view keeps the size of its stored rectangle and the open view that of the
        // full route. Neither is laid out at the frame's size, so an animation tick needs a
        // repaint but no layout.
        const std::optional<QRectF>& rect = m_route->closedRect();
        closed->layout(toolkit::BoxConstraints::tight(rect ? rect->size() : QSizeF()));
    }
    if (toolkit::RenderBox* open = openChild())
        open->layout(toolkit::BoxConstraints::tight(box));
}

QTransform RenderContainerTransition::openMatrix(const ContainerFrame& frame) const
{
    // The scale comes from the width alone and applies to both axes, so the view keeps its
    // proportions and the clip cuts off what is too tall. In a route 400 wide, a frame 250 wide
    // gives 0.625.
    const double scale = size().width() > 0 ? frame.rect.width() / size().width() : 1.0;
    return QTransform::fromScale(scale, scale) *
           QTransform::fromTranslate(frame.rect.left(), frame.rect.top());
}

std::optional<QTransform> RenderContainerTransition::closedMatrix(const ContainerFrame& frame) const
{
    const std::optional<QRectF>& stored = m_route->closedRect();
    // Without a stored width there is nothing to divide by; callers then leave the closed view
    // unpainted or its transform unchanged.
    if (!stored || stored->width() <= 0)
        return std::nullopt;
    const double scale = frame.rect.width() / stored->width();
    return QTransform::fromScale(scale, scale) *
           QTransform::fromTranslate(frame.rect.left(), frame.rect.top());
}

void RenderContainerTransition::paintShadow(toolkit::Canvas& canvas, const ContainerFrame& frame,
                                            QPointF offset) const
{
    const double v = m_route->animation().value();
    if (v <= 0)
        return;
    const QRectF placed = frame.rect.translated(offset);
    const QRectF cast = placed.translated(0, frame.shadowDy);
    // The opacity grows with progress, to 0.2 at v = 0.5, and stays at 0.4 if v passes 1.
    toolkit::DisplayList::DrawImage shadow = containerShadowImage(
        cast, frame.radius, frame.shadowBlur,
        toolkit::Color(0xFF000000).withAlpha(kContainerShadowAlpha * std::min(v, 1.0)));
    // With the odd-even rule the outline becomes a hole in the shadow's rectangle. The page fill
    // is still translucent early on, so a shadow inside the frame would show through it.
    QPainterPath outside;
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRect(shadow.target);
    outside.addPath(containerOutline(placed, frame.radius));
    canvas.save();
    canvas.clipPath(outside);
    canvas.drawImage(std::move(shadow));
    canvas.restore();
}

void RenderContainerTransition::paint(toolkit::PaintingContext& context, QPointF offset)
{
    const std::optional<ContainerFrame> frame = currentFrame();
    toolkit::RenderBox* open = openChild();
    // At rest the open view is painted at full size, without clip, scale or shadow, and the closed
    // view is not painted at all.
    if (!frame) {
        context.canvas().fillRect(QRectF(offset, size()), m_look.surfaceColor);
        if (open)
            context.paintChild(*open, offset);
        return;
    }
    if (m_look.isLight)
        paintShadow(context.canvas(), *frame, offset);
    const double v = m_route->animation().value();
    const toolkit::Color fill = m_look.pageColor.scaleAlpha(std::clamp(v, 0.0, 1.0));
    const bool reverse = m_route->animation().status() == toolkit::AnimationStatus::Reverse;
    const QRectF rect = frame->rect.translated(offset);

    // The painting lambdas hold the locals of paint by reference, so they must not be kept after
    // it returns.
    auto paintClosed = [&](toolkit::PaintingContext& inner) {
        toolkit::RenderBox* closed = closedChild();
        const std::optional<QTransform> matrix = closedMatrix(*frame);
        const double a = closedOpacity();
        if (!closed || !matrix || a <= 0)
            return;
        auto transformed = [&](toolkit::PaintingContext& layer, QPointF) {
            // Only the scale is taken from the matrix. Its translation lacks the paint offset,
            // while rect.topLeft() already includes both and serves as the origin.
            layer.pushTransform(rect.topLeft(), QTransform::fromScale(matrix->m11(), matrix->m22()),
                                [closed](toolkit::PaintingContext& scaled, QPointF at) {
                                    scaled.paintChild(*closed, at);
                                });
        };
        // At full opacity the view is painted directly, without an opacity layer.
        if (a >= 1)
            transformed(inner, QPointF());
        else
            inner.pushOpacity(QPointF(), a, transformed);
    };
    auto paintOpen = [&](toolkit::PaintingContext& inner) {
        const double a = openOpacity();
        if (!open || a <= 0)
            return;
        const QTransform matrix = openMatrix(*frame);
        auto transformed = [&](toolkit::PaintingContext& layer, QPointF) {
            // The opaque page colour lies inside the faded group, so it comes in together with the
            // open view and hides the closed view behind it at full opacity.
            layer.canvas().fillRect(rect, m_look.pageColor);
            layer.pushTransform(rect.topLeft(), QTransform::fromScale(matrix.m11(), matrix.m22()),
                                [open](toolkit::PaintingContext& scaled, QPointF at) {
                                    scaled.paintChild(*open, at);
                                });
        };
        if (a >= 1)
            transformed(inner, QPointF());
        else
            inner.pushOpacity(QPointF(), a, transformed);
    };
    auto contents = [&](toolkit::PaintingContext& inner, QPointF) {
        inner.canvas().fillRect(rect, fill);
        // The view that is fading in goes on top. On the way back at v = 0.8 the open view is
        // still opaque, while the closed view has an opacity of about 0.31 and would be hidden if
        // it were painted first.
        if (reverse) {
            paintOpen(inner);
            paintClosed(inner);
        } else {
            paintClosed(inner);
            paintOpen(inner);
        }
    };
    QPainterPath clip;
    if (allCornersSquare(frame->radius))
        clip.addRect(rect);
    else
        clip = containerOutline(rect, frame->radius);
    context.pushClipPath(QPointF(), clip, toolkit::ClipBehavior::AntiAlias, contents);
}

bool RenderContainerTransition::hitTest(toolkit::HitTestResult& result, QPointF position)
{
    if (const std::optional<ContainerFrame> frame = currentFrame()) {
        const QRectF& r = frame->rect;
        // The left and top edges count as inside, the right and bottom ones as outside. Points
        // beyond the frame miss even though the box fills the route.
        if (position.x() < r.left() || position.y() < r.top() || position.x() >= r.right() ||
            position.y() >= r.bottom())
            return false;
    }
    return RenderContainerBox::hitTest(result, position);
}

bool RenderContainerTransition::hitTestChildren(toolkit::HitTestResult& result, QPointF position)
{
    // Only the open view can be hit, and only once it has some opacity; the closed view takes no
    // input here.
    toolkit::RenderBox* open = openChild();
    if (!open || openOpacity() <= 0)
        return false;
    QPointF local = position;
    if (const std::optional<ContainerFrame> frame = currentFrame()) {
        bool invertible = false;
        // The point is mapped back into the open view's unscaled coordinates. With the frame at
        // (50, 100) and scale 0.5, the point (150, 200) becomes (200, 200). A frame of zero width
        // has no inverse and counts as a miss.
        const QTransform inverse = openMatrix(*frame).inverted(&invertible);
        if (!invertible)
            return false;
        local = inverse.map(position);
    }
    return open->hitTest(result, local);
}

void RenderContainerTransition::applyPaintTransform(const toolkit::RenderObject& child,
                                                    QTransform& transform) const
{
    RenderContainerBox::applyPaintTransform(child, transform);
    const std::optional<ContainerFrame> frame = currentFrame();
    if (!frame)
        return;
    // These must stay the same matrices that paint uses, or positions computed through this box
    // would differ from where the views are drawn.
    if (&child == openChild()) {
        transform *= openMatrix(*frame);
    } else if (&child == closedChild()) {
        if (const std::optional<QTransform> matrix = closedMatrix(*frame))
            transform *= *matrix;
    }
}

void RenderContainerTransition::visitChildrenForSemantics(
    const std::function<void(toolkit::RenderObject&)>& visitor)
{
    if (toolkit::RenderBox* closed = closedChild())
        visitor(*closed);
    // This reads the stored flag instead of the opacity, matching the changes for which
    // handleChange requests an update.
    if (toolkit::RenderBox* open = openChild(); open && m_openVisible)
        visitor(*open);
}

ContainerTransition::ContainerTransition(std::shared_ptr<OpenContainerRoute> route,
                                         toolkit::Color pageColor, toolkit::Color surfaceColor,
                                         toolkit::ComponentPtr closed, toolkit::ComponentPtr open)
    : RenderComponent(transitionChildren(std::move(closed), std::move(open))),
      m_route(std::move(route)), m_pageColor(pageColor), m_surfaceColor(surfaceColor)
{}

RenderContainerTransition::Look ContainerTransition::lookOf(toolkit::BuildContext& context) const
{
    return {m_pageColor, m_surfaceColor, colorSchemeOf(context).brightness == Brightness::Light,
            toolkit::DirectionScope::of(context)};
}

std::unique_ptr<toolkit::RenderBox>
ContainerTransition::createRenderBox(toolkit::BuildContext& context) const
{
    return std::make_unique<RenderContainerTransition>(m_route, lookOf(context));
}

void ContainerTransition::updateRenderBox(toolkit::BuildContext& context,
                                          toolkit::RenderBox& box) const
{
    // The cast relies on createRenderBox making only this type of box.
    auto& transition = static_cast<RenderContainerTransition&>(box);
    transition.setRoute(m_route);
    transition.setLook(lookOf(context));
    // Layout depends on the route's closedRect, which neither setter compares, so it is requested
    // on every update, even when route and look are unchanged.
    transition.markNeedsLayout();
}

} // namespace lumiq
