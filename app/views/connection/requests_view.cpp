/*
 * Shows either the recent requests or the live connections in one scaffold, with one filter
 * controller and one search field serving both. A change in the version of the requests list goes
 * through a throttler, which copies the current requests into the recent list and then refreshes
 * the filter options from it. This happens only while the recent feed shows, so switching to that
 * feed first fills the list again. Changes of the filters or their options rebuild the page. The
 * filter controller has to exist before the keywords and listeners that are made from it.
 */
#include "app/views/connection/requests_view.h"

#include "app/common/throttler.h"
#include "app/features/connection/views/connection_glyphs.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/connection/live_feed.h"
#include "app/views/connection/recent_feed.h"
#include "app/widgets/records/filter_keywords.h"
#include "app/widgets/records/record_filter_menu.h"
#include "app/widgets/records/record_filter_scope.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/route_motion_hold.h"

#include "reactive/container.h"

#include "toolkit/widgets/global_key.h"

#include <chrono>

namespace views::connection {

namespace {

using namespace std::chrono_literals;

// Handed to the throttler with each update of the recent list, so a burst of requests does not
// replace the list and recompute the options once per request.
constexpr auto kRecentThrottle = 300ms;

class RequestsViewState final : public ui::ScreenState<RequestsView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        const bool wide = !lumiq::ViewScope::isMobileOf(context);
        const bool live = m_feed == models::RequestFeed::Live;
        // The check mark is worked out from m_feed at build time, so a switch has to go through
        // setState to move it.
        auto feedItem = [this](const std::string& label, models::RequestFeed feed) {
            return std::make_shared<const lumiq::PopupMenuItem>(
                lumiq::PopupMenuItem{.label = QString::fromStdString(label),
                                     .onTap = [this, feed] { switchFeed(feed); },
                                     .checked = m_feed == feed});
        };
        std::vector<lumiq::IconButtonData> actions;
        if (live)
            actions.push_back({.glyph = features::connection::closeConnectionGlyph(),
                               .onPressed = m_closeAll,
                               .tooltip = QString::fromStdString(messages.closeConnections())});
        toolkit::ComponentPtr feed;
        // Both feeds borrow the same filters and scroll controller, but each has its own list.
        // Only the live feed gets m_liveKey, through which the close-all action finds its state.
        if (live)
            feed = std::make_shared<LiveFeed>(component().container(), m_liveList, *m_filters,
                                              component().scrollController(), component().logger(),
                                              m_liveKey.key());
        else
            feed = std::make_shared<RecentFeed>(component().container(), m_recentList, *m_filters,
                                                component().scrollController(),
                                                [this] { showLatestRequests(); });
        // The scaffold receives plain pointers into this state: the filter controller and one of
        // the two keyword objects. They are created once in initState and must not be replaced
        // while a built page may still use them. A wide layout takes the keywords of the Options
        // strip, a mobile one those of the Active strip.
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = std::make_shared<widgets::RecordFilterScope>(
                [filters = m_filters.get()](const models::RecordFilter& filter) {
                    filters->add(filter);
                },
                std::move(feed)),
            .title = QString::fromStdString(live ? messages.running() : messages.recentRequests()),
            .titleMenuItems = {feedItem(messages.recentRequests(), models::RequestFeed::Recent),
                               feedItem(messages.running(), models::RequestFeed::Live)},
            .actions = std::move(actions),
            .menuItems = widgets::recordFilterMenuItems(*m_filters, messages, wide),
            .searchState = m_search,
            .keywords = wide ? &*m_optionKeywords : &*m_activeKeywords});
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        // A feed fixed by the component wins over the remembered one. The setting is read once, so
        // changing it elsewhere does not move a page that is already open.
        m_feed =
            component().feed().value_or(container.read(providers::appSettingProvider).requestFeed);
        m_filters = makeRequestsFilters(container);
        m_optionKeywords.emplace(
            widgets::filterKeywordsOf(*m_filters, widgets::FilterStrip::Options));
        m_activeKeywords.emplace(
            widgets::filterKeywordsOf(*m_filters, widgets::FilterStrip::Active));
        m_throttler.emplace(container.timers());
        m_hold.emplace(*this);
        m_search = std::make_shared<const ui::AppBarSearchState>(
            ui::AppBarSearchState{[this](const QString& text) {
                // Both lists get the query, including the one not showing, so the search still
                // applies after a switch of feed.
                m_recentList.setQuery(text.toStdString());
                m_liveList.setQuery(text.toStdString());
            }});
        // Made once and reused by every build. The live feed is looked up at the press, not here,
        // because it does not exist yet; when none is mounted the press does nothing.
        m_closeAll = lumiq::sharedCallback([this] {
            if (auto* live = m_liveKey.currentState<LiveFeedControl>())
                live->closeAllAndRefresh();
        });
        m_filterListener = m_filters->state().addListener([this] { setState([] {}); });
        m_optionsListener = m_filters->options().addListener([this] { setState([] {}); });
        // A page that opens on the live feed leaves the recent list unfilled until switchFeed asks
        // for it.
        if (m_feed == models::RequestFeed::Recent)
            showLatestRequests();
        // Selecting the version means comparing one number instead of the requests. The callback
        // ignores the values it is given, since the list is read afresh when the throttled update
        // runs.
        listen(providers::requestsProvider.select(
                   [](const common::FixedList<features::connection::TrackerInfoPtr>& list) {
                       return list.version();
                   }),
               [this](const auto*, const auto&) { scheduleRecentUpdate(); });
    }
    void didChangeDependencies() override { m_hold->didChangeDependencies(); }
    void dispose() override
    {
        // The listeners capture this state, so they are removed by the ids kept from initState.
        m_filters->state().removeListener(m_filterListener);
        m_filters->options().removeListener(m_optionsListener);
        m_hold->detach();
    }

