/*
 * Swaps the trailing controls of a list row for a sort handle and back, and lets pointer or
 * keyboard move the row. SortableItem reads the sort mode from the scope above, publishes it with
 * the row index and arms a drag listener. The trailing state turns a mode change into a controller
 * run; the slot's render box listens to that controller and derives width, content scale and
 * handle shift from its value. The handle keeps its own focus and lift state and asks the
 * enclosing reorderable list to move the row. The slot tells its children apart by position:
 * content first, handle second.
 */
#include "lumiq_ui/lists/sortable.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/motion/spring_curve.h"
#include "lumiq_ui/press/focus_moved_by_key.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/animation/interval.h"
#include "toolkit/gestures/multi_drag_gesture_recognizer.h"
#include "toolkit/painting/stadium_border.h"
#include "toolkit/physics/spring_description.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/reorderable_list.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

#include <algorithm>

namespace lumiq {
namespace {

using namespace std::chrono_literals;

// Times of a full run between the modes, before motionDurationOf is applied. The slot's curves
// cover fractions of them: on entering, the content is gone at 0.2 of 650 ms, or 130 ms, and the
// width has settled at 0.5, or 325 ms.
constexpr auto kSortEnterDuration = 650ms;
constexpr auto kSortLeaveDuration = 420ms;
constexpr auto kSortHandleFillDuration = 200ms;
constexpr auto kSortHandleRevealDuration = 200ms;
// Shared by the handle, the disclosure mark and the detail button, so that swapping one of the
// latter for the handle leaves the slot's width alone.
constexpr double kSortHandleExtent = 48.0;
constexpr double kSortHandleDisc = 40.0;

const toolkit::Curve& handleSpring()
{
    static const SpringCurve kCurve(toolkit::SpringDescription::withDurationAndBounce(0.35, 0.55),
                                    0.65);
    return kCurve;
}

// Progress of one part within a longer run: 0 up to begin, 1 from end on, and curved between. With
// begin 0.2 and end 0.8, a t of 0.5 lies halfway, so the curve is read at 0.5.
double over(double begin, double end, const toolkit::Curve& curve, double t)
{
    return toolkit::Interval(begin, end, curve).transform(t);
}

const GlyphPtr& sortHandleGlyph()
{
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(Glyph{{
        std::make_shared<GlyphPolyline>(GlyphRole::Line, std::vector<GlyphVertex>{{4, 7}, {20, 7}}),
        std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                        std::vector<GlyphVertex>{{4, 12}, {20, 12}}),
        std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                        std::vector<GlyphVertex>{{4, 17}, {20, 17}}),
    }});
    return kGlyph;
}

const GlyphPtr& disclosureGlyph()
{
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphPolyline>(
                  GlyphRole::Line,
                  std::vector<GlyphVertex>{{8.75, 5.5}, {15.25, 12.0, 0.4}, {8.75, 18.5}})},
              true});
    return kGlyph;
}

QSizeF sizeOf(toolkit::RenderBox* box)
{
    return box ? box->size() : QSizeF();
}

