/*
 * Shows a modal sheet at the bottom of the window that rests at detents, and joins two sources of
 * motion: the route's animation, which slides the sheet in and out, and a SheetModel, which holds
 * its extent. The state creates the model and feeds it drags and wheel steps. The viewport box
 * runs the model's layout, marks the content box through the model's content link, and then turns
 * both sources into one scale, offset and clip for painting and hit testing. Stacked sheets share
 * a progress value, written by the upper sheet's layout and read by the lower one's geometry.
 */
#include "lumiq_ui/sheet/snap_sheet.h"

#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/motion/ticker_frame_clock.h"
#include "lumiq_ui/press/elevated_surface_theme.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/sheet/sheet_model.h"
#include "lumiq_ui/sheet/sheet_scroll.h"
#include "lumiq_ui/sheet/sheet_spring.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/theme_data.h"

#include "toolkit/gestures/drag_gesture_recognizer.h"
#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_single_child_box.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/primary_scroll_controller.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/view_scope.h"

#include <algorithm>
#include <optional>

namespace lumiq {
namespace {

constexpr std::chrono::milliseconds kTransitionDuration{500};
// A continuous wheel gesture moves the sheet one detent, and again only after this pause.
constexpr std::chrono::milliseconds kWheelPause{500};
// How much a sheet shrinks, and how far it rises, under an expanded sheet stacked on it.
constexpr double kRecessionShrink = 0.0796;
constexpr double kRecessionRise = 10.0;
constexpr double kFloatingMargin = 8.0;
// The barrier of a sheet over a sheet dims less, so that the dimming grows slower per sheet.
constexpr double kStackedBarrierAlpha = 0.6;
const toolkit::Tolerance kRouteTolerance{0.001, 0.001, 0.02};

std::optional<toolkit::BorderRadius> displayCornersOf(const toolkit::BorderRadius& radii)
{
    if (radii == toolkit::BorderRadius{})
        return std::nullopt;
    return radii;
}

// Lays the caller's content out at the height the model negotiates, measuring its natural
// height for sheets that fit their content.
class RenderSheetContent final : public toolkit::RenderSingleChildBox, public SheetContentLink {
public:
    explicit RenderSheetContent(std::weak_ptr<SheetModel> model) : m_model(std::move(model))
    {
        if (auto sheet = m_model.lock())
            sheet->setContent(this);
    }
    ~RenderSheetContent() override
    {
        // A newer box may have registered itself already, and clearing the link without this
        // comparison would cut that one off.
        if (auto sheet = m_model.lock(); sheet && sheet->content() == this)
            sheet->setContent(nullptr);
    }

    // Empty until the first layout, so the viewport's comparison then differs from any number and
    // requests one.
    [[nodiscard]] std::optional<double> paddedExtent() const override { return m_paddedExtent; }
    void requestLayout() override { markNeedsLayout(); }

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        return constraints.biggest();
    }

