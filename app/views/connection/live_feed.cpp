#include "app/views/connection/live_feed.h"

#include "app/common/common_print.h"
#include "app/common/search_query.h"
#include "app/core/core_handler_interface.h"
#include "app/core/logged_core_call.h"
#include "app/features/connection/live_poll_ranking.h"
#include "app/features/connection/tracker_info_columns.h"
#include "app/features/connection/views/connection_feed_parts.h"
#include "app/features/connection/views/tracker_info_lists.h"
#include "app/features/mitm/module_editor.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/guarded_run.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/screen_state.h"
#include "app/widgets/polling/active_polling.h"
#include "app/widgets/records/record_table_frame.h"
#include "app/widgets/records/tracker_info_animated_list.h"

#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/navigation/route_motion_hold.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"

#include <chrono>

namespace views::connection {

namespace {

using namespace std::chrono_literals;

constexpr auto kLivePollInterval = 1s;

class LiveFeedState final : public ui::ScreenState<LiveFeed>, public LiveFeedControl {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        const features::connection::TrackerInfoList shown = shownConnections();
        features::connection::TrackerInfoRows shownRows = m_shownRows;
        auto empty = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Connections),
            lumiq::NullStatusOptions{
                .message = QString::fromStdString(messages.nullTip(messages.connections()))});
        features::connection::TrackerRowFeed feed{
            true, QString::fromStdString(messages.details(messages.connection())), m_actions};
        TrackerFilterController& filters = component().filters();
        toolkit::ScrollController* scroll = scrollController();
        auto table =
            std::make_shared<widgets::RecordTableFrame<features::connection::TrackerInfoPtr>>(
                component().container(), "connections", shown, widgets::Reverse::No,
                features::connection::feedColumns(context, features::connection::Feed::Live),
                [feed, &filters, scroll, shown, shownRows, latest = m_latest](
                    toolkit::BuildContext& context, const features::connection::TrackerTable& table,
                    const features::connection::TrackerInfoList& records) -> toolkit::ComponentPtr {
                    const features::connection::TrackerListOptions options{
                        scroll, nullptr, features::connection::feedPadding(context)};
                    if (auto groups = filters.group(*records))
                        return std::make_shared<features::connection::TrackerInfoGroupedList>(
                            std::make_shared<const std::vector<
                                widgets::RecordGroup<features::connection::TrackerInfoPtr>>>(
                                std::move(*groups)),
                            *filters.state().value().grouping, feed, table, options);
                    // The worker keyed the rows in its order; sorted by a column they are others.
                    return features::connection::trackerInfoAnimatedList(
                        records, records == shown ? shownRows : nullptr, feed, table, options,
                        latest);
                });
        return std::make_shared<lumiq::NullStatusSwitcher>(
            lumiq::NullStatusSwitcherOptions{.loading = !m_loaded,
                                             .isEmpty = shown->empty(),
                                             .filtered = isNarrowed(),
                                             .loadingChild = std::make_shared<toolkit::Align>(
                                                 std::make_shared<lumiq::ActivityIndicator>()),
                                             .emptyStatus = std::move(empty)},
            std::move(table));
    }

    void closeAllAndRefresh() override
    {
        runAndRefresh([](core::CoreHandlerInterface& core) { return core.closeConnections(); });
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_actions = std::make_shared<const features::connection::TrackerRowActions>(
            features::connection::TrackerRowActions{
                .container = &container,
                .close =
                    [this](const models::TrackerInfo& info) {
                        runAndRefresh([id = info.id](core::CoreHandlerInterface& core) {
                            return core.connectionClose(id);
                        });
                    },
                .openModuleEditor = features::mitm::moduleEditorOpener(container)});
        if (!component().scrollController())
            m_ownScroll = std::make_unique<toolkit::ScrollController>();
        m_startsAtFarEnd = component().scrollController() != nullptr;
        m_hold.emplace(*this);
        m_polling.emplace(
            *this,
            widgets::PollingHost{
                .name = "_LiveFeedState",
                .interval = [] { return std::chrono::milliseconds(kLivePollInterval); },
                .poll =
                    [this](std::function<bool()> isCurrent) { return poll(std::move(isCurrent)); },
                .logger = component().logger()});
        m_polling->initState();
        m_listListener = component().list().state().addListener([this] { setState([] {}); });
        m_filterListener = component().filters().state().addListener([this] { setState([] {}); });
    }
    void didChangeDependencies() override
    {
        m_hold->didChangeDependencies();
        m_polling->didChangeDependencies();
    }
    void dispose() override
    {
        component().list().state().removeListener(m_listListener);
        component().filters().state().removeListener(m_filterListener);
        m_hold->detach();
        m_polling->dispose();
    }

