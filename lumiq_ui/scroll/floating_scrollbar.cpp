/*
 * Puts a scrollbar around a child and, while its thumb is scrubbed, shows a floating pill with a
 * label beside the thumb. The bar reports scrubbing through onScrub: a rate brings the pill up,
 * and an empty value starts a timer that fades it out. build gathers the insets from the
 * surrounding scopes, and a LayoutBuilder supplies the height from which layout() places the pill.
 * A new pill spends its first frame invisible so that its height can be measured, and it leaves
 * the tree once its fade-out has finished.
 */
#include "lumiq_ui/scroll/floating_scrollbar.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/scroll/scroll.h"
#include "lumiq_ui/scroll/scroll_behavior.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/lifetime_token.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/scroll_behavior.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scrollbar_painter.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state_lifetime.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/transitions.h"

#include <algorithm>

namespace lumiq {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kPillFade{150};
constexpr milliseconds kPillHide{500};
constexpr double kPillClearance = 8.0;

// Reports its child's size after the frame in which it changed.
class RenderMeasureSize final : public toolkit::RenderProxyBox {
public:
    RenderMeasureSize(toolkit::FrameScheduler& scheduler, std::function<void(QSizeF)> onChange)
        : m_scheduler(&scheduler), m_onChange(std::move(onChange))
    {}
    void setOnChange(std::function<void(QSizeF)> onChange) { m_onChange = std::move(onChange); }

protected:
    void performLayout() override
    {
        RenderProxyBox::performLayout();
        // m_lastSize starts empty, so the first layout reports its size even if that is zero.
        if (m_lastSize == size())
            return;
        m_lastSize = size();
        // Reporting waits until the frame is over because the receiver may call setState, which
        // must not happen during layout. The size is copied now, while the callback is read later,
        // so one replaced in between by setOnChange is the one that runs.
        m_scheduler->addPostFrameCallback(
            [this, alive = m_lifetime.watch(), measured = size()](toolkit::FrameTime) {
                if (alive.isAlive() && m_onChange)
                    m_onChange(measured);
            });
    }

private:
    toolkit::FrameScheduler* m_scheduler;
    std::function<void(QSizeF)> m_onChange;
    std::optional<QSizeF> m_lastSize;
    // Last, so that a size reported after the box has gone is dropped.
    reactive::LifetimeToken m_lifetime;
};

// Component for the measuring box. A parent that builds a new callback each time has it swapped
// into the existing box, which does not cause another report by itself.
class MeasureSize final : public toolkit::RenderComponent {
public:
    MeasureSize(std::function<void(QSizeF)> onChange, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_onChange(std::move(onChange))
    {}
    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override
    {
        return std::make_unique<RenderMeasureSize>(context.scheduler(), m_onChange);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        static_cast<RenderMeasureSize&>(box).setOnChange(m_onChange);
    }

private:
    std::function<void(QSizeF)> m_onChange;
};

[[nodiscard]] toolkit::ComponentPtr hintPill(toolkit::BuildContext& context, const QString& label,
                                             std::optional<double> rate)
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const bool dark = scheme.brightness == Brightness::Dark;
    toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Footnote, context, true);
    style.color = toolkit::Color(scheme.onSurface);
    std::vector<toolkit::ComponentPtr> parts{std::make_shared<toolkit::Text>(label, style)};
    // The rate is shown only when scrubbing is slowed: at 0.5 the pill reads the label followed by
    // a fainter "0.5×", at 1.0 the label alone.
    if (rate && *rate < 1.0) {
        toolkit::TextStyle faint = style;
        faint.color = toolkit::Color(scheme.onSurfaceVariant);
        parts.push_back(std::make_shared<toolkit::Text>(
            FloatingScrollbar::rateText(*rate), faint, toolkit::TextOptions{},
            toolkit::Key::value(std::string("scrollbarScrubRate"))));
    }
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.spacing = 6.0;
    toolkit::ShapeDecoration decoration;
    decoration.color =
        toolkit::Color(colorIn(dark ? SurfaceLevel::Block : SurfaceLevel::Card, scheme));
    decoration.shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
        toolkit::BorderRadius::circular(1000.0));
    decoration.shadows.push_back(toolkit::BoxShadow{toolkit::Color(scheme.shadow).withAlpha(0.12),
                                                    QPointF(0, 4), 16.0, 0.0});
    return std::make_shared<toolkit::DecoratedBox>(
        decoration,
        std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(12, 6),
                                           toolkit::Flex::row(std::move(parts), row)),
        toolkit::DecorationPosition::Background,
        toolkit::Key::value(std::string("scrollbarHintPill")));
}

