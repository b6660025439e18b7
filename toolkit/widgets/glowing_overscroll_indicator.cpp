/*
 * Turns scroll notifications from the subtree into a glow painted at one edge. The state's handler
 * picks the edge and sets the value of one controller; the listenable builder then makes a new
 * painter from both, and the painter turns that value into depth and opacity. A drag adds to the
 * glow and leaves it lit until the scroll ends, while overscroll without a drag starts the fade at
 * once.
 */
#include "toolkit/widgets/glowing_overscroll_indicator.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/notification.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

constexpr std::chrono::milliseconds kGlowFade{600};
constexpr double kGlowFullSpeed = 8000.0;
// The deepest glow, as a share of the edge's length.
constexpr double kGlowDepth = 0.2;
constexpr double kGlowOpacity = 0.4;

class GlowingState final : public StateOf<GlowingOverscrollIndicator> {
public:
    ComponentPtr build(BuildContext&) override
    {
        return std::make_shared<NotificationListener<ScrollNotification>>(
            [this](ScrollNotification& notification) { return handle(notification); },
            std::make_shared<ListenableBuilder>(*m_glow, [this](BuildContext&) -> ComponentPtr {
                const AxisDirection forward = component().axisDirection();
                // Overscroll before the start glows at the edge the content starts from.
                const AxisDirection edge = m_leading ? flipped(forward) : forward;
                return std::make_shared<CustomPaint>(
                    nullptr, component().child(),
                    std::make_shared<OverscrollGlowPainter>(component().color(), m_glow->value(),
                                                            edge));
            }));
    }

protected:
    void initState() override
    {
        AnimationControllerOptions options;
        options.duration = kGlowFade;
        m_glow = TickerMode::createAnimationController(context(), options);
    }
    void dispose() override { m_glow.reset(); }

private:
    bool handle(ScrollNotification& notification)
    {
        if (!component().accepts(notification))
            return false;
        // At least 1, so that an empty viewport does not lead to a division by zero below.
        const double viewport = std::max(notification.metrics().viewportDimension, 1.0);
        if (auto* over = dynamic_cast<OverscrollNotification*>(&notification)) {
            // Set before the controller's value, whose change makes the builder read it.
            m_leading = over->overscroll < 0.0;
            if (over->dragDetails) {
                // A drag adds twice the overscroll's share of the viewport: 50 on a viewport of
                // 500 adds 0.2, so from nothing, pulls that total half the viewport reach full
                // strength.
                m_glow->setValue(std::clamp(
                    m_glow->value() + 2.0 * std::abs(over->overscroll) / viewport, 0.0, 1.0));
            } else {
                // The speed sets the glow but cannot dim what is already lit: 4000 gives 0.5, yet
                // a glow at 0.7 stays at 0.7.
                m_glow->setValue(
                    std::clamp(std::abs(over->velocity) / kGlowFullSpeed, m_glow->value(), 1.0));
                m_glow->animateTo(0.0, kGlowFade, &curves::easeOut());
            }
        } else if (dynamic_cast<ScrollEndNotification*>(&notification)) {
            // A glow left by a drag has no fade running yet, so it starts here; with nothing lit,
            // no animation starts.
            if (m_glow->value() > 0.0)
                m_glow->animateTo(0.0, kGlowFade, &curves::easeOut());
        }
        return false;
    }

    std::unique_ptr<AnimationController> m_glow;
    bool m_leading = true;
};

} // namespace

void OverscrollGlowPainter::paint(Canvas& canvas, QSizeF size) const
{
    if (m_strength <= 0.0 || m_color.isTransparent())
        return;
    const bool vertical = axisOf(m_edge) == Axis::Vertical;
    const double length = vertical ? size.width() : size.height();
    // For an edge 400 long at strength 0.5 the depth is 0.2 * 400 * 0.5 = 40.
    const double depth = kGlowDepth * length * std::clamp(m_strength, 0.0, 1.0);
    // An ellipse twice the edge's length wide, centred on the edge, shows its flat middle.
    QRectF ellipse;
    // Along an edge 400 long the ellipse runs from -200 to 600. Across it, the ellipse reaches one
    // depth to either side, so half of it lies outside the box.
    switch (m_edge) {
    case AxisDirection::Up:
        ellipse = QRectF(-length / 2, -depth, length * 2, depth * 2);
        break;
    case AxisDirection::Down:
        ellipse = QRectF(-length / 2, size.height() - depth, length * 2, depth * 2);
        break;
    case AxisDirection::Left:
        ellipse = QRectF(-depth, -length / 2, depth * 2, length * 2);
        break;
    case AxisDirection::Right:
        ellipse = QRectF(size.width() - depth, -length / 2, depth * 2, length * 2);
        break;
    }
    // Cutting the path to the box removes that outer half and the overhanging ends, which would
    // otherwise paint over whatever lies beside the box.
    QPainterPath path;
    path.addEllipse(ellipse);
    QPainterPath box;
    box.addRect(QRectF(QPointF(), size));
    canvas.fillPath(path.intersected(box),
                    m_color.scaleAlpha(kGlowOpacity * std::clamp(m_strength, 0.0, 1.0)));
}

bool OverscrollGlowPainter::shouldRepaint(const CustomPainter& old) const
{
    const auto* before = dynamic_cast<const OverscrollGlowPainter*>(&old);
    return !before || before->m_color != m_color || before->m_strength != m_strength ||
           before->m_edge != m_edge;
}

bool GlowingOverscrollIndicator::accepts(const ScrollNotification& notification) const
{
    // A given predicate replaces the depth test rather than adding to it.
    return m_predicate ? m_predicate(notification) : notification.depth() == 0;
}

std::unique_ptr<State> GlowingOverscrollIndicator::createState() const
{
    return std::make_unique<GlowingState>();
}

} // namespace toolkit