private:
    toolkit::ScrollController* scrollController() const
    {
        return component().scrollController() ? component().scrollController() : m_ownScroll.get();
    }

    [[nodiscard]] bool isNarrowed() const
    {
        return component().filters().hasFilters() ||
               !common::SearchQuery(component().list().state().value().query).isEmpty();
    }

    // The worker's filtered list while the filters and search it used still hold; otherwise
    // the held list filtered here, once.
    features::connection::TrackerInfoList shownConnections()
    {
        const features::connection::TrackerInfoListState& state =
            component().list().state().value();
        const auto& filters = component().filters().state().value().filters;
        if (m_shown && m_shownFrom == state.trackerInfos && m_shownFilters == filters &&
            m_shownQuery == state.query)
            return m_shown;
        releaseShown();
        m_shown = features::connection::filteredConnections(state.trackerInfos, filters,
                                                            state.query, m_haystacks);
        m_shownRows = widgets::TrackerInfoAnimatedList::rowsOf(m_shown);
        m_shownFrom = state.trackerInfos;
        m_shownFilters = filters;
        m_shownQuery = state.query;
        return m_shown;
    }

    // The rows may still hold what the feed lets go of: it is released with the next poll, on
    // its worker.
    void releaseShown()
    {
        m_released.push_back(component().list().state().value().trackerInfos);
        m_released.push_back(std::move(m_shown));
        m_released.push_back(std::move(m_shownRows));
    }

    // A failure is logged only if `stillWanted` holds once the call ends: the logger is the
    // feed's and may have gone with it.
    QCoro::Task<std::optional<std::vector<models::TrackerInfo>>>
    fetchConnections(std::function<bool()> stillWanted)
    {
        reactive::Container& container = component().container();
        if (container.read(providers::coreStatusProvider) != models::CoreStatus::Connected)
            co_return std::vector<models::TrackerInfo>{};
        // The feed may be gone when the answer comes: nothing of it is read after the call.
        common::CommonPrint* const logger = component().logger();
        auto call = core::loggedCoreCall(providers::coreHandlerOf(container).connectionList(),
                                         logger, "updateConnections error", std::move(stillWanted));
        co_return co_await std::move(call);
    }

    QCoro::Task<void> poll(std::function<bool()> isCurrent)
    {
        std::optional<std::vector<models::TrackerInfo>> connections =
            co_await fetchConnections(isCurrent);
        if (!isCurrent())
            co_return;
        co_await rankAndApply(std::move(connections), isCurrent);
    }

    QCoro::Task<void> rankAndApply(std::optional<std::vector<models::TrackerInfo>> connections,
                                   std::function<bool()> isCurrent)
    {
        const models::DateTime receivedAt = models::DateTime::now();
        std::optional<features::connection::RankedPoll> ranked;
        if (connections) {
            const reactive::LifetimeToken::Watch alive = this->alive();
            features::connection::LivePoll input{std::move(*connections),
                                                 receivedAt,
                                                 component().filters().state().value().filters,
                                                 component().list().state().value().query,
                                                 std::move(m_released),
                                                 &widgets::TrackerInfoAnimatedList::rowsOf,
                                                 m_shownRows};
            m_released.clear();
            auto ranking = m_ranking.rank(std::move(input));
            features::connection::RankedPoll result = co_await std::move(ranking);
            if (!alive.isAlive() || !isCurrent())
                co_return;
            // A refresh after a close may overtake a poll or be overtaken: the later wins.
            if (result.sequence < m_appliedSequence)
                co_return;
            m_appliedSequence = result.sequence;
            ranked = std::move(result);
        }
        auto apply = [this, ranked = std::move(ranked)]() mutable {
            setState([&] {
                m_loaded = true;
                if (!ranked)
                    return;
                releaseShown();
                component().list().replaceTrackerInfos(ranked->ranked);
                component().filters().setOptions(std::move(ranked->options));
                m_shown = ranked->shown;
                m_shownRows = ranked->shownRows;
                m_shownFrom = ranked->ranked;
                m_shownFilters = ranked->filters;
                m_shownQuery = ranked->query;
            });
            jumpToTopOnce();
        };
        if (!m_loaded)
            m_hold->runHeldWhileAdvancing(std::move(apply));
        else
            m_hold->runHeld(std::move(apply));
    }

    void jumpToTopOnce()
    {
        if (!m_startsAtFarEnd)
            return;
        scheduler().addPostFrameCallback([this, alive = this->alive()](auto) {
            if (!alive.isAlive() || !m_startsAtFarEnd)
                return;
            toolkit::ScrollController* scroll = scrollController();
            if (!scroll || !scroll->hasClients())
                return;
            m_startsAtFarEnd = false;
            scroll->jumpTo(0);
        });
    }

    template <typename Action>
    void runAndRefresh(Action action)
    {
        reactive::spawn(closeThenRefresh(std::move(action)), "close connections");
    }

    template <typename Action>
    QCoro::Task<void> closeThenRefresh(Action action)
    {
        reactive::Container& container = component().container();
        const reactive::LifetimeToken::Watch alive = this->alive();
        presentation::GuardOptions options;
        options.title = "close connections";
        auto guarded =
            presentation::guardedRun(action(providers::coreHandlerOf(container)),
                                     providers::dialogsOf(container), std::move(options));
        (void)co_await std::move(guarded);
        if (!alive.isAlive())
            co_return;
        std::optional<std::vector<models::TrackerInfo>> connections =
            co_await fetchConnections([alive] { return alive.isAlive(); });
        if (!alive.isAlive())
            co_return;
        std::function<bool()> always = [] { return true; };
        co_await rankAndApply(std::move(connections), std::move(always));
    }

    std::shared_ptr<const features::connection::TrackerRowActions> m_actions;
    // Items kept through polls that only added bytes open on the newest record.
    std::shared_ptr<features::connection::LatestRecordIndex> m_latest =
        std::make_shared<features::connection::LatestRecordIndex>();
    std::unique_ptr<toolkit::ScrollController> m_ownScroll;
    std::optional<lumiq::RouteMotionHold> m_hold;
    std::optional<widgets::ActivePollingMixin> m_polling;
    features::connection::LivePollRanking m_ranking;
    std::uint64_t m_appliedSequence = 0;
    bool m_loaded = false;
    bool m_startsAtFarEnd = false;
    std::vector<std::shared_ptr<const void>> m_released;
    features::connection::TrackerInfoList m_shown;
    features::connection::TrackerInfoRows m_shownRows;
    features::connection::TrackerInfoList m_shownFrom;
    std::vector<models::RecordFilter> m_shownFilters;
    std::string m_shownQuery;
    common::SearchHaystackCache m_haystacks;
    toolkit::ListenerId m_listListener = 0;
    toolkit::ListenerId m_filterListener = 0;
};

} // namespace

std::unique_ptr<toolkit::State> LiveFeed::createState() const
{
    return std::make_unique<LiveFeedState>();
}

} // namespace views::connection
