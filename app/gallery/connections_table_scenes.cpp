/*
 * Builds two scenes of dashboard cards that read made-up data through the app's own providers,
 * with a step that drives the first. A card sits in a `TableBoard`, whose state makes a container
 * with a fake core and fills it with requests and DNS queries before the card is first built, so
 * boards share no state. Running connections take another path: they come from `TableSceneCore`
 * when it is asked for them. What a row holds follows from its index. `chooseTheTableFeeds` needs
 * the scene of `connectionsTableCardScene`, as it finds the cards by their place in it.
 */
#include "app/gallery/connections_table_scenes.h"

#include "app/common/app_state.h"
#include "app/core/core_handler_interface.h"
#include "app/gallery/dashboard_scene_page.h"
#include "app/gallery/requests_scenes.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_text_tap.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/views/dashboard/cards/connection_stats.h"
#include "app/views/dashboard/cards/connections_table.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_style.h"

#include "reactive/container.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"

#include <array>
#include <functional>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using namespace views::dashboard;
using namespace std::chrono_literals;

constexpr std::int64_t kTableSceneSecond = 1'000'000'000;
// 2026-12-20 09:00:00 UTC, so that the times of day read the same every run.
constexpr std::int64_t kTableSceneStart = 1'797'757'200 * kTableSceneSecond;
// The header writes the same figures out in its scene sizes, such as 32 + 2 * 900 + 24 = 1856
// wide, so a change here has to be made there too.
constexpr QSizeF kTableCardSize{900, 320};
constexpr QSizeF kStatsCardSize{420, 96};

constexpr std::array kTableHosts{"video.example.com", "api.example.org", "cdn.example.net", "",
                                 "mail.example.com",  "img.example.net"};
// Five entries against the six hosts, so the pairs of host and process repeat after 30 rows. Both
// lists have their blank at index 3, which gives row 3 neither a host nor a process, while row 9
// has a process but no host.
constexpr std::array kTableProcesses{"browser", "mail", "player", "", "sync"};
constexpr std::array kTableRules{"Match", "DomainSuffix", "GeoIP", "DomainKeyword", "REJECT"};
// As long as the list of rules, so a rule keeps its exit: rows 4 and 9 both pair the REJECT rule
// with the exit spelled "Reject".
constexpr std::array kTableExits{"DIRECT", "Tokyo 01 🇯🇵", "Frankfurt 02", "REJECT", "Reject"};

template <typename Array>
const char* tableValue(const Array& values, int index)
{
    // Wraps round, so a row number past the end still finds a value: index 7 of the six hosts
    // gives entry 1. An empty array would divide by zero.
    return values[std::size_t(index) % values.size()];
}