class SortableTrailingState final : public toolkit::StateOf<SortableTrailing> {
public:
    // The content is wrapped the same way in both modes and stays the first child, which is what
    // lets its element survive the change.
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const bool sortMode = component().item().sortMode;
        toolkit::ComponentPtr content =
            component().child() ? component().child() : toolkit::ConstrainedBox::sized(0, 0);
        // The controls keep their element across modes; in sort mode they are only hidden
        // from assistive technology and from focus.
        toolkit::FocusOptions focus;
        focus.descendantsAreFocusable = !sortMode;
        // This node only gates its descendants: it takes no focus itself and traversal steps over
        // it.
        focus.canRequestFocus = false;
        focus.skipTraversal = true;
        content = std::make_shared<toolkit::ExcludeSemantics>(
            std::make_shared<toolkit::Focus>(std::move(focus), std::move(content)),
            sortMode ? toolkit::Excluding::Yes : toolkit::Excluding::No);
        std::vector<toolkit::ComponentPtr> children{std::move(content)};
        // On leaving, the handle stays while the controller runs, so that it can be seen sliding
        // out. It must remain the second child, as the slot finds it by index.
        if (sortMode || m_controller->isAnimating())
            children.push_back(std::make_shared<SortHandle>(component().item().index));
        return std::make_shared<toolkit::RepaintBoundary>(
            std::make_shared<SortableSlot>(m_controller, sortMode, std::move(children)));
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions options;
        // Starts at the end value of the current mode, so a row first built in sort mode shows its
        // handle at once, without a run.
        options.value = component().item().sortMode ? 1.0 : 0.0;
        m_controller = toolkit::TickerMode::createAnimationController(context(), options);
        m_status = m_controller->addStatusListener([this] {
            // Settled: leaving sort mode drops the handle.
            if (m_controller->isCompleted() || m_controller->isDismissed())
                setState();
        });
    }

    // Only a change of mode starts a run; a new index or child leaves the controller as it is.
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const bool was = static_cast<const SortableTrailing&>(old).item().sortMode;
        const bool is = component().item().sortMode;
        if (was == is)
            return;
        // Both runs are linear because the slot applies a separate curve to each part. A curve
        // here would bend them all a second time and shift their start and end points.
        if (is) {
            m_controller->animateTo(1.0, motionDurationOf(context(), kSortEnterDuration),
                                    &toolkit::curves::linear());
        } else {
            m_controller->animateBack(0.0, motionDurationOf(context(), kSortLeaveDuration),
                                      &toolkit::curves::linear());
        }
    }

    void dispose() override
    {
        // The render box may keep the controller alive after this state is gone, and the listener
        // holds this state's pointer, so it has to be removed. It goes before stop(), so a status
        // change from stopping cannot reach setState().
        m_controller->removeStatusListener(m_status);
        m_controller->stop();
    }

private:
    // Shared with the slot's render box, which may outlive this state by a moment.
    std::shared_ptr<toolkit::AnimationController> m_controller;
    toolkit::ListenerId m_status = 0;
};

