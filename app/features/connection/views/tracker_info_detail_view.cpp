/*
 * Builds the detail page of one connection. trackerOverview turns the record into titled sections
 * of labels and texts, and the state draws them as rows that can be copied, with the proxy chain
 * as chips at the end. A second tab with the HTTP exchanges depends on a single flag, which
 * initState sets from the config and a subscription keeps current until dispose. The state listens
 * to the settings only, not to the connection itself.
 */
#include "app/features/connection/views/tracker_info_detail_view.h"

#include "app/features/connection/record_texts.h"
#include "app/features/connection/views/detail_scroll_list.h"
#include "app/features/connection/views/detail_tabs.h"
#include "app/features/connection/views/mitm_exchanges_view.h"
#include "app/features/connection/views/record_text_styles.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/traffic_show.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_section.h"
#include "app/widgets/records/detail_row.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/chip.h"

#include "reactive/container.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/wrap.h"

namespace features::connection {

namespace {

std::string trafficShowText(std::int64_t bytes)
{
    return models::TrafficShow::fromBytes(static_cast<double>(bytes)).text();
}

// Gives fixed names that are not translated. An unset mode gives an empty string, and
// trackerOverview then drops the row. The switch has no default, so a compiler can warn when a
// mode is added without a name; the last return covers a value outside the named ones.
std::string dnsModeName(const std::optional<models::DnsMode>& mode)
{
    if (!mode)
        return {};
    switch (*mode) {
    case models::DnsMode::Normal:
        return "normal";
    case models::DnsMode::FakeIp:
        return "fakeIp";
    case models::DnsMode::RedirHost:
        return "redirHost";
    case models::DnsMode::Hosts:
        return "hosts";
    }
    return {};
}

// The separator depends on whether anything has been written yet, so {"CN", "US"} gives "CN US"
// and an empty first part leaves no leading space. An empty list gives an empty text, which hides
// its row.
std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

} // namespace

// The order of the sections matters: the view adds the proxy chain to whichever comes last, so the
// proxies section has to stay at the end.
std::vector<OverviewSection> trackerOverview(const l10n::AppLocalizations& messages,
                                             const models::TrackerInfo& info)
{
    const models::Metadata& meta = info.metadata;
    auto section = [](std::string title, std::vector<OverviewRow> rows) {
        // Rows go by their text, not their label. A section that loses all its rows is still
        // returned with its title, so the last one remains available for the chain even when a
        // connection has no special proxy, special rules or DNS mode.
        std::erase_if(rows, [](const OverviewRow& row) { return row.text.empty(); });
        return OverviewSection{std::move(title), std::move(rows)};
    };
    return {
        section(messages.basicInfo(), {{messages.creationTime(), formatTimestamp(info.start)},
                                       {messages.networkType(), meta.network},
                                       {messages.process(), info.processText()},
                                       {messages.rule(), info.ruleText()},
                                       {messages.upload(), trafficShowText(info.upload)},
                                       {messages.download(), trafficShowText(info.download)}}),
        section(messages.address(),
                {{messages.host(), meta.host},
                 {messages.source(), addressText(meta.sourceIP, meta.sourcePort)},
                 {messages.destination(), addressText(meta.destinationIP, meta.destinationPort)},
                 {messages.destinationGeoIP(), joined(meta.destinationGeoIP)},
                 {messages.destinationIPASN(), meta.destinationIPASN},
                 {messages.remoteDestination(), meta.remoteDestination}}),
        section(messages.proxies(), {{messages.specialProxy(), meta.specialProxy},
                                     {messages.specialRules(), meta.specialRules},
                                     {messages.dnsMode(), dnsModeName(meta.dnsMode)}}),
    };
}

bool showsInterceptionTab(const models::TrackerInfo& info, const models::Mitm& mitm)
{
    return info.metadata.mitm && mitm.enable && mitm.capture;
}

namespace {

// The list is stored from the exit to the entry, so it is walked backwards: {"Exit", "Relay"} is
// drawn as Relay → Exit. An empty chain gives an empty Wrap.
toolkit::ComponentPtr chainChips(const std::vector<std::string>& chains)
{
    std::vector<toolkit::ComponentPtr> steps;
    for (auto step = chains.rbegin(); step != chains.rend(); ++step) {
        // An arrow goes before every chip but the first. It is a child of its own here, so a line
        // break may fall between an arrow and the chip it points to.
        if (!steps.empty())
            steps.push_back(std::make_shared<RecordArrow>());
        steps.push_back(std::make_shared<lumiq::MetaChip>(QString::fromStdString(*step)));
    }
    toolkit::WrapOptions wrap;
    wrap.spacing = 6;
    wrap.runSpacing = 4;
    wrap.alignment = toolkit::WrapAlignment::End;
    wrap.crossAxisAlignment = toolkit::WrapCrossAlignment::Center;
    return std::make_shared<toolkit::Wrap>(wrap, std::move(steps));
}

// Holds whether the exchanges tab is shown and the subscription that updates it. The flag decides
// both the tabs and the space above the overview, so the two change in the same rebuild.
class TrackerInfoDetailViewState final : public toolkit::StateOf<TrackerInfoDetailView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        // This tab calls back into the state and so reads the component's record each time it is
        // built; the exchanges tab below carries its own copies of the record pointer and the
        // actions.
        std::vector<DetailTab> tabs{{QString::fromStdString(messages.overview()),
                                     [this](toolkit::BuildContext& at) { return overview(at); }}};
        if (m_withExchanges)
            tabs.push_back({QString::fromStdString(messages.httpRequests()),
                            [info = component().info(),
                             actions = component().actions()](toolkit::BuildContext&) {
                                return std::make_shared<MitmExchangesView>(info, actions);
                            }});
        return std::make_shared<DetailTabs>(std::move(tabs));
    }

protected:
    void initState() override
    {
        reactive::Container* container = component().actions()->container;
        // For a connection that was not intercepted the rule can never become true, so nothing is
        // watched. Without a container there are no settings to read, and the flag also stays
        // false.
        if (!component().info()->metadata.mitm || !container)
            return;
        // The same rule serves the first read and the subscription, so the two cannot disagree. It
        // narrows the whole config to the one bool that matters here.
        const auto rule = [info = component().info()](const models::PatchQueltConfig& config) {
            return showsInterceptionTab(*info, config.mitm);
        };
        // The first value is assigned without setState because nothing has been built yet; the
        // first build already has the right tabs.
        m_withExchanges = rule(container->read(providers::patchQueltConfigProvider));
        m_watcher = container->listen(
            providers::patchQueltConfigProvider.select(rule),
            [this](const bool*, const bool& shown) { setState([&] { m_withExchanges = shown; }); });
    }
    // The listener holds `this`, so the subscription is dropped here to keep it from calling
    // setState on a state that is gone.
    void dispose() override { m_watcher = {}; }

private:
    toolkit::ComponentPtr overview(toolkit::BuildContext& context) const
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        const models::TrackerInfo& info = *component().info();
        reactive::Container* container = component().actions()->container;
        // Without a container there are no dialogs either, and the rows are given a null pointer.
        presentation::Dialogs* dialogs = container ? &providers::dialogsOf(*container) : nullptr;
        std::vector<OverviewSection> sections = trackerOverview(messages, info);
        std::vector<toolkit::ComponentPtr> blocks;
        // Counts by index because the last section gets an extra row.
        for (std::size_t index = 0; index < sections.size(); ++index) {
            std::vector<toolkit::ComponentPtr> rows;
            for (const OverviewRow& row : sections[index].rows)
                rows.push_back(std::make_shared<widgets::DetailRow>(
                    QString::fromStdString(row.label),
                    widgets::DetailRowOptions{
                        .value = std::make_shared<toolkit::Text>(QString::fromStdString(row.text)),
                        .copyText = row.text,
                        .dialogs = dialogs,
                        .write = component().actions()->write}));
            // The chain is added here and not in trackerOverview, whose rows hold only text. It is
            // not filtered for being empty and, unlike the rows above, sets no text to copy.
            if (index + 1 == sections.size())
                rows.push_back(std::make_shared<widgets::DetailRow>(
                    QString::fromStdString(messages.proxyChains()),
                    widgets::DetailRowOptions{.value = chainChips(info.chains)}));
            blocks.push_back(ui::buildListSection(std::move(rows),
                                                  QString::fromStdString(sections[index].title)));
        }
        // Alone, the overview starts below the page's header; under the tabs, below them.
        return detailScrollList(context, std::move(blocks),
                                m_withExchanges ? 0 : lumiq::headerExtentOf(context));
    }

    reactive::Subscription m_watcher;
    bool m_withExchanges = false;
};

} // namespace

std::unique_ptr<toolkit::State> TrackerInfoDetailView::createState() const
{
    return std::make_unique<TrackerInfoDetailViewState>();
}

} // namespace features::connection
