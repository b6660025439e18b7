/*
 * Builds the kit scrollbar in layers and animates it. Scrollbar::build works out the track insets
 * and wraps the child, then hands over to AppScrollbar, whose state extends the toolkit's raw bar.
 * Two animations feed the painter: emphasis, driven by hover and drag, sets thickness and colour,
 * while presence, driven by an enclosing sheet, scales the opacity. A thumb drag runs through
 * start, update and end; in between, finger movement is scaled into a scrub position that the raw
 * bar sees in place of the real one.
 */
#include "lumiq_ui/scroll/scroll.h"

#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/scroll/scroll_behavior.h"
#include "lumiq_ui/sheet/sheet_scroll.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/raw_scrollbar.h"
#include "toolkit/widgets/scroll_behavior.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumiq {

namespace {

using std::chrono::milliseconds;

// Sideways distance in px that moves scrubRateFor one entry further along kScrubRates.
constexpr double kScrubStep = 48.0;
constexpr std::array<double, 4> kScrubRates{1.0, 0.5, 0.25, 0.125};

// The behaviour under a Scrollbar that decorates its own scroll view: the same as the one
// around it, except that it puts no second bar on that view.
class OwnBarScrollBehavior final : public toolkit::ScrollBehavior {
public:
    OwnBarScrollBehavior(std::shared_ptr<const toolkit::ScrollBehavior> inner,
                         toolkit::ScrollController* controller)
        : m_inner(std::move(inner)), m_controller(controller)
    {
        // These are data members of the base, not virtual calls, so they have to be copied for the
        // inner behaviour's choices to survive the wrapping.
        platform = m_inner->platform;
        dragDevices = m_inner->dragDevices;
        overscrollIndicatorBuilder = m_inner->overscrollIndicatorBuilder;
        notificationPredicate = m_inner->notificationPredicate;
        // The lambda holds its own reference to the inner behaviour, so it does not depend on this
        // object's lifetime. Scroll views further down with another controller still get the inner
        // behaviour's bar.
        scrollbarBuilder = [inner = m_inner,
                            controller](toolkit::BuildContext& context, toolkit::ComponentPtr child,
                                        const toolkit::ScrollableDetails& details) {
            if (details.controller == controller || !inner->scrollbarBuilder)
                return child;
            return inner->scrollbarBuilder(context, std::move(child), details);
        };
    }

    [[nodiscard]] toolkit::TargetPlatform platformOf(toolkit::BuildContext& context) const override
    {
        return m_inner->platformOf(context);
    }
    [[nodiscard]] toolkit::ScrollPhysics::Ptr physics(toolkit::BuildContext& context) const override
    {
        return m_inner->physics(context);
    }
    // Reports a change when the controller differs, since the builder tests against it, or when
    // the wrapped behaviour itself changed. Takes old to be of this same class.
    [[nodiscard]] bool updateShouldNotify(const toolkit::ScrollBehavior& old) const override
    {
        const auto& before = static_cast<const OwnBarScrollBehavior&>(old);
        return before.m_controller != m_controller ||
               toolkit::ScrollConfiguration::behaviorChanged(before.m_inner, m_inner);
    }

private:
    std::shared_ptr<const toolkit::ScrollBehavior> m_inner;
    toolkit::ScrollController* m_controller;
};

// A raw bar that also carries the scrub callback, which its state reads through bar().
class AppScrollbar final : public toolkit::RawScrollbar {
public:
    AppScrollbar(toolkit::RawScrollbarOptions options,
                 std::function<void(std::optional<double>)> onScrub, toolkit::ComponentPtr child)
        : RawScrollbar(std::move(options), std::move(child)), onScrub(std::move(onScrub))
    {}
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    std::function<void(std::optional<double>)> onScrub;
};

class AppScrollbarState final : public toolkit::RawScrollbarState {
protected:
    void initState() override
    {
        RawScrollbarState::initState();
        toolkit::AnimationControllerOptions emphasis;
        emphasis.duration = milliseconds(120);
        m_emphasis = toolkit::TickerMode::createAnimationController(context(), emphasis);
        m_emphasisCurve =
            std::make_unique<toolkit::CurvedAnimation>(*m_emphasis, toolkit::curves::easeOut());
        toolkit::AnimationControllerOptions presence;
        presence.duration = milliseconds(250);
        // Starts fully present, so a bar outside a sheet is painted at full strength without a
        // fade-in.
        presence.value = 1.0;
        // Both controllers exist before either listener is added, because updateScrollbarPainter
        // reads the two of them together.
        m_presence = toolkit::TickerMode::createAnimationController(context(), presence);
        (void)m_emphasis->addListener([this] { updateScrollbarPainter(); });
        (void)m_presence->addListener([this] { updateScrollbarPainter(); });
    }