// The lift made by keyboard is kept here and not in the list: while m_lifted is set, arrow keys
// move the row one place at a time. Pointer drags do not pass through this state.
class SortHandleState final : public toolkit::StateOf<SortHandle> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        GlyphIconOptions icon;
        if (m_lifted)
            icon.color = toolkit::Color(scheme.primary);
        // Lifted wins over focused, as a lifted handle normally has focus too.
        const double fill = m_lifted ? 0.16 : m_focused ? 0.12 : 0.0;
        // Starts a fade only when the target changes, so other rebuilds do not restart it. The
        // current fill must be read before m_fillTo is overwritten: if focus is fading from 0 to
        // 0.12 and the controller is at 0.5, a lift goes on from 0.06 towards 0.16 with no jump.
        if (fill != m_fillTo) {
            m_fillFrom = currentFill();
            m_fillTo = fill;
            m_fill->setDuration(motionDurationOf(context, kSortHandleFillDuration));
            m_fill->forward(0.0);
        }
        const toolkit::Color onSurface(scheme.onSurface);
        // Ticks of the fade rebuild only this builder. The glyph component is made once outside
        // and captured, so each tick reuses it and changes just the disc's colour.
        toolkit::ComponentPtr disc = std::make_shared<toolkit::ListenableBuilder>(
            *m_fill,
            [this, onSurface, glyph = std::make_shared<GlyphIcon>(sortHandleGlyph(), icon)](
                toolkit::BuildContext&) -> toolkit::ComponentPtr {
                return toolkit::ConstrainedBox::sized(
                    kSortHandleDisc, kSortHandleDisc,
                    std::make_shared<toolkit::DecoratedBox>(
                        toolkit::ShapeDecoration{onSurface.withAlpha(currentFill()),
                                                 {},
                                                 std::make_shared<toolkit::StadiumBorder>(),
                                                 {}},
                        std::make_shared<toolkit::Align>(glyph)));
            });

        // The whole 48 square takes the pointer, not just the 40 disc: opaque hit testing makes
        // the margin around the disc count as well.
        toolkit::ComponentPtr box = std::make_shared<toolkit::MouseRegion>(
            toolkit::MouseRegionCallbacks{}, toolkit::MouseCursor::Grab,
            toolkit::ConstrainedBox::sized(kSortHandleExtent, kSortHandleExtent,
                                           std::make_shared<toolkit::Align>(std::move(disc))),
            toolkit::HitTestBehavior::Opaque);

        toolkit::FocusOptions focus;
        focus.onFocusChange = [this](bool hasFocus) { handleFocusChange(hasFocus); };
        focus.onKeyEvent = [this](toolkit::FocusNode&, const toolkit::KeyEvent& event) {
            return handleKey(event);
        };
        focus.debugLabel = "SortHandle";
        toolkit::SemanticsData semantics;
        semantics.isButton = true;
        semantics.label = UiLocalizations::of(context).sort();
        return std::make_shared<toolkit::Semantics>(
            semantics, std::make_shared<toolkit::Focus>(std::move(focus), std::move(box)));
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions fill;
        // Starts at the end of its range, so the first fill is already settled; both ends are 0
        // then, which leaves the disc clear.
        fill.value = 1.0;
        m_fill = toolkit::TickerMode::createAnimationController(context(), fill);
    }

    // Runs when the handle gets a new row index. Without focus there is nothing to follow, so rows
    // that merely made room do not scroll the list.
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const int was = static_cast<const SortHandle&>(old).index();
        const int is = component().index();
        if (was == is || !m_focused)
            return;
        // The list was reordered under the focused handle: keep it in view where it went.
        const auto policy = is > was ? toolkit::ScrollAlignmentPolicy::KeepVisibleAtEnd
                                     : toolkit::ScrollAlignmentPolicy::KeepVisibleAtStart;
        // The row's new place is known only after layout, hence the wait for the end of the frame.
        // The state may be gone by then, so the captured lifetime is tested first, before
        // isMounted() touches a member.
        scheduler().addPostFrameCallback(
            [this, policy, lifetime = context().lifetime()](toolkit::FrameTime) {
                if (lifetime.expired() || !isMounted())
                    return;
                toolkit::Scrollable::ensureVisible(
                    context(), policy, 0.0, motionDurationOf(context(), kSortHandleRevealDuration));
            });
    }

private:
    // A linear mix of the two ends by the controller's value: from 0.06 to 0.16 at 0.5 gives 0.11.
    [[nodiscard]] double currentFill() const
    {
        return m_fillFrom + (m_fillTo - m_fillFrom) * m_fill->value();
    }

    // Losing focus also drops the lift, so a row does not stay lifted when its keys go elsewhere;
    // regaining focus needs a new press to lift it.
    void handleFocusChange(bool hasFocus)
    {
        setState([&] {
            m_focused = hasFocus;
            if (!hasFocus)
                m_lifted = false;
        });
    }

    // Handled keeps a key from other handlers, Ignored passes it on. Until the row is lifted,
    // arrows and Escape are ignored and stay free for ordinary navigation.
    toolkit::KeyEventResult handleKey(const toolkit::KeyEvent& event)
    {
        const int key = event.logicalKey;
        // Only the first press toggles the lift. Repeats and the release are consumed without
        // effect, so holding the key does not flicker between lifted and dropped.
        if (isRemoteSelectKey(key) || key == Qt::Key_Space) {
            if (event.type == toolkit::KeyEventType::Down)
                setState([&] { m_lifted = !m_lifted; });
            return toolkit::KeyEventResult::Handled;
        }
        if (!m_lifted || event.type == toolkit::KeyEventType::Up)
            return toolkit::KeyEventResult::Ignored;
        int move = 0;
        switch (key) {
        case Qt::Key_Escape:
            setState([&] { m_lifted = false; });
            return toolkit::KeyEventResult::Handled;
        case Qt::Key_Up:
            move = -1;
            break;
        case Qt::Key_Down:
            move = 1;
            break;
        // Sideways arrows do nothing but are still consumed below, since move stays 0; otherwise
        // they could carry focus away and so drop the lifted row.
        case Qt::Key_Left:
        case Qt::Key_Right:
            break;
        default:
            return toolkit::KeyEventResult::Ignored;
        }
        toolkit::SliverReorderableListState* list =
            toolkit::SliverReorderableListState::maybeOf(context());
        if (move == 0 || !list)
            return toolkit::KeyEventResult::Handled;
        const int index = component().index();
        const int target = index + move;
        // At either end the key is consumed but nothing moves: with 5 items, Down on index 4 gives
        // target 5 and Up on index 0 gives -1. The lift stays on, so the opposite arrow works at
        // once.
        if (target >= 0 && target < list->itemCount())
            list->reorder(index, target);
        return toolkit::KeyEventResult::Handled;
    }

    bool m_focused = false;
    bool m_lifted = false;
    std::unique_ptr<toolkit::AnimationController> m_fill;
    double m_fillFrom = 0.0;
    double m_fillTo = 0.0;
};

} // namespace

