#pragma once

#include "app/common/filter_by_search.h"
#include "app/common/fixed_list.h"
#include "app/common/function_tag.h"
#include "app/common/throttler.h"
#include "app/ui/scaffold/app_bar_search_state.h"
#include "app/widgets/records/filter_keywords.h"
#include "app/widgets/records/record_filter_controller.h"
#include "app/widgets/records/record_filter_menu.h"
#include "app/widgets/records/record_filter_scope.h"
#include "app/widgets/records/record_list_controller.h"

#include "lumiq_ui/navigation/route_motion_hold.h"
#include "lumiq_ui/scroll/floating_scrollbar.h"
#include "lumiq_ui/scroll/follow_end_scroll_physics.h"
#include "lumiq_ui/scroll/scroll_to_end_box.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/notifier.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/state.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace widgets {

// What a page of a holder's numbered records keeps beside its frame: the shown list, the
// filters with their keyword strips, menu and scope, the search, the feed's scroll controller,
// and the update from the holder, throttled and held while the page's route moves so that a
// busy core neither rebuilds the page every record nor stutters its transition.
template <typename T, std::size_t Bound>
class RecordFeedPage final {
public:
    using Record = std::shared_ptr<const T>;
    using ListController = RecordListController<T, Bound>;
    using List = typename ListController::List;
    using Filters = RecordFilterController<Record>;

    struct Options {
        std::vector<typename Filters::Facet> facets;
        common::FunctionTag throttleTag;
        // The page's own rebuild, for changes of the filters and their options.
        std::function<void()> rebuild;
        // A host's controller, left to the host; without one the page keeps its own.
        toolkit::ScrollController* scroll = nullptr;
    };

    // Built in the page's initState, as it reads the holder and listens to it at once.
    template <typename Holder>
    RecordFeedPage(toolkit::State& page, reactive::Container& container,
                   const reactive::NotifierProvider<Holder>& holder, Options options)
        : m_current([&container, &holder] { return container.read(holder).items(); }),
          m_filters(std::move(options.facets)),
          m_optionKeywords(filterKeywordsOf(m_filters, FilterStrip::Options)),
          m_activeKeywords(filterKeywordsOf(m_filters, FilterStrip::Active)),
          m_throttler(container.timers()), m_hold(page), m_throttleTag(options.throttleTag),
          m_scroll(options.scroll)
    {
        if (!m_scroll) {
            // The largest offset is the top, where the newest record is: the page opens there.
            m_ownScroll =
                std::make_unique<toolkit::ScrollController>(std::numeric_limits<double>::max());
            m_scroll = m_ownScroll.get();
        }
        m_search = std::make_shared<const ui::AppBarSearchState>(ui::AppBarSearchState{
            [this](const QString& text) { m_list.search(text.toStdString()); }});
        m_filterListener = m_filters.state().addListener(options.rebuild);
        m_optionsListener = m_filters.options().addListener(options.rebuild);
        applyCurrent();
        m_holder = container.listen(
            holder.select([](const common::FixedList<Record>& list) { return list.version(); }),
            [this](const auto*, const auto&) { scheduleUpdate(); });
    }
    ~RecordFeedPage()
    {
        m_holder = {};
        m_filters.state().removeListener(m_filterListener);
        m_filters.options().removeListener(m_optionsListener);
        m_hold.detach();
    }
    RecordFeedPage(const RecordFeedPage&) = delete;
    RecordFeedPage& operator=(const RecordFeedPage&) = delete;

    [[nodiscard]] ListController& list() { return m_list; }
    [[nodiscard]] Filters& filters() { return m_filters; }
    [[nodiscard]] toolkit::ScrollController* scroll() const { return m_scroll; }
    [[nodiscard]] const ui::AppBarSearchStatePtr& search() const { return m_search; }
    // Wide pages offer every option as a chip; narrow ones show only what is active.
    [[nodiscard]] ui::NotifiedKeywords* keywords(bool wide)
    {
        return wide ? &m_optionKeywords : &m_activeKeywords;
    }
    [[nodiscard]] lumiq::PopupMenuItems menuItems(const l10n::AppLocalizations& messages, bool wide)
    {
        return recordFilterMenuItems(m_filters, messages, wide);
    }
    // The feed under a scope through which its rows add filters.
    [[nodiscard]] toolkit::ComponentPtr filterScope(toolkit::ComponentPtr feed)
    {
        return std::make_shared<RecordFilterScope>(
            [this](const models::RecordFilter& filter) { m_filters.add(filter); }, std::move(feed));
    }

    void didChangeDependencies() { m_hold.didChangeDependencies(); }
    // The feed came to rest at its newest end: show what the holder has and follow it again.
    void showLatest()
    {
        m_list.showLatest(m_current());
        m_filters.syncOptions(m_list.state().value().records);
    }

