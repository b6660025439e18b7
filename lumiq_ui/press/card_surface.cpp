/*
 * Lays out, paints and takes input for a pressable shaped surface around an optional child.
 * CardSurface passes its options to the render box, which compares them with the ones it holds to
 * decide between layout, paint and semantics work. A hit test notes whether something inside takes
 * the press, and the pointer target reads that note on the down before telling the handler. The
 * press, transition and sparkle objects are listened to, and painting reads their current state.
 */
#include "lumiq_ui/press/card_surface.h"

#include "lumiq_ui/press/press_sparkle.h"

#include "toolkit/gestures/pointer_target.h"
#include "toolkit/painting/color_matrix.h"
#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/widgets/direction_scope.h"

#include <cmath>

namespace lumiq {
namespace {

bool sameShape(const std::shared_ptr<const toolkit::ShapeBorder>& a,
               const std::shared_ptr<const toolkit::ShapeBorder>& b)
{
    // Shapes that are separate objects but equal in value count as the same, which spares a
    // repaint; two nulls match, and a null never matches a shape.
    return a == b || (a && b && a->equals(*b));
}

// Whether a box under the pointer takes the press for itself: an enabled press surface, or
// anything else that listens to pointers (a tap handler).
bool claimsPress(toolkit::RenderObject& target)
{
    // A disabled inner surface does not claim the press, so the surface around it can still
    // respond.
    if (const auto* surface = dynamic_cast<const RenderCardSurface*>(&target))
        return surface->isEnabled();
    return target.pointerTarget() != nullptr;
}

// Every channel moved `lift` of the way towards white; alpha kept.
toolkit::ColorMatrix liftTowardsWhite(double lift)
{
    // At a lift of 0.2 a channel of 100 becomes 100 * 0.8 + 51 = 131, while 255 stays 255.
    const double keep = 1.0 - lift;
    const double add = 255.0 * lift;
    return {{keep, 0,    0,    0, add, //
             0,    keep, 0,    0, add, //
             0,    0,    keep, 0, add, //
             0,    0,    0,    1, 0}};
}

// Strengths at a press value of 1: a dark surface goes a fifth of the way to white, any other
// loses a quarter of its opacity.
constexpr double kDarkTintLift = 0.2;
constexpr double kLightTintDim = 0.25;

} // namespace

// Pointer and mouse input of the box, shared with the view's pointer routing so that a route
// kept past the box's end finds nothing to call.
class RenderCardSurface::Input final : public toolkit::PointerTarget,
                                       public toolkit::MouseRegionTarget {
public:
    explicit Input(RenderCardSurface& box) : m_box(&box) {}
    // The box's destructor calls this; the callbacks that use the box check for null first.
    void forget() { m_box = nullptr; }

    void handlePointerEvent(const toolkit::PointerEvent& event) override
    {
        if (!m_box)
            return;
        const CardSurfaceOptions& options = m_box->m_options;
        if (!options.handler)
            return;
        if (event.isDown()) {
            // m_innerClaimed comes from the box's hitTest, so that must have run for this down
            // before the event arrives.
            if (!m_box->m_innerClaimed && options.enabled)
                options.handler->surfacePointerDown(event);
        } else if (event.isUp() || event.isCancel()) {
            // Passed on without the checks made for the down, so a press begun before the surface
            // was disabled still ends. The handler must therefore accept an end whose down it was
            // never given.
            options.handler->surfacePointerEnded(event);
        }
    }

    void mouseEnter(const toolkit::PointerEvent&) override
    {
        if (m_box)
            m_box->setHovered(true);
    }
    void mouseHover(const toolkit::PointerEvent&) override {}
    void mouseExit(const toolkit::PointerEvent&) override
    {
        if (m_box)
            m_box->setHovered(false);
    }
    [[nodiscard]] toolkit::MouseCursor cursor() const override
    {
        return m_box && m_box->m_options.enabled ? toolkit::MouseCursor::Click
                                                 : toolkit::MouseCursor::Basic;
    }

private:
    RenderCardSurface* m_box;
};

RenderCardSurface::RenderCardSurface(CardSurfaceOptions options, std::uint64_t revision)
    : m_options(std::move(options)), m_revision(revision), m_input(std::make_shared<Input>(*this))
{
    listen();
    // The press object may already be above zero when the box is made, so the tint is read now
    // instead of waiting for a notification.
    m_tinted = m_options.pressLook == PressLook::Tint && pressValue() > 0;
}

RenderCardSurface::~RenderCardSurface()
{
    m_input->forget();
}

// A revision of 0 never counts as a match and always leads to the full comparison.
void RenderCardSurface::setOptions(const CardSurfaceOptions& options, std::uint64_t revision)
{
    // Most builds change nothing: the revision, or else one pass over the options, spares the
    // checks and the copy.
    if (revision != 0 && revision == m_revision)
        return;
    // Stored even if the options prove equal, so the next call with this revision returns early.
    m_revision = revision;
    if (options == m_options)
        return;
    // This is a reference to m_options itself, so the comparisons below must be finished before
    // the assignment overwrites it.
    const CardSurfaceOptions& old = m_options;
    const bool relayout =
        old.padding != options.padding || old.constraints != options.constraints ||
        old.minTapSize != options.minTapSize || old.tightChild != options.tightChild;
    // The hover tint counts only while hovered, since painting ignores it otherwise.
    const bool repaint = !sameShape(old.shape, options.shape) || old.color != options.color ||
                         old.fromColor != options.fromColor || old.side != options.side ||
                         old.fromSide != options.fromSide || old.inkColor != options.inkColor ||
                         old.brightness != options.brightness || old.enabled != options.enabled ||
                         old.clipChild != options.clipChild ||
                         old.transition != options.transition || old.sparkles != options.sparkles ||
                         (m_hovered && old.hoverTint != options.hoverTint);
    const bool relisten = old.transition != options.transition || old.press != options.press ||
                          old.sparkles != options.sparkles;
    const bool retint = old.press != options.press || old.pressLook != options.pressLook;
    const bool reselect = old.selected != options.selected;
    // Only gaining or losing a handler matters here: the tap action looks up the current handler
    // when it runs, so swapping one for another needs no new description.
    const bool resemantics = old.enabled != options.enabled || reselect ||
                             (old.handler != nullptr) != (options.handler != nullptr);
    // Comes before the calls below because listen, updateTinted and updateSemantics read
    // m_options.
    m_options = options;
    if (relisten)
        listen();
    if (retint)
        updateTinted();
    if (resemantics)
        updateSemantics();
    if (relayout)
        markNeedsLayout();
    // Semantics are gathered after paint, so a change of what the node says asks for a frame.
    if (repaint || reselect)
        markNeedsPaint();
}

void RenderCardSurface::setTextDirection(toolkit::TextDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    markNeedsPaint();
}

void RenderCardSurface::listen()
{
    // When an object is absent, an empty subscription takes the place of the former one, so the
    // box does not keep following an object its options have dropped.
    m_transitionSubscription =
        m_options.transition
            ? toolkit::ListenerSubscription(*m_options.transition, [this] { markNeedsPaint(); })
            : toolkit::ListenerSubscription();
    m_pressSubscription = m_options.press ? toolkit::ListenerSubscription(*m_options.press,
                                                                          [this] {
                                                                              // The flag is refreshed first because paint chooses
                                                                              // its layer by it. The repaint is requested
                                                                              // regardless, since the strength changes during a
                                                                              // press while the flag stays true.
                                                                              updateTinted();
                                                                              markNeedsPaint();
                                                                          })
                                          : toolkit::ListenerSubscription();
    m_sparkleSubscription =
        m_options.sparkles
            ? toolkit::ListenerSubscription(*m_options.sparkles, [this] { markNeedsPaint(); })
            : toolkit::ListenerSubscription();
}

double RenderCardSurface::pressValue() const
{
    return m_options.press ? m_options.press->value() : 0.0;
}

void RenderCardSurface::updateTinted()
{
    const bool tinted = m_options.pressLook == PressLook::Tint && pressValue() > 0;
    // Repaints only when the tint switches on or off; changes of strength are covered by the press
    // listener.
    if (tinted == m_tinted)
        return;
    m_tinted = tinted;
    markNeedsPaint();
}

// Made when first asked for: a page whose semantics are off never asks, and holds none.
const toolkit::SemanticsData* RenderCardSurface::semantics() const
{
    if (!m_semantics) {
        m_semantics = std::make_unique<toolkit::SemanticsData>();
        describe(*m_semantics);
    }
    return m_semantics.get();
}

void RenderCardSurface::updateSemantics()
{
    // Refills a description that has already been asked for. If there is none yet, the first
    // request builds it from the options held at that time.
    if (m_semantics)
        describe(*m_semantics);
    markNeedsSemanticsUpdate();
}

void RenderCardSurface::describe(toolkit::SemanticsData& semantics) const
{
    // Cleared first, so a selected mark or tap action from an earlier state does not linger once
    // its condition fails.
    semantics = {};
    semantics.isButton = true;
    semantics.isEnabled = m_options.enabled;
    if (m_options.selected)
        semantics.isSelected = true;
    if (m_options.enabled && m_options.handler) {
        semantics.onTap = [input = std::weak_ptr<Input>(m_input), this] {
            if (input.lock() && m_options.handler)
                m_options.handler->surfaceActivated();
        };
    }
}

void RenderCardSurface::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    if (m_options.hoverTint.alpha() > 0)
        markNeedsPaint();
    // The handler hears of hover changes even while the surface is disabled, although the tint is
    // painted only when enabled.
    if (m_options.handler)
        m_options.handler->surfaceHovered(hovered);
}

