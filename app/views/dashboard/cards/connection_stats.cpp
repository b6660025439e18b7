/*
 * Draws a dashboard card with three pressable figures: open connections, requests and DNS queries.
 * The connection count is polled by this card's state and shown through a listenable, while the
 * other two come from providers through a throttled count. The polling helper is a member, so the
 * state forwards its own lifecycle calls to it. Pressing a figure opens the sheet of its feed.
 */
#include "app/views/dashboard/cards/connection_stats.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/runtime_holders.h"
#include "app/views/dashboard/cards/connections_polling.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_feed.h"
#include "app/views/dashboard/cards/dashboard_throttled_count.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/widgets/polling/active_polling.h"

#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"

#include <chrono>
#include <optional>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// Returned by the polling host's interval callback; only the connection count depends on it, as
// the other two figures are not polled here.
constexpr std::chrono::milliseconds kStatsPollInterval{2000};

// Shared by the three figures so they look alike: called directly for connections and passed as
// the builder for requests and DNS. The letter spacing of the title style is overridden with 0,
// and a figure too long for its third of the card is cut with an ellipsis.
ComponentPtr countText(toolkit::BuildContext& context, std::int64_t count)
{
    toolkit::TextStyle style = dashboardFigureStyle(context, lumiq::AppTextStyle::Title2);
    style.letterSpacing = 0;
    return std::make_shared<toolkit::Text>(
        toolkit::TextSpan{QString::fromStdString(formatDashboardCount(count)), style, {}},
        oneEllipsizedLine());
}

class ConnectionStatsCardState final : public toolkit::StateOf<ConnectionStatsCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        // The value is read inside the builder, so a new count rebuilds this text alone and not
        // the whole card.
        ComponentPtr connections = std::make_shared<toolkit::ListenableBuilder>(
            m_counting->connectionCount(), [this](toolkit::BuildContext& inner) {
                return countText(inner, m_counting->connectionCount().value());
            });
        ComponentPtr requests =
            throttledCount(container, providers::requestCountProvider, countText);
        ComponentPtr dns = throttledCount(container, providers::dnsQueryCountProvider, countText);

        toolkit::FlexOptions row;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.padding = toolkit::EdgeInsets::all(8),
                                 .semanticLabel =
                                     QString::fromStdString(Words::of(context).connectionStats())},
            toolkit::Flex::row(
                {toolkit::Flexible::expanded(
                     stat(context, DashboardFeed::Connections, std::move(connections))),
                 toolkit::Flexible::expanded(
                     stat(context, DashboardFeed::Requests, std::move(requests))),
                 toolkit::Flexible::expanded(stat(context, DashboardFeed::Dns, std::move(dns)))},
                row));
    }

protected:
    void initState() override
    {
        // Has to exist before polling starts, because the poll callback dereferences it. The
        // container and logger are taken from the component once, here.
        m_counting.emplace(component().container(), component().logger());
        // The isCurrent test is passed on to the counter, which is the one that waits for the
        // result and so needs to know whether its poll is still wanted.
        m_polling.emplace(*this, widgets::PollingHost{.name = "_ConnectionStatsCardState",
                                                      .interval = [] { return kStatsPollInterval; },
                                                      .poll =
                                                          [this](std::function<bool()> isCurrent) {
                                                              return m_counting->poll(
                                                                  std::move(isCurrent));
                                                          },
                                                      .logger = component().logger()});
        m_polling->initState();
    }
    // Needed because the polling helper is not a base class: without this forwarding it would not
    // hear of dependency changes or of the end of the state.
    void didChangeDependencies() override { m_polling->didChangeDependencies(); }
    void dispose() override { m_polling->dispose(); }

private:
    ComponentPtr stat(toolkit::BuildContext& context, DashboardFeed feed, ComponentPtr count)
    {
        // The 8 taken off matches the card's padding, so the pressed shape's corners run parallel
        // to the card's. With a card radius of 20 the surface gets 12. Change both numbers
        // together.
        const double radius = cardRadiusOf(DashboardDensityScope::of(context)) - 8;
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        // The column takes only the height of the figure and its caption, which the press surface
        // then pads by its own insets.
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        column.spacing = 2;
        return std::make_shared<lumiq::PressSurface>(
            lumiq::PressSurfaceOptions{.shape = lumiq::superellipseShape(radius),
                                       .padding = toolkit::EdgeInsets::symmetric(0, 10),
                                       .onPressed = [this, feed] { open(feed); }},
            toolkit::Flex::column(
                {std::move(count),
                 std::make_shared<toolkit::Text>(
                     toolkit::TextSpan{QString::fromStdString(feedLabel(Words::of(context), feed)),
                                       dashboardCaptionStyle(context),
                                       {}},
                     oneEllipsizedLine())},
                column));
    }

    // Showing the sheet is a task, so it is spawned and the press handler returns without waiting
    // for it. The label names the task.
    void open(DashboardFeed feed)
    {
        reactive::spawn(
            showFeedSheet(context(), component().container(), feed, component().logger()),
            "connection stats feed sheet");
    }

    // Declared before m_polling so that it is destroyed after it; the poll callback held there
    // uses this counter.
    std::optional<ConnectionsPolling> m_counting;
    std::optional<widgets::ActivePollingMixin> m_polling;
};

} // namespace

std::unique_ptr<toolkit::State> ConnectionStatsCard::createState() const
{
    return std::make_unique<ConnectionStatsCardState>();
}

} // namespace views::dashboard