    // The records a search and the filters leave, oldest first; `texts` gives a record's
    // searchable texts.
    template <typename Texts>
    [[nodiscard]] List shown(common::SearchHaystackCache& haystacks, Texts&& texts)
    {
        const auto& state = m_list.state().value();
        const common::SearchQuery search(state.query);
        if (search.isEmpty() && !m_filters.hasFilters())
            return state.records;
        std::vector<Record> found =
            common::filterBySearch(*state.records, search, std::forward<Texts>(texts), haystacks);
        return std::make_shared<const std::vector<Record>>(
            Filters::applied(m_filters.facets(), m_filters.state().value().filters, found));
    }
    // Whether a search or a filter hides records, for the empty state's wording.
    [[nodiscard]] bool narrowed()
    {
        return m_filters.hasFilters() ||
               !common::SearchQuery(m_list.state().value().query).isEmpty();
    }

private:
    static constexpr std::chrono::milliseconds kUpdateThrottle{300};

    void applyCurrent()
    {
        m_list.update(m_current());
        m_filters.syncOptions(m_list.state().value().records);
    }
    void scheduleUpdate()
    {
        m_throttler.call(
            m_throttleTag,
            [this, alive = m_lifetime.watch()] {
                if (alive.isAlive())
                    m_hold.runHeld([this] { applyCurrent(); });
            },
            kUpdateThrottle);
    }

    std::function<List()> m_current;
    ListController m_list;
    Filters m_filters;
    ui::NotifiedKeywords m_optionKeywords;
    ui::NotifiedKeywords m_activeKeywords;
    common::Throttler m_throttler;
    lumiq::RouteMotionHold m_hold;
    common::FunctionTag m_throttleTag;
    std::unique_ptr<toolkit::ScrollController> m_ownScroll;
    toolkit::ScrollController* m_scroll;
    ui::AppBarSearchStatePtr m_search;
    reactive::Subscription m_holder;
    toolkit::ListenerId m_filterListener = 0;
    toolkit::ListenerId m_optionsListener = 0;
    // Last, so that an update the throttler runs after the page has gone does nothing.
    reactive::LifetimeToken m_lifetime;
};

// The feed's side of such a page, kept by the feed's state: it rebuilds the feed on a new list
// or filter, follows the newest record, opens at the newest once the rows are measured, and
// frames the list with the follow box and the floating scrollbar.
template <typename T, std::size_t Bound>
class RecordFeedFollow final {
public:
    using Page = RecordFeedPage<T, Bound>;
    using Record = typename Page::Record;
    using List = typename Page::List;

    RecordFeedFollow(toolkit::State& feed, Page& page, std::function<void()> rebuild) : m_page(page)
    {
        m_physics = std::make_shared<lumiq::FollowEndScrollPhysics>(
            [&page] { return page.list().state().value().autoScrollToEnd; });
        m_listListener = page.list().state().addListener(rebuild);
        m_filterListener = page.filters().state().addListener(rebuild);
        // Rows are measured only once laid out, so the end is known after the first frame.
        feed.scheduler().addPostFrameCallback([&page, alive = m_lifetime.watch()](auto) {
            if (!alive.isAlive())
                return;
            toolkit::ScrollController* scroll = page.scroll();
            if (scroll->hasClients())
                scroll->jumpTo(scroll->position().maxScrollExtent());
        });
    }
    ~RecordFeedFollow()
    {
        m_page.list().state().removeListener(m_listListener);
        m_page.filters().state().removeListener(m_filterListener);
    }
    RecordFeedFollow(const RecordFeedFollow&) = delete;
    RecordFeedFollow& operator=(const RecordFeedFollow&) = delete;

    [[nodiscard]] const toolkit::ScrollPhysics::Ptr& physics() const { return m_physics; }

    // `feed` lists `shown`; a dragged scrollbar labels its place with `label` of the record
    // there.
    [[nodiscard]] toolkit::ComponentPtr frame(toolkit::ComponentPtr feed, List shown,
                                              std::function<QString(const Record&)> label)
    {
        Page& page = m_page;
        lumiq::ScrollToEndBoxOptions follow{.controller = page.scroll(),
                                            .following =
                                                page.list().state().value().autoScrollToEnd,
                                            .onEndLeft = [&page] { page.list().stopFollowing(); },
                                            .onEndReached = [&page] { page.showLatest(); }};
        lumiq::FloatingScrollbarOptions bar{
            .controller = page.scroll(),
            .labelBuilder = [shown = std::move(shown), label = std::move(label)](double fraction) {
                if (shown->empty())
                    return std::optional<QString>();
                const auto index = std::size_t(
                    std::lround(std::clamp(fraction, 0.0, 1.0) * double(shown->size() - 1)));
                return std::optional<QString>(label((*shown)[index]));
            }};
        return std::make_shared<lumiq::FloatingScrollbar>(
            std::move(bar),
            std::make_shared<lumiq::ScrollToEndBox>(std::move(follow), std::move(feed)));
    }

private:
    Page& m_page;
    toolkit::ScrollPhysics::Ptr m_physics;
    toolkit::ListenerId m_listListener = 0;
    toolkit::ListenerId m_filterListener = 0;
    // Last, so that a first frame that comes after the feed has gone touches nothing.
    reactive::LifetimeToken m_lifetime;
};

} // namespace widgets
