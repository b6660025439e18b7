/*
 * Builds grey placeholder layouts in the shape of the content they stand in for, from bars that a
 * lighter or darker band sweeps across. Each bar's state owns a clock loop and lends it to its
 * painter, which reads the loop's value whenever it paints. Small helpers put bars, boxes and gaps
 * into cards, and the view chooses the cards by its kind and stacks them in a scroll view. With
 * animations disabled the bars get no loop and stand still.
 */
#include "app/xboard/widgets/xb_skeleton.h"

#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/indicators/clock_loop.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/gradient.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/state.h"

#include <algorithm>
#include <cmath>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;
using XbSkeletonChildren = std::vector<ComponentPtr>;

class XbSweepPainter final : public toolkit::CustomPainter {
public:
    // The loop also goes to the base class as what the painter listens to, so a tick repaints the
    // bar without rebuilding it. Null means a still bar.
    XbSweepPainter(const XbTokens& tokens, double radius, lumiq::ClockLoop* sweep)
        : CustomPainter(sweep), m_base(tokens.fill), m_band(tokens.divider), m_radius(radius),
          m_sweep(sweep)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        if (size.isEmpty())
            return;
        // The gradient runs from 2v − 2 to 2v in alignment units (−1 the left edge, +1 the
        // right), so the band crosses the bar once per period.
        const double v = m_sweep ? m_sweep->value() : 0.5;
        // At v = 0.5, also the value of a still bar, the gradient covers the bar exactly and the
        // band is centred. At 0 the band's middle is on the left edge, at 1 on the right. The
        // stops place the band in the middle half of the gradient, with the base colour on both
        // sides.
        toolkit::LinearGradient gradient;
        gradient.begin = {2 * v - 2, 0};
        gradient.end = {2 * v, 0};
        gradient.colors = {m_base, m_band, m_base};
        gradient.stops = {0.25, 0.5, 0.75};
        const QRectF rect(QPointF(), size);
        canvas.fillPath(toolkit::roundedPath(rect, toolkit::BorderRadius::circular(m_radius),
                                             toolkit::CornerStyle::Circular),
                        toolkit::gradientBrush(gradient, rect));
    }
    bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const XbSweepPainter*>(&old);
        // The loop is compared too: turning animations on or off swaps it for null or back, and
        // the painter has to follow.
        return !before || before->m_base != m_base || before->m_band != m_band ||
               before->m_radius != m_radius || before->m_sweep != m_sweep;
    }

private:
    toolkit::Color m_base;
    toolkit::Color m_band;
    double m_radius;
    // Not owned: it belongs to the state of the bar that made this painter.
    lumiq::ClockLoop* m_sweep;
};

class XbSkeletonBarState final : public toolkit::StateOf<XbSkeletonBar> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Loop and painter follow the same flag within one build, so a still bar neither ticks nor
        // holds a loop to read.
        const bool still = toolkit::MediaScope::disableAnimationsOf(context);
        if (still)
            m_sweep->stop();
        else
            m_sweep->start();
        const XbSkeletonBar& bar = component();
        const double factor = std::clamp(bar.widthFactor(), 0.0, 1.0);
        auto painter = std::make_shared<XbSweepPainter>(XbTokens::of(context), bar.radius(),
                                                        still ? nullptr : m_sweep.get());
        const double height = bar.height();
        // The width is known only at layout, so the share is worked out there. The lambda captures
        // plain values and the painter, because it runs after build and the component may have
        // been replaced by then.
        return std::make_shared<toolkit::ExcludeSemantics>(std::make_shared<toolkit::LayoutBuilder>(
            [factor, height, painter](toolkit::BuildContext&,
                                      const toolkit::BoxConstraints& constraints) -> ComponentPtr {
                // An unbounded width has no share to take, so the bar gets no width instead of an
                // infinite one.
                const double available =
                    std::isfinite(constraints.maxWidth) ? constraints.maxWidth : 0.0;
                // A factor of 0.55 in a width of 300 gives a bar of 165 at the left, and the
                // height factor of 1 keeps the Align as tall as the bar. The repaint boundary
                // keeps the sweep's frames from repainting what is around the bar.
                return std::make_shared<toolkit::Align>(
                    toolkit::ConstrainedBox::sized(
                        available * factor, height,
                        std::make_shared<toolkit::RepaintBoundary>(
                            std::make_shared<toolkit::CustomPaint>(painter))),
                    toolkit::Alignment::centerLeft, std::nullopt, 1.0);
            }));
    }

