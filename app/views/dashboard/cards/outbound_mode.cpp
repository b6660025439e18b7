#include "app/views/dashboard/cards/outbound_mode.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_connected_group.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/controls/dashboard_connected_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <array>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

constexpr std::array<models::Mode, 3> kOutboundModes{models::Mode::Rule, models::Mode::Global,
                                                     models::Mode::Direct};
constexpr double kModeGlyphSize = 18;
constexpr double kTallSegmentHeight = 52;

QString outboundModeLabel(const Words& words, models::Mode mode)
{
    switch (mode) {
    case models::Mode::Rule:
        return QString::fromStdString(words.rule());
    case models::Mode::Global:
        return QString::fromStdString(words.global());
    case models::Mode::Direct:
        break;
    }
    return QString::fromStdString(words.direct());
}

const lumiq::GlyphPtr& modeGlyph(models::Mode mode)
{
    switch (mode) {
    case models::Mode::Rule:
        return ruleModeGlyph();
    case models::Mode::Global:
        return globalModeGlyph();
    case models::Mode::Direct:
        break;
    }
    return directModeGlyph();
}

ComponentPtr modeIcon(models::Mode mode, toolkit::Color color)
{
    return std::make_shared<lumiq::GlyphIcon>(
        modeGlyph(mode), lumiq::GlyphIconOptions{.size = kModeGlyphSize, .color = color});
}

ComponentPtr modeLabel(const QString& label, toolkit::TextStyle style, toolkit::Color color)
{
    style.color = color;
    toolkit::TextOptions options = oneEllipsizedLine();
    options.softWrap = false;
    return std::make_shared<toolkit::Text>(toolkit::TextSpan{label, style, {}}, options);
}

// A segment's content in the card: the glyph over the label in a box 52 high.
ComponentPtr tallSegmentContent(models::Mode mode, const QString& label,
                                const toolkit::TextStyle& style, toolkit::Color color)
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.spacing = 2;
    return toolkit::ConstrainedBox::sized(
        std::nullopt, kTallSegmentHeight,
        std::make_shared<toolkit::Align>(std::make_shared<toolkit::Flex>(
            column,
            std::vector<ComponentPtr>{modeIcon(mode, color), modeLabel(label, style, color)})));
}

// A segment's content in the bar: the glyph beside the label. Where one of the three labels
// would not fit beside its glyph, every segment leaves its glyph out, so that the words show
// whole and the segments still look alike.
ComponentPtr wideSegmentContent(models::Mode mode, const QString& label, QStringList labels,
                                const toolkit::TextStyle& style, toolkit::Color color)
{
    constexpr double kGlyphGap = 6;
    return std::make_shared<toolkit::LayoutBuilder>(
        [mode, label, labels, style, color](toolkit::BuildContext& context,
                                            const toolkit::BoxConstraints& constraints) {
            lumiq::Measure& measure = lumiq::Measure::of(context);
            const double room = constraints.maxWidth - kModeGlyphSize - kGlyphGap;
            const bool glyphsFit = std::ranges::all_of(labels, [&](const QString& each) {
                return measure.measureText({.text = each, .style = style, .maxLines = 1}).width() <=
                       room;
            });
            std::vector<ComponentPtr> parts;
            if (glyphsFit)
                parts.push_back(modeIcon(mode, color));
            parts.push_back(std::make_shared<toolkit::Flexible>(modeLabel(label, style, color)));
            toolkit::FlexOptions row;
            row.mainAxisSize = toolkit::MainAxisSize::Min;
            row.spacing = kGlyphGap;
            return std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::Flex>(row, std::move(parts)));
        });
}

struct SegmentShape {
    double outerRadius;
    double innerRadius;
    bool wide;
};