// Depends on the scope, so the caller is rebuilt when the mode changes. With no scope above, the
// answer is false and rows behave as in an ordinary list.
bool SortModeScope::of(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<SortModeScope>();
    return scope && scope->sortMode();
}

// Empty outside a SortableItem, so callers have to handle a row that cannot be sorted.
std::optional<SortableItemData> SortableItemScope::maybeOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<SortableItemScope>();
    return scope ? std::optional(scope->data()) : std::nullopt;
}

toolkit::ComponentPtr SortableItem::build(toolkit::BuildContext& context) const
{
    const bool sortMode = SortModeScope::of(context);
    return std::make_shared<SortableItemScope>(
        SortableItemData{m_index, sortMode},
        std::make_shared<ReorderDragStartListener>(m_index, sortMode, m_child));
}

// The Listener is built even when disabled, just without a callback, so a change of mode keeps the
// tree's shape and the child below keeps its state.
toolkit::ComponentPtr ReorderDragStartListener::build(toolkit::BuildContext& context) const
{
    toolkit::PointerListenerCallbacks callbacks;
    if (m_enabled) {
        callbacks.onDown = [index = m_index, &context](const toolkit::PointerEvent& down) {
            // A mouse or trackpad drags at once, as it scrolls by other means. Other kinds, such
            // as touch, must hold first, which leaves a quick swipe to the scroll view.
            const bool pointing = down.kind == toolkit::PointerDeviceKind::Mouse ||
                                  down.kind == toolkit::PointerDeviceKind::Trackpad;
            toolkit::SliverReorderableListState* list =
                toolkit::SliverReorderableListState::maybeOf(context);
            if (!list)
                return;
            // The list takes ownership of a fresh recognizer on each press, together with the down
            // event that starts it.
            list->startItemDragReorder(index, down,
                                       std::make_unique<toolkit::MultiDragGestureRecognizer>(
                                           *toolkit::ViewScope::of(context).gestures,
                                           pointing ? toolkit::MultiDragStart::Immediate
                                                    : toolkit::MultiDragStart::Delayed));
        };
    }
    return std::make_shared<toolkit::Listener>(std::move(callbacks), m_child);
}

std::unique_ptr<toolkit::State> SortableTrailing::createState() const
{
    return std::make_unique<SortableTrailingState>();
}

std::unique_ptr<toolkit::State> SortHandle::createState() const
{
    return std::make_unique<SortHandleState>();
}

RenderSortableSlot::RenderSortableSlot(std::shared_ptr<toolkit::AnimationController> controller,
                                       bool sortMode, toolkit::TextDirection direction)
    : m_controller(std::move(controller)), m_sortMode(sortMode), m_direction(direction)
{
    listen();
}

