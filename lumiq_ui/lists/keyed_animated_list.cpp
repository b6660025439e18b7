/*
 * Draws a keyed list whose rows grow in, shrink out and slide to new places. The core holds the
 * shown rows, one phase per row and a generation number that goes up with each change of rows. One
 * shared controller times the entering and leaving rows, and its completion runs `settle`, which
 * drops those that left. Each built row is a `SlideOnMove` around a `RowPresence`: the inner box
 * scales height and opacity, while the outer one reacts to a new generation by comparing its place
 * in the content with the last painted one and easing the difference away in paint.
 */
#include "lumiq_ui/lists/keyed_animated_list.h"

#include "lumiq_ui/lists/lumiq_list.h"

#include "toolkit/animation/curves.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/rendering/revealing_viewport.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/ticker_mode.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumiq {

namespace {

// A row as tall as its presence times its own height, faded by the same amount and cut at its
// bottom edge while it animates.
class RenderRowPresence final : public toolkit::RenderProxyBox {
public:
    explicit RenderRowPresence(std::shared_ptr<toolkit::Animation<double>> animation)
    {
        setAnimation(std::move(animation));
    }
    ~RenderRowPresence() override
    {
        // The listener captures this box, and the shared animation can live on after it, so the
        // listener has to go first.
        if (m_animation)
            m_animation->removeListener(m_listener);
    }

    void setAnimation(std::shared_ptr<toolkit::Animation<double>> animation)
    {
        // Compares the addresses pointed at. A rebuild that passes the same face of the transition
        // keeps the listener, while a change from the entering face to the leaving one swaps it.
        if (animation == m_animation)
            return;
        if (m_animation)
            m_animation->removeListener(m_listener);
        m_animation = std::move(animation);
        if (m_animation)
            m_listener = m_animation->addListener([this] { markNeedsLayout(); });
        // The new animation may stand at another value, and none at all means full height, so the
        // row is laid out again without waiting for a tick.
        markNeedsLayout();
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        if (!child())
            return;
        const double presence = value();
        if (presence <= 0.0)
            return;
        const auto faded = [this, presence](toolkit::PaintingContext& inner, QPointF at) {
            // Full presence skips the opacity layer.
            if (presence >= 1.0) {
                inner.paintChild(*child(), at);
                return;
            }
            inner.pushOpacity(at, presence, [this](toolkit::PaintingContext& faded, QPointF to) {
                faded.paintChild(*child(), to);
            });
        };
        // A row without an animation is not clipped, so whatever it draws beyond its own bounds
        // stays visible.
        if (!m_animation) {
            faded(context, offset);
            return;
        }
        // The box has already shrunk in layout but the child has not. An 80-high row at presence
        // 0.25 is 20 high and shows the top 20 of its child at a quarter of the opacity.
        QPainterPath clip;
        clip.addRect(QRectF(QPointF(), size()));
        context.pushClipPath(offset, clip, toolkit::ClipBehavior::HardEdge, faded);
    }

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        if (!child())
            return constraints.smallest();
        // Must use the same formula as `performLayout`, or a dry measurement would disagree with
        // the real height during a transition.
        const QSizeF full = child()->dryLayout(constraints);
        return constraints.constrain({full.width(), full.height() * value()});
    }
    void performLayout() override
    {
        if (!child()) {
            setSize(constraints().smallest());
            return;
        }
        // The child gets the full constraints, not the shrunken height, so its content does not
        // reflow as the row grows or shrinks. Its size is read right after, hence
        // `ParentUsesSize::Yes`.
        child()->layout(constraints(), toolkit::ParentUsesSize::Yes);
        const QSizeF full = child()->size();
        setSize(constraints().constrain({full.width(), full.height() * value()}));
    }
    double computeMinIntrinsicHeight(double width) override
    {
        return RenderProxyBox::computeMinIntrinsicHeight(width) * value();
    }
    double computeMaxIntrinsicHeight(double width) override
    {
        return RenderProxyBox::computeMaxIntrinsicHeight(width) * value();
    }
    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override
    {
        // The child keeps its full height while the row is cut, so without the bounds test a point
        // below the cut could reach content that is not painted.
        if (value() <= 0.0 || (m_animation && !QRectF(QPointF(), size()).contains(position)))
            return false;
        return RenderProxyBox::hitTestChildren(result, position);
    }

private:
    [[nodiscard]] double value() const
    {
        // No animation means fully present. The clamp keeps a curve that overshoots from producing
        // a negative height or an opacity above 1.
        return m_animation ? std::clamp(m_animation->value(), 0.0, 1.0) : 1.0;
    }

