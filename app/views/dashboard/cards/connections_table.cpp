/*
 * Shows one of three feeds in a table below a row of segments that choose it, and keeps that
 * table's rows fresh. The chosen feed steers everything: how often and what the poll asks, which
 * list a snapshot copies, and what the build draws. Connections arrive through the poll, requests
 * and DNS queries through listeners that start a short timer. Both paths end in a state change
 * passed through the route hold, while a press on a segment changes the state directly. The counts
 * on the segments update apart from the tables.
 */
#include "app/views/dashboard/cards/connections_table.h"

#include "app/features/connection/dashboard_columns.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/connections_polling.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_chip.h"
#include "app/views/dashboard/cards/dashboard_connected_group.h"
#include "app/views/dashboard/cards/dashboard_feed.h"
#include "app/views/dashboard/cards/dashboard_records_table.h"
#include "app/views/dashboard/cards/dashboard_table_cells.h"
#include "app/views/dashboard/cards/dashboard_throttled_count.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/widgets/polling/active_polling.h"

#include "lumiq_ui/controls/dashboard_connected_button.h"
#include "lumiq_ui/navigation/route_motion_hold.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace views::dashboard {
namespace {

using models::DnsQueryPtr;
using models::TrackerInfo;
using toolkit::BuildContext;
using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;
using Requests = std::shared_ptr<const std::vector<std::shared_ptr<const TrackerInfo>>>;
using DnsQueries = std::shared_ptr<const std::vector<DnsQueryPtr>>;

// The poll's interval for the connections feed; the next one serves the two other feeds, where a
// number is enough.
constexpr std::chrono::milliseconds kListInterval{1000};
constexpr std::chrono::milliseconds kCountInterval{2000};
constexpr std::chrono::milliseconds kSnapshotDelay{300};
// Below this the selector row has no room for the protocol chips.
constexpr double kChipsMinWidth = 620;
constexpr double kSelectorTableGap = 12;
constexpr double kSegmentInnerRadius = 8;
constexpr double kSegmentPadding = 14;

// Also handed to throttledCount as its builder, so the polled count and the two from the state
// layer look alike.
ComponentPtr tabCount(BuildContext& context, std::int64_t count)
{
    toolkit::TextStyle style =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true);
    // The segment's colour, which differs on the selected one.
    style.color.reset();
    return std::make_shared<toolkit::Text>(
        toolkit::TextSpan{QString::fromStdString(formatDashboardCount(count)), style, {}},
        oneEllipsizedLine());
}

// A segment's content: its count, in the segment's colour by default, then its label.
class FeedSegment final : public toolkit::StatelessComponent {
public:
    FeedSegment(QString label, ComponentPtr count, double height, toolkit::Color color)
        : m_label(std::move(label)), m_count(std::move(count)), m_height(height), m_color(color)
    {}

    [[nodiscard]] ComponentPtr build(BuildContext& context) const override
    {
        toolkit::TextStyle labelStyle =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context, true);
        labelStyle.color = m_color;
        toolkit::TextStyle countStyle;
        // Carries the colour alone. A count from tabCount has cleared its own colour and so takes
        // this one, while its size and weight stay as they are.
        countStyle.color = m_color;
        toolkit::FlexOptions row;
        row.spacing = 6;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        // The height is fixed and the width left to the content. In a narrow segment the label,
        // being the flexible child, is the part that gives way and ends in an ellipsis.
        return toolkit::ConstrainedBox::sized(
            std::nullopt, m_height,
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::symmetric(kSegmentPadding, 0),
                std::make_shared<toolkit::Align>(
                    toolkit::Flex::row(
                        {std::make_shared<toolkit::DefaultTextStyle>(
                             toolkit::DefaultTextStyle::Data::withStyle(countStyle), m_count),
                         std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(
                             toolkit::TextSpan{m_label, labelStyle, {}}, oneEllipsizedLine()))},
                        row),
                    toolkit::Alignment::center)));
    }

private:
    QString m_label;
    ComponentPtr m_count;
    double m_height;
    toolkit::Color m_color;
};

// Copies the list in reverse, so a, b, c becomes c, b, a, and leaves the source untouched. A null
// list gives an empty one, so callers can use the result without a check.
template <typename Item>
std::shared_ptr<const std::vector<Item>>
newestFirst(const std::shared_ptr<const std::vector<Item>>& items)
{
    if (!items)
        return std::make_shared<const std::vector<Item>>();
    return std::make_shared<const std::vector<Item>>(items->rbegin(), items->rend());
}