protected:
    void initState() override
    {
        m_sweep = std::make_unique<lumiq::ClockLoop>(context(), XbSkeletonBar::kPeriod);
    }
    // The loop was made with this state's context, so it is given up when the state is.
    void dispose() override { m_sweep.reset(); }

private:
    std::unique_ptr<lumiq::ClockLoop> m_sweep;
};

// The shared frame of the placeholder cards. They keep the default radius except for the hero
// card, which passes 22.
ComponentPtr xbSkeletonCard(const XbTokens& tokens, toolkit::EdgeInsets padding, ComponentPtr child,
                            double radius = 16)
{
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{
            tokens.card,
            {},
            std::make_shared<toolkit::RoundedRectangleBorder>(
                toolkit::BorderRadius::circular(radius), toolkit::BorderSide{tokens.outline, 1}),
            {tokens.shadow}},
        std::make_shared<toolkit::Padding>(padding, std::move(child)));
}

// A bar as wide as a share of its parent, from 0 to 1; box() below takes a fixed width instead.
ComponentPtr bar(double factor, double height, double radius = 6)
{
    return std::make_shared<XbSkeletonBar>(factor, height, radius);
}

ComponentPtr box(double width, double height)
{
    return std::make_shared<XbSkeletonBox>(width, height);
}

// Square, so that the same gap serves in a row and in a column.
ComponentPtr gap(double extent)
{
    return toolkit::ConstrainedBox::sized(extent, extent);
}

ComponentPtr expanded(ComponentPtr child, int flex = 1)
{
    return toolkit::Flexible::expanded(std::move(child), flex);
}

ComponentPtr column(XbSkeletonChildren children, double spacing = 0)
{
    return toolkit::Flex::column(std::move(children),
                                 {.direction = toolkit::Axis::Vertical,
                                  .mainAxisSize = toolkit::MainAxisSize::Min,
                                  .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch,
                                  .spacing = spacing});
}

// A bar takes its width from its constraints, so in a row it goes inside expanded(); a box brings
// its own width and can stand alone.
ComponentPtr row(XbSkeletonChildren children, double spacing = 0)
{
    return toolkit::Flex::row(std::move(children), {.spacing = spacing});
}

ComponentPtr listCard(const XbTokens& tokens)
{
    return xbSkeletonCard(
        tokens, toolkit::EdgeInsets::all(14),
        row({box(38, 38), gap(12), expanded(column({bar(0.55, 13), gap(8), bar(0.78, 11)})),
             gap(12), box(54, 15)}));
}

// A short heading followed by label and value pairs, set at opposite ends of each row.
ComponentPtr infoCard(const XbTokens& tokens, int rows)
{
    XbSkeletonChildren children{toolkit::ConstrainedBox::sized(96, std::nullopt, box(96, 15)),
                                gap(14)};
    for (int i = 0; i < rows; ++i) {
        // The gap goes between rows only: four rows get three gaps, and the last one is not
        // followed by empty space.
        if (i > 0)
            children.push_back(gap(11));
        children.push_back(
            toolkit::Flex::row({box(64, 12), box(80, 12)},
                               {.mainAxisAlignment = toolkit::MainAxisAlignment::SpaceBetween}));
    }
    return xbSkeletonCard(
        tokens, toolkit::EdgeInsets::all(16),
        toolkit::Flex::column(std::move(children),
                              {.direction = toolkit::Axis::Vertical,
                               .mainAxisSize = toolkit::MainAxisSize::Min,
                               .crossAxisAlignment = toolkit::CrossAxisAlignment::Start}));
}