    // Shared with the list: a row that leaves the tree after the list may still let go of it.
    std::shared_ptr<toolkit::Animation<double>> m_animation;
    toolkit::ListenerId m_listener = 0;
};

class RowPresence final : public toolkit::RenderComponent {
public:
    RowPresence(std::shared_ptr<toolkit::Animation<double>> animation, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_animation(std::move(animation))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderRowPresence>(m_animation);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        // Once a row has settled, its next component carries a null animation; passing it on here
        // removes the listener and restores the full, unclipped row.
        static_cast<RenderRowPresence&>(box).setAnimation(m_animation);
    }

private:
    std::shared_ptr<toolkit::Animation<double>> m_animation;
};

// Paints its row where the row was last painted when the list changed, then eases it into its
// new place. Only the paint transform moves, never the list's layout.
class RenderSlideOnMove final : public toolkit::RenderProxyBox {
public:
    // The generation is stored without setting `m_from`, so a newly created box has no earlier
    // place and does not slide on its first paint.
    RenderSlideOnMove(toolkit::FrameScheduler& scheduler, int generation,
                      toolkit::AnimationController* controller)
        : m_scheduler(scheduler), m_generation(generation)
    {
        setController(controller);
    }
    ~RenderSlideOnMove() override { setController(nullptr); }

    void setController(toolkit::AnimationController* controller)
    {
        if (controller == m_controller)
            return;
        if (m_controller)
            m_controller->removeListener(m_listener);
        m_controller = controller;
        if (m_controller) {
            m_listener = m_controller->addListener([this] {
                if (isAttached())
                    markNeedsPaint();
            });
        }
    }

    void setGeneration(int generation)
    {
        // A rebuild within the same generation does not arm a slide.
        if (generation == m_generation)
            return;
        m_generation = generation;
        // Has to be taken before the next paint overwrites `m_lastOffset`. A box that was not
        // painted yet has none, and then no slide starts.
        m_from = m_lastOffset;
        markNeedsPaint();
    }

    [[nodiscard]] double currentOffset() const
    {
        // Between the paint that finds the move and the end of that frame the controller still has
        // its old value, so the full distance is used directly.
        if (m_pending)
            return m_distance;
        if (m_controller && m_controller->isRunning())
            return m_distance *
                   (1.0 - toolkit::curves::easeOutCubic().transform(m_controller->value()));
        return 0.0;
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        // The order matters: `startSlide` needs the new place and the shift of any slide still
        // running, and only afterwards is the place recorded. The shift to paint with is read
        // last, so the very first frame after a move already draws the row at its old place
        // instead of flashing it at the new one.
        const std::optional<double> now = contentOffset();
        startSlide(now);
        m_lastOffset = now;
        if (!child())
            return;
        const double shift = currentOffset();
        if (std::abs(shift) < 0.5) {
            context.paintChild(*child(), offset);
            return;
        }
        context.pushTransform(offset, QTransform::fromTranslate(0, shift),
                              [this](toolkit::PaintingContext& inner, QPointF at) {
                                  inner.paintChild(*child(), at);
                              });
    }

    void applyPaintTransform(const toolkit::RenderObject& child,
                             QTransform& transform) const override
    {
        RenderProxyBox::applyPaintTransform(child, transform);
        // Positions converted through this box must follow the drawn row, not its laid-out place.
        transform *= QTransform::fromTranslate(0, currentOffset());
    }

protected:
    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override
    {
        const double shift = currentOffset();
        // Takes the shift back out, with the same threshold as `paint`. With a shift of 40, a
        // point at y 50 is tested against y 10 of the row.
        if (std::abs(shift) >= 0.5)
            position.ry() -= shift;
        return RenderProxyBox::hitTestChildren(result, position);
    }

private:
    // Where in the scrolled content the row starts: the scroll offset that would show its
    // leading edge at the viewport's. Scrolling leaves it alone; only moving in the content
    // changes it.
    [[nodiscard]] std::optional<double> contentOffset() const
    {
        if (!isAttached() || !hasSize())
            return std::nullopt;
        // The nearest enclosing viewport is the reference. Without one there is no offset to
        // compare, and the row simply appears at its new place.
        for (const toolkit::RenderObject* at = parent(); at; at = at->parent()) {
            if (const auto* viewport = dynamic_cast<const toolkit::RevealingViewport*>(at))
                return viewport->offsetToReveal(*this, 0.0).offset;
        }
        return std::nullopt;
    }

