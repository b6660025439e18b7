/*
 * Scales and shifts a child at paint time and in hit testing, leaving its layout alone. The press,
 * lift and pull setters store a value, mark the box for painting and then run the listeners, while
 * painting and hit testing work the matrix out afresh from the stored values, so no cached copy
 * can go stale. The component hands its values to the box on creation and on each update. Two free
 * functions walk up the parent chain to the enclosing transforms, one to find where a box appears,
 * the other to subscribe to their changes.
 */
#include "lumiq_ui/press/press_transform_box.h"

#include "lumiq_ui/motion/press_transform.h"

#include "toolkit/rendering/painting_context.h"

#include <algorithm>

namespace lumiq {

void RenderPressTransform::setPress(double press)
{
    // updateRenderBox calls this setter on each rebuild, so an unchanged value must return here or
    // the listeners would run for nothing.
    if (press == m_values.press)
        return;
    m_values.press = press;
    changed();
}

void RenderPressTransform::setLift(double lift)
{
    if (lift == m_values.lift)
        return;
    m_values.lift = lift;
    changed();
}

void RenderPressTransform::setPull(QPointF pull)
{
    if (pull == m_values.pull)
        return;
    m_values.pull = pull;
    changed();
}

void RenderPressTransform::changed()
{
    markNeedsPaint();
    // A listener may remove itself (or another) while it runs.
    const auto listeners = m_listeners;
    // A listener added during the round is first called at the next change, because the loop runs
    // over the copy.
    for (const auto& [id, listener] : listeners)
        listener();
}

QTransform RenderPressTransform::pressMatrix() const
{
    const QRectF surface =
        m_values.surfaceRectOf ? m_values.surfaceRectOf(*this) : QRectF(QPointF(), size());
    const PressMatrix matrix = PressMatrix::compute(
        {surface.left(), surface.top(), surface.width(), surface.height()}, m_values.press,
        {m_values.pull.x(), m_values.pull.y()}, m_values.travel);
    // There is no shear, so x maps to scaleX * x + translateX: with scale 1.1 and shift -5, 50
    // stays at 50 and 100 goes to 105.
    return {matrix.scaleX, 0, 0, matrix.scaleY, matrix.translateX, matrix.translateY};
}

RenderPressTransform::ListenerId RenderPressTransform::addListener(std::function<void()> listener)
{
    // Ids count up and are not handed out again, so removing an id twice finds no entry the second
    // time.
    const ListenerId id = m_nextListener++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void RenderPressTransform::removeListener(ListenerId id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

bool RenderPressTransform::hitTest(toolkit::HitTestResult& result, QPointF position)
{
    if (!hasSize())
        return false;
    const QTransform matrix = pressMatrix();
    const PressMatrix press{matrix.m11(), matrix.m22(), matrix.dx(), matrix.dy()};
    const std::optional<PressPoint> reached = pressHitPosition(
        size().width(), size().height(), m_values.press, {m_values.pull.x(), m_values.pull.y()},
        press, {position.x(), position.y()});
    // An empty result is a miss. Otherwise the base class gets the position in the untransformed
    // box, where the child was laid out.
    return reached && RenderProxyBox::hitTest(result, {reached->x, reached->y});
}

void RenderPressTransform::paint(toolkit::PaintingContext& context, QPointF offset)
{
    if (!child())
        return;
    if (size().isEmpty() || isAtRest()) {
        context.paintChild(*child(), offset);
        return;
    }
    context.pushTransform(
        offset, pressMatrix(),
        [this](toolkit::PaintingContext& inner, QPointF at) { inner.paintChild(*child(), at); });
}

std::unique_ptr<toolkit::RenderBox> PressTransform::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderPressTransform>(m_values);
}

void PressTransform::updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const
{
    auto& transform = static_cast<RenderPressTransform&>(box);
    // The silent setters come first, so that listeners run by the later ones already compute with
    // the new travel and surface.
    transform.setTravel(m_values.travel);
    transform.setSurfaceRectOf(m_values.surfaceRectOf);
    transform.setPress(m_values.press);
    transform.setLift(m_values.lift);
    transform.setPull(m_values.pull);
}

QRectF visualRectOf(const toolkit::RenderBox& box)
{
    const QRectF rect(QPointF(), box.size());
    // Row-vector order: a point of `last` maps through `accumulated` onto the screen.
    QTransform accumulated;
    const toolkit::RenderObject* last = &box;
    for (const toolkit::RenderObject* at = box.parent(); at; at = at->parent()) {
        const auto* transform = dynamic_cast<const RenderPressTransform*>(at);
        if (!transform || !transform->hasSize())
            continue;
        // Each step goes from the last transform to the next one up in plain coordinates, then
        // applies that one's press. An unsized transform is skipped, as its matrix needs a size.
        accumulated = accumulated * last->transformTo(transform) * transform->pressMatrix();
        last = transform;
    }
    if (last == &box)
        return rect;
    bool invertible = false;
    // The inverse takes off the plain offset alone, so the press stays in the result. A box 20
    // wide at x = 10 under a doubling about the origin covers 20 to 60 there, hence 10 to 50 in
    // its own coordinates.
    const QTransform toLast = box.transformTo(last).inverted(&invertible);
    if (!invertible)
        return rect;
    // The box's rectangle, carried to the outermost transform, pressed there, and brought back
    // into the box's coordinates.
    return (accumulated * toLast).mapRect(rect);
}

std::function<void()> listenToPressTransforms(toolkit::RenderObject& node,
                                              std::function<void()> listener)
{
    struct Registration {
        RenderPressTransform* transform;
        std::weak_ptr<const void> lifetime;
        RenderPressTransform::ListenerId id;
    };
    std::vector<Registration> registered;
    for (toolkit::RenderObject* at = node.parent(); at; at = at->parent()) {
        if (auto* transform = dynamic_cast<RenderPressTransform*>(at))
            registered.push_back(
                {transform, transform->lifetime(), transform->addListener(listener)});
    }
    return [registered] {
        for (const Registration& registration : registered) {
            // The raw pointer may be used only while its lifetime token is alive.
            if (!registration.lifetime.expired())
                registration.transform->removeListener(registration.id);
        }
    };
}

} // namespace lumiq