    // Fills the space given and lays the child out at the model's extent. When the model has asked
    // for a measurement, the child is laid out twice: first loosely, to learn its natural height,
    // then with the constraints that count.
    void performLayout() override
    {
        setSize(constraints().biggest());
        const auto sheet = m_model.lock();
        if (!sheet)
            return;
        const double width = constraints().maxWidth;
        const double extent = sheet->layoutExtent() + sheet->contentPadding(sheet->layoutExtent());
        // Stored before the child is looked at: the viewport compares it with the extent it wants,
        // and without a child it would otherwise request a layout on every pass.
        m_paddedExtent = extent;
        if (!child())
            return;
        // With a request of 700 the child may be anything from 0 to 700 high, and the height it
        // picks is reported together with that limit.
        if (const std::optional<double> measure = sheet->takeMeasureRequest()) {
            child()->layout({width, width, 0.0, *measure}, toolkit::ParentUsesSize::Yes);
            sheet->measured(child()->size().height(), *measure);
        }
        // A sheet that fits its content lets the child be shorter than the extent but not narrower
        // than the sheet; otherwise the height is fixed at the extent, and the width may be
        // smaller.
        const toolkit::BoxConstraints offered =
            sheet->fitsContent() ? toolkit::BoxConstraints{width, width, 0.0, extent}
                                 : toolkit::BoxConstraints{0.0, width, extent, extent};
        child()->layout(offered, toolkit::ParentUsesSize::Yes);
        sheet->setContentChildHeight(child()->size().height());
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        if (child())
            context.paintChild(*child(), offset);
    }

    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override
    {
        return child() && child()->hitTest(result, position);
    }

private:
    std::weak_ptr<SheetModel> m_model;
    std::optional<double> m_paddedExtent;
};

class SheetContent final : public toolkit::RenderComponent {
public:
    SheetContent(std::weak_ptr<SheetModel> model, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_model(std::move(model))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderSheetContent>(m_model);
    }

private:
    std::weak_ptr<SheetModel> m_model;
};

// Fills the route's area and draws the sheet in it: slid by the route's animation, floating
// in from the edges by its detachment, receding under an expanded sheet stacked on it.
class RenderSheetViewport final : public toolkit::RenderSingleChildBox {
public:
    RenderSheetViewport(std::weak_ptr<SheetModel> model, std::shared_ptr<SnapSheetRoute> route,
                        double keyboardInset, std::optional<toolkit::BorderRadius> displayCorners)
        : m_model(std::move(model)), m_route(std::move(route)), m_keyboardInset(keyboardInset),
          m_displayCorners(displayCorners)
    {
        // A model change can alter the extent and needs a layout. The route's animations only
        // enter the geometry, which is computed when painting, so for them a repaint is enough.
        if (auto sheet = m_model.lock())
            m_modelListener = sheet->addListener([this] { markNeedsLayout(); });
        m_animationListener = m_route->animation().addListener([this] { markNeedsPaint(); });
        m_secondaryListener =
            m_route->secondaryAnimation().addListener([this] { markNeedsPaint(); });
        m_stackedListener =
            m_route->stackedSheetProgress().addListener([this] { markNeedsPaint(); });
    }
    ~RenderSheetViewport() override
    {
        // The model is held weakly and may have gone first, while the shared route is still there
        // to take its listeners off.
        if (auto sheet = m_model.lock())
            sheet->removeListener(m_modelListener);
        m_route->animation().removeListener(m_animationListener);
        m_route->secondaryAnimation().removeListener(m_secondaryListener);
        m_route->stackedSheetProgress().removeListener(m_stackedListener);
    }

    void setKeyboardInset(double inset)
    {
        if (inset == m_keyboardInset)
            return;
        m_keyboardInset = inset;
        markNeedsLayout();
    }
    void setDisplayCorners(std::optional<toolkit::BorderRadius> corners)
    {
        if (corners == m_displayCorners)
            return;
        m_displayCorners = corners;
        markNeedsLayout();
    }

protected:
    bool sizedByParent() const override { return true; }
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        return constraints.biggest();
    }