std::vector<ComponentPtr> modeSegments(toolkit::BuildContext& context,
                                       reactive::Container& container, models::Mode shown,
                                       SegmentShape shape)
{
    const Words& words = Words::of(context);
    const toolkit::Color rest = DashboardColors::of(context).block;
    const toolkit::TextStyle style = lumiq::resolveTextStyle(
        shape.wide ? lumiq::AppTextStyle::Subheadline : lumiq::AppTextStyle::Footnote, context,
        true);
    QStringList labels;
    for (const models::Mode mode : kOutboundModes)
        labels.push_back(outboundModeLabel(words, mode));
    std::vector<ComponentPtr> segments;
    for (std::size_t index = 0; index < kOutboundModes.size(); ++index) {
        const models::Mode mode = kOutboundModes.at(index);
        const QString label = outboundModeLabel(words, mode);
        segments.push_back(std::make_shared<lumiq::DashboardConnectedButton>(
            lumiq::DashboardConnectedButtonOptions{
                .selected = mode == shown,
                .isFirst = index == 0,
                .isLast = index + 1 == kOutboundModes.size(),
                .outerRadius = shape.outerRadius,
                .innerRadius = shape.innerRadius,
                .restColor = rest,
                .onPressed = [&container, mode] { changeOutboundMode(container, mode); },
                .label = label,
                .contentBuilder = [mode, label, labels, style,
                                   wide = shape.wide](toolkit::Color color) -> ComponentPtr {
                    return wide ? wideSegmentContent(mode, label, labels, style, color)
                                : tallSegmentContent(mode, label, style, color);
                }}));
    }
    return segments;
}

// Rebuilds only when the stored mode changes.
template <typename Shown>
class OutboundModeState : public ui::ScreenState<Shown> {
protected:
    // Read in build.
    [[nodiscard]] models::Mode shownMode()
    {
        return this->watch(providers::patchQueltConfigProvider.select(
            [](const models::PatchQueltConfig& overlay) { return overlay.mode; }));
    }
};

class OutboundModeCardState final : public OutboundModeState<OutboundModeCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        return dashboardTitledCard(
            outboundModeGlyph(), QString::fromStdString(Words::of(context).outboundMode()),
            std::make_shared<DashboardConnectedGroup>(
                modeSegments(context, component().container(), shownMode(),
                             {.outerRadius = 26, .innerRadius = 12, .wide = false}),
                kTallSegmentHeight));
    }
};

class OutboundModeBarState final : public OutboundModeState<OutboundModeBar> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const DashboardDensity density = DashboardDensityScope::of(context);
        const QString title = QString::fromStdString(Words::of(context).outboundMode());
        const toolkit::EdgeInsets padding{cardPaddingOf(density).left, 8, 8, 8};
        std::vector<ComponentPtr> segments = modeSegments(
            context, component().container(), shownMode(),
            {.outerRadius = cardRadiusOf(density) - 8, .innerRadius = 10, .wide = true});
        ComponentPtr icon = std::make_shared<lumiq::GlyphIcon>(
            outboundModeGlyph(),
            lumiq::GlyphIconOptions{
                .size = kModeGlyphSize,
                .color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant)});
        toolkit::TextOptions oneLine = oneEllipsizedLine();
        oneLine.softWrap = false;
        ComponentPtr label = std::make_shared<toolkit::Text>(
            toolkit::TextSpan{title, dashboardLabelStyle(context), {}}, oneLine);
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.padding = padding, .semanticLabel = title},
            std::make_shared<toolkit::LayoutBuilder>(
                [icon, label, segments](toolkit::BuildContext&,
                                        const toolkit::BoxConstraints& constraints) {
                    toolkit::FlexOptions row;
                    row.spacing = 16;
                    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                    return std::make_shared<toolkit::Flex>(
                        row, std::vector<ComponentPtr>{
                                 std::make_shared<toolkit::Align>(icon),
                                 std::make_shared<toolkit::Align>(
                                     std::make_shared<toolkit::ConstrainedBox>(
                                         toolkit::BoxConstraints{0, constraints.maxWidth / 4, 0,
                                                                 toolkit::kInfinity},
                                         label),
                                     toolkit::Alignment::centerLeft, 1.0),
                                 toolkit::Flexible::expanded(
                                     std::make_shared<DashboardConnectedGroup>(segments))});
                }));
    }
};

} // namespace

void changeOutboundMode(reactive::Container& container, models::Mode mode)
{
    if (container.read(providers::patchQueltConfigProvider).mode == mode)
        return;
    providers::setupActionOf(container).changeMode(mode);
}

std::unique_ptr<toolkit::State> OutboundModeCard::createState() const
{
    return std::make_unique<OutboundModeCardState>();
}

std::unique_ptr<toolkit::State> OutboundModeBar::createState() const
{
    return std::make_unique<OutboundModeBarState>();
}

} // namespace views::dashboard
