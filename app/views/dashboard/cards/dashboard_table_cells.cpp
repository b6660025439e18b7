#include "app/views/dashboard/cards/dashboard_table_cells.h"

#include "app/features/connection/record_texts.h"
#include "app/features/connection/views/tracker_cells.h"
#include "app/l10n/app_localizations.h"
#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <QTextBoundaryFinder>

#include <array>

namespace views::dashboard {
namespace {

using models::DnsQuery;
using models::TrackerInfo;
using toolkit::BuildContext;
using toolkit::ComponentPtr;

constexpr double kSourceBadge = 22;
constexpr double kSourceBadgeRadius = 7;
constexpr double kCachePillHeight = 18;

const QString kNone = QStringLiteral("—");

toolkit::Color mutedColor(BuildContext& context)
{
    return toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
}

ComponentPtr cellText(QString text, std::optional<toolkit::Color> color = {},
                      std::optional<toolkit::TextStyle> base = {})
{
    toolkit::TextStyle style = base.value_or(toolkit::TextStyle{});
    if (color)
        style.color = *color;
    return std::make_shared<toolkit::Text>(toolkit::TextSpan{std::move(text), style, {}},
                                           oneEllipsizedLine());
}

// A figure or time of day; muted ones in the secondary colour.
ComponentPtr numberCell(BuildContext& context, const std::string& text, bool muted)
{
    return cellText(QString::fromStdString(text),
                    muted ? std::optional(mutedColor(context)) : std::nullopt);
}

ComponentPtr mutedCell(BuildContext& context, const std::string& text)
{
    return cellText(QString::fromStdString(text), mutedColor(context));
}

QString firstGrapheme(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? text.left(end) : text;
}

// The process: its initial on a small rounded badge, then its name.
ComponentPtr sourceCell(BuildContext& context, const std::string& process)
{
    const QString name = QString::fromStdString(process);
    toolkit::TextStyle initialStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption2, context, true);
    initialStyle.color = mutedColor(context);
    const auto shape = lumiq::superellipseShape(kSourceBadgeRadius);
    ComponentPtr badge = toolkit::ConstrainedBox::sized(
        kSourceBadge, kSourceBadge,
        std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{DashboardColors::of(context).inset, {}, shape, {}},
            std::make_shared<toolkit::Align>(
                cellText(name.isEmpty() ? QStringLiteral("?") : firstGrapheme(name), std::nullopt,
                         initialStyle),
                toolkit::Alignment::center)));
    toolkit::FlexOptions row;
    row.spacing = 8;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    return toolkit::Flex::row(
        {std::move(badge),
         std::make_shared<toolkit::Flexible>(
             cellText(name.isEmpty() ? kNone : name, std::nullopt,
                      lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context, true)))},
        row);
}

ComponentPtr exitCell(BuildContext& context, const TrackerInfo& info)
{
    const std::string exit = info.chains.empty() ? std::string() : info.chains.front();
    if (exit.empty())
        return cellText(kNone);
    std::optional<toolkit::TextStyle> style;
    if (isBuiltInExit(exit)) {
        style.emplace();
        style->color = mutedColor(context);
    }
    return std::make_shared<lumiq::EmojiText>(QString::fromStdString(exit), style, 1,
                                              toolkit::TextOverflow::Ellipsis);
}

// An error first, then a failing response code, else the first answer, after "Cache" when the
// answer came from the cache.
ComponentPtr dnsResultCell(BuildContext& context, const DnsQuery& query, const QString& cache)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    if (!query.error.empty())
        return cellText(QString::fromStdString(query.error), toolkit::Color(scheme.error));
    if (!query.rcode.empty() && query.rcode != "NOERROR")
        return cellText(QString::fromStdString(query.rcode), DashboardColors::of(context).warning,
                        lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context, true));
    ComponentPtr answer = std::make_shared<toolkit::Flexible>(
        cellText(query.answers.empty() ? kNone : QString::fromStdString(query.answers.front())));
    if (!query.cached)
        return toolkit::Flex::row({std::move(answer)}, {});
    toolkit::TextStyle pillStyle =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption2, context, true);
    pillStyle.color = mutedColor(context);
    ComponentPtr pill = toolkit::ConstrainedBox::sized(
        std::nullopt, kCachePillHeight,
        std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{
                DashboardColors::of(context).block, {}, lumiq::superellipseShape(1000), {}},
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::symmetric(6, 0),
                std::make_shared<toolkit::Align>(cellText(cache, std::nullopt, pillStyle),
                                                 toolkit::Alignment::center, 1.0))));
    toolkit::FlexOptions row;
    row.spacing = 6;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    return toolkit::Flex::row({std::move(pill), std::move(answer)}, row);
}