// The controller is shared and may live longer than this box. Its listener holds a raw pointer to
// the box, so it must be taken off here.
RenderSortableSlot::~RenderSortableSlot()
{
    unlisten();
}

void RenderSortableSlot::listen()
{
    if (m_controller)
        m_listener = m_controller->addListener([this] { handleTick(); });
}

void RenderSortableSlot::unlisten()
{
    if (m_controller)
        m_controller->removeListener(m_listener);
}

// The order matters: unlisten() uses the old controller with the id it gave out, and listen() then
// stores a new id. Swapping the pointer first would leave the old listener in place.
void RenderSortableSlot::setController(std::shared_ptr<toolkit::AnimationController> controller)
{
    if (controller == m_controller)
        return;
    unlisten();
    m_controller = std::move(controller);
    listen();
    markNeedsLayout();
}

// The mode picks the set of curves in the three getters below, so the width can change even at the
// same controller value.
void RenderSortableSlot::setSortMode(bool sortMode)
{
    if (sortMode == m_sortMode)
        return;
    m_sortMode = sortMode;
    markNeedsLayout();
}

void RenderSortableSlot::setDirection(toolkit::TextDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    markNeedsLayout();
}

// Share of the way from content width (0) to handle width (1). Entering, it reaches 1 at t = 0.5.
// Leaving, t falls from 1 to 0, so 1 - t is the elapsed part: the width holds until t = 0.8 and is
// back at the content's from t = 0.2. Without a controller, the end value of the mode is used.
double RenderSortableSlot::widthFactor() const
{
    const double t = m_controller ? m_controller->value() : (m_sortMode ? 1.0 : 0.0);
    if (m_sortMode)
        return over(0.0, 0.5, toolkit::curves::easeOutCubic(), t);
    return 1.0 - over(0.2, 0.8, toolkit::curves::easeInOutCubic(), 1.0 - t);
}

// Entering, the content shrinks to nothing by t = 0.2, before the handle has settled. Leaving, it
// stays at 0 until t drops below 0.6, then grows; easeOutBack carries it a little above 1 before
// it rests.
double RenderSortableSlot::contentScale() const
{
    const double t = m_controller ? m_controller->value() : (m_sortMode ? 1.0 : 0.0);
    if (m_sortMode)
        return 1.0 - over(0.0, 0.2, toolkit::curves::easeIn(), t);
    return over(0.4, 1.0, toolkit::curves::easeOutBack(), 1.0 - t);
}

// 0 is fully outside the trailing edge, 1 is at rest. Leaving reads t itself, not 1 - t, so the
// value falls with it: at t = 0.55 the handle is already out, although the run goes on to 0.
double RenderSortableSlot::handleProgress() const
{
    const double t = m_controller ? m_controller->value() : (m_sortMode ? 1.0 : 0.0);
    if (m_sortMode)
        return handleSpring().transform(t);
    return over(0.55, 1.0, toolkit::curves::easeOut(), t);
}

toolkit::RenderBox* RenderSortableSlot::content() const
{
    return children().empty() ? nullptr : children()[0];
}

toolkit::RenderBox* RenderSortableSlot::handle() const
{
    return children().size() < 2 ? nullptr : children()[1];
}

// Used by both dry and real layout so that they agree. The height is the larger of the two
// throughout and only the width moves: content 100 wide, a handle of 48 and a factor of 0.5 give
// 74, before the constraints apply.
QSizeF RenderSortableSlot::sizeFor(QSizeF content, std::optional<QSizeF> handle,
                                   const toolkit::BoxConstraints& constraints) const
{
    if (!handle)
        return constraints.constrain(content);
    const double width = content.width() + (handle->width() - content.width()) * widthFactor();
    return constraints.constrain({width, std::max(content.height(), handle->height())});
}

QSizeF RenderSortableSlot::computeDryLayout(const toolkit::BoxConstraints& constraints)
{
    const toolkit::BoxConstraints loose = constraints.loosen();
    const QSizeF contentSize = content() ? content()->dryLayout(loose) : QSizeF();
    std::optional<QSizeF> handleSize;
    if (handle())
        handleSize = handle()->dryLayout(loose);
    return sizeFor(contentSize, handleSize, constraints);
}