class FloatingScrollbarState final : public toolkit::StateLifetime<FloatingScrollbar> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const double bottomInset = bottomClearanceOf(context);
        const auto behavior = toolkit::ScrollConfiguration::of(context);
        // Another kind of scroll behaviour may be in scope; the cast then gives null and the
        // padding counts as zero.
        const auto* kit = dynamic_cast<const BaseScrollBehavior*>(behavior.get());
        const toolkit::EdgeInsets behaviorPadding = kit ? kit->padding() : toolkit::EdgeInsets{};
        const double right = isMobilePlatform(Theme::of(context).platform()) ? 40.0 : 20.0;
        const toolkit::EdgeInsets media = toolkit::MediaScope::paddingOf(context);
        // Only the part of the floating bar that reaches below the media padding, since layout()
        // adds media.top itself. A bar of 100 with a top padding of 40 gives 60, and 40 + 60 is
        // 100 again. A bar of 30 gives 0 rather than -10, and so does having no bar.
        const double topInset =
            std::max(0.0, FloatingBarScope::maybeHeightOf(context).value_or(0.0) - media.top);
        // The values are captured by copy because the builder runs during layout, after this
        // method has returned.
        return std::make_shared<toolkit::LayoutBuilder>(
            [this, bottomInset, behaviorPadding, right, media,
             topInset](toolkit::BuildContext& inner, const toolkit::BoxConstraints& constraints) {
                return layout(inner, constraints.maxHeight, bottomInset, behaviorPadding, right,
                              media, topInset);
            });
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions fade;
        fade.duration = kPillFade;
        m_pillFade = toolkit::TickerMode::createAnimationController(context(), fade);
        (void)m_pillFade->addStatusListener([this] {
            // The pill leaves the tree here, after its fade-out, and not when the scrub ends. The
            // m_pillShown check keeps it if it has been asked to show again meanwhile.
            if (m_pillFade->isDismissed() && !m_pillShown && isMounted())
                setState([this] { m_scrubbing = false; });
        });
        listen();
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const FloatingScrollbar&>(old).options().controller !=
            component().options().controller)
            listen();
    }
    void dispose() override
    {
        // Cancelled first, because its callback uses m_pillFade, which goes below.
        m_hideTimer.cancel();
        m_listener.reset();
        m_pillFade.reset();
    }

