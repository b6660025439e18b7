/*
 * Builds five scenes, for scrollbars, loading placeholders, line charts, a tab view and boxes that
 * fade between two children, with input functions for three of them. The scrollbar, tab and fade
 * scenes have state objects that own the controllers or the flag and share them with the
 * components they build. The placeholders and charts depend only on the theme and fixed data. The
 * input functions pump first, then press at points worked out from the layout; the scrollbar and
 * tab ones leave their pointer down, so the scene stays in mid-gesture.
 */
#include "lumiq_ui/gallery/scroll_chart_scenes.h"

#include "lumiq_ui/indicators/expand_icon.h"
#include "lumiq_ui/indicators/fade_box.h"
#include "lumiq_ui/indicators/skeleton.h"
#include "lumiq_ui/lists/line_chart.h"
#include "lumiq_ui/navigation/tab_view.h"
#include "lumiq_ui/scroll/floating_scrollbar.h"
#include "lumiq_ui/scroll/scroll.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/tab_controller.h"
#include "toolkit/widgets/text_components.h"

#include <array>
#include <cmath>

namespace lumiq::gallery {
namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

// The gallery's frame around every scene.
constexpr double kFrame = 16;

// The 8 px of padding is part of the 28 that kPaneTop allows for a caption.
ComponentPtr caption(toolkit::BuildContext& context, const QString& text)
{
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{0, 0, 0, 8},
        std::make_shared<toolkit::Text>(text, resolveTextStyle(AppTextStyle::Footnote, context)));
}

ComponentPtr column(std::vector<ComponentPtr> children,
                    toolkit::CrossAxisAlignment cross = toolkit::CrossAxisAlignment::Start)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = cross;
    return toolkit::Flex::column(std::move(children), options);
}

// Unlike column, this leaves the size along its main axis at the default.
ComponentPtr row(std::vector<ComponentPtr> children)
{
    toolkit::FlexOptions options;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    return toolkit::Flex::row(std::move(children), options);
}

// Serves both directions: gap(8) spaces the children of a row, gap(0, 16) those of a column.
ComponentPtr gap(double width, double height = 0)
{
    return toolkit::ConstrainedBox::sized(width, height);
}

ComponentPtr onCard(toolkit::BuildContext& context, ComponentPtr child)
{
    return toolkit::DecoratedBox::colored(
        toolkit::Color(colorIn(SurfaceLevel::Card, colorSchemeOf(context))),
        std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(12), std::move(child)));
}

// Scrollbars: three panes of rows, 160 × 240 under a caption 28 high, 24 apart.
constexpr double kPaneWidth = 160;
constexpr double kPaneHeight = 240;
constexpr double kPaneGap = 24;
// 16 + 28 = 44, the y at which the panes begin below the frame and their captions.
constexpr double kPaneTop = kFrame + 28;
// The label of the floating scrollbar multiplies by 59, the last index, so the two numbers have to
// change together.
constexpr int kPaneRows = 60;

// A point 5 px in from the pane's right edge and 12 px below its top, which is on the thumb while
// the list stands at its start. Panes repeat every 160 + 24 = 184 px, so pane 1 gives (355, 56)
// and pane 2 gives (539, 56). The point does not follow the thumb once a list has scrolled.
QPointF thumbTopOfPane(int pane)
{
    return {kFrame + pane * (kPaneWidth + kPaneGap) + kPaneWidth - 5, kPaneTop + 12};
}

class ScrollbarPanes final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

// Owns one scroll controller for each pane. They live in the state and are not made in build, so
// the scroll positions survive a rebuild.
class ScrollbarPanesState final : public toolkit::StateOf<ScrollbarPanes> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Read by pane number, so there must be a caption for every controller.
        const QString captions[] = {QStringLiteral("At rest"), QStringLiteral("Hovered"),
                                    QStringLiteral("Dragged")};
        std::vector<ComponentPtr> panes;
        for (std::size_t pane = 0; pane < m_controllers.size(); ++pane) {
            // Gaps go between panes and not before the first, as thumbTopOfPane assumes.
            if (pane > 0)
                panes.push_back(gap(kPaneGap));
            panes.push_back(column(
                {caption(context, captions[pane]),
                 toolkit::ConstrainedBox::sized(kPaneWidth, kPaneHeight, barred(context, pane))}));
        }
        return row(std::move(panes));
    }