void RenderSortableSlot::performLayout()
{
    const toolkit::BoxConstraints loose = constraints().loosen();
    for (toolkit::RenderBox* child : children())
        child->layout(loose, toolkit::ParentUsesSize::Yes);
    const QSizeF contentSize = sizeOf(content());
    std::optional<QSizeF> handleSize;
    if (handle())
        handleSize = handle()->size();
    // Remembered only when the factor affects the width. Left empty, with no handle or with equal
    // widths, it tells handleTick() that repainting is enough.
    m_laidOutWidthFactor.reset();
    if (handleSize && handleSize->width() != contentSize.width())
        m_laidOutWidthFactor = widthFactor();
    setSize(sizeFor(contentSize, handleSize, constraints()));
    // Children are aligned to the trailing edge and centred in height. A child wider than the slot
    // sticks out on the leading side: in a left-to-right slot of 74, content of 100 sits at x =
    // -26.
    for (toolkit::RenderBox* child : children()) {
        const double x = m_direction == toolkit::TextDirection::LeftToRight
                             ? size().width() - child->size().width()
                             : 0.0;
        child->parentData()->offset = {x, (size().height() - child->size().height()) / 2};
    }
}

// Mixes the widths just as sizeFor() does, so a parent that sizes by intrinsics follows the
// animation too.
double RenderSortableSlot::computeMinIntrinsicWidth(double height)
{
    const double c = content() ? content()->minIntrinsicWidth(height) : 0.0;
    if (!handle())
        return c;
    return c + (handle()->minIntrinsicWidth(height) - c) * widthFactor();
}

double RenderSortableSlot::computeMaxIntrinsicWidth(double height)
{
    const double c = content() ? content()->maxIntrinsicWidth(height) : 0.0;
    if (!handle())
        return c;
    return c + (handle()->maxIntrinsicWidth(height) - c) * widthFactor();
}

double RenderSortableSlot::computeMinIntrinsicHeight(double width)
{
    double height = 0.0;
    for (toolkit::RenderBox* child : children())
        height = std::max(height, child->minIntrinsicHeight(width));
    return height;
}

double RenderSortableSlot::computeMaxIntrinsicHeight(double width)
{
    double height = 0.0;
    for (toolkit::RenderBox* child : children())
        height = std::max(height, child->maxIntrinsicHeight(width));
    return height;
}

// The one source of each child's animated place. Painting, hit testing and coordinate mapping all
// go through it, so a change here keeps them in step.
QTransform RenderSortableSlot::childMatrix(const toolkit::RenderBox& child) const
{
    const QPointF at = child.parentData()->offset;
    if (&child == content()) {
        const double s = contentScale();
        const QSizeF half = child.size() / 2;
        // Scales about the child's centre: Qt applies the left factor first, and the shift then
        // makes up for the shrinking. At half scale, a child 100 wide is moved by 25, so its
        // centre at 50 stays at 50.
        return QTransform::fromScale(s, s) *
               QTransform::fromTranslate(at.x() + half.width() * (1 - s),
                                         at.y() + half.height() * (1 - s));
    }
    // The handle slides along its own width towards the trailing edge, right or left by direction:
    // 48 wide at progress 0.25, it is 36 outside. A progress above 1 turns the shift inward, past
    // the resting place.
    const double outward = (1.0 - handleProgress()) * child.size().width();
    const double sign = m_direction == toolkit::TextDirection::LeftToRight ? 1.0 : -1.0;
    return QTransform::fromTranslate(at.x() + sign * outward, at.y());
}

void RenderSortableSlot::applyPaintTransform(const toolkit::RenderObject& child,
                                             QTransform& transform) const
{
    transform *= childMatrix(static_cast<const toolkit::RenderBox&>(child));
}