    // Runs the negotiation between sheet and content in a fixed order: the model gets the sizes,
    // the content is marked if its extent is out of date, the child is laid out, and then the
    // model may adopt another extent or the fitted height. afterLayout comes last, when the extent
    // is settled.
    void performLayout() override
    {
        const auto sheet = m_model.lock();
        if (!sheet || !child())
            return;
        const double height = size().height();
        const double width = size().width();
        double layoutExtent = sheet->layout(height, width, m_keyboardInset);
        SheetContentLink* content = sheet->content();
        // The child's constraints depend only on this box's size, so a new extent would not reach
        // the content by itself; its box has to be marked directly.
        const auto relayoutContent = [&] {
            if (content &&
                (content->paddedExtent() != layoutExtent + sheet->contentPadding(layoutExtent) ||
                 sheet->requestedMeasureExtent()))
                content->requestLayout();
        };
        relayoutContent();
        const double extent = sheet->currentExtent();
        layoutChildAt(extent);
        // When the model adopts a new layout extent after the content was laid out, a second pass
        // in the same layout brings the content to it, so no frame is painted with the old one.
        if (content && sheet->adoptLayoutExtent()) {
            layoutExtent = sheet->layoutExtent();
            content->requestLayout();
            layoutChildAt(extent);
        }
        if (sheet->fitsContent()) {
            sheet->syncContentHeight();
            // The fitted height is taken over only if the content was laid out at least that high.
            // With a layout extent of 400, a change from 400 to 320 moves the sheet at once; a
            // fitted height above 400 leaves the recorded extent alone.
            const double fitted = sheet->currentExtent();
            if (fitted != extent && sheet->layoutExtent() >= fitted)
                layoutChildAt(fitted);
        }
        sheet->afterLayout(m_displayCorners);
        if (SnapSheetRoute* below = m_route->previousSheet())
            below->stackedSheetProgress().setValue(sheet->expansionProgress());
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        if (!child())
            return;
        const SnapSheetGeometry frame = geometry();
        // The clip is in the child's own coordinates, before scaling, and is pushed inside the
        // transform, so the rounded corners shrink and move with the sheet.
        const QRectF clip(0.0, 0.0, size().width(), frame.clipHeight);
        const QPainterPath path = toolkit::roundedPath(
            clip, sheetCorners(m_displayCorners, frame.detachment).clampedTo(clip),
            toolkit::CornerStyle::Superellipse);
        context.pushTransform(
            offset, frame.transform(), [this, &path](toolkit::PaintingContext& inner, QPointF at) {
                inner.pushClipPath(at, path, toolkit::ClipBehavior::AntiAlias,
                                   [this](toolkit::PaintingContext& clipped, QPointF origin) {
                                       clipped.paintChild(*child(), origin);
                                   });
            });
    }

    void applyPaintTransform(const toolkit::RenderObject& child,
                             QTransform& transform) const override
    {
        toolkit::RenderBox::applyPaintTransform(child, transform);
        transform *= geometry().transform();
    }

    // Takes the position back through the paint transform, so a tap hits what is drawn under it.
    // The area below the clipped height belongs to no part of the sheet and reports no hit. A
    // transform that cannot be inverted, as with a scale of zero, hits nothing.
    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override
    {
        if (!child() || !child()->hasSize())
            return false;
        const SnapSheetGeometry frame = geometry();
        bool invertible = false;
        const QPointF local = frame.transform().inverted(&invertible).map(position);
        if (!invertible || local.y() > frame.clipHeight)
            return false;
        return child()->hitTest(result, local);
    }

private:
    // Only records the extent for the geometry; the child is offered the whole height in every
    // case, and the visible part is decided by offset and clip.
    void layoutChildAt(double extent)
    {
        m_laidOutExtent = extent;
        const double width = size().width();
        child()->layout({width, width, 0.0, size().height()});
    }

    [[nodiscard]] SnapSheetGeometry geometry() const
    {
        const auto sheet = m_model.lock();
        if (!sheet)
            return {};
        SnapSheetGeometryInput input;
        input.width = size().width();
        input.height = size().height();
        input.route = m_route->animation().value();
        input.secondary = m_route->secondaryAnimation().value();
        input.stackedProgress = m_route->stackedSheetProgress().value();
        input.expansion = sheet->expansionProgress();
        input.detachment = sheet->detachment();
        input.keyboardInset = m_keyboardInset;
        // Taking the front requires the model to have at least one detent by now; the first one is
        // the height below which the sheet sinks instead of getting shorter.
        input.firstExtent = sheet->detentExtents().front();
        input.laidOutExtent = m_laidOutExtent;
        // Once the route has come all the way in, its exit no longer widens the sheet.
        if (input.route >= 1.0)
            m_entered = true;
        input.entered = m_entered;
        return snapSheetGeometry(input);
    }