private:
    void listen()
    {
        // Dropping the old subscription first also covers a new controller of null, which leaves
        // nothing to listen to.
        m_listener.reset();
        if (toolkit::ScrollController* controller = component().options().controller)
            m_listener = toolkit::ListenerSubscription(*controller, [this] {
                // The pill follows the thumb.
                if (m_scrubbing && isMounted())
                    setState();
            });
    }

    void showPill(bool shown)
    {
        // Set before the animation is driven, since the fade's status listener reads it to tell a
        // finished fade-out from a pill that is wanted.
        m_pillShown = shown;
        if (shown)
            m_pillFade->forward();
        else
            m_pillFade->reverse();
    }

    void handleScrub(std::optional<double> rate)
    {
        // Any report cancels a pending hide, so scrubbing again within 500 ms keeps the same pill
        // up.
        m_hideTimer.cancel();
        if (!rate) {
            // The rate text goes at once while the label stays. The pill then waits 500 ms and
            // fades for 150 ms, so it is gone about 650 ms after the scrub ends.
            setState([this] { m_rate.reset(); });
            m_hideTimer = scheduler().timers().schedule(kPillHide, [this] {
                if (isMounted())
                    setState([this] { showPill(false); });
            });
            return;
        }
        // Must be read before setState below sets m_scrubbing.
        const bool starting = !m_scrubbing;
        setState([&] {
            m_rate = rate;
            m_scrubbing = true;
            // A pill that is already in the tree, perhaps fading out, has been laid out before and
            // can fade in directly.
            if (!starting)
                showPill(true);
        });
        // A new pill is laid out once, invisible, so that its height is known when it shows.
        if (starting)
            scheduler().addPostFrameCallback([this, alive = alive()](toolkit::FrameTime) {
                if (alive.isAlive() && isMounted() && m_scrubbing)
                    setState([this] { showPill(true); });
            });
    }

    toolkit::ComponentPtr layout(toolkit::BuildContext& context, double height, double bottomInset,
                                 toolkit::EdgeInsets behaviorPadding, double right,
                                 toolkit::EdgeInsets media, double topInset)
    {
        const FloatingScrollbarOptions& options = component().options();
        ScrollbarOptions bar;
        bar.controller = options.controller;
        bar.alwaysShowThumb = options.alwaysShowThumb;
        bar.padding = behaviorPadding;
        bar.ownBar = true;
        bar.onScrub = [this](std::optional<double> rate) { handleScrub(rate); };
        std::vector<toolkit::ComponentPtr> children{
            std::make_shared<Scrollbar>(std::move(bar), component().child())};
        // The scrollbar is the first child of a Stack with or without a pill, so the pill can come
        // and go without moving the bar and its content in the tree.
        if (!m_scrubbing)
            return std::make_shared<toolkit::Stack>(std::move(children));

        std::optional<QString> label;
        double y = 0.0;
        toolkit::ScrollController* controller = options.controller;
        // position() stands for a single scrollable, so with none or several attached no label is
        // made.
        if (controller && controller->positions().size() == 1) {
            const toolkit::ScrollPosition& position = controller->position();
            const double min = position.minScrollExtent();
            const double max = position.maxScrollExtent();
            // Content that does not scroll has no range to divide by, and it gets no label.
            if (max > min) {
                // With a range of 0 to 2000, an offset of 500 gives 0.25. Overscroll to -50 would
                // give a negative fraction and is held at 0.
                const double fraction =
                    std::clamp((position.pixels() - min) / (max - min), 0.0, 1.0);
                if (options.labelBuilder)
                    label = options.labelBuilder(fraction);
                const double half = m_pillHeight / 2.0;
                const double lowest = std::max(0.0, height - bottomInset - kPillClearance);
                const double top = media.top + behaviorPadding.top + topInset;
                const double bottom = media.bottom + behaviorPadding.bottom;
                const toolkit::ScrollbarThumbPlacement thumb =
                    toolkit::placeScrollbarThumb(position.metrics(), height, top, bottom, 48.0);
                const double centre = thumb.offset + thumb.length / 2.0;
                // y is the pill's centre, kept half a pill away from both limits. With a height of
                // 800, a bottom inset of 92 and the clearance of 8, lowest is 700; a pill 30 high
                // may then centre between 15 and 685. The inner max matters in a very short
                // viewport, where lowest - half could fall below half and std::clamp requires
                // ordered bounds.
                y = std::clamp(centre, half, std::max(half, lowest - half));
            }
        }
        toolkit::ComponentPtr pill = label ? hintPill(context, *label, m_rate)
                                           : toolkit::ConstrainedBox::sized(0, 0, nullptr);
        pill = std::make_shared<MeasureSize>(
            [this](QSizeF size) {
                // Changes of width are reported as well, but placement depends on the height
                // alone. Comparing it first avoids a rebuild whenever the label merely gets wider.
                if (size.height() != m_pillHeight && isMounted())
                    setState([this, size] { m_pillHeight = size.height(); });
            },
            std::move(pill));
        toolkit::Positioned::Edges edges;
        // The top edge is set to the centre line, and the translation then lifts the pill by half
        // its own height: with y at 100, a pill 30 high covers 85 to 115. Pointers are ignored so
        // that the pill does not take a drag meant for what lies under it.
        edges.top = y;
        edges.right = right;
        children.push_back(std::make_shared<toolkit::Positioned>(
            edges, std::make_shared<toolkit::FractionalTranslation>(
                       QPointF(0.0, -0.5), std::make_shared<toolkit::PointerBarrier>(
                                               toolkit::PointerPolicy::Ignore,
                                               std::make_shared<toolkit::FadeTransition>(
                                                   *m_pillFade, std::move(pill))))));
        return std::make_shared<toolkit::Stack>(std::move(children));
    }

    // Whether the pill is meant to be visible, that is, the direction in which the fade was last
    // sent.
    bool m_pillShown = false;
    // Whether the pill is in the tree. It turns true with the first rate and outlasts the scrub
    // until the fade-out is done.
    bool m_scrubbing = false;
    std::optional<double> m_rate;
    // Last measured height; 0 before the first measurement, when the pill is still transparent.
    double m_pillHeight = 0.0;
    reactive::TimerHandle m_hideTimer;
    std::unique_ptr<toolkit::AnimationController> m_pillFade;
    toolkit::ListenerSubscription m_listener;
};

} // namespace

QString FloatingScrollbar::rateText(double rate)
{
    // Gives up to six significant digits without trailing zeros, so 0.5 becomes "0.5×" and a third
    // "0.333333×". QString::number ignores the user's locale, so the decimal sign is a point.
    return QString::number(rate, 'g', 6) + QStringLiteral("×");
}

std::unique_ptr<toolkit::State> FloatingScrollbar::createState() const
{
    return std::make_unique<FloatingScrollbarState>();
}

} // namespace lumiq
