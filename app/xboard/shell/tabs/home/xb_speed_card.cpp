/*
 * Shows the download rate, the upload rate and the latency. A watch on the speeds provider hands
 * new speeds to a builder, which turns them into a list of three metrics and lays that list out as
 * pills or as tiles. Both layouts draw their figures through metricFigure and differ in surface,
 * text size and whether the label appears. The latency and the form are fixed for one build of the
 * card, while the rates arrive through the watch.
 */
#include "app/xboard/shell/tabs/home/xb_speed_card.h"

#include "app/ui/watch.h"
#include "app/xboard/shell/tabs/home/home_card_holders.h"
#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/view_models/rate_text.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

constexpr toolkit::Color kUploadGreen{0xFF16A34A};

// A figure ready to draw. The tiles print `label`, the pills leave it out and rely on the icon. An
// empty `unit` means that nothing follows the value.
struct HomeMetric {
    lumiq::GlyphPtr icon;
    toolkit::Color colour;
    QString label;
    QString value;
    QString unit;
};

// One figure: the icon, the value and its unit, smaller.
ComponentPtr metricFigure(const HomeMetric& metric, const XbTokens& tokens, double valueSize)
{
    toolkit::TextStyle value = xbTextStyle(valueSize, 600, tokens.text);
    // The icon is one larger than the text beside it: a value size of 14 gives an icon of 15, a
    // size of 18 one of 19.
    std::vector<ComponentPtr> row{
        std::make_shared<lumiq::GlyphIcon>(
            metric.icon, lumiq::GlyphIconOptions{.size = valueSize + 1, .color = metric.colour}),
        toolkit::ConstrainedBox::sized(5, std::nullopt),
        std::make_shared<toolkit::Text>(metric.value, value)};
    // The unit is a text of its own so that it can be smaller and muted: at a value size of 18 it
    // is drawn at 12.6. The space belongs to it, so an empty unit leaves no gap behind the value.
    if (!metric.unit.isEmpty())
        row.push_back(
            std::make_shared<toolkit::Text>(QStringLiteral(" ") + metric.unit,
                                            xbTextStyle(valueSize * 0.7, 500, tokens.textMuted)));
    // The row takes no more width than its content, which lets the Align around it place the
    // figure as a whole.
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    return toolkit::Flex::row(std::move(row), options);
}

// The order of the list is the order on screen: download, upload, latency. Both layouts walk it
// from front to back.
std::vector<HomeMetric> metricsOf(const XbSpeeds& speeds, std::optional<std::int64_t> latency,
                                  toolkit::Color primary, const XbTokens& tokens)
{
    const XbRateText down = formatBitRate(speeds.down);
    const XbRateText up = formatBitRate(speeds.up);
    // The optional is tested, not the number, so a latency of 0 still counts as measured. Without
    // one the unit is empty as well, and the figure is "--" with no "ms" behind it.
    return {{homeArrowDownGlyph(), primary, QStringLiteral("下载"),
             QString::fromStdString(down.value), QString::fromStdString(down.unit)},
            {homeArrowUpGlyph(), kUploadGreen, QStringLiteral("上传"),
             QString::fromStdString(up.value), QString::fromStdString(up.unit)},
            {homePingGlyph(), tokens.textMuted, QStringLiteral("延迟"),
             latency ? QString::fromStdString(formatLatency(*latency)) : QStringLiteral("--"),
             latency ? QStringLiteral("ms") : QString()}};
}

ComponentPtr pills(const std::vector<HomeMetric>& metrics, const XbTokens& tokens,
                   const lumiq::ColorScheme& scheme)
{
    std::vector<ComponentPtr> row;
    for (const HomeMetric& metric : metrics) {
        // The gap goes in before a pill unless it is the first, so three pills get two gaps of 9
        // and none at the ends.
        if (!row.empty())
            row.push_back(toolkit::ConstrainedBox::sized(9, std::nullopt));
        toolkit::BoxShadow faint;
        faint.color = toolkit::Color(0xFF000000).withAlpha(0.04);
        faint.offset = QPointF(0, 2);
        faint.blurRadius = 6;
        // The pills share the width left by the gaps equally, whatever the length of their
        // figures, so a changing rate does not shift its neighbours. The radius is far larger than
        // half the height, for fully rounded ends.
        row.push_back(toolkit::Flexible::expanded(
            xbSurface({.fill = toolkit::Color(scheme.surfaceContainerHighest),
                       .border = tokens.outline.scaleAlpha(0.5),
                       .radius = 999,
                       .shadows = {faint}},
                      toolkit::EdgeInsets{10, 9, 10, 9},
                      std::make_shared<toolkit::Align>(metricFigure(metric, tokens, 14)))));
    }
    return toolkit::Flex::row(std::move(row));
}

// The wide form: the label stands above the figure, and both start at the left edge of the tile.
// Spacing and equal widths work as in pills(), with gaps of 12.
ComponentPtr tiles(const std::vector<HomeMetric>& metrics, const XbTokens& tokens)
{
    std::vector<ComponentPtr> row;
    for (const HomeMetric& metric : metrics) {
        if (!row.empty())
            row.push_back(toolkit::ConstrainedBox::sized(12, std::nullopt));
        // The column is only as tall as the label, the gap of 6 and the figure together.
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        row.push_back(toolkit::Flexible::expanded(
            xbSurface({.fill = tokens.card,
                       .border = tokens.outline,
                       .radius = 16,
                       .shadows = {tokens.shadow}},
                      toolkit::EdgeInsets{14, 12, 14, 12},
                      toolkit::Flex::column(
                          {std::make_shared<toolkit::Text>(metric.label,
                                                           xbTextStyle(12, 500, tokens.textMuted)),
                           toolkit::ConstrainedBox::sized(std::nullopt, 6),
                           std::make_shared<toolkit::Align>(metricFigure(metric, tokens, 18),
                                                            toolkit::Alignment::centerLeft)},
                          column))));
    }
    return toolkit::Flex::row(std::move(row));
}

} // namespace

ComponentPtr XbSpeedCard::build(toolkit::BuildContext&) const
{
    // The builder below captures copies instead of `this`, so it does not depend on this component
    // still existing when a later sample arrives.
    const std::optional<std::int64_t> latency = m_latency;
    const XbSpeedForm form = m_form;
    // Every traffic sample rewrites the rates: a layer of their own leaves the rest of the tab's
    // recording as it was.
    return std::make_shared<toolkit::RepaintBoundary>(std::make_shared<ui::Watch<XbSpeeds>>(
        m_container, homeSpeedsProvider,
        [latency, form](toolkit::BuildContext& context, const XbSpeeds& speeds) -> ComponentPtr {
            // Tokens and scheme are looked up in the builder's own context at every run, and the
            // references are used within that run alone.
            const XbTokens& tokens = XbTokens::of(context);
            const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
            const auto metrics = metricsOf(speeds, latency, toolkit::Color(scheme.primary), tokens);
            return form == XbSpeedForm::Pills ? pills(metrics, tokens, scheme)
                                              : tiles(metrics, tokens);
        }));
}

} // namespace xbpanel
