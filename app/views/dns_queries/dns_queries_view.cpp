#include "app/views/dns_queries/dns_queries_view.h"

#include "app/common/common_print.h"
#include "app/common/filter_by_search.h"
#include "app/common/throttler.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/features/connection/dns_query_columns.h"
#include "app/features/connection/record_texts.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/value_labels.h"
#include "app/models/common/search_texts.h"
#include "app/models/record_filter/record_facets.h"
#include "app/presentation/dialogs.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/connection/connection_feed_parts.h"
#include "app/views/dns_queries/dns_glyphs.h"
#include "app/views/dns_queries/dns_query_detail.h"
#include "app/views/dns_queries/dns_query_rows.h"
#include "app/widgets/records/filter_keywords.h"
#include "app/widgets/records/record_feed_list.h"
#include "app/widgets/records/record_filter_controller.h"
#include "app/widgets/records/record_filter_menu.h"
#include "app/widgets/records/record_filter_scope.h"
#include "app/widgets/records/record_list_controller.h"
#include "app/widgets/records/record_table_frame.h"

#include "lumiq_ui/builder.h"
#include "lumiq_ui/floating_scrollbar.h"
#include "lumiq_ui/follow_end_scroll_physics.h"
#include "lumiq_ui/icon_button_data.h"
#include "lumiq_ui/null_status.h"
#include "lumiq_ui/route_motion_hold.h"
#include "lumiq_ui/scroll_to_end_box.h"
#include "lumiq_ui/view_scope.h"

#include "reactive/container.h"
#include "reactive/failure_report.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/state.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace dns_queries {

namespace {

using namespace std::chrono_literals;

using models::DnsQueryPtr;
using DnsQueryListController =
    widgets::RecordListController<models::DnsQuery, providers::kMaxDnsQueries>;
using DnsQueryList = DnsQueryListController::List;
using DnsFilterController = widgets::RecordFilterController<DnsQueryPtr>;

constexpr auto kUpdateThrottle = 300ms;

DnsQueryList currentQueries(reactive::Container& container)
{
    return container.read(providers::dnsQueriesProvider).items();
}

models::MessageLookup tagTexts(const l10n::AppLocalizations& messages)
{
    return [&messages](std::string_view key) { return l10n::dnsTagText(messages, key); };
}

// The queries the search and the filters leave, oldest first.
DnsQueryList shownQueries(const DnsQueryListController::State& state, DnsFilterController& filters,
                          const l10n::AppLocalizations& messages,
                          common::SearchHaystackCache& haystacks)
{
    const common::SearchQuery search(state.query);
    if (search.isEmpty() && !filters.hasFilters())
        return state.records;
    const models::MessageLookup texts = tagTexts(messages);
    std::vector<DnsQueryPtr> found = common::filterBySearch(
        *state.records, search,
        [&texts](const models::DnsQuery& query) { return models::searchTextsOf(query, texts); },
        haystacks);
    return std::make_shared<const std::vector<DnsQueryPtr>>(
        DnsFilterController::applied(filters.facets(), filters.state().value().filters, found));
}

std::size_t indexAtFraction(double fraction, std::size_t count)
{
    return std::size_t(std::lround(std::clamp(fraction, 0.0, 1.0) * double(count - 1)));
}

// The queries as a feed; it rebuilds on a new list or filter and leaves the frame alone.
class DnsQueriesFeed final : public toolkit::StatefulComponent {
public:
    DnsQueriesFeed(reactive::Container& container, DnsQueryListController& list,
                   DnsFilterController& filters, toolkit::ScrollController* scroll)
        : m_container(container), m_list(list), m_filters(filters), m_scroll(scroll)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] DnsQueryListController& list() const { return m_list; }
    [[nodiscard]] DnsFilterController& filters() const { return m_filters; }
    [[nodiscard]] toolkit::ScrollController* scroll() const { return m_scroll; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    DnsQueryListController& m_list;
    DnsFilterController& m_filters;
    toolkit::ScrollController* m_scroll;
};

class DnsQueriesFeedState final : public toolkit::StateOf<DnsQueriesFeed> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        const auto& state = component().list().state().value();
        DnsFilterController& filters = component().filters();
        const DnsQueryList shown = shownQueries(state, filters, messages, m_haystacks);
        const bool narrowed = filters.hasFilters() || !common::SearchQuery(state.query).isEmpty();
        auto empty = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Dns),
            lumiq::NullStatusOptions{
                .message = QString::fromStdString(messages.nullTip(messages.dnsQueries()))});
        auto table = std::make_shared<widgets::RecordTableFrame<DnsQueryPtr>>(
            component().container(), "dns", shown, widgets::Reverse::Yes,
            [&messages](double width) { return connection::dnsQueryColumns(messages, width); },
            [this](toolkit::BuildContext& context, const DnsTable& table,
                   const DnsQueryList& records) { return body(context, table, records); });
        return std::make_shared<lumiq::NullStatusSwitcher>(
            lumiq::NullStatusSwitcherOptions{
                .isEmpty = shown->empty(), .filtered = narrowed, .emptyStatus = std::move(empty)},
            std::move(table));
    }