// The handle is painted second and so lies over the content. Content at scale 0 is skipped, as
// there is nothing to draw. Once the handle's progress reaches 1 no clip is set, so a spring past
// its end is not cut off.
void RenderSortableSlot::paint(toolkit::PaintingContext& context, QPointF offset)
{
    const auto paintChildren = [this](toolkit::PaintingContext& into, QPointF at) {
        const auto paintThrough = [&](toolkit::RenderBox& child) {
            into.pushTransform(at, childMatrix(child),
                               [&child](toolkit::PaintingContext& inner, QPointF origin) {
                                   inner.paintChild(child, origin);
                               });
        };
        if (toolkit::RenderBox* shown = content(); shown && contentScale() > 0)
            paintThrough(*shown);
        if (toolkit::RenderBox* shown = handle())
            paintThrough(*shown);
    };
    // A handle on its way in or out is hidden beyond the trailing edge.
    if (!handle() || handleProgress() >= 1.0) {
        paintChildren(context, offset);
        return;
    }
    QPainterPath bounds;
    bounds.addRect(QRectF(QPointF(), size()));
    context.pushClipPath(offset, bounds, toolkit::ClipBehavior::HardEdge, paintChildren);
}

bool RenderSortableSlot::hitTestChildren(toolkit::HitTestResult& result, QPointF position)
{
    const auto hitThrough = [&](toolkit::RenderBox& child) {
        bool invertible = false;
        // A matrix scaled to 0 has no inverse; the flag then makes the test fail instead of
        // mapping the point wrongly.
        const QTransform inverse = childMatrix(child).inverted(&invertible);
        return invertible && child.hitTest(result, inverse.map(position));
    };
    // The handle is on top, so it is asked first, and content is tried only if the handle was not
    // hit.
    if (toolkit::RenderBox* target = handle(); target && hitThrough(*target))
        return true;
    // In sort mode the controls take no presses, even while they still shrink away.
    toolkit::RenderBox* target = content();
    return target && !m_sortMode && contentScale() > 0 && hitThrough(*target);
}

// Lays out again only while the width really moves. Leaving with t between 1 and 0.8, for
// instance, the factor stays at 1, so those ticks just repaint.
void RenderSortableSlot::handleTick()
{
    if (m_laidOutWidthFactor && *m_laidOutWidthFactor != widthFactor())
        markNeedsLayout();
    else
        markNeedsPaint();
}

std::unique_ptr<toolkit::RenderBox>
SortableSlot::createRenderBox(toolkit::BuildContext& context) const
{
    return std::make_unique<RenderSortableSlot>(m_controller, m_sortMode,
                                                toolkit::DirectionScope::of(context));
}

// Each setter returns early on an equal value, so a rebuild that changes none of the three causes
// no new layout.
void SortableSlot::updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const
{
    auto& slot = static_cast<RenderSortableSlot&>(box);
    slot.setController(m_controller);
    slot.setSortMode(m_sortMode);
    slot.setDirection(toolkit::DirectionScope::of(context));
}

toolkit::ComponentPtr DisclosureIndicator::build(toolkit::BuildContext&) const
{
    return toolkit::ConstrainedBox::sized(
        kSortHandleExtent, kSortHandleExtent,
        std::make_shared<toolkit::Align>(std::make_shared<GlyphIcon>(disclosureGlyph())));
}

// The button sits in the same square as the handle; as a slot's content with room for 48, it gives
// equal widths and the mode change runs on repaints alone.
toolkit::ComponentPtr DetailButton::build(toolkit::BuildContext&) const
{
    IconButtonOptions button;
    button.onPressed = m_onPressed;
    button.icon = std::make_shared<GlyphIcon>(m_glyph);
    button.isSelected = false;
    button.tooltip = m_tooltip;
    return toolkit::ConstrainedBox::sized(
        kSortHandleExtent, kSortHandleExtent,
        std::make_shared<toolkit::Align>(std::make_shared<IconButton>(std::move(button))));
}

} // namespace lumiq