// Serves both dry and real layout, so the two apply the same arithmetic. It works outwards from
// content to surface to box, then centres each in the next. With loose limits, a 20 by 20 child,
// padding of 6 and a minimum tap size of 48 by 48, the surface is 32 by 32 at (8, 8) and the child
// sits at (14, 14).
RenderCardSurface::Geometry RenderCardSurface::measure(const toolkit::BoxConstraints& incoming,
                                                       bool layoutChild)
{
    const toolkit::EdgeInsets& padding = m_options.padding;
    const toolkit::BoxConstraints effective = incoming.enforce(m_options.constraints);
    const toolkit::BoxConstraints inner = effective.deflate(padding);
    // Unless tightChild is set, the child may be smaller than the minimum and is then centred in
    // the content area.
    const toolkit::BoxConstraints childConstraints = m_options.tightChild ? inner : inner.loosen();
    QSizeF childSize;
    if (child()) {
        if (layoutChild) {
            child()->layout(childConstraints, toolkit::ParentUsesSize::Yes);
            childSize = child()->size();
        } else {
            childSize = child()->dryLayout(childConstraints);
        }
    }
    // Without a child, childSize keeps QSizeF's default of -1 by -1, which is raised here to the
    // smallest content size allowed.
    const QSizeF content = inner.constrain(childSize);
    const QSizeF surface = effective.constrain(
        {content.width() + padding.horizontal(), content.height() + padding.vertical()});
    // The incoming constraints have the last word, so a tight parent can hold the box below the
    // minimum tap size.
    const QSizeF box =
        incoming.constrain({std::max(surface.width(), m_options.minTapSize.width()),
                            std::max(surface.height(), m_options.minTapSize.height())});
    const QPointF surfaceOffset((box.width() - surface.width()) / 2,
                                (box.height() - surface.height()) / 2);
    const QPointF childOffset = surfaceOffset + QPointF(padding.left, padding.top) +
                                QPointF((content.width() - childSize.width()) / 2,
                                        (content.height() - childSize.height()) / 2);
    return {box, QRectF(surfaceOffset, surface), childOffset};
}

