/*
 * Shows live traffic speed in two layouts: one card for a single direction, and one card with both
 * directions side by side. Figures and chart take separate paths from the same traffic provider.
 * The card states select the newest sample, the peak and the total, while the chart inside them
 * watches the list's version and rebuilds on its own. Each card hands its container down to its
 * charts, which read the whole list from it. In both layouts the chart comes first in a stack and
 * the text after it, so the text lies over the line.
 */
#include "app/views/dashboard/cards/speed_cards.h"

#include "app/features/connection/record_texts.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_fit_text.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/line_chart.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "toolkit/painting/shape_decoration.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;

// Given to the chart as minScale. Both layouts use the same chart class, so a change here reaches
// the wide card and the tiles alike.
constexpr double kSpeedChartFloor = 8192;

// Used for the samples and for the running total, so a direction maps to the same field in both.
double valueOf(const models::Traffic& traffic, TrafficDirection direction)
{
    return direction == TrafficDirection::Upload ? traffic.up : traffic.down;
}

// Stands between the raw doubles and the text helpers, for the speed, the peak and the total.
std::int64_t wholeBytes(double bytes)
{
    // NaN, infinities, zero and negative figures all give 0, because converting a non-finite
    // double to an integer is undefined in C++. The fraction is cut off, not rounded: 1536.9
    // becomes 1536.
    return std::isfinite(bytes) && bytes > 0 ? std::int64_t(bytes) : 0;
}

// What a direction's text shows: the newest sample, the peak of the samples and the total.
struct SpeedFacts {
    // Stays 0 while the list has no samples.
    double current = 0;
    // Covers the samples the list holds at the moment, not the whole session.
    double peak = 0;
    // Comes from a provider of its own and is not summed from the samples.
    double total = 0;
};

// Copies one direction out of the list and keeps the list's order. latestAndPeak relies on that
// order, since it takes the last element as the newest sample.
std::vector<double> samplesOf(const common::FixedList<models::Traffic>& traffics,
                              TrafficDirection direction)
{
    std::vector<double> samples;
    for (const models::Traffic& sample : traffics)
        samples.push_back(valueOf(sample, direction));
    return samples;
}

// The newest sample and the peak, the figures a new sample may change.
std::pair<double, double> latestAndPeak(const common::FixedList<models::Traffic>& traffics,
                                        TrafficDirection direction)
{
    // One pass over the copy serves both figures. Samples of 3, 9 and 5 give {5, 9}.
    const std::vector<double> samples = samplesOf(traffics, direction);
    // An empty list has to leave here: back() on an empty vector is undefined, and max_element
    // would return the end iterator, which must not be dereferenced.
    if (samples.empty())
        return {0, 0};
    return {samples.back(), *std::ranges::max_element(samples)};
}

const lumiq::GlyphPtr& arrowOf(TrafficDirection direction)
{
    return direction == TrafficDirection::Upload ? uploadGlyph() : downloadGlyph();
}

// Colours the arrow only. The chart picks its own colours: download is primary in both places, but
// upload is onSurfaceVariant here and mutedAccent in the chart.
toolkit::Color iconColorOf(toolkit::BuildContext& context, TrafficDirection direction)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    return toolkit::Color(direction == TrafficDirection::Upload ? scheme.onSurfaceVariant
                                                                : scheme.primary);
}

QString directionLabel(const l10n::AppLocalizations& words, TrafficDirection direction)
{
    return QString::fromStdString(direction == TrafficDirection::Upload ? words.upload()
                                                                        : words.download());
}

// The chart of a direction's recent samples, in a layer of its own. It alone rebuilds on every
// sample: the figures around it rebuild only when what they read changes, so a sample at the
// same speed repaints nothing but the chart.
class SpeedChart final : public toolkit::StatefulComponent {
public:
    SpeedChart(reactive::Container& container, TrafficDirection direction)
        : m_container(container), m_direction(direction)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] TrafficDirection direction() const { return m_direction; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    // Held by reference, so the container has to outlive the component and the state that reads
    // through it.
    reactive::Container& m_container;
    TrafficDirection m_direction;
};