// Holds the rows of all three feeds but refreshes those of the chosen one. The requests or DNS
// rows left behind may grow old, which does not show, because choosing their feed again takes a
// new snapshot before the next build.
class ConnectionsTableCardState final : public ui::ScreenState<ConnectionsTableCard> {
public:
    ComponentPtr build(BuildContext& context) override
    {
        const DashboardDensity density = DashboardDensityScope::of(context);
        const double scale = DashboardDensityScope::scaleOf(context);
        // The text scale's factor goes into the segment and row heights; the paddings follow the
        // density alone.
        const double segmentHeight = dashboardSegmentHeight(density) * scale;
        const double top = dashboardSegmentTop(density);
        // The table sits closer to the card's edge than the usual padding. The selector makes up
        // the difference with its own inset of top - side: with a left padding of 20 and a top of
        // 14, side is 12, the selector adds 2 and stands 14 from the edge, as far as from the top.
        const double side = cardPaddingOf(density).left - 8;

        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        column.spacing = kSelectorTableGap;
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{
                .padding = toolkit::EdgeInsets{.left = side, .top = top, .right = side},
                .semanticLabel = QString::fromStdString(Words::of(context).liveConnections())},
            toolkit::Flex::column(
                {std::make_shared<toolkit::Padding>(
                     toolkit::EdgeInsets::symmetric(top - side, 0),
                     toolkit::ConstrainedBox::sized(std::nullopt, segmentHeight,
                                                    selector(context, segmentHeight))),
                 toolkit::Flexible::expanded(table(context, density, scale))},
                column));
    }

protected:
    // The order matters: the counter and the hold have to exist before the polling starts, since a
    // poll uses both, and the first build reads the counter's notifier.
    void initState() override
    {
        reactive::Container& container = component().container();
        m_counting.emplace(container, component().logger());
        m_hold.emplace(*this);
        // Both the interval and the poll are callbacks that read m_feed when asked, so a change of
        // feed alters the pace and the kind of call without building the polling anew.
        m_polling.emplace(*this,
                          widgets::PollingHost{.name = "_ConnectionsTableCardState",
                                               .interval =
                                                   [this] {
                                                       return m_feed == DashboardFeed::Connections
                                                                  ? kListInterval
                                                                  : kCountInterval;
                                                   },
                                               .poll =
                                                   [this](std::function<bool()> isCurrent) {
                                                       return poll(std::move(isCurrent));
                                                   },
                                               .logger = component().logger()});
        m_polling->initState();
        takeSnapshot();
        // Selecting the version means a change is noticed by comparing one number instead of the
        // lists. The rows themselves are read later, when the timer fires.
        listen(providers::requestsProvider.select(
                   [](const common::FixedList<std::shared_ptr<const TrackerInfo>>& list) {
                       return list.version();
                   }),
               [this](const auto*, const auto&) { scheduleSnapshot(DashboardFeed::Requests); });
        listen(providers::dnsQueriesProvider.select(
                   [](const common::FixedList<DnsQueryPtr>& list) { return list.version(); }),
               [this](const auto*, const auto&) { scheduleSnapshot(DashboardFeed::Dns); });
    }
    // Both helpers follow what surrounds the card in the tree, so each has to be told of a change
    // there.
    void didChangeDependencies() override
    {
        m_polling->didChangeDependencies();
        m_hold->didChangeDependencies();
    }
    // The timer goes first, because its callback reaches for the hold and the state. Then the hold
    // lets go of the card, and the polling ends last.
    void dispose() override
    {
        m_snapshotTimer.cancel();
        m_hold->detach();
        m_polling->dispose();
    }