    std::weak_ptr<SheetModel> m_model;
    std::shared_ptr<SnapSheetRoute> m_route;
    double m_keyboardInset;
    std::optional<toolkit::BorderRadius> m_displayCorners;
    double m_laidOutExtent = 0.0;
    // Never goes back to false, and is mutable because the const geometry sets it.
    mutable bool m_entered = false;
    SheetModel::ListenerId m_modelListener = 0;
    toolkit::ListenerId m_animationListener = 0;
    toolkit::ListenerId m_secondaryListener = 0;
    toolkit::ListenerId m_stackedListener = 0;
};

class SheetViewport final : public toolkit::RenderComponent {
public:
    SheetViewport(std::weak_ptr<SheetModel> model, std::shared_ptr<SnapSheetRoute> route,
                  double keyboardInset, std::optional<toolkit::BorderRadius> displayCorners,
                  toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_model(std::move(model)),
          m_route(std::move(route)), m_keyboardInset(keyboardInset),
          m_displayCorners(displayCorners)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderSheetViewport>(m_model, m_route, m_keyboardInset,
                                                     m_displayCorners);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        auto& viewport = static_cast<RenderSheetViewport&>(box);
        viewport.setKeyboardInset(m_keyboardInset);
        viewport.setDisplayCorners(m_displayCorners);
    }

private:
    std::weak_ptr<SheetModel> m_model;
    std::shared_ptr<SnapSheetRoute> m_route;
    double m_keyboardInset;
    std::optional<toolkit::BorderRadius> m_displayCorners;
};

// The viewport under the keyboard: the sheet grows over the keyboard rather than the content
// seeing it.
class KeyboardViewport final : public toolkit::StatelessComponent {
public:
    KeyboardViewport(std::weak_ptr<SheetModel> model, std::shared_ptr<SnapSheetRoute> route,
                     toolkit::ComponentPtr child)
        : m_model(std::move(model)), m_route(std::move(route)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return std::make_shared<SheetViewport>(
            m_model, m_route, toolkit::MediaScope::viewInsetsOf(context).bottom,
            displayCornersOf(toolkit::MediaScope::displayCornerRadiiOf(context)), m_child);
    }

private:
    std::weak_ptr<SheetModel> m_model;
    std::shared_ptr<SnapSheetRoute> m_route;
    toolkit::ComponentPtr m_child;
};

// The content never sees the keyboard: the sheet lifts it instead.
class WithoutKeyboard final : public toolkit::StatelessComponent {
public:
    explicit WithoutKeyboard(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const toolkit::MediaFacts* outer = toolkit::MediaScope::maybeOf(context);
        if (!outer)
            return m_child;
        toolkit::MediaFacts facts = *outer;
        const double inset = facts.viewInsets.bottom;
        facts.viewInsets.bottom = 0.0;
        // The part of the padding the keyboard covers goes as well: a padding of 34 becomes 14
        // under an inset of 20, and 0 under an inset of 300.
        facts.padding.bottom = std::max(facts.padding.bottom - inset, 0.0);
        return std::make_shared<toolkit::MediaScope>(facts, m_child);
    }

private:
    toolkit::ComponentPtr m_child;
};

class SnapSheet final : public toolkit::StatefulComponent {
public:
    explicit SnapSheet(std::shared_ptr<SnapSheetRoute> route) : m_route(std::move(route)) {}