private:
    ComponentPtr barred(toolkit::BuildContext& context, std::size_t pane)
    {
        toolkit::ScrollViewOptions options;
        // The list and its bar have to get the same controller; with another one the thumb would
        // track a different pane.
        options.scrollable.controller = &m_controllers[pane];
        const toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Body, context);
        const toolkit::Color fill(colorIn(SurfaceLevel::Card, colorSchemeOf(context)));
        // Rows are built on demand, also after this method has returned, so the style and the fill
        // are captured by value. Even rows get the card colour and odd ones the colour 0. The text
        // counts from 1, so index 0 reads Connection 1.
        auto rows = std::make_shared<toolkit::ListView>(
            options,
            toolkit::SliverChildBuilderDelegate{
                [style, fill](toolkit::BuildContext&, int index) -> ComponentPtr {
                    return toolkit::DecoratedBox::colored(
                        index % 2 ? toolkit::Color(0) : fill,
                        std::make_shared<toolkit::Padding>(
                            toolkit::EdgeInsets::symmetric(12, 8),
                            std::make_shared<toolkit::Text>(
                                QStringLiteral("Connection %1").arg(index + 1), style)));
                },
                kPaneRows,
                {}},
            36.0);
        // The first two panes are built alike and differ only in the input they receive later; the
        // last gets the floating bar with a label. In both branches the thumb is always shown, so
        // that the pointer has something to hit before any scrolling.
        if (pane < 2) {
            ScrollbarOptions bar;
            bar.controller = &m_controllers[pane];
            bar.alwaysShowThumb = true;
            bar.ownBar = true;
            return std::make_shared<Scrollbar>(std::move(bar), std::move(rows));
        }
        FloatingScrollbarOptions bar;
        bar.controller = &m_controllers[pane];
        bar.alwaysShowThumb = true;
        bar.labelBuilder = [](double fraction) -> std::optional<QString> {
            // Maps a fraction from 0 to 1 onto the row numbers 1 to 60: 0 gives 1, 0.5 gives
            // lround(29.5) = 30 and so 31, and 1 gives 60.
            return QStringLiteral("Connection %1").arg(1 + int(std::lround(fraction * 59)));
        };
        return std::make_shared<FloatingScrollbar>(std::move(bar), std::move(rows));
    }

    // The array never grows, so the addresses handed out in barred stay valid for as long as the
    // state lives.
    std::array<toolkit::ScrollController, 3> m_controllers;
};

std::unique_ptr<toolkit::State> ScrollbarPanes::createState() const
{
    return std::make_unique<ScrollbarPanesState>();
}

// Skeletons: the placeholders of a card whose values are still loading.
class SkeletonCard final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The width is given by hand but the style comes from the theme, so a placeholder follows
        // the type scale of the text it stands for.
        const auto line = [&context](AppTextStyle style, double width) {
            return std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{0, 0, 0, 6},
                std::make_shared<SkeletonText>(width, resolveTextStyle(style, context)));
        };
        // With 12 px of card padding on each side, 264 px are left for the content. The longest
        // line takes 240, and the pills with their gaps take 64 + 8 + 96 + 8 + 40 = 216.
        return toolkit::ConstrainedBox::sized(
            288, std::nullopt,
            onCard(context, column({caption(context, QStringLiteral("Current outbound")),
                                    line(AppTextStyle::Title3, 180), line(AppTextStyle::Body, 240),
                                    line(AppTextStyle::Footnote, 120),
                                    row({std::make_shared<SkeletonPill>(64, 24), gap(8),
                                         std::make_shared<SkeletonPill>(96, 24), gap(8),
                                         std::make_shared<SkeletonPill>(40, 24)})})));
    }
};