QSizeF RenderCardSurface::computeDryLayout(const toolkit::BoxConstraints& constraints)
{
    return measure(constraints, false).box;
}

void RenderCardSurface::performLayout()
{
    const Geometry geometry = measure(constraints(), true);
    setSize(geometry.box);
    // Kept in the box's own coordinates; hit testing, focus and painting rely on it, so it is
    // valid only after layout.
    m_surfaceRect = geometry.surface;
    setChildOffset(geometry.child);
}

double RenderCardSurface::intrinsic(double extent, bool width, bool maximum)
{
    const toolkit::EdgeInsets& padding = m_options.padding;
    // The given extent lies along the other axis, so that axis's padding comes off: a width asked
    // for at height 48 with 6 above and below queries the child at 36. The floor of 0 covers
    // padding larger than the extent.
    const double across =
        std::max(extent - (width ? padding.vertical() : padding.horizontal()), 0.0);
    double childExtent = 0;
    if (child()) {
        childExtent = width ? (maximum ? child()->maxIntrinsicWidth(across)
                                       : child()->minIntrinsicWidth(across))
                            : (maximum ? child()->maxIntrinsicHeight(across)
                                       : child()->minIntrinsicHeight(across));
    }
    const double padded = childExtent + (width ? padding.horizontal() : padding.vertical());
    // Applies the same minimums that layout does, so a small or missing child still reports the
    // room the surface needs.
    const double least =
        width ? std::max(m_options.constraints.minWidth, m_options.minTapSize.width())
              : std::max(m_options.constraints.minHeight, m_options.minTapSize.height());
    return std::max(padded, least);
}