    void didChangeDependencies() override
    {
        RawScrollbarState::didChangeDependencies();
        // Cached here because the painter update and the drag handlers need them later, outside
        // this callback.
        const ThemeData& theme = Theme::of(context());
        m_scheme = theme.colorScheme();
        m_platform = theme.platform();
        bindSheet();
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        RawScrollbarState::didUpdateComponent(old);
        bindSheet();
    }

    // Tears down in dependency order: the sheet position is unflagged while the state is still
    // whole, the listener goes before the animations it drives, and the curve goes before the
    // controller it was built on. The base comes last.
    void dispose() override
    {
        releaseSheetPosition();
        m_sheetListener.reset();
        m_presence.reset();
        m_emphasisCurve.reset();
        m_emphasis.reset();
        RawScrollbarState::dispose();
    }

    // Runs on every tick of either animation. In a light theme halfway through the emphasis, e =
    // 0.5 gives a thickness of 6 + 4 × 0.5 = 8 and an alpha midway between 0.25 and 0.5. The base
    // runs first so that the colour and thickness set here win.
    void updateScrollbarPainter() override
    {
        RawScrollbarState::updateScrollbarPainter();
        // Until initState has made the animations, the raw bar's own painter settings stand.
        if (!m_emphasis)
            return;
        const double e = m_emphasisCurve->value();
        const bool dark = m_scheme.brightness == Brightness::Dark;
        const toolkit::Color base(m_scheme.onSurface);
        const toolkit::Color rest = base.withAlpha(dark ? 0.35 : 0.25);
        const toolkit::Color emphasised = base.withAlpha(dark ? 0.65 : 0.5);
        painterRef().setColor(
            toolkit::Color::lerp(rest, emphasised, e).scaleAlpha(m_presence->value()));
        painterRef().setThickness(6.0 + 4.0 * e);
    }

    // A bar hidden by the sheet is only painted transparent, so its gestures must be switched off
    // separately.
    [[nodiscard]] bool enableGestures() const override
    {
        return RawScrollbarState::enableGestures() && !m_hiddenBySheet;
    }

    void handleHover(const toolkit::PointerEvent& event) override
    {
        RawScrollbarState::handleHover(event);
        setHovering(isPointerOverScrollbar(event.localPosition(), event.kind, true));
    }

    // Left open by the raw bar: a pointer that leaves the scroll view no longer hovers the bar.
    void handleHoverExit(const toolkit::PointerEvent& event) override
    {
        RawScrollbarState::handleHoverExit(event);
        setHovering(false);
    }

    // Begins a drag: all three stored positions start at the press point and the rate at 1, so the
    // first update measures from there.
    void handleThumbPressStart(QPointF position) override
    {
        RawScrollbarState::handleThumbPressStart(position);
        // With no axis no drag state is recorded, and later updates pass through unscaled.
        if (!axis())
            return;
        flagSheetPosition();
        m_dragging = true;
        m_dragStart = m_lastDragPosition = m_scrubPosition = position;
        m_scrubRate = 1.0;
        syncEmphasis();
        if (isMobilePlatform(m_platform))
            toolkit::ViewScope::of(context()).gestures->haptics().perform(
                toolkit::HapticKind::SelectionClick);
        report(1.0);
    }

    // Scales only the movement since the last update, so changing the rate never makes the thumb
    // jump. For a vertical bar on a touch theme pressed at y = 100, a finger moved to y = 110 and
    // 50 px sideways has rate 0.5, and the raw bar is given y = 105. A further 10 px at rate 1
    // would give 115, not 120.
    void handleThumbPressUpdate(QPointF position) override
    {
        if (!m_dragStart || !m_lastDragPosition || !m_scrubPosition || !axis()) {
            RawScrollbarState::handleThumbPressUpdate(position);
            return;
        }
        const bool vertical = *axis() == toolkit::Axis::Vertical;
        // Measured from the press point, not from the last update, so moving back towards the bar
        // restores the faster rate.
        const double sideways = vertical ? std::abs(position.x() - m_dragStart->x())
                                         : std::abs(position.y() - m_dragStart->y());
        const double rate = Scrollbar::scrubRateFor(sideways, isMobilePlatform(m_platform));
        const QPointF scrub =
            vertical
                ? QPointF(position.x(),
                          m_scrubPosition->y() + (position.y() - m_lastDragPosition->y()) * rate)
                : QPointF(m_scrubPosition->x() + (position.x() - m_lastDragPosition->x()) * rate,
                          position.y());
        m_lastDragPosition = position;
        m_scrubPosition = scrub;
        // Reported on change only, so the callback does not run for each pointer move.
        if (rate != m_scrubRate) {
            m_scrubRate = rate;
            report(rate);
        }
        RawScrollbarState::handleThumbPressUpdate(scrub);
    }