// Line charts: upload and download rates over thirty ticks.
std::vector<double> rateHistory(double scale, double phase)
{
    std::vector<double> values;
    for (int tick = 0; tick < 30; ++tick) {
        // Shifts the sine from the range -1 to 1 into 0 to 1, so that no rate is negative.
        const double wave = 0.5 + 0.5 * std::sin(tick * 0.45 + phase);
        // Raises ticks 3, 10, 17 and 24. A value can therefore reach at most 1.6 times the scale,
        // which is 96000 for a scale of 60000. Tick 0 with a phase of 0 gives half the scale,
        // 30000.
        const double burst = tick % 7 == 3 ? 1.6 : 1.0;
        values.push_back(scale * wave * burst);
    }
    return values;
}

// Eight samples of thirty: the line rises only where they begin.
std::vector<double> shortHistory()
{
    std::vector<double> values = rateHistory(120000, 0.4);
    // Drops the first 22 values and keeps ticks 22 to 29. The subtraction needs at least 8 values,
    // which the thirty from rateHistory provide.
    values.erase(values.begin(), values.end() - 8);
    return values;
}

class LineChartCards final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const auto chart = [&context](const QString& title, std::vector<double> values,
                                      Argb color) {
            LineChartOptions options;
            // The size is read before the move on the next line, after which it could no longer be
            // relied on. It comes to 30 for three of the charts and 8 for the last. The data are
            // fixed, so a chart keeps its version from one build to the next.
            options.version = static_cast<long long>(values.size());
            options.values = std::move(values);
            options.color = toolkit::Color(color);
            // The chart is given a height but no width, so the column has to stretch it across the
            // card, to 220 - 24 = 196 px.
            return toolkit::ConstrainedBox::sized(
                220, std::nullopt,
                onCard(context, column({caption(context, title),
                                        toolkit::ConstrainedBox::sized(
                                            std::nullopt, 72,
                                            std::make_shared<LineChart>(std::move(options)))},
                                       toolkit::CrossAxisAlignment::Stretch)));
        };
        // Two rows of two cards, each row 220 + 16 + 220 = 456 px wide. The idle series needs its
        // parentheses: they make thirty samples of 300, a flat line, while braces would make a
        // list of the two values 30 and 300.
        return column(
            {row({chart(QStringLiteral("Upload"), rateHistory(60000, 0.0), scheme.primary), gap(16),
                  chart(QStringLiteral("Download"), rateHistory(240000, 1.7), scheme.tertiary)}),
             gap(0, 16),
             row({chart(QStringLiteral("Idle"), std::vector<double>(30, 300.0), scheme.secondary),
                  gap(16), chart(QStringLiteral("Starting"), shortHistory(), scheme.error)})});
    }
};

// Tab view: three pages under a row of tabs whose underline follows the controller.
constexpr double kTabWidth = 328;
// Also used by swipeTabViewHalfway, to put the finger on the pages below the strip.
constexpr double kTabStripHeight = 40;

class TabViewDemo final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