private:
    // The feed is looked at when a poll starts. Its answer may come after another feed was chosen,
    // so the drawing code checks m_feed again instead of trusting that m_connections is empty.
    QCoro::Task<void> poll(std::function<bool()> isCurrent)
    {
        if (m_feed != DashboardFeed::Connections)
            return m_counting->poll(std::move(isCurrent));
        // Capturing `this` relies on pollConnections calling back just while the poll is current.
        return m_counting->pollConnections(std::move(isCurrent), [this](OpenConnections open) {
            // With no connections before and after, a rebuild every second would change nothing on
            // screen. Any other answer is applied, even one equal to the last, since durations and
            // traffic may have moved on.
            if (open.list->empty() && m_connections.list->empty())
                return;
            // The update may run later than this callback, so it owns its copy of the result.
            // Assigning it to m_connections shares the list by pointer and copies no connection.
            m_hold->runHeld(
                [this, open = std::move(open)] { setState([&] { m_connections = open; }); });
        });
    }

    // Pressing the segment already chosen does nothing, so it neither restarts the polling nor
    // clears the rows.
    void selectFeed(DashboardFeed feed)
    {
        if (feed == m_feed)
            return;
        // m_feed has to be set before takeSnapshot, which goes by it. Taking the snapshot inside
        // the same state change gives the new table its rows on its first build. Leaving the
        // connections drops their list, so coming back starts from an empty table until a poll
        // answers.
        setState([&] {
            m_feed = feed;
            if (feed != DashboardFeed::Connections)
                m_connections = OpenConnections{};
            takeSnapshot();
        });
        // The polling may be waiting out the 2 seconds between counts, so it is started over for
        // the list. The other way needs no restart: the next poll reads m_feed and asks for the
        // count alone.
        if (feed == DashboardFeed::Connections) {
            m_polling->stop();
            m_polling->sync();
        }
    }

    // Does nothing for the connections, whose rows come from the poll. The lists are read, not
    // watched, so a new request does not by itself rebuild the card. Call it before the first
    // build or inside setState, or the new rows will not be drawn.
    void takeSnapshot()
    {
        reactive::Container& container = component().container();
        if (m_feed == DashboardFeed::Requests)
            m_requests = newestFirst(container.read(providers::requestsProvider).items());
        else if (m_feed == DashboardFeed::Dns)
            m_dns = newestFirst(container.read(providers::dnsQueriesProvider).items());
    }

    // A busy feed refreshes its table at most every 300 ms, with the list as it stands then.
    void scheduleSnapshot(DashboardFeed feed)
    {
        // A change in a hidden feed can be dropped, as choosing that feed takes a snapshot anyway.
        // A pending timer is left to run, not restarted, so a steady stream cannot put the refresh
        // off: changes at 0, 100 and 250 ms give one refresh at 300 ms with all three.
        if (feed != m_feed || m_snapshotTimer.isPending())
            return;
        // The callback does not keep the feed it was scheduled for. If another one is chosen
        // meanwhile, takeSnapshot refreshes that one, which is why a single timer serves both
        // lists.
        m_snapshotTimer = component().container().timers().schedule(kSnapshotDelay, [this] {
            m_hold->runHeld([this] { setState([&] { takeSnapshot(); }); });
        });
    }

    ComponentPtr selector(BuildContext& context, double height)
    {
        const Words& words = Words::of(context);
        reactive::Container& container = component().container();
        // Listens to the notifier by itself, so a poll that brings just a number redraws this text
        // and not the whole card.
        ComponentPtr connections = std::make_shared<toolkit::ListenableBuilder>(
            m_counting->connectionCount(), [this](BuildContext& inner) {
                return tabCount(inner, m_counting->connectionCount().value());
            });
        ComponentPtr requests =
            throttledCount(container, providers::requestCountProvider, tabCount);
        ComponentPtr dns = throttledCount(container, providers::dnsQueryCountProvider, tabCount);
        const toolkit::Color rest = DashboardColors::of(context).block;
        // Used within this call alone, so it may capture by reference. The two callbacks it hands
        // to the button run later and therefore hold copies of the feed, label, count and height.
        const auto segment = [&](DashboardFeed feed, ComponentPtr count) -> ComponentPtr {
            const QString label = QString::fromStdString(feedLabel(words, feed));
            // An outer radius of half the height rounds an end fully: 18 for a height of 36. First
            // and last are tied to feeds, so they must match the order in which the group below is
            // filled.
            return std::make_shared<lumiq::DashboardConnectedButton>(
                lumiq::DashboardConnectedButtonOptions{
                    .selected = feed == m_feed,
                    .isFirst = feed == DashboardFeed::Connections,
                    .isLast = feed == DashboardFeed::Dns,
                    .outerRadius = height / 2,
                    .innerRadius = kSegmentInnerRadius,
                    .restColor = rest,
                    .onPressed = [this, feed] { selectFeed(feed); },
                    .label = label,
                    .contentBuilder =
                        [label, count = std::move(count), height](toolkit::Color color) {
                            return std::make_shared<FeedSegment>(label, count, height, color);
                        }});
        };
        ComponentPtr group = std::make_shared<DashboardConnectedGroup>(
            std::vector<ComponentPtr>{segment(DashboardFeed::Connections, std::move(connections)),
                                      segment(DashboardFeed::Requests, std::move(requests)),
                                      segment(DashboardFeed::Dns, std::move(dns))},
            height);
        // Held by value because the layout builder runs after this function has returned. For the
        // other feeds it is empty, which hides the chips even if a late answer has filled
        // m_connections.
        const OpenConnections open =
            m_feed == DashboardFeed::Connections ? m_connections : OpenConnections{};
        // The width is known at layout time, so the choice whether to show the chips is made
        // there. The group is built once outside and reused for each width.
        return std::make_shared<toolkit::LayoutBuilder>(
            [group, open](BuildContext&, const toolkit::BoxConstraints& constraints) {
                std::vector<ComponentPtr> chips;
                // The limit is inclusive: the chips show at 620 and are gone at 619. Without chips
                // the trailing row stays in place, but empty.
                if (!open.list->empty() && constraints.maxWidth >= kChipsMinWidth) {
                    chips.push_back(std::make_shared<DashboardChip>(QStringLiteral("TCP ") +
                                                                    QString::number(open.tcp)));
                    chips.push_back(std::make_shared<DashboardChip>(QStringLiteral("UDP ") +
                                                                    QString::number(open.udp())));
                }
                toolkit::FlexOptions row;
                row.spacing = 8;
                row.mainAxisSize = toolkit::MainAxisSize::Min;
                row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
                return dashboardCappedRow({.leading = group,
                                           .trailing = toolkit::Flex::row(std::move(chips), row),
                                           .trailingShare = 0.45,
                                           .spacing = 8});
            });
    }

    // Connections and requests use the same table type, so the key is what tells them apart when
    // the feed changes. Each feed also passes its own name to the table.
    ComponentPtr table(BuildContext& context, DashboardDensity density, double scale)
    {
        reactive::Container& container = component().container();
        const double rowHeight = dashboardRowHeight(density) * scale;
        const Words& words = Words::of(context);
        switch (m_feed) {
        case DashboardFeed::Connections:
            // The columns are chosen by width for this feed alone; the two others ignore it. The
            // current time is read once per build, so the rows share the same moment.
            return std::make_shared<DashboardRecordTable<std::shared_ptr<const TrackerInfo>>>(
                container, "dashboard.connections", m_connections.list, rowHeight,
                [&words](double width) {
                    return features::connection::connectionColumns(words, width);
                },
                connectionCellBuilders(models::DateTime::now()),
                toolkit::Key::value((long long)(DashboardFeed::Connections)));
        case DashboardFeed::Requests:
            return std::make_shared<DashboardRecordTable<std::shared_ptr<const TrackerInfo>>>(
                container, "dashboard.requests", m_requests, rowHeight,
                [&words](double) { return features::connection::requestColumns(words); },
                requestCellBuilders(), toolkit::Key::value((long long)(DashboardFeed::Requests)));
        case DashboardFeed::Dns:
            return std::make_shared<DashboardRecordTable<DnsQueryPtr>>(
                container, "dashboard.dns", m_dns, rowHeight,
                [&words](double) { return features::connection::dnsColumns(words); },
                dnsCellBuilders(words), toolkit::Key::value((long long)(DashboardFeed::Dns)));
        }
        // Each feed returns above; this covers a value outside the enumeration.
        return nullptr;
    }

    // Changed in selectFeed alone, together with the rows that belong to the change.
    DashboardFeed m_feed = DashboardFeed::Connections;
    OpenConnections m_connections;
    // These start as empty lists, not null, so a table can be built before any snapshot was taken.
    Requests m_requests = std::make_shared<const Requests::element_type>();
    DnsQueries m_dns = std::make_shared<const DnsQueries::element_type>();
    reactive::TimerHandle m_snapshotTimer;
    // Filled in initState, since they need the component and this state. The polling is declared
    // last and so destroyed first, before the counter and the hold that its callbacks use.
    std::optional<ConnectionsPolling> m_counting;
    std::optional<lumiq::RouteMotionHold> m_hold;
    std::optional<widgets::ActivePollingMixin> m_polling;
};

} // namespace

std::unique_ptr<toolkit::State> ConnectionsTableCard::createState() const
{
    return std::make_unique<ConnectionsTableCardState>();
}

} // namespace views::dashboard
