#include "app/views/logs/log_item.h"

#include "app/features/connection/views/record_text_styles.h"
#include "app/models/common/log_payload.h"
#include "app/models/record/wire_enum.h"
#include "app/widgets/records/record_filter_scope.h"
#include "app/widgets/records/record_header.h"
#include "app/widgets/records/record_label.h"
#include "app/widgets/records/record_list_item.h"

#include "lumiq_ui/inputs/selectable_text.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

#include <optional>

namespace views::logs {

namespace {

widgets::RecordTone toneOf(models::LogLevel level)
{
    switch (level) {
    case models::LogLevel::Warning:
        return widgets::RecordTone::Warning;
    case models::LogLevel::Error:
        return widgets::RecordTone::Error;
    case models::LogLevel::Debug:
    case models::LogLevel::Info:
    case models::LogLevel::Silent:
        break;
    }
    return widgets::RecordTone::Neutral;
}

std::optional<toolkit::Color> toneColor(widgets::RecordTone tone, const lumiq::ColorScheme& scheme)
{
    switch (tone) {
    case widgets::RecordTone::Warning:
        return toolkit::Color(scheme.warning());
    case widgets::RecordTone::Error:
        return toolkit::Color(scheme.error);
    case widgets::RecordTone::Neutral:
        break;
    }
    return std::nullopt;
}

QString logText(const std::string& value)
{
    return QString::fromStdString(value);
}

toolkit::TextStyle tinted(toolkit::TextStyle style, const std::optional<toolkit::Color>& color)
{
    if (color)
        style.color = *color;
    return style;
}

toolkit::ComponentPtr bodyColumn(std::vector<toolkit::ComponentPtr> lines)
{
    toolkit::FlexOptions options;
    options.direction = toolkit::Axis::Vertical;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    options.spacing = 4;
    return std::make_shared<toolkit::Flex>(options, std::move(lines));
}

toolkit::ComponentPtr plainBody(const models::LogPayload& payload,
                                const features::connection::RecordTextStyles& styles,
                                const std::optional<toolkit::Color>& color)
{
    std::vector<toolkit::ComponentPtr> lines{
        std::make_shared<lumiq::SelectionArea>(std::make_shared<toolkit::Text>(
            logText(payload.message), tinted(styles.secondary, color)))};
    if (!payload.tag.empty())
        lines.push_back(std::make_shared<toolkit::Text>(logText(payload.tag), styles.tertiary));
    return bodyColumn(std::move(lines));
}

toolkit::ComponentPtr routeBody(toolkit::BuildContext& context, const models::LogPayload& payload,
                                const features::connection::RecordTextStyles& styles,
                                const std::optional<toolkit::Color>& color)
{
    const models::LogRoute& route = *payload.route;
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    toolkit::TextSpan spans{logText(route.destination), styles.primary, {}};
    if (!route.error.empty())
        spans.children.push_back(
            {QStringLiteral("\n") + logText(route.error), tinted(styles.tertiary, color), {}});
    spans.children.push_back({QStringLiteral("\n"), styles.tertiary, {}});
    if (!route.rule.empty()) {
        spans.children.push_back({logText(route.rule), styles.tertiary, {}});
        toolkit::TextStyle arrow = styles.tertiary;
        arrow.color = toolkit::Color(scheme.onSurfaceVariant).withAlpha(0.6);
        spans.children.push_back({QStringLiteral(" → "), arrow, {}});
    }
    toolkit::TextStyle proxy =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context, true);
    proxy.color = toolkit::Color(scheme.primary);
    spans.children.push_back({logText(route.proxy), proxy, {}});
    QStringList origin;
    for (const std::string* part : {&payload.tag, &route.source, &route.process}) {
        if (!part->empty())
            origin.push_back(logText(*part));
    }
    if (!origin.isEmpty())
        spans.children.push_back(
            {QStringLiteral("\n") + origin.join(QStringLiteral("  ·  ")), styles.tertiary, {}});
    return std::make_shared<lumiq::SelectionArea>(
        std::make_shared<toolkit::Text>(std::move(spans), toolkit::TextOptions{}));
}

} // namespace

toolkit::ComponentPtr LogItem::build(toolkit::BuildContext& context) const
{
    const models::Log& log = *m_log;
    const widgets::RecordTone tone = toneOf(log.logLevel);
    const std::string level(records::toWire(log.logLevel));
    auto addLevel = [&context, level] {
        if (const widgets::RecordFilterScope::Add* add =
                widgets::RecordFilterScope::maybeAddOf(context))
            (*add)({models::RecordFacetKind::Level, level});
    };
    auto header = std::make_shared<widgets::RecordHeader>(std::vector<toolkit::ComponentPtr>{
        std::make_shared<widgets::RecordTimestamp>(logText(log.dateTime)),
        std::make_shared<widgets::RecordLabel>(logText(level), tone, std::move(addLevel))});
    const std::shared_ptr<const models::LogPayload> payload = models::payloadOf(m_log);
    const features::connection::RecordTextStyles styles =
        features::connection::RecordTextStyles::of(context);
    const std::optional<toolkit::Color> color = toneColor(tone, lumiq::colorSchemeOf(context));
    return std::make_shared<widgets::RecordListItem>(
        std::move(header), payload->route ? routeBody(context, *payload, styles, color)
                                          : plainBody(*payload, styles, color));
}

} // namespace views::logs