    void handleThumbPressEnd(QPointF position, double velocity) override
    {
        // The raw bar has been following the scrub position, so the drag must end there; the
        // finger's real position would differ after fine scrubbing. The rate is kept aside too,
        // because the fields are cleared before it is used.
        const QPointF last = m_scrubPosition.value_or(position);
        const double rate = m_scrubRate;
        m_dragging = false;
        m_dragStart.reset();
        m_lastDragPosition.reset();
        m_scrubPosition.reset();
        m_scrubRate = 1.0;
        syncEmphasis();
        // A finely scrubbed place is where the user meant to stop.
        RawScrollbarState::handleThumbPressEnd(last, rate < 1.0 ? 0.0 : velocity);
        releaseSheetPosition();
        report(std::nullopt);
        // Sheet changes were held back while m_dragging was set, so a sheet that left its top
        // during the drag hides the bar now.
        syncSheet();
    }

private:
    // The cast holds because AppScrollbar is what creates this state. Reading the component anew
    // picks up the callback of the latest rebuild.
    [[nodiscard]] const AppScrollbar& bar() const
    {
        return static_cast<const AppScrollbar&>(component());
    }

    void report(std::optional<double> rate) const
    {
        if (bar().onScrub)
            bar().onScrub(rate);
    }

    void setHovering(bool hovering)
    {
        if (hovering == m_hovering)
            return;
        m_hovering = hovering;
        syncEmphasis();
    }

    // Either cause keeps the bar emphasised, so a pointer that slides off during a drag does not
    // shrink the thumb.
    void syncEmphasis()
    {
        if (m_hovering || m_dragging)
            m_emphasis->forward();
        else
            m_emphasis->reverse();
    }

    // A null m_sheetAtTop means the bar is not in a sheet and is not hidden. A running drag
    // overrides the sheet, so the thumb stays under the finger.
    [[nodiscard]] bool computeHiddenBySheet() const
    {
        return !m_dragging && m_sheetAtTop && !m_sheetAtTop->value();
    }

    // Follows the controller to its sheet, if it has one, and moves the subscription when the
    // notifier differs. The presence value is set outright rather than animated, so a newly bound
    // bar does not flash in or out.
    void bindSheet()
    {
        auto* sheet = dynamic_cast<SheetScrollController*>(scrollController());
        toolkit::ValueNotifier<bool>* atTop = sheet ? sheet->sheetExpanded() : nullptr;
        if (atTop == m_sheetAtTop)
            return;
        m_sheetListener.reset();
        m_sheetAtTop = atTop;
        if (atTop)
            m_sheetListener = toolkit::ListenerSubscription(*atTop, [this] { syncSheet(); });
        m_hiddenBySheet = computeHiddenBySheet();
        m_presence->setValue(m_hiddenBySheet ? 0.0 : 1.0);
        updateScrollbarPainter();
    }

    // Reacts to the sheet moving while bound, with a fade. The hidden flag changes at once, so
    // presses stop being taken before the fade-out has finished.
    void syncSheet()
    {
        const bool hidden = computeHiddenBySheet();
        if (hidden == m_hiddenBySheet)
            return;
        setState([&] { m_hiddenBySheet = hidden; });
        updateScrollbarPainter();
        if (hidden)
            m_presence->reverse();
        else
            m_presence->forward();
    }

    // Marks the sheet's scroll position as dragged by the scrollbar for the length of the drag.
    // With no position or several it is unclear which one the thumb moves, so none is marked.
    void flagSheetPosition()
    {
        auto* controller = dynamic_cast<SheetScrollController*>(scrollController());
        if (!controller || controller->positions().size() != 1)
            return;
        toolkit::ScrollPosition* position = controller->positions().front();
        setScrollbarDragging(*position, true);
        m_sheetPosition = position;
        m_sheetController = controller;
    }