    [[nodiscard]] const std::shared_ptr<SnapSheetRoute>& route() const { return m_route; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::shared_ptr<SnapSheetRoute> m_route;
};

// Owns the model and the main scroll controller from initState to dispose. The route gets the
// model only as a plain pointer, and the boxes here hold it weakly, so resetting m_model in
// dispose lets go of it for all of them.
class SnapSheetState final : public toolkit::StateOf<SnapSheet> {
public:
    // Wraps the caller's content from the inside out: the scopes the content looks up, then the
    // content box, the surface and theme, the gesture handling, the viewport that places it all,
    // and the safe area.
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const std::shared_ptr<SnapSheetRoute>& route = component().route();
        toolkit::ComponentPtr content = route->builder()(context, *m_scrollController);
        if (route->fitsContent())
            content = std::make_shared<toolkit::PrimaryScrollController>(m_scrollController.get(),
                                                                         std::move(content));
        content = std::make_shared<SheetScrollScope>(
            SheetScrollFactory(this,
                               [this](double offset) -> std::unique_ptr<toolkit::ScrollController> {
                                   return std::make_unique<SheetScrollController>(m_model, offset);
                               }),
            std::move(content));
        content = std::make_shared<SheetDismissScope>(route->dismissHandler(), std::move(content));
        content = std::make_shared<SheetOverhangScope>(m_model->lift(), route->fitsContent(),
                                                       std::move(content));
        content = std::make_shared<SheetCornersScope>(m_model->corners(), std::move(content));
        content = std::make_shared<SheetProvider>(SheetType::BottomSheet, std::move(content));
        // Hides the keyboard from everything inside it. The viewport is wrapped around this later
        // and so still sees the inset it needs for lifting the sheet.
        content = std::make_shared<WithoutKeyboard>(std::move(content));
        content = std::make_shared<SheetContent>(m_model, std::move(content));

        const Argb page = colorIn(SurfaceLevel::Page, colorSchemeOf(context));
        content = std::make_shared<Surface>(SurfaceOptions{.color = toolkit::Color(page)},
                                            std::move(content));
        content = std::make_shared<Theme>(pageTheme(Theme::of(context), page), std::move(content));
        content = std::make_shared<toolkit::RawGestureDetector>(
            std::vector<toolkit::GestureFactory>{dragFactory()}, std::move(content));
        toolkit::PointerListenerCallbacks pointer;
        pointer.onDown = [this](const toolkit::PointerEvent&) { m_model->captureDragScale(); };
        pointer.onPanZoomStart = pointer.onDown;
        pointer.onScroll = [this](const toolkit::PointerEvent& event) { handleWheel(event); };
        content = std::make_shared<toolkit::Listener>(std::move(pointer), std::move(content));
        // Moving the sheet repaints the viewport often; the boundary lets the content's painting
        // be reused meanwhile.
        content = std::make_shared<toolkit::RepaintBoundary>(std::move(content));
        content = std::make_shared<KeyboardViewport>(m_model, route, std::move(content));
        const toolkit::EdgeInsets safe = toolkit::MediaScope::paddingOf(context);
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{safe.left, safe.top, safe.right, 0.0}, std::move(content));
    }

protected:
    void initState() override
    {
        SnapSheetRoute& route = *component().route();
        // The order matters: the controller is built on the model, and the route gets its pointer
        // only once both exist.
        m_model = std::make_shared<SheetModel>(route, m_clock);
        m_scrollController =
            std::make_unique<SheetScrollController>(m_model, route.initialScrollOffset());
        route.setModel(m_model.get());
        m_statusListener = route.animation().addStatusListener([this] {
            if (component().route()->animation().status() == toolkit::AnimationStatus::Reverse)
                m_model->handleRouteReverse();
        });
    }

    void dispose() override
    {
        SnapSheetRoute& route = *component().route();
        // The listener uses the model and has to go first. The route's pointer is cleared only if
        // it still names this model, since another state may have set its own.
        route.animation().removeStatusListener(m_statusListener);
        if (route.model() == m_model.get())
            route.setModel(nullptr);
        m_scrollController.reset();
        m_model.reset();
    }