class SpeedChartState final : public ui::ScreenState<SpeedChart> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const TrafficDirection direction = component().direction();
        // The whole list is drawn, anew only when its version moves.
        (void)watch(providers::trafficsProvider.select(
            [](const common::FixedList<models::Traffic>& list) { return list.version(); }));
        // The select above yields just a version number, so the samples themselves are fetched
        // here.
        const auto& traffics = component().container().read(providers::trafficsProvider);
        const toolkit::Color color = direction == TrafficDirection::Upload
                                         ? DashboardColors::of(context).mutedAccent
                                         : toolkit::Color(lumiq::colorSchemeOf(context).primary);
        // The capacity never goes below 2, as a line needs two points: a list limit of 1 gives 2,
        // a limit of 30 stays 30. The designated initialisers have to follow the order in which
        // the options struct declares its fields.
        return std::make_shared<toolkit::RepaintBoundary>(std::make_shared<lumiq::LineChart>(
            lumiq::LineChartOptions{.values = samplesOf(traffics, direction),
                                    .version = (long long)(traffics.version()),
                                    .capacity = int(std::max<std::size_t>(traffics.maxLength(), 2)),
                                    .minScale = kSpeedChartFloor,
                                    .color = color}));
    }
};

// Defined after SpeedChartState because make_unique needs the complete type.
std::unique_ptr<toolkit::State> SpeedChart::createState() const
{
    return std::make_unique<SpeedChartState>();
}

// The speed as its value in the figure style and its unit per second, smaller, after it.
ComponentPtr speedFigure(toolkit::BuildContext& context, double speed, lumiq::AppTextStyle style,
                         lumiq::AppTextStyle unitStyle)
{
    // Passing through wholeBytes first means that a negative or non-finite speed is formatted as
    // 0.
    const models::TrafficShow show = models::TrafficShow::fromBytes(double(wholeBytes(speed)));
    toolkit::TextStyle unit = lumiq::resolveTextStyle(unitStyle, context, true);
    unit.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    // The unit is a child span of the value, so DashboardFitText receives both as one text and
    // cannot separate them. The space between them belongs to the unit and takes its style.
    toolkit::TextSpan span{
        QString::fromStdString(show.value),
        dashboardFigureStyle(context, style),
        {toolkit::TextSpan{" " + QString::fromStdString(show.rateUnit()), unit, {}}}};
    return std::make_shared<DashboardFitText>(std::move(span));
}

// The traffic helper's text gets its "/s" here, before it goes into the translated phrase, so a
// translation can place the whole rate where it likes. speedFigure takes its unit from rateUnit()
// instead.
QString peakText(const l10n::AppLocalizations& words, double peak)
{
    return QString::fromStdString(
        words.trafficPeak(features::connection::spacedTrafficText(wholeBytes(peak)) + "/s"));
}

// A total is an amount and not a rate, so no "/s" is added.
QString totalText(const l10n::AppLocalizations& words, double total)
{
    return QString::fromStdString(
        words.trafficTotal(features::connection::spacedTrafficText(wholeBytes(total))));
}

// Takes only the height its children need and lines them up at the start edge. Both layouts build
// their text block with it.
ComponentPtr startColumn(std::vector<ComponentPtr> children)
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    return std::make_shared<toolkit::Flex>(column, std::move(children));
}

// Fixes the height alone; the width is left open.
ComponentPtr gap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

// Pins a chart inside a stack. Each caller sets either the height or the top and leaves the other
// empty: the wide card fixes the height and lets the top follow, the tile fixes the top and lets
// the height follow. The negative edges they pass push the chart slightly past the stack, where
// the callers' clipping cuts it.
ComponentPtr chartBelow(ComponentPtr chart, double left, double right, double bottom,
                        std::optional<double> top, std::optional<double> height)
{
    toolkit::Positioned::Edges edges;
    edges.left = left;
    edges.right = right;
    edges.bottom = bottom;
    edges.top = top;
    edges.height = height;
    return std::make_shared<toolkit::Positioned>(edges, std::move(chart));
}