// Everything but `start` follows from `index`. The caller picks the start: the fake core counts
// back from now, the recent requests use fixed times.
models::TrackerInfo tableRecord(int index, models::DateTime start)
{
    models::TrackerInfo info;
    info.id = "table-" + std::to_string(index);
    info.start = start;
    info.metadata.network = index % 5 == 4 ? "udp" : "tcp";
    info.metadata.host = tableValue(kTableHosts, index);
    info.metadata.destinationIP = "10.0.0." + std::to_string(index + 1);
    info.metadata.destinationPort = index % 4 == 3 ? "80" : "443";
    info.metadata.process = tableValue(kTableProcesses, index);
    info.rule = tableValue(kTableRules, index);
    info.rulePayload = index % 2 == 1 ? "example.com" : "";
    // Row 5 keeps an empty chain, so a connection without an exit is among both the 12 running
    // ones and the 40 requests.
    if (index != 5)
        info.chains = {tableValue(kTableExits, index)};
    // The remainder caps the sizes: row 38 reads 39,797,020 and row 39 starts again at 844,310.
    info.download = (std::int64_t(index) * 1'047'290) % 40'000'000;
    info.upload = (std::int64_t(index) * 79'190) % 3'000'000;
    return info;
}

models::DnsQuery dnsRecord(int index)
{
    models::DnsQuery query;
    query.domain = tableValue(kTableHosts, index + 1);
    // Happens for query 2, which looks up entry 3 of the hosts, the blank one. The same query gets
    // type AAAA and the NXDOMAIN code below.
    if (query.domain.empty())
        query.domain = "printer.local";
    query.type = index % 3 == 2 ? "AAAA" : "A";
    query.initiator = models::DnsQueryInitiator(index % 5);
    // The remainder is taken before the addition: query 7 gives 3 + 119 = 122, and no value passes
    // 142.
    query.delay = 3 + index * 17 % 140;
    query.time = {kTableSceneStart + index * kTableSceneSecond, 0};
    query.cached = index % 4 == 1;
    if (index == 2)
        query.rcode = "NXDOMAIN";
    else if (index == 4)
        query.error = "i/o timeout";
    else
        query.answers = {"10.0." + std::to_string(index) + ".1"};
    return query;
}

// A core whose open connections started a little over whole seconds ago, so that their
// durations read the same for a while.
class TableSceneCore final : public core::CoreHandlerInterface {
public:
    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json,
                                      std::optional<reactive::Milliseconds>) override
    {
        // A fixed number that has to agree with the length of the list below.
        if (method == core::CoreMethod::ConnectionCount)
            co_return records::Json(12);
        if (method != core::CoreMethod::ConnectionList)
            co_return records::Json();
        records::Json list = records::Json::array();
        // Read once, so the gaps between the starts are exact. Row 3 started 291.5 seconds ago:
        // its age stays at 291 whole seconds for another half second.
        const models::DateTime now = models::DateTime::now();
        for (int index = 0; index < 12; ++index) {
            models::DateTime start = now;
            start.nanoseconds -=
                std::int64_t(index * 97 % 3'700) * kTableSceneSecond + kTableSceneSecond / 2;
            list.push_back(tableRecord(index, start).toJson());
        }
        co_return list;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }
};

using Over = std::function<ComponentPtr(reactive::Container&)>;

// What `over` builds on a state container of its own holding 40 recent requests and 8 DNS
// queries, with the core connected or not.
class TableBoard final : public toolkit::StatefulComponent {
public:
    TableBoard(bool connected, Over over) : m_connected(connected), m_over(std::move(over)) {}

    [[nodiscard]] bool connected() const { return m_connected; }
    [[nodiscard]] const Over& over() const { return m_over; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    bool m_connected;
    Over m_over;
};

class TableBoardState final : public toolkit::StateOf<TableBoard> {
public:
    // Runs the callback anew on each build, while the container stays the same from `initState`
    // on, so the feeds outlast a rebuild.
    ComponentPtr build(toolkit::BuildContext&) override { return component().over()(*m_container); }

protected:
    void initState() override
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&m_core));
        m_container =
            std::make_unique<reactive::Container>(std::move(overrides), scheduler().timers());
        // A board that is not connected ends here: it keeps the startup status and gets no
        // requests, queries or counts.
        if (!component().connected())
            return;
        m_container->notifier(providers::coreStatusProvider)
            ->setState(models::CoreStatus::Connected);
        auto requests = m_container->notifier(providers::requestsProvider);
        for (int index = 0; index < 40; ++index)
            requests->add(std::make_shared<const models::TrackerInfo>(
                tableRecord(index, {kTableSceneStart + index * kTableSceneSecond, 0})));
        auto dns = m_container->notifier(providers::dnsQueriesProvider);
        for (int index = 0; index < 8; ++index)
            dns->add(dnsRecord(index));
        // Set apart from the lists: 123,456 requests are counted though 40 were added.
        m_container->notifier(providers::requestCountProvider)->setState(123'456);
        m_container->notifier(providers::dnsQueryCountProvider)->setState(8);
    }

private:
    // The dialogs and the core are declared before the container, whose overrides point at both:
    // members are destroyed in reverse, so the container goes first.
    presentation::Dialogs m_dialogs{*sceneWords()};
    TableSceneCore m_core;
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> TableBoard::createState() const
{
    return std::make_unique<TableBoardState>();
}

ComponentPtr tableCard(bool connected)
{
    return std::make_shared<TableBoard>(connected, [](reactive::Container& container) {
        return std::make_shared<DashboardDensityScope>(
            DashboardDensity::Standard, 1.0,
            toolkit::ConstrainedBox::sized(kTableCardSize.width(), kTableCardSize.height(),
                                           std::make_shared<ConnectionsTableCard>(container)));
    });
}

// Takes the width apart from the density, as the narrow cards are 340 wide; the height is the same
// for both.
ComponentPtr statsCard(bool connected, DashboardDensity density, double width)
{
    return std::make_shared<TableBoard>(
        connected, [density, width](reactive::Container& container) {
            return std::make_shared<DashboardDensityScope>(
                density, 1.0,
                toolkit::ConstrainedBox::sized(width, kStatsCardSize.height(),
                                               std::make_shared<ConnectionStatsCard>(container)));
        });
}

// Where the card at `column`, `row` of the scene lies.
QRectF tableCardArea(int column, int row)
{
    // Repeats the layout of `connectionsTableCardScene`, a margin of 16 and gaps of 24. Column 1,
    // row 0 starts at (940, 16) and column 0, row 1 at (16, 360). If the gaps change there alone,
    // the taps look in the wrong place.
    return QRectF(16 + column * (kTableCardSize.width() + 24),
                  16 + row * (kTableCardSize.height() + 24), kTableCardSize.width(),
                  kTableCardSize.height());
}

} // namespace

ComponentPtr connectionsTableCardScene()
{
    return inSceneWords(std::make_shared<DashboardScenePage>(
        packedRow({packedColumn({tableCard(true), tableCard(true)}, 24),
                   packedColumn({tableCard(true), tableCard(false)}, 24)},
                  24)));
}

void chooseTheTableFeeds(toolkit::HeadlessView& view)
{
    // The cards take their first data before the taps. The area singles out one card, as the same
    // label can stand in several; the card at (0, 0) stays on its first feed and the stopped one
    // at (1, 1) is not touched.
    takeTheFirstPolls(view);
    tapSceneText(view, QStringLiteral("Recent requests"), tableCardArea(0, 1));
    tapSceneText(view, QStringLiteral("DNS queries"), tableCardArea(1, 0));
    view.advance(400ms);
}

ComponentPtr connectionStatsScene()
{
    return inSceneWords(std::make_shared<DashboardScenePage>(packedRow(
        {packedColumn({statsCard(true, DashboardDensity::Standard, kStatsCardSize.width()),
                       statsCard(false, DashboardDensity::Standard, kStatsCardSize.width())},
                      24),
         packedColumn({statsCard(true, DashboardDensity::Mobile, 340),
                       statsCard(false, DashboardDensity::Mobile, 340)},
                      24)},
        24)));
}

} // namespace ui::gallery