    // The position may be gone already: the scroll view below leaves the tree first.
    void releaseSheetPosition()
    {
        // Clearing both fields first makes a second call harmless, as when dispose follows a
        // finished drag.
        auto* position = std::exchange(m_sheetPosition, nullptr);
        auto* controller = std::exchange(m_sheetController, nullptr);
        if (!position)
            return;
        // The stored pointer is only compared until it is found among the attached positions; it
        // is dereferenced after that.
        const auto& attached = controller->positions();
        if (std::find(attached.begin(), attached.end(), position) != attached.end())
            setScrollbarDragging(*position, false);
    }

    std::unique_ptr<toolkit::AnimationController> m_emphasis;
    std::unique_ptr<toolkit::CurvedAnimation> m_emphasisCurve;
    std::unique_ptr<toolkit::AnimationController> m_presence;
    // Owned by the sheet's side; null when the controller is not a sheet's.
    toolkit::ValueNotifier<bool>* m_sheetAtTop = nullptr;
    toolkit::ListenerSubscription m_sheetListener;
    bool m_hiddenBySheet = false;
    ColorScheme m_scheme;
    TargetPlatform m_platform = TargetPlatform::Windows;
    bool m_hovering = false;
    bool m_dragging = false;
    // Set together at the start of a drag and cleared together at its end. m_lastDragPosition
    // follows the finger, m_scrubPosition the scaled path given to the raw bar.
    std::optional<QPointF> m_dragStart;
    std::optional<QPointF> m_lastDragPosition;
    std::optional<QPointF> m_scrubPosition;
    double m_scrubRate = 1.0;
    toolkit::ScrollPosition* m_sheetPosition = nullptr;
    toolkit::ScrollController* m_sheetController = nullptr;
};

std::unique_ptr<toolkit::State> AppScrollbar::createState() const
{
    return std::make_unique<AppScrollbarState>();
}

} // namespace

double Scrollbar::scrubRateFor(double sideways, bool touchPlatform)
{
    if (!touchPlatform)
        return 1.0;
    // For example, 100 px gives floor(100 / 48) = 2 and so 0.25; 500 px gives 10, clamped to the
    // last index, 3, and so 0.125.
    const auto step = static_cast<std::size_t>(
        std::clamp(std::floor(sideways / kScrubStep), 0.0, double(kScrubRates.size() - 1)));
    return kScrubRates[step];
}

// Nests from the outside in: the widened media scope, the bar, the original media scope, the
// own-bar scroll configuration, the child. The media scopes appear only when there are insets to
// add.
toolkit::ComponentPtr Scrollbar::build(toolkit::BuildContext& context) const
{
    const toolkit::EdgeInsets media = toolkit::MediaScope::paddingOf(context);
    // Adds only the part of the floating bar that reaches below the media padding: a height of 80
    // over a top padding of 24 adds 56, and a bar shorter than the padding adds 0.
    const double topInset =
        std::max(0.0, FloatingBarScope::maybeHeightOf(context).value_or(0.0) - media.top);
    toolkit::EdgeInsets padding = m_options.padding;
    padding.top += topInset;

    toolkit::ComponentPtr child = m_child;
    if (m_options.ownBar)
        child = std::make_shared<toolkit::ScrollConfiguration>(
            std::make_shared<OwnBarScrollBehavior>(toolkit::ScrollConfiguration::of(context),
                                                   m_options.controller),
            std::move(child));

    const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context);
    const bool widened = padding != toolkit::EdgeInsets{} && facts;
    // The bar reads the wider padding; the scroll view keeps the one it had.
    if (widened)
        child = std::make_shared<toolkit::MediaScope>(*facts, std::move(child));

    toolkit::RawScrollbarOptions options;
    options.controller = m_options.controller;
    options.thumbVisibility = m_options.alwaysShowThumb;
    options.minThumbLength = 48.0;
    options.fadeDuration = milliseconds(250);
    options.timeToFade = milliseconds(1200);
    options.interactive = true;
    options.mainAxisMargin = 0.0;
    options.crossAxisMargin = 2.0;
    toolkit::ComponentPtr bar =
        std::make_shared<AppScrollbar>(std::move(options), m_options.onScrub, std::move(child));
    if (!widened)
        return bar;
    toolkit::MediaFacts wider = *facts;
    // Sums the ambient padding and the extra insets; in the example above the top becomes 24 + 56
    // = 80, the floating bar's full height, plus the top of the options' padding.
    wider.padding = toolkit::EdgeInsets{media.left + padding.left, media.top + padding.top,
                                        media.right + padding.right, media.bottom + padding.bottom};
    return std::make_shared<toolkit::MediaScope>(wider, std::move(bar));
}

} // namespace lumiq