private:
    [[nodiscard]] std::shared_ptr<const ThemeData> pageTheme(const ThemeData& outer, Argb page)
    {
        // A theme is compared by identity: keep one copy while the outer theme stays.
        if (m_themeSource != &outer || !m_pageTheme ||
            m_pageTheme->scaffoldBackgroundColor() != page) {
            m_themeSource = &outer;
            m_pageTheme = outer.copyWith(ThemeChanges{.scaffoldBackgroundColor = page});
        }
        return m_pageTheme;
    }

    // Makes a vertical drag move the sheet. Screen positions grow downwards while the extent grows
    // upwards, so both signs are turned: a finger moving up by 12 reports -12 and calls dragBy
    // with 12.
    [[nodiscard]] toolkit::GestureFactory dragFactory()
    {
        return toolkit::GestureFactory::of<toolkit::DragGestureRecognizer>(
            [](toolkit::GestureBinding& binding) {
                return std::make_unique<toolkit::DragGestureRecognizer>(
                    binding, toolkit::DragAxis::Vertical);
            },
            [this](toolkit::DragGestureRecognizer& drag, toolkit::BuildContext&) {
                drag.onUpdate = [this](const toolkit::DragUpdateDetails& details) {
                    m_model->dragBy(-details.primaryDelta.value_or(0.0), true);
                };
                drag.onEnd = [this](const toolkit::DragEndDetails& details) {
                    m_model->release(-details.primaryVelocity.value_or(0.0));
                };
                // A cancelled drag also has to be released, here with no speed, as no end event
                // follows it.
                drag.onCancel = [this] { m_model->release(0.0); };
            });
    }

    void handleWheel(const toolkit::PointerEvent& event)
    {
        const double dy = event.scrollDelta.y();
        if (dy == 0.0)
            return;
        // The time is stored for ignored events too, so the pause counts from the last event. Of
        // events at 0, 100, 400 and 1000 ms the first and last may step the sheet: 1000 comes 600
        // after 400, while the other gaps are too short.
        const std::optional<std::chrono::milliseconds> previous =
            std::exchange(m_lastWheel, event.timeStamp);
        if (previous && event.timeStamp - *previous < kWheelPause)
            return;
        // A scrollable inside that can scroll this way registered first and takes the wheel.
        toolkit::ViewScope::of(context()).gestures->signalResolver().registerHandler(
            event, [model = std::weak_ptr<SheetModel>(m_model), dy](const toolkit::PointerEvent&) {
                if (auto sheet = model.lock())
                    sheet->stepBy(dy);
            });
    }

    // Declared before the model, which is given this clock, so that it is destroyed after the
    // model.
    TickerFrameClock m_clock{*this};
    std::shared_ptr<SheetModel> m_model;
    std::unique_ptr<SheetScrollController> m_scrollController;
    std::optional<std::chrono::milliseconds> m_lastWheel;
    toolkit::ListenerId m_statusListener = 0;
    const ThemeData* m_themeSource = nullptr;
    std::shared_ptr<const ThemeData> m_pageTheme;
};

std::unique_ptr<toolkit::State> SnapSheet::createState() const
{
    return std::make_unique<SnapSheetState>();
}

} // namespace

QTransform SnapSheetGeometry::transform() const
{
    return QTransform(scale, 0.0, 0.0, scale, dx, dy);
}