private:
    void switchFeed(models::RequestFeed next)
    {
        if (next == m_feed)
            return;
        // Updates that arrived during the live feed were dropped, so the recent list is brought up
        // to date before the rebuild shows it.
        if (next == models::RequestFeed::Recent)
            showLatestRequests();
        setState([&] { m_feed = next; });
        // With a fixed feed the switch stays local to this page and the remembered setting is left
        // alone.
        if (component().feed())
            return;
        component()
            .container()
            .notifier(providers::appSettingProvider)
            ->update([next](models::AppSettingProps props) {
                props.requestFeed = next;
                return props;
            });
    }

    // Fills the recent list and makes it follow new requests again. The options are synced last
    // because they are taken from the list's state after the replacement. The recent feed also
    // calls this through its onShowLatest callback.
    void showLatestRequests()
    {
        m_recentList.setAutoScrollToEnd(true);
        m_recentList.replaceTrackerInfos(currentRequests());
        m_filters->syncOptions(*m_recentList.state().value().trackerInfos);
    }

    features::connection::TrackerInfoList currentRequests() const
    {
        return component().container().read(providers::requestsProvider).items();
    }

    void scheduleRecentUpdate()
    {
        m_throttler->call(
            common::FunctionTag::Requests,
            [this, alive = this->alive()] {
                // Checked when the throttled call runs, as the page may have gone or switched to
                // the live feed since it was scheduled. The alive test comes first because m_feed
                // belongs to this state.
                if (!alive.isAlive() || m_feed != models::RequestFeed::Recent)
                    return;
                m_hold->runHeld([this] {
                    // Unlike showLatestRequests, this leaves auto-scroll as it is, so a routine
                    // update does not pull a user who has scrolled away back to the newest
                    // request.
                    m_recentList.replaceTrackerInfos(currentRequests());
                    m_filters->syncOptions(*m_recentList.state().value().trackerInfos);
                });
            },
            kRecentThrottle);
    }

    features::connection::TrackerInfoListController m_recentList;
    features::connection::TrackerInfoListController m_liveList;
    // Declared before the keywords built from it, so it is destroyed after them.
    std::unique_ptr<TrackerFilterController> m_filters;
    std::optional<ui::NotifiedKeywords> m_optionKeywords;
    std::optional<ui::NotifiedKeywords> m_activeKeywords;
    std::optional<common::Throttler> m_throttler;
    std::optional<lumiq::RouteMotionHold> m_hold;
    ui::AppBarSearchStatePtr m_search;
    lumiq::SharedCallback m_closeAll;
    toolkit::GlobalKey m_liveKey;
    models::RequestFeed m_feed = models::RequestFeed::Live;
    toolkit::ListenerId m_filterListener = 0;
    toolkit::ListenerId m_optionsListener = 0;
};

} // namespace

std::unique_ptr<toolkit::State> RequestsView::createState() const
{
    return std::make_unique<RequestsViewState>();
}

} // namespace views::connection
