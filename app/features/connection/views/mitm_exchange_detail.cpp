#include "app/features/connection/views/mitm_exchange_detail.h"

#include "app/features/connection/record_texts.h"
#include "app/features/connection/views/detail_scroll_list.h"
#include "app/features/connection/views/detail_tabs.h"
#include "app/features/connection/views/mitm_side_view.h"
#include "app/l10n/app_localizations.h"
#include "app/mitm/mitm_exchange_rules.h"
#include "app/models/common/traffic_show.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/list_section.h"
#include "app/widgets/records/detail_row.h"

#include "lumiq_ui/toggles/chip.h"

#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

#include <algorithm>

namespace features::connection {

namespace {

std::string bytesText(std::int64_t bytes)
{
    return models::TrafficShow::fromBytes(static_cast<double>(bytes)).text();
}

std::string phaseText(const l10n::AppLocalizations& messages, const std::string& phase)
{
    if (phase == "request")
        return messages.request();
    if (phase == "response")
        return messages.response();
    return phase;
}

} // namespace

std::vector<OverviewRow> mitmExchangeBasicInfo(const l10n::AppLocalizations& messages,
                                               const models::MitmExchange& exchange)
{
    std::string status;
    if (exchange.status != 0)
        status = std::to_string(exchange.status);
    else if (exchange.pending)
        status = messages.inProgress();
    std::vector<OverviewRow> rows{{messages.url(), exchange.url},
                                  {messages.originalUrl(), exchange.originalUrl},
                                  {messages.method(), exchange.method},
                                  {messages.protocol(), exchange.proto},
                                  {messages.status(), status},
                                  {messages.error(), exchange.error},
                                  {messages.creationTime(), formatTimestamp(exchange.start)}};
    if (exchange.status != 0)
        rows.push_back({messages.timeToFirstByte(), ::mitm::formatMillis(exchange.ttfb)});
    if (!exchange.pending)
        rows.push_back({messages.duration(), ::mitm::formatMillis(exchange.duration)});
    if (exchange.requestSize > 0)
        rows.push_back({messages.requestBody(), bytesText(exchange.requestSize)});
    rows.push_back({messages.responseBody(), bytesText(exchange.responseSize)});
    std::erase_if(rows, [](const OverviewRow& row) { return row.text.empty(); });
    return rows;
}

std::string matchedRuleLabel(const l10n::AppLocalizations& messages, const std::string& kind)
{
    if (kind == "url-rewrite")
        return messages.urlRewrite();
    if (kind == "header-rewrite")
        return messages.headerRewrite();
    if (kind == "body-rewrite")
        return messages.bodyRewrite();
    if (kind == "map-local")
        return messages.mapLocal();
    if (kind == "script")
        return messages.script();
    return kind;
}

std::vector<OverviewRow> mitmHeaderRows(const models::MitmHeaders& headers)
{
    std::vector<std::string> names;
    for (const auto& [name, values] : headers)
        names.push_back(name);
    std::ranges::sort(names);
    std::vector<OverviewRow> rows;
    for (const std::string& name : names)
        for (const std::string& value : *headers.find(name))
            rows.push_back({name, value});
    return rows;
}

namespace {

toolkit::ComponentPtr matchedRule(const l10n::AppLocalizations& messages,
                                  const models::MitmAction& action)
{
    std::vector<toolkit::ComponentPtr> parts;
    if (!action.phase.empty())
        parts.push_back(std::make_shared<lumiq::MetaChip>(
            QString::fromStdString(phaseText(messages, action.phase))));
    if (!action.detail.empty())
        parts.push_back(std::make_shared<toolkit::Text>(QString::fromStdString(action.detail)));
    toolkit::WrapOptions wrap;
    wrap.spacing = 6;
    wrap.runSpacing = 4;
    wrap.alignment = toolkit::WrapAlignment::End;
    wrap.crossAxisAlignment = toolkit::WrapCrossAlignment::Center;
    return std::make_shared<widgets::DetailRow>(
        QString::fromStdString(matchedRuleLabel(messages, action.kind)),
        widgets::DetailRowOptions{.value =
                                      std::make_shared<toolkit::Wrap>(wrap, std::move(parts))});
}

} // namespace

toolkit::ComponentPtr MitmExchangeDetail::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
    reactive::Container& container = m_container;
    auto overview = [&container, exchange = m_exchange](toolkit::BuildContext& at) {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(at);
        presentation::Dialogs* dialogs = &providers::dialogsOf(container);
        std::vector<toolkit::ComponentPtr> basic;
        for (const OverviewRow& row : mitmExchangeBasicInfo(words, exchange))
            basic.push_back(std::make_shared<widgets::DetailRow>(
                QString::fromStdString(row.label),
                widgets::DetailRowOptions{
                    .value = std::make_shared<toolkit::Text>(QString::fromStdString(row.text)),
                    .copyText = row.text,
                    .dialogs = dialogs}));
        std::vector<toolkit::ComponentPtr> rules;
        for (const models::MitmAction& action : exchange.actions)
            rules.push_back(matchedRule(words, action));
        return detailScrollList(
            at,
            {ui::buildListSection(std::move(basic), QString::fromStdString(words.basicInfo())),
             ui::buildListSection(std::move(rules), QString::fromStdString(words.matchedRules()))});
    };
    auto side = [&container, exchange = m_exchange](bool response) {
        return [&container, exchange, response](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<MitmSideView>(container, exchange, response);
        };
    };
    return std::make_shared<DetailTabs>(
        std::vector<DetailTab>{{QString::fromStdString(messages.overview()), overview},
                               {QString::fromStdString(messages.request()), side(false)},
                               {QString::fromStdString(messages.response()), side(true)}});
}

} // namespace features::connection