// Places the sheet for one frame. With a width of 400, height 800, extent and first extent 400,
// detachment 1, the route fully in and no keyboard or stacked sheet, the scale is 1 - 16 / 400 =
// 0.96, dx is 8, dy is 400 and the clip height 392 / 0.96 = 408.3. On screen the sheet ends at 400
// + 392 = 792, which leaves the margin of 8 at the sides and the bottom.
SnapSheetGeometry snapSheetGeometry(const SnapSheetGeometryInput& input)
{
    SnapSheetGeometry frame;
    // A sheet arriving with its route starts full width.
    frame.detachment =
        input.entered ? input.detachment : input.detachment * std::clamp(input.route, 0.0, 1.0);
    // A settle that overshoots below the first detent moves the sheet down rather than
    // shortening it.
    const double extent = std::max(input.laidOutExtent, input.firstExtent);
    // At a first extent of 400 and a laid out extent of 380 the extent stays 400 and the sink is
    // 20, which is added to dy and taken off the clip, so the lower edge does not move.
    const double sink = std::max(input.firstExtent - input.laidOutExtent, 0.0);
    const double inset =
        input.width > 0 ? 1 - 2 * kFloatingMargin * frame.detachment / input.width : 1.0;
    // Only while a sheet is pushed on top, expanded over this one, and this one is expanded.
    const double recession = input.secondary * input.stackedProgress * input.expansion;
    frame.scale = (1 - kRecessionShrink * recession) * inset;
    const double shown = extent + input.keyboardInset;
    // Scaling starts from the left edge, so half of the lost width is added to keep the sheet
    // centred.
    frame.dx = input.width / 2 * (1 - frame.scale);
    // The route moves the sheet by its own shown height: with no sink or recession, at 0 its top
    // lies on the lower edge of the area, and at 0.5 half of it is visible.
    frame.dy = input.height - shown + sink + (1 - input.route) * shown - kRecessionRise * recession;
    // The clip is applied before scaling, hence the division. The rise is added back so that a
    // receding sheet still reaches the bottom, and a negative result, possible when little of the
    // sheet is left, becomes 0.
    frame.clipHeight =
        std::max((shown - sink + kRecessionRise * recession - kFloatingMargin * frame.detachment) /
                     frame.scale,
                 0.0);
    return frame;
}

SnapSheetRoute::SnapSheetRoute(SnapSheetBuilder builder, toolkit::Color barrierColor,
                               QString barrierLabel, SnapSheetOptions options)
    : ModalRoute({}, toolkit::RequestFocus::No), m_builder(std::move(builder)),
      m_barrierColor(barrierColor), m_barrierLabel(std::move(barrierLabel)),
      m_options(std::move(options))
{}

SnapSheetRoute::~SnapSheetRoute() = default;

std::chrono::milliseconds SnapSheetRoute::transitionDuration() const
{
    return kTransitionDuration;
}

toolkit::Color SnapSheetRoute::barrierColor() const
{
    if (!m_previousSheet)
        return m_barrierColor;
    return m_barrierColor.scaleAlpha(kStackedBarrierAlpha);
}

void SnapSheetRoute::handleBarrierDismiss()
{
    (void)dismiss();
}

toolkit::ComponentPtr SnapSheetRoute::buildPage(toolkit::BuildContext&)
{
    return std::make_shared<ElevatedSurfaceTheme>(
        std::make_shared<SnapSheet>(std::static_pointer_cast<SnapSheetRoute>(shared_from_this())));
}

QCoro::Task<void> SnapSheetRoute::dismiss()
{
    // A copy, so the handler stays alive across the await even if the content replaces or clears
    // it meanwhile.
    const SheetDismissHandler handler = m_dismissHandler.value();
    if (!handler) {
        if (toolkit::NavigatorState* nav = navigator())
            nav->maybePop();
        co_return;
    }
    co_await handler();
}

double SnapSheetRoute::animationValue() const
{
    return animation().value();
}

bool SnapSheetRoute::isPopping() const
{
    return animation().status() == toolkit::AnimationStatus::Reverse;
}

void SnapSheetRoute::setAnimationValue(double value)
{
    controller().setValue(value);
}

std::shared_ptr<const toolkit::Simulation> SnapSheetRoute::spring(double target,
                                                                  double velocity) const
{
    // Critically damped; a velocity towards the target is kept up to ω times the distance,
    // one away from it is dropped.
    const double value = controller().value();
    // Closing from 0.6 at a velocity of -20: the distance is -0.6 and the cap 18.26 · 0.6 = 10.95,
    // so the spring starts at -10.95, with an offset of 0.6 from its target.
    const FlingStart start = flingDamping(target - value, velocity, LightBounce::No);
    return std::make_shared<SheetSpring>(target, start.dampingRatio, value - target, start.velocity,
                                         kRouteTolerance);
}