double RenderCardSurface::computeMinIntrinsicWidth(double height)
{
    return intrinsic(height, true, false);
}

double RenderCardSurface::computeMaxIntrinsicWidth(double height)
{
    return intrinsic(height, true, true);
}

double RenderCardSurface::computeMinIntrinsicHeight(double width)
{
    return intrinsic(width, false, false);
}

double RenderCardSurface::computeMaxIntrinsicHeight(double width)
{
    return intrinsic(width, false, true);
}

QRectF RenderCardSurface::focusRect() const
{
    if (m_options.focusOnShape)
        return m_surfaceRect;
    // Gives an empty rectangle while there is no child or it has not been laid out.
    if (!child() || !child()->hasSize())
        return {};
    return {childOffset(), child()->size()};
}

bool RenderCardSurface::hitTest(toolkit::HitTestResult& result, QPointF position)
{
    if (!QRectF(QPointF(), size()).contains(position))
        return false;
    // The path may already hold entries from elsewhere; remembering its length limits the scan
    // below to what the child added.
    const std::size_t before = result.path().size();
    // The margin up to the minimum tap size reaches the surface but never its content.
    if (m_surfaceRect.contains(position))
        hitTestChildren(result, position);
    // Worked out afresh whenever a test lands in the box; a miss returns earlier and leaves the
    // last answer in place.
    m_innerClaimed = false;
    for (std::size_t i = before; i < result.path().size(); ++i)
        m_innerClaimed = m_innerClaimed || claimsPress(*result.path()[i].target);
    // Added after the scan, because an enabled surface would otherwise find itself in the path and
    // count as its own inner claimant.
    result.add({this, position});
    return true;
}

std::shared_ptr<toolkit::PointerTarget> RenderCardSurface::pointerTarget() const
{
    return m_input;
}

std::shared_ptr<toolkit::MouseRegionTarget> RenderCardSurface::mouseRegion() const
{
    return m_input;
}

void RenderCardSurface::paint(toolkit::PaintingContext& context, QPointF offset)
{
    ++m_paintCount;
    // The whole surface goes through this callback, so a filter or opacity layer affects the child
    // and border along with the background.
    const auto paintSurface = [this](toolkit::PaintingContext& inner, QPointF at) {
        this->paintSurface(inner, at);
    };
    if (!m_tinted) {
        paintSurface(context, offset);
    } else if (m_options.brightness == Brightness::Dark) {
        context.pushColorFilter(offset, liftTowardsWhite(kDarkTintLift * pressValue()),
                                paintSurface);
    } else {
        // Rounded to a whole 8-bit step: a press of 0.5 gives 255 * 0.875 = 223.125, hence 223 /
        // 255.
        const double alpha = std::round(255 * (1 - kLightTintDim * pressValue()));
        context.pushOpacity(offset, alpha / 255, paintSurface);
    }
}