protected:
    void initState() override
    {
        m_physics = std::make_shared<lumiq::FollowEndScrollPhysics>(
            [list = &component().list()] { return list->state().value().autoScrollToEnd; });
        m_listListener = component().list().state().addListener([this] { setState([] {}); });
        m_filterListener = component().filters().state().addListener([this] { setState([] {}); });
        // Rows are measured only once laid out, so the end is known after the first frame.
        scheduler().addPostFrameCallback([this, alive = std::weak_ptr<bool>(m_alive)](auto) {
            const std::shared_ptr<bool> live = alive.lock();
            toolkit::ScrollController* scroll = component().scroll();
            if (live && *live && scroll->hasClients())
                scroll->jumpTo(scroll->position().maxScrollExtent());
        });
    }
    void dispose() override
    {
        component().list().state().removeListener(m_listListener);
        component().filters().state().removeListener(m_filterListener);
        *m_alive = false;
    }

private:
    toolkit::ComponentPtr body(toolkit::BuildContext& context, const DnsTable& table,
                               const DnsQueryList& records)
    {
        toolkit::ScrollController* scroll = component().scroll();
        DnsQueryListController& list = component().list();
        DnsFilterController& filters = component().filters();
        reactive::Container& container = component().container();
        presentation::Dialogs* dialogs = &providers::dialogsOf(container);

        widgets::RecordFeedListOptions<DnsQueryPtr> options;
        options.controller = scroll;
        options.physics = m_physics;
        options.padding = connection::feedPadding(context);
        options.itemGap = table ? 0 : widgets::kRecordItemGap;
        options.estimatedExtent = table ? table->rowHeight : widgets::kRecordItemExtent;
        auto feed = std::make_shared<widgets::RecordFeedList<DnsQueryPtr>>(
            records,
            [](const DnsQueryPtr& query) { return toolkit::Key::value(sequenceOf(query)); },
            [table, dialogs](toolkit::BuildContext&, const DnsQueryPtr& query, bool alternate,
                             auto) {
                std::vector<QVariant> dependencies{QVariant::fromValue(sequenceOf(query))};
                if (table)
                    dependencies.insert(dependencies.end(),
                                        {QVariant::fromValue(quintptr(table.get())), alternate});
                return toolkit::ComponentPtr(std::make_shared<lumiq::MemoBuilder>(
                    std::move(dependencies),
                    [query, table, alternate, dialogs](toolkit::BuildContext& context) {
                        auto open = [&context, query, dialogs] {
                            showDnsQueryDetail(context, query, dialogs);
                        };
                        if (table)
                            return toolkit::ComponentPtr(std::make_shared<DnsQueryTableRow>(
                                query, table, alternate, std::move(open)));
                        return toolkit::ComponentPtr(
                            std::make_shared<DnsQueryItem>(query, std::move(open)));
                    }));
            },
            std::move(options));
        lumiq::ScrollToEndBoxOptions follow{.controller = scroll,
                                            .following = list.state().value().autoScrollToEnd,
                                            .onEndLeft = [&list] { list.stopFollowing(); },
                                            .onEndReached =
                                                [&list, &filters, &container] {
                                                    list.showLatest(currentQueries(container));
                                                    filters.syncOptions(
                                                        *list.state().value().records);
                                                }};
        lumiq::FloatingScrollbarOptions bar{
            .controller = scroll, .labelBuilder = [records](double fraction) {
                if (records->empty())
                    return std::optional<QString>();
                return std::optional<QString>(QString::fromStdString(connection::formatTimestamp(
                    (*records)[indexAtFraction(fraction, records->size())]->time)));
            }};
        return std::make_shared<lumiq::FloatingScrollbar>(
            std::move(bar), std::make_shared<lumiq::ScrollToEndBox>(std::move(follow), feed));
    }

    static qulonglong sequenceOf(const DnsQueryPtr& query) { return qulonglong(query->sequence); }

    toolkit::ScrollPhysics::Ptr m_physics;
    common::SearchHaystackCache m_haystacks;
    toolkit::ListenerId m_listListener = 0;
    toolkit::ListenerId m_filterListener = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

std::unique_ptr<toolkit::State> DnsQueriesFeed::createState() const
{
    return std::make_unique<DnsQueriesFeedState>();
}