void SnapSheetRoute::runSpring(double target, double velocity)
{
    toolkit::AnimationController& motion = controller();
    auto simulation = spring(target, velocity);
    motion.stop();
    // The direction sets the status that isPopping and the model's listener look at: every target
    // below 1 counts as closing.
    motion.animateWith(std::move(simulation), target >= 1.0 ? toolkit::AnimationDirection::Forward
                                                            : toolkit::AnimationDirection::Reverse);
}

void SnapSheetRoute::springToShown(double velocity)
{
    runSpring(1.0, velocity);
}

// Sends the sheet back to its shown position first, so that a refused dismissal leaves it open. If
// the route is popped, didPop replaces that spring with one to 0 and uses up the stored velocity,
// which therefore has to be set before dismiss is called. A handler that decides only after this
// frame closes the sheet from rest.
void SnapSheetRoute::dismissWithVelocity(double velocity)
{
    springToShown(0.0);
    m_pendingDismissVelocity = velocity;
    // A dismissal the handler refuses leaves no velocity behind for a later close.
    if (toolkit::NavigatorState* nav = navigator()) {
        std::weak_ptr<toolkit::Route> weak = weak_from_this();
        nav->context().scheduler().addPostFrameCallback([weak](toolkit::FrameTime) {
            if (auto route = std::static_pointer_cast<SnapSheetRoute>(weak.lock()))
                route->m_pendingDismissVelocity = 0.0;
        });
    }
    (void)dismiss();
}

SheetRoute::ListenerId SnapSheetRoute::addAnimationListener(std::function<void()> listener)
{
    return animation().addListener(std::move(listener));
}

void SnapSheetRoute::removeAnimationListener(ListenerId id)
{
    animation().removeListener(id);
}

std::unique_ptr<toolkit::AnimationController> SnapSheetRoute::createAnimationController()
{
    return m_deferredPush.createController(*this, *navigator());
}

std::shared_ptr<const toolkit::Simulation> SnapSheetRoute::createSimulation(bool forward)
{
    // Closing is started by didPop, with the velocity of the fling that dismissed the sheet.
    return forward ? spring(1.0, 0.0) : nullptr;
}

void SnapSheetRoute::didPush()
{
    // The route below is covered by this sheet, and dims less under a second sheet.
    toolkit::Route* below = routeBelow(*this);
    coverPrevious(below, animation());
    // Set before the base push runs, since barrierColor reads it; a route below of another kind,
    // or none, gives a null pointer.
    m_previousSheet = dynamic_cast<SnapSheetRoute*>(below);
    m_deferredPush.push(*this, [this] { ModalRoute::didPush(); });
}

bool SnapSheetRoute::didPop(const toolkit::RouteResult& result)
{
    if (!ModalRoute::didPop(result))
        return false;
    // A sheet already dragged all the way out has nothing left to animate. The exchange clears the
    // velocity, so it is used for one close only.
    if (!controller().isDismissed())
        runSpring(0.0, std::exchange(m_pendingDismissVelocity, 0.0));
    return true;
}

void SnapSheetRoute::didChangeNext(toolkit::Route* next)
{
    ModalRoute::didChangeNext(next);
    // Another kind of route on top, or none, must not leave this sheet receding by the last value
    // of a sheet that has gone.
    if (!dynamic_cast<SnapSheetRoute*>(next))
        m_stackedSheetProgress.setValue(0.0);
}

void SnapSheetRoute::dispose()
{
    // Ends the cover begun in didPush before the base class disposes of the route.
    releaseCover();
    ModalRoute::dispose();
}

} // namespace lumiq