// Rebuilds when a shown direction's newest sample, peak or total changes.
template <typename Shown>
class SpeedState : public ui::ScreenState<Shown> {
protected:
    // Read in build.
    [[nodiscard]] SpeedFacts speedFacts(TrafficDirection direction)
    {
        // One watch covers both figures because the selector returns them as a pair. With samples
        // 4, 9, 4 a further 4 still gives {4, 9}, so nothing has changed for the text. The
        // explicit this-> is required, as the base class depends on the template parameter and a
        // bare watch would not be looked up there.
        const auto [current, peak] = this->watch(providers::trafficsProvider.select(
            [direction](const common::FixedList<models::Traffic>& list) {
                // The direction is captured by value, since the selector can run again after
                // speedFacts has returned.
                return latestAndPeak(list, direction);
            }));
        return {
            .current = current,
            .peak = peak,
            .total = this->watch(providers::totalTrafficProvider.select(
                [direction](const models::Traffic& total) { return valueOf(total, direction); }))};
    }
};

// Lays the title row, the figure and the total over a chart along the card's bottom edge. Compact
// density changes the gap, the figure's text style and the chart's height, and has no effect on
// which facts are shown.
class SpeedCardState final : public SpeedState<SpeedCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const TrafficDirection direction = component().direction();
        const DashboardDensity density = DashboardDensityScope::of(context);
        const double scale = DashboardDensityScope::scaleOf(context);
        const bool compact = density == DashboardDensity::Compact;
        const SpeedFacts facts = speedFacts(direction);
        const QString label = directionLabel(words, direction);

        toolkit::FlexOptions titleRow;
        titleRow.spacing = 8;
        // The row's height follows the density scale: 24 at a scale of 1, 36 at 1.5. The peak is
        // expanded and aligned right, so it takes the width left by the arrow and the label and is
        // shortened with an ellipsis when that is too little.
        ComponentPtr title = toolkit::ConstrainedBox::sized(
            std::nullopt, 24 * scale,
            toolkit::Flex::row(
                {std::make_shared<lumiq::GlyphIcon>(
                     arrowOf(direction),
                     lumiq::GlyphIconOptions{.size = 18, .color = iconColorOf(context, direction)}),
                 std::make_shared<toolkit::Text>(label, dashboardLabelStyle(context),
                                                 oneEllipsizedLine()),
                 toolkit::Flexible::expanded(std::make_shared<toolkit::Align>(
                     std::make_shared<toolkit::Text>(peakText(words, facts.peak),
                                                     dashboardCaptionStyle(context),
                                                     oneEllipsizedLine()),
                     toolkit::Alignment::centerRight))},
                titleRow));
        // The density's padding goes around the text here, while the card below gets none. With
        // the padding on the card, the chart could not reach its edges.
        ComponentPtr figures = std::make_shared<toolkit::Padding>(
            cardPaddingOf(density),
            startColumn({title, gap(compact ? 6 : 10),
                         speedFigure(context, facts.current,
                                     compact ? lumiq::AppTextStyle::LargeTitle
                                             : lumiq::AppTextStyle::Display,
                                     lumiq::AppTextStyle::Subheadline),
                         gap(2),
                         std::make_shared<toolkit::Text>(totalText(words, facts.total),
                                                         dashboardCaptionStyle(context),
                                                         oneEllipsizedLine())}));
        // Anti-aliased clipping trims the 3 units by which the chart overhangs the card on three
        // sides. The expanding stack fills the card, so the chart's bottom edge is the card's and
        // not that of the text.
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.padding = toolkit::EdgeInsets{},
                                 .semanticLabel = label,
                                 .clipBehavior = toolkit::ClipBehavior::AntiAlias},
            std::make_shared<toolkit::Stack>(
                std::vector<ComponentPtr>{
                    chartBelow(std::make_shared<SpeedChart>(component().container(), direction), -3,
                               -3, -3, std::nullopt, compact ? 62.0 : 88.0),
                    std::move(figures)},
                toolkit::Alignment::topLeft, toolkit::StackFit::Expand));
    }
};