    // Worked example: the row was last laid out at 300, is now at 200 and had 30 of an earlier
    // slide left. The distance becomes 130, so it is first drawn at 330, exactly where it was
    // before the change.
    void startSlide(std::optional<double> now)
    {
        // Taking the value out makes each new generation start one slide at most; the repaints
        // that the slide itself causes return here.
        const std::optional<double> from = std::exchange(m_from, std::nullopt);
        if (!from || !now)
            return;
        // A slide that interrupts another starts from where the row is drawn.
        const double delta = *from - *now + currentOffset();
        if (std::abs(delta) < 1.0)
            return;
        m_distance = delta;
        m_pending = true;
        // This runs inside paint, and starting the controller can call the listener that marks the
        // box for painting, so the start waits until the frame is over. The box may be gone by
        // then, so the token is checked before any member is touched.
        m_scheduler.addPostFrameCallback(
            [this, alive = std::weak_ptr<const int>(m_alive)](toolkit::FrameTime) {
                if (alive.expired())
                    return;
                // Cleared even when the slide cannot start, so the row falls back to its real
                // place instead of staying displaced.
                m_pending = false;
                if (isAttached() && m_controller)
                    m_controller->forward(0.0);
            });
    }

    toolkit::FrameScheduler& m_scheduler;
    int m_generation;
    // Not owned. The destructor takes the listener off through this pointer, so the controller
    // must still exist then or have been replaced through `setController`.
    toolkit::AnimationController* m_controller = nullptr;
    toolkit::ListenerId m_listener = 0;
    std::optional<double> m_lastOffset;
    std::optional<double> m_from;
    double m_distance = 0.0;
    bool m_pending = false;
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

class SlideOnMoveBox final : public toolkit::RenderComponent {
public:
    SlideOnMoveBox(int generation, toolkit::AnimationController& controller,
                   toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_generation(generation),
          m_controller(controller)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override
    {
        return std::make_unique<RenderSlideOnMove>(context.scheduler(), m_generation,
                                                   &m_controller);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        auto& slide = static_cast<RenderSlideOnMove&>(box);
        slide.setController(&m_controller);
        // Reached only for a box that survived the rebuild, which is what limits sliding to rows
        // that were already there.
        slide.setGeneration(m_generation);
    }

private:
    int m_generation;
    toolkit::AnimationController& m_controller;
};

class SlideOnMove final : public toolkit::StatefulComponent {
public:
    // The key identifies the row across changes of index, so its state and render box, with the
    // last painted place, move along with it.
    SlideOnMove(toolkit::Key key, int generation, std::chrono::milliseconds duration,
                toolkit::ComponentPtr child)
        : StatefulComponent(std::move(key)), m_generation(generation), m_duration(duration),
          m_child(std::move(child))
    {}

    [[nodiscard]] int generation() const { return m_generation; }
    [[nodiscard]] std::chrono::milliseconds duration() const { return m_duration; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    int m_generation;
    std::chrono::milliseconds m_duration;
    toolkit::ComponentPtr m_child;
};

class SlideOnMoveState final : public toolkit::StateOf<SlideOnMove> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        if (!m_controller) {
            toolkit::AnimationControllerOptions options;
            options.duration = component().duration();
            m_controller = toolkit::TickerMode::createAnimationController(context(), options);
        }
        m_controller->setDuration(component().duration());
        // The boundary sits inside the sliding box, so a slide can move the row's content each
        // tick without repainting it.
        return std::make_shared<SlideOnMoveBox>(
            component().generation(), *m_controller,
            std::make_shared<toolkit::RepaintBoundary>(component().child()));
    }

protected:
    void dispose() override { m_controller.reset(); }

private:
    std::unique_ptr<toolkit::AnimationController> m_controller;
};

std::unique_ptr<toolkit::State> SlideOnMove::createState() const
{
    return std::make_unique<SlideOnMoveState>();
}

} // namespace