// Unlike column(), this does not stretch its children, so boxes keep their own width. Bars still
// work, as they measure the greatest width allowed.
ComponentPtr startColumn(XbSkeletonChildren children)
{
    return toolkit::Flex::column(std::move(children),
                                 {.direction = toolkit::Axis::Vertical,
                                  .mainAxisSize = toolkit::MainAxisSize::Min,
                                  .crossAxisAlignment = toolkit::CrossAxisAlignment::Start});
}

ComponentPtr heroCard(const XbTokens& tokens)
{
    // A line one wide and 44 high between the two figures, with its padding as the space on either
    // side.
    const ComponentPtr divider = std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::symmetric(16, 0),
        toolkit::DecoratedBox::colored(tokens.outline, toolkit::ConstrainedBox::sized(1, 44)));
    // What the divider and its padding leave is split 57 to 43, so of 300 the left figure gets 171
    // and the right 129. Below them two bars of equal width take the place of buttons.
    return xbSkeletonCard(
        tokens, toolkit::EdgeInsets::symmetric(20, 18),
        column({row({expanded(startColumn({bar(0.5, 12), gap(10), box(130, 28)}), 57), divider,
                     expanded(startColumn({bar(0.6, 12), gap(10), box(90, 24)}), 43)}),
                gap(24), row({expanded(bar(1, 44, 16)), gap(9), expanded(bar(1, 44, 16))})}),
        22);
}

// Two of these share a row, so the label is a bar that takes whatever width remains beside the
// icon.
ComponentPtr statCell(const XbTokens& tokens)
{
    return xbSkeletonCard(
        tokens, toolkit::EdgeInsets::all(14),
        startColumn({row({box(26, 26), gap(7), expanded(bar(0.7, 12))}), gap(12), box(60, 20)}));
}

} // namespace

std::unique_ptr<toolkit::State> XbSkeletonBar::createState() const
{
    return std::make_unique<XbSkeletonBarState>();
}

ComponentPtr XbSkeletonBox::build(toolkit::BuildContext&) const
{
    // The outer box fixes the width, so a bar with a factor of 1 fills it exactly.
    return toolkit::ConstrainedBox::sized(m_width, m_height, bar(1, m_height, 8));
}

ComponentPtr XbSkeletonView::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    XbSkeletonChildren children;
    // List and Detail return from inside the switch; Invite breaks out to the layout after it.
    switch (m_kind) {
    case XbSkeletonKind::List:
        // Only this kind uses the count. Zero or less gives an empty, padded scroll view.
        for (int i = 0; i < m_count; ++i)
            children.push_back(listCard(tokens));
        return std::make_shared<toolkit::SingleChildScrollView>(toolkit::ScrollableOptions{},
                                                                column(std::move(children), 10),
                                                                toolkit::EdgeInsets::all(16));
    case XbSkeletonKind::Detail:
        // One card for each number, which is its count of rows.
        for (const int rows : {2, 4, 3})
            children.push_back(infoCard(tokens, rows));
        return std::make_shared<toolkit::SingleChildScrollView>(toolkit::ScrollableOptions{},
                                                                column(std::move(children), 14),
                                                                toolkit::EdgeInsets::all(16));
    case XbSkeletonKind::Invite:
        break;
    }
    // Builds new components at each call, so the two rows share none. It captures by reference and
    // is used only within this build.
    const auto statRow = [&] {
        return row({expanded(statCell(tokens)), gap(10), expanded(statCell(tokens))});
    };
    // The distances differ here, so the gaps are listed one by one instead of using the column's
    // spacing. The scroll view lets a layout taller than the screen run on below it.
    return std::make_shared<toolkit::SingleChildScrollView>(
        toolkit::ScrollableOptions{},
        column({heroCard(tokens), gap(13), statRow(), gap(10), statRow(), gap(16), listCard(tokens),
                gap(10), listCard(tokens)}),
        toolkit::EdgeInsets::all(16));
}

} // namespace xbpanel