// The controller is the one source of the tab position: the pages are bound to it, and the
// underline reads its animation, so both move together during a swipe.
class TabViewDemoState final : public toolkit::StateOf<TabViewDemo> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        // These three arrays are read with the same index. Their length, the loop bound, the count
        // given to the controller and the division by 3 in the underline all have to agree.
        const QString titles[] = {QStringLiteral("Proxies"), QStringLiteral("Rules"),
                                  QStringLiteral("Logs")};
        const Argb fills[] = {scheme.primaryContainer, scheme.secondaryContainer,
                              scheme.tertiaryContainer};
        const Argb inks[] = {scheme.onPrimaryContainer, scheme.onSecondaryContainer,
                             scheme.onTertiaryContainer};
        const toolkit::TextStyle label = resolveTextStyle(AppTextStyle::Subheadline, context);
        std::vector<ComponentPtr> tabs;
        std::vector<ComponentPtr> pages;
        for (int index = 0; index < 3; ++index) {
            tabs.push_back(toolkit::Flexible::expanded(std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::Text>(titles[index], label))));
            toolkit::TextStyle ink = resolveTextStyle(AppTextStyle::Title2, context);
            ink.color = toolkit::Color(inks[index]);
            pages.push_back(toolkit::DecoratedBox::colored(
                toolkit::Color(fills[index]),
                std::make_shared<toolkit::Align>(
                    std::make_shared<toolkit::Text>(titles[index], ink))));
        }
        const toolkit::Color underline(scheme.primary);
        // Rebuilds the underline alone when the animation changes, without another run of the
        // whole build. The colour is captured by value, since it is a local that is gone by then;
        // the controller is reached through the state.
        auto indicator = std::make_shared<toolkit::ListenableBuilder>(
            m_tabs->animation(), [this, underline](toolkit::BuildContext&) -> ComponentPtr {
                toolkit::Positioned::Edges edges;
                // Each tab is a third of 328 wide, and the underline stays 24 px clear of both its
                // sides, which makes it 109.33 - 48 = 61.33 wide. At a value of 1 its left edge is
                // at 133.33; at 1.5, halfway to the last tab, it is at 164 + 24 = 188.
                edges.left = m_tabs->animation().value() * kTabWidth / 3 + 24;
                edges.width = kTabWidth / 3 - 48;
                edges.bottom = 0;
                edges.height = 3;
                return std::make_shared<toolkit::Stack>(
                    std::vector<ComponentPtr>{std::make_shared<toolkit::Positioned>(
                        edges, toolkit::DecoratedBox::colored(underline))});
            });
        return toolkit::ConstrainedBox::sized(
            kTabWidth, std::nullopt,
            column(
                {toolkit::ConstrainedBox::sized(
                     std::nullopt, kTabStripHeight,
                     std::make_shared<toolkit::Stack>(std::vector<ComponentPtr>{
                         toolkit::Flex::row(std::move(tabs)),
                         toolkit::Positioned::fill(std::move(indicator))})),
                 toolkit::ConstrainedBox::sized(
                     std::nullopt, 200, std::make_shared<TabBarView>(*m_tabs, std::move(pages)))},
                toolkit::CrossAxisAlignment::Stretch));
    }

protected:
    void initState() override
    {
        // Made here because it needs the scheduler from the context, and before the first build,
        // which dereferences it without a check. It starts at index 1 of 3, the middle tab, where
        // swipeTabViewHalfway expects to begin.
        m_tabs = std::make_unique<toolkit::TabController>(context().scheduler(), 3, 1);
    }
    // Leaves the pointer null, so build must not run after this.
    void dispose() override { m_tabs.reset(); }

private:
    std::unique_ptr<toolkit::TabController> m_tabs;
};

std::unique_ptr<toolkit::State> TabViewDemo::createState() const
{
    return std::make_unique<TabViewDemoState>();
}

// Fade boxes: each box switches between two children when the scene is tapped.
class FadeBoxesDemo final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