class DnsQueriesViewState final : public toolkit::StateOf<DnsQueriesView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        const bool wide = !lumiq::ViewScope::isMobileOf(context);
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = std::make_shared<widgets::RecordFilterScope>(
                [filters = m_filters.get()](const models::RecordFilter& filter) {
                    filters->add(filter);
                },
                std::make_shared<DnsQueriesFeed>(component().container(), m_list, *m_filters,
                                                 scrollController())),
            .title = QString::fromStdString(messages.dnsQueries()),
            .actions = {{.glyph = clearDnsCacheGlyph(),
                         .onPressed = m_clear,
                         .tooltip = QString::fromStdString(messages.clearDnsCache())}},
            .menuItems = widgets::recordFilterMenuItems(*m_filters, messages, wide),
            .searchState = m_search,
            .keywords = wide ? &*m_optionKeywords : &*m_activeKeywords});
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        if (!component().scrollController())
            // The largest offset is the top, where the newest query is: the page opens there.
            m_ownScroll =
                std::make_unique<toolkit::ScrollController>(std::numeric_limits<double>::max());
        const l10n::AppLocalizations& messages = providers::dialogsOf(container).words();
        m_filters =
            std::make_unique<DnsFilterController>(models::dnsQueryFacets(tagTexts(messages)));
        m_optionKeywords.emplace(
            widgets::filterKeywordsOf(*m_filters, widgets::FilterStrip::Options));
        m_activeKeywords.emplace(
            widgets::filterKeywordsOf(*m_filters, widgets::FilterStrip::Active));
        m_throttler.emplace(container.timers());
        m_hold.emplace(*this);
        m_search = std::make_shared<const ui::AppBarSearchState>(ui::AppBarSearchState{
            [this](const QString& text) { m_list.search(text.toStdString()); }});
        m_clear =
            lumiq::sharedCallback([this] { reactive::spawn(clearDnsCache(), "clear dns cache"); });
        m_filterListener = m_filters->state().addListener([this] { setState([] {}); });
        m_optionsListener = m_filters->options().addListener([this] { setState([] {}); });
        applyCurrent();
        m_queries = container.listen(
            providers::dnsQueriesProvider.select(
                [](const common::FixedList<DnsQueryPtr>& list) { return list.version(); }),
            [this](const auto*, const auto&) { scheduleUpdate(); });
    }
    void didChangeDependencies() override { m_hold->didChangeDependencies(); }
    void dispose() override
    {
        m_queries = {};
        m_filters->state().removeListener(m_filterListener);
        m_filters->options().removeListener(m_optionsListener);
        m_hold->detach();
        *m_alive = false;
    }

private:
    toolkit::ScrollController* scrollController() const
    {
        return component().scrollController() ? component().scrollController() : m_ownScroll.get();
    }

    void applyCurrent()
    {
        m_list.update(currentQueries(component().container()));
        m_filters->syncOptions(*m_list.state().value().records);
    }

    void scheduleUpdate()
    {
        m_throttler->call(
            common::FunctionTag::DnsQueries,
            [this, alive = std::weak_ptr<bool>(m_alive)] {
                const std::shared_ptr<bool> live = alive.lock();
                if (!live || !*live)
                    return;
                m_hold->runHeld([this] { applyCurrent(); });
            },
            kUpdateThrottle);
    }

    QCoro::Task<void> clearDnsCache()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        const l10n::AppLocalizations& words = dialogs.words();
        common::CommonPrint* const logger = component().logger();
        bool cleared = true;
        try {
            auto clearing = container.read(providers::coreHandlerProvider)->dnsClearCache();
            co_await std::move(clearing);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            if (logger)
                logger->log("clearDnsCache error: " + reactive::describeError(error),
                            core::coreFailureLogLevel(error));
            cleared = false;
        }
        if (!alive.isAlive())
            co_return;
        if (cleared)
            dialogs.showBanner(words.dnsCacheCleared(), presentation::BannerLevel::Success);
        else
            dialogs.showBanner(words.clearDnsCacheFailed(), presentation::BannerLevel::Error);
    }

    DnsQueryListController m_list;
    std::unique_ptr<toolkit::ScrollController> m_ownScroll;
    std::unique_ptr<DnsFilterController> m_filters;
    std::optional<ui::NotifiedKeywords> m_optionKeywords;
    std::optional<ui::NotifiedKeywords> m_activeKeywords;
    std::optional<common::Throttler> m_throttler;
    std::optional<lumiq::RouteMotionHold> m_hold;
    ui::AppBarSearchStatePtr m_search;
    lumiq::SharedCallback m_clear;
    reactive::Subscription m_queries;
    toolkit::ListenerId m_filterListener = 0;
    toolkit::ListenerId m_optionsListener = 0;
    reactive::LifetimeToken m_lifetime;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace

std::unique_ptr<toolkit::State> DnsQueriesView::createState() const
{
    return std::make_unique<DnsQueriesViewState>();
}

} // namespace dns_queries