void RenderCardSurface::paintSurface(toolkit::PaintingContext& context, QPointF offset)
{
    const QRectF rect = m_surfaceRect.translated(offset);
    // With no transition object the surface is drawn at its end state, and the from colour and
    // side have no weight.
    const double t = m_options.transition ? m_options.transition->value() : 1.0;
    const double press = pressValue();
    // A missing colour counts as fully transparent, so a surface can fade in from nothing or out
    // to nothing.
    toolkit::Color background =
        toolkit::Color::lerp(m_options.fromColor.value_or(toolkit::Color(0)),
                             m_options.color.value_or(toolkit::Color(0)), t);
    if (m_hovered && m_options.enabled && m_options.hoverTint.alpha() > 0)
        background = toolkit::Color::alphaBlend(m_options.hoverTint, background);
    // Ink is blended over the hover tint and stays beneath the child, unlike the Tint look, which
    // paint applies around everything.
    if (press > 0 && m_options.pressLook == PressLook::Ink)
        background = toolkit::Color::alphaBlend(m_options.inkColor.scaleAlpha(press), background);
    const QPainterPath outline = m_options.shape->outerPath(rect, m_direction);
    if (background.alpha() > 0)
        context.canvas().fillPath(outline, background);
    if (m_options.sparkles && !m_options.sparkles->isEmpty()) {
        toolkit::Canvas& canvas = context.canvas();
        // The clip and translation serve the sparkles only; without the restore they would also
        // shift and cut the border and child painted next.
        canvas.save();
        canvas.clipPath(outline);
        canvas.translate(rect.topLeft());
        // The negated offset is the box's origin seen from the surface's corner: a surface at (8,
        // 8) in its box passes (-8, -8).
        m_options.sparkles->paint(canvas, rect.size(), -m_surfaceRect.topLeft(),
                                  m_options.inkColor);
        canvas.restore();
    }
    // The border goes over the fill and sparkles but under the child, which can cover it.
    const toolkit::BorderSide side =
        toolkit::BorderSide::lerp(m_options.fromSide, m_options.side, t);
    if (!side.paintsNothing())
        m_options.shape->withSide(side)->paint(context.canvas(), rect, m_direction);
    if (!child())
        return;
    if (m_options.clipChild) {
        // The outline already includes the offset, so a zero offset is passed and the callback
        // uses the captured one instead of its own argument.
        context.pushClipPath(QPointF(), outline, toolkit::ClipBehavior::AntiAlias,
                             [this, offset](toolkit::PaintingContext& inner, QPointF) {
                                 inner.paintChild(*child(), offset + childOffset());
                             });
    } else {
        context.paintChild(*child(), offset + childOffset());
    }
}

std::unique_ptr<toolkit::RenderBox>
CardSurface::createRenderBox(toolkit::BuildContext& context) const
{
    auto box = std::make_unique<RenderCardSurface>(*m_options, m_revision);
    // A direction named in the options wins; the surrounding scope is consulted only when there is
    // none.
    box->setTextDirection(m_options->direction ? *m_options->direction
                                               : toolkit::DirectionScope::of(context));
    return box;
}

void CardSurface::updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const
{
    // The cast is unchecked and relies on the box being one that createRenderBox made.
    auto& surface = static_cast<RenderCardSurface&>(box);
    surface.setOptions(*m_options, m_revision);
    surface.setTextDirection(m_options->direction ? *m_options->direction
                                                  : toolkit::DirectionScope::of(context));
}

QRectF CardSurface::focusRectIn(const toolkit::RenderBox& box) const
{
    return static_cast<const RenderCardSurface&>(box).focusRect();
}

} // namespace lumiq