// One direction's tile inside the network speed card.
ComponentPtr speedTile(toolkit::BuildContext& context, reactive::Container& container,
                       TrafficDirection direction, const SpeedFacts& facts)
{
    constexpr double kTileRadius = 22;
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const double scale = DashboardDensityScope::scaleOf(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    toolkit::TextStyle labelStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context, true);
    labelStyle.color = toolkit::Color(scheme.onSurfaceVariant);
    // Starts the chart below the label, in step with text size and density. A footnote line of 16
    // at a scale of 1 puts the top at 34, and at a scale of 1.5 at 42.
    const double chartTop =
        lumiq::Measure::of(context).lineHeight(lumiq::AppTextStyle::Footnote) * scale + 18;
    toolkit::FlexOptions row;
    row.spacing = 4;
    // The label is flexible, so in a narrow tile it is cut with an ellipsis while the arrow keeps
    // its size.
    ComponentPtr text = std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{16, 14, 16, 12},
        startColumn({toolkit::Flex::row(
                         {std::make_shared<lumiq::GlyphIcon>(
                              arrowOf(direction),
                              lumiq::GlyphIconOptions{.size = 16,
                                                      .color = iconColorOf(context, direction)}),
                          std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(
                              directionLabel(words, direction), labelStyle, oneEllipsizedLine()))},
                         row),
                     gap(4),
                     speedFigure(context, facts.current, lumiq::AppTextStyle::Title1,
                                 lumiq::AppTextStyle::Footnote),
                     std::make_shared<toolkit::Text>(totalText(words, facts.total),
                                                     dashboardCaptionStyle(context),
                                                     oneEllipsizedLine())}));
    // The same shape serves the background and the clip, so the chart ends on exactly the curve
    // the background is drawn with.
    auto shape = lumiq::superellipseShape(kTileRadius);
    // The text is the stack's one unpositioned child, so with a loose fit it sets the stack's
    // size, and the chart is stretched between its own top and the bottom of that.
    ComponentPtr tile = std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{.color = DashboardColors::of(context).block,
                                 .gradient = {},
                                 .shape = shape,
                                 .shadows = {}},
        toolkit::ClipPath::shape(
            shape, std::make_shared<toolkit::Stack>(
                       std::vector<ComponentPtr>{
                           chartBelow(std::make_shared<SpeedChart>(container, direction), -2, -2,
                                      -2, chartTop, std::nullopt),
                           std::move(text)},
                       toolkit::Alignment::topLeft, toolkit::StackFit::Loose)));
    // The minimum height depends on a width that is known only during layout. The tile is captured
    // as a shared pointer, so a new layout wraps the same tile again and does not build another.
    return std::make_shared<toolkit::LayoutBuilder>(
        [tile](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) -> ComponentPtr {
            toolkit::BoxConstraints least;
            // A width of 145 asks for at least 100 of height. This is a lower bound, so taller
            // text still fits. An unbounded width is infinite and would give an infinite minimum,
            // hence the 0.
            least.minHeight = constraints.hasBoundedWidth() ? constraints.maxWidth / 1.45 : 0;
            return std::make_shared<toolkit::ConstrainedBox>(least, tile);
        });
}

// Reads the facts of both directions itself, because speedTile is a plain function and has no
// state to watch with. A change in either direction therefore rebuilds both tiles.
class NetworkSpeedCardState final : public SpeedState<NetworkSpeedCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const QString title = QString::fromStdString(words.networkSpeed());
        reactive::Container& container = component().container();
        toolkit::FlexOptions tiles;
        tiles.spacing = 10;
        tiles.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        // Both tiles are expanded alike and share what the spacing leaves: 300 across becomes two
        // tiles of 145.
        return dashboardTitledCard(
            speedGaugeGlyph(), title,
            toolkit::Flex::row(
                {toolkit::Flexible::expanded(speedTile(context, container, TrafficDirection::Upload,
                                                       speedFacts(TrafficDirection::Upload))),
                 toolkit::Flexible::expanded(speedTile(context, container,
                                                       TrafficDirection::Download,
                                                       speedFacts(TrafficDirection::Download)))},
                tiles));
    }
};

} // namespace

// Kept out of the header because the state classes are in this file's anonymous namespace.
std::unique_ptr<toolkit::State> SpeedCard::createState() const
{
    return std::make_unique<SpeedCardState>();
}

std::unique_ptr<toolkit::State> NetworkSpeedCard::createState() const
{
    return std::make_unique<NetworkSpeedCardState>();
}

} // namespace views::dashboard