std::string timeOfDay(const models::DateTime& time)
{
    return features::connection::recordTimeText(time);
}

void addTrackerCells(widgets::RecordCellBuilders<TrackerInfo>& cells)
{
    cells["source"] = [](BuildContext& context, const TrackerInfo& info) {
        return sourceCell(context, info.metadata.process);
    };
    cells["target"] = [](BuildContext&, const TrackerInfo& info) -> ComponentPtr {
        return std::make_shared<features::connection::TrackerTargetText>(info);
    };
    cells["rule"] = [](BuildContext&, const TrackerInfo& info) -> ComponentPtr {
        return std::make_shared<features::connection::TrackerRuleText>(info);
    };
    cells["exit"] = exitCell;
}

} // namespace

bool isBuiltInExit(const std::string& name)
{
    static const std::array<std::string, 4> kBuiltIn{"DIRECT", "REJECT", "REJECT-DROP", "PASS"};
    return std::find(kBuiltIn.begin(), kBuiltIn.end(), name) != kBuiltIn.end();
}

widgets::RecordCellBuilders<TrackerInfo> connectionCellBuilders(models::DateTime now)
{
    widgets::RecordCellBuilders<TrackerInfo> cells;
    addTrackerCells(cells);
    cells["protocol"] = [](BuildContext& context, const TrackerInfo& info) {
        return mutedCell(context,
                         QString::fromStdString(info.metadata.network).toUpper().toStdString());
    };
    cells["download"] = [](BuildContext& context, const TrackerInfo& info) {
        return numberCell(context, features::connection::spacedTrafficText(info.download), false);
    };
    cells["upload"] = [](BuildContext& context, const TrackerInfo& info) {
        return numberCell(context, features::connection::spacedTrafficText(info.upload), false);
    };
    cells["duration"] = [now](BuildContext& context, const TrackerInfo& info) {
        return numberCell(
            context,
            features::connection::durationText((now.nanoseconds - info.start.nanoseconds) / 1000),
            true);
    };
    return cells;
}

widgets::RecordCellBuilders<TrackerInfo> requestCellBuilders()
{
    widgets::RecordCellBuilders<TrackerInfo> cells;
    addTrackerCells(cells);
    cells["time"] = [](BuildContext& context, const TrackerInfo& info) {
        return numberCell(context, timeOfDay(info.start), true);
    };
    cells["traffic"] = [](BuildContext& context, const TrackerInfo& info) {
        return numberCell(
            context, features::connection::spacedTrafficText(info.upload + info.download), false);
    };
    return cells;
}

widgets::RecordCellBuilders<DnsQuery> dnsCellBuilders(const l10n::AppLocalizations& words)
{
    const std::array<std::string, 5> initiators{words.app(), words.rule(), words.direct(),
                                                words.proxies(), words.other()};
    const QString cache = QString::fromStdString(words.cache());
    widgets::RecordCellBuilders<DnsQuery> cells;
    cells["time"] = [](BuildContext& context, const DnsQuery& query) {
        return numberCell(context, timeOfDay(query.time), true);
    };
    cells["domain"] = [](BuildContext& context, const DnsQuery& query) {
        return cellText(QString::fromStdString(query.domain), std::nullopt,
                        lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context, true));
    };
    cells["type"] = [](BuildContext& context, const DnsQuery& query) {
        return mutedCell(context, query.type);
    };
    cells["initiator"] = [initiators](BuildContext& context, const DnsQuery& query) {
        return mutedCell(context, query.initiator
                                      ? initiators[static_cast<std::size_t>(*query.initiator)]
                                      : std::string("—"));
    };
    cells["result"] = [cache](BuildContext& context, const DnsQuery& query) {
        return dnsResultCell(context, query, cache);
    };
    cells["elapsed"] = [](BuildContext& context, const DnsQuery& query) {
        return numberCell(context, std::to_string(query.delay) + " ms", true);
    };
    return cells;
}

} // namespace views::dashboard