// One flag drives all four cells. A tap flips it inside setState, and the next build hands each
// box its new child, which the box then brings in with its own transition.
class FadeBoxesDemoState final : public toolkit::StateOf<FadeBoxesDemo> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const auto badge = [&context, this](const QString& text, Argb fill, Argb ink) {
            toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Headline, context);
            style.color = toolkit::Color(ink);
            toolkit::ShapeDecoration look;
            look.color = toolkit::Color(fill);
            look.shape = superellipseShape(12);
            // The On and Off badges are the same type of component, so the key, 1 or 0, is what
            // tells a box that its child has been replaced and not merely updated.
            return std::make_shared<toolkit::DecoratedBox>(
                std::move(look),
                std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(16, 10),
                                                   std::make_shared<toolkit::Text>(text, style)),
                toolkit::DecorationPosition::Background, toolkit::Key::value(m_on ? 1LL : 0LL));
        };
        // Called once for each of the three boxes, so each gets a badge of its own; ExpandIcon
        // takes the flag directly.
        const auto shown = [&] {
            return m_on ? badge(QStringLiteral("On"), scheme.primary, scheme.onPrimary)
                        : badge(QStringLiteral("Off"), scheme.surfaceContainerHighest,
                                scheme.onSurface);
        };
        const auto cell = [&context](const QString& title, ComponentPtr box) {
            // The fixed cell size keeps the neighbours in place when a box changes width between
            // On and Off.
            return toolkit::ConstrainedBox::sized(
                104, 92, column({caption(context, title), std::move(box)}));
        };
        auto cells =
            row({cell(QStringLiteral("Fade"), std::make_shared<FadeBox>(shown())),
                 cell(QStringLiteral("Fade & scale"),
                      std::make_shared<FadeScaleBox>(shown(), toolkit::Alignment::center)),
                 cell(QStringLiteral("Fade through"), std::make_shared<FadeThroughBox>(shown())),
                 cell(QStringLiteral("Expand"), std::make_shared<ExpandIcon>(m_on))});
        toolkit::GestureCallbacks callbacks;
        callbacks.onTap = [this] { setState([this] { m_on = !m_on; }); };
        // Opaque, so that a tap on the empty space around the badges counts as well.
        return std::make_shared<toolkit::GestureDetector>(callbacks, std::move(cells),
                                                          toolkit::HitTestBehavior::Opaque);
    }

private:
    bool m_on = false;
};

std::unique_ptr<toolkit::State> FadeBoxesDemo::createState() const
{
    return std::make_unique<FadeBoxesDemoState>();
}

} // namespace

ComponentPtr scrollbarScene()
{
    return std::make_shared<ScrollbarPanes>();
}

void hoverAndDragScrollbars(toolkit::HeadlessView& view)
{
    view.pump();
    // The mouse hovers over the middle pane's thumb, so the drag of the last pane's thumb goes
    // by touch: 80 px down, held there with its pill showing.
    QPointF at = thumbTopOfPane(2);
    view.pointerDown(at, toolkit::PointerDeviceKind::Touch);
    // Eight moves of 10 px take the finger from (539, 56) to (539, 136) in 128 ms. The clock
    // advances before each move, so the drag is spread over frames and does not arrive as one
    // jump.
    for (int step = 0; step < 8; ++step) {
        view.advance(milliseconds(16));
        at.ry() += 10;
        view.pointerMove(at, toolkit::PointerDeviceKind::Touch);
    }
    // Comes last, at (355, 56), while the finger is still down. Neither pointer is taken away
    // afterwards, so the hovered and the dragged look are on screen together.
    view.hover(thumbTopOfPane(1));
}

ComponentPtr skeletonScene()
{
    return std::make_shared<SkeletonCard>();
}

ComponentPtr lineChartScene()
{
    return std::make_shared<LineChartCards>();
}

ComponentPtr tabViewScene()
{
    return std::make_shared<TabViewDemo>();
}

void swipeTabViewHalfway(toolkit::HeadlessView& view)
{
    view.pump();
    // From the middle page towards the next, held at 40 % of a page.
    QPointF at(kFrame + 260, kFrame + kTabStripHeight + 100);
    // Starts at (276, 156), which is 100 px below the tab strip and so halfway down the 200 px
    // page.
    view.pointerDown(at, toolkit::PointerDeviceKind::Touch);
    // Twelve moves of 12 px carry the finger 144 px to the left, from x = 276 to 132, in 192 ms.
    // It is not lifted, since a release would let the tab view settle on a page.
    for (int step = 0; step < 12; ++step) {
        view.advance(milliseconds(16));
        at.rx() -= 12;
        view.pointerMove(at, toolkit::PointerDeviceKind::Touch);
    }
}

ComponentPtr fadeBoxesScene()
{
    return std::make_shared<FadeBoxesDemo>();
}

void switchFadeBoxes(toolkit::HeadlessView& view)
{
    view.pump();
    // The point (56, 76) lies in the first cell, but one detector covers the whole row, so this
    // tap switches all four cells.
    view.tap({kFrame + 40, kFrame + 60});
}

} // namespace lumiq::gallery