namespace detail {

// A leaving row runs from full presence to none while the transition runs forward.
class LeavingAnimation final : public toolkit::DerivedAnimation<double> {
public:
    using DerivedAnimation::DerivedAnimation;

    [[nodiscard]] double value() const override
    {
        // The curve is run backwards: presence falls quickly at first and slows as it nears 0.
        return toolkit::curves::easeInCubic().transform(1.0 - parent().value());
    }
};

// The transition and its two faces, kept together: rows hold on to a face until they leave the
// tree, which may be after the list.
struct KeyedAnimatedListCore::Transition {
    // `this->controller` is needed because the parameter of the same name has already been moved
    // from. The member must stay declared before both faces: they refer to it during construction,
    // and it is destroyed after them.
    explicit Transition(std::unique_ptr<toolkit::AnimationController> controller)
        : controller(std::move(controller)),
          entering(*this->controller, toolkit::curves::easeOutCubic()), leaving(*this->controller)
    {}

    std::unique_ptr<toolkit::AnimationController> controller;
    toolkit::CurvedAnimation entering;
    LeavingAnimation leaving;
};

// Starts with an empty row set rather than null, as the other methods dereference `m_rows` without
// a check.
KeyedAnimatedListCore::KeyedAnimatedListCore() : m_rows(keyedRowsOf({})) {}
KeyedAnimatedListCore::~KeyedAnimatedListCore() = default;

void KeyedAnimatedListCore::initState() {}

void KeyedAnimatedListCore::dispose()
{
    if (!m_transition)
        return;
    // Rows still in the tree may share the transition and keep its controller alive, so resetting
    // the pointer is not enough: the status listener captures this object and has to be removed as
    // well.
    m_transition->controller->stop();
    m_transition->controller->removeStatusListener(m_statusListener);
    m_transition.reset();
}

toolkit::AnimationController& KeyedAnimatedListCore::transition()
{
    // Created on the first change that animates, so a list that has not animated yet has no
    // controller.
    if (!m_transition) {
        toolkit::AnimationControllerOptions controllerOptions;
        controllerOptions.duration = options().duration;
        m_transition = std::make_shared<Transition>(
            toolkit::TickerMode::createAnimationController(context(), controllerOptions));
        m_statusListener = m_transition->controller->addStatusListener([this] {
            // Only completion settles the rows. The listener goes through `setState` because the
            // rows that left must also disappear from the built list.
            if (m_transition->controller->isCompleted())
                setState([this] { settle(); });
        });
    }
    return *m_transition->controller;
}

void KeyedAnimatedListCore::settle()
{
    // One flag per shown row, parallel to `m_phases` and the keys. Phases Settled, Leaving,
    // Entering give 1, 0, 1, so keys a, b, c become a, c.
    std::vector<char> keep(m_phases.size(), 1);
    bool leaving = false;
    for (std::size_t i = 0; i < m_phases.size(); ++i) {
        if (m_phases[i] == KeyedRowPhase::Leaving) {
            keep[i] = 0;
            leaving = true;
        }
    }
    if (leaving) {
        keepItems(keep);
        // The rows prepared in `showRows` save rebuilding the key index. They must match what
        // `keepItems` leaves, in the same order, or rows and items would no longer line up.
        if (m_settledRows) {
            m_rows = std::move(m_settledRows);
        } else {
            std::vector<toolkit::Key> kept;
            kept.reserve(m_rows->keys.size());
            for (std::size_t i = 0; i < m_rows->keys.size(); ++i) {
                if (keep[i])
                    kept.push_back(m_rows->keys[i]);
            }
            m_rows = keyedRowsOf(std::move(kept));
        }
    }
    m_settledRows.reset();
    m_phases.assign(m_rows->keys.size(), KeyedRowPhase::Settled);
}

void KeyedAnimatedListCore::settleRunningTransition()
{
    if (!m_transition || !m_transition->controller->isRunning())
        return;
    // Stopping is not completing, so the listener does not settle here and it is done by hand. No
    // `setState` is involved; the caller has to see to the rebuild.
    m_transition->controller->stop();
    settle();
}

// Expects one phase per key in `rows`. `settled` may be null, in which case `settle` filters the
// keys itself.
void KeyedAnimatedListCore::showRows(std::shared_ptr<const KeyedRows> rows,
                                     std::vector<KeyedRowPhase> phases,
                                     std::shared_ptr<const KeyedRows> settled)
{
    m_rows = std::move(rows);
    m_settledRows = std::move(settled);
    m_phases = std::move(phases);
    ++m_generation;
    const bool animates = std::any_of(m_phases.begin(), m_phases.end(), [](KeyedRowPhase phase) {
        return phase != KeyedRowPhase::Settled;
    });
    // One clock serves all rows, so starting at 0 restarts each entering and leaving row. A
    // transition still under way can be finished beforehand with `settleRunningTransition`.
    if (animates)
        transition().forward(0.0);
    else if (m_transition)
        m_transition->controller->stop();
}

bool KeyedAnimatedListCore::showsKeysOf(const KeyedRows& next) const
{
    // Compares identity, not keys: `next` must name the very row set now shown. An expired
    // reference locks to null and does not match, since `m_rows` is set.
    return next.sameKeysAs.lock() == m_rows &&
           std::all_of(m_phases.begin(), m_phases.end(),
                       [](KeyedRowPhase phase) { return phase == KeyedRowPhase::Settled; });
}

// Valid only after `showsKeysOf` has returned true, because the old phases are kept for the new
// rows.
void KeyedAnimatedListCore::showSameRows(std::shared_ptr<const KeyedRows> rows)
{
    // The phases stay, all settled, and are not made again for ten thousand rows.
    m_rows = std::move(rows);
    m_settledRows.reset();
    // The keys are the same, but a row's height may not be; the new generation lets the rows after
    // it slide to their new places.
    ++m_generation;
    if (m_transition)
        m_transition->controller->stop();
}

toolkit::ComponentPtr KeyedAnimatedListCore::buildRow(toolkit::BuildContext& context, int row)
{
    const auto index = static_cast<std::size_t>(row);
    toolkit::ComponentPtr built = buildItem(context, row);
    const KeyedAnimatedListOptions& look = options();
    // The separator joins the row inside the presence box, so the two shrink and fade together.
    // The last shown row gets none: of three rows, 0 and 1 carry one.
    if (look.separator && index + 1 < m_rows->keys.size()) {
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        built = toolkit::Flex::column({std::move(built), look.separator}, column);
    }
    std::shared_ptr<toolkit::Animation<double>> presence;
    // The pointer aims at one face but shares ownership of the whole transition, so the controller
    // that the face refers to lives as long as the row needs it. A settled row keeps the null
    // pointer.
    if (m_phases[index] == KeyedRowPhase::Entering)
        presence = {m_transition, &m_transition->entering};
    else if (m_phases[index] == KeyedRowPhase::Leaving)
        presence = {m_transition, &m_transition->leaving};
    return std::make_shared<SlideOnMove>(m_rows->keys[index], m_generation, look.duration,
                                         std::make_shared<RowPresence>(presence, built));
}

toolkit::ComponentPtr KeyedAnimatedListCore::build(toolkit::BuildContext&)
{
    const KeyedAnimatedListOptions& look = options();
    if (m_transition)
        m_transition->controller->setDuration(look.duration);

    LumiqListItems items;
    items.itemCount = static_cast<int>(m_rows->keys.size());
    items.itemBuilder = [this](toolkit::BuildContext& context, int row) {
        return buildRow(context, row);
    };
    items.estimatedExtent = look.estimatedExtent;
    // Holds the row set this view was built with, so lookups agree with its item count even after
    // `m_rows` is replaced. A key that moved from row 5 to row 2 yields 2, and the list can carry
    // the existing row over.
    items.findChildIndexCallback = [rows = m_rows](const toolkit::Key& key) -> std::optional<int> {
        // Only value keys name rows.
        if (key.isNull() || key.globalSlot())
            return std::nullopt;
        const auto found = rows->rowOfKey.find(key);
        return found == rows->rowOfKey.end() ? std::nullopt : std::optional(found->second);
    };
    // Each row already brings its own boundary, placed below the slide.
    items.addRepaintBoundaries = false;

    toolkit::ScrollViewOptions view;
    view.scrollable.controller = look.controller;
    view.cacheExtent = look.cacheExtent;
    return std::make_shared<LumiqListView>(std::move(items), std::move(view), look.padding);
}

} // namespace detail

} // namespace lumiq
