#include "app/views/logs/logs_view.h"

#include "app/common/filter_by_search.h"
#include "app/common/throttler.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/search_texts.h"
#include "app/models/record_filter/record_facets.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"
#include "app/presentation/picker.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/settings/app_path.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/connection/connection_feed_parts.h"
#include "app/views/logs/log_export.h"
#include "app/views/logs/log_item.h"
#include "app/views/logs/log_list_controller.h"
#include "app/views/logs/logs_glyphs.h"
#include "app/widgets/records/filter_keywords.h"
#include "app/widgets/records/record_feed_list.h"
#include "app/widgets/records/record_filter_controller.h"
#include "app/widgets/records/record_filter_menu.h"
#include "app/widgets/records/record_filter_scope.h"

#include "lumiq_ui/builder.h"
#include "lumiq_ui/floating_scrollbar.h"
#include "lumiq_ui/follow_end_scroll_physics.h"
#include "lumiq_ui/icon_button_data.h"
#include "lumiq_ui/null_status.h"
#include "lumiq_ui/route_motion_hold.h"
#include "lumiq_ui/scroll_to_end_box.h"
#include "lumiq_ui/view_scope.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/state.h"

#include <QDate>

#include <chrono>
#include <cmath>
#include <limits>

namespace logs_view {

namespace {

using namespace std::chrono_literals;

using LogFilterController = widgets::RecordFilterController<models::LogPtr>;

constexpr auto kUpdateThrottle = 300ms;

LogList currentLogs(reactive::Container& container)
{
    return container.read(providers::logsProvider).items();
}

// The lines a search and the filters leave, oldest first.
LogList shownLogs(const LogListState& state, LogFilterController& filters,
                  common::SearchHaystackCache& haystacks)
{
    const common::SearchQuery search(state.query);
    if (search.isEmpty() && !filters.hasFilters())
        return state.records;
    std::vector<models::LogPtr> found = common::filterBySearch(
        *state.records, search, [](const models::Log& log) { return models::searchTextsOf(log); },
        haystacks);
    return std::make_shared<const std::vector<models::LogPtr>>(
        LogFilterController::applied(filters.facets(), filters.state().value().filters, found));
}

// The lines as a feed, newest at the top; it rebuilds on a new list or filter and leaves the
// page's frame alone.
class LogsFeed final : public toolkit::StatefulComponent {
public:
    LogsFeed(reactive::Container& container, LogListController& list, LogFilterController& filters)
        : m_container(container), m_list(list), m_filters(filters)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] LogListController& list() const { return m_list; }
    [[nodiscard]] LogFilterController& filters() const { return m_filters; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    LogListController& m_list;
    LogFilterController& m_filters;
};

class LogsFeedState final : public toolkit::StateOf<LogsFeed> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        LogListController& list = component().list();
        const LogListState& state = list.state().value();
        LogFilterController& filters = component().filters();
        const LogList shown = shownLogs(state, filters, m_haystacks);
        const bool narrowed = filters.hasFilters() || !common::SearchQuery(state.query).isEmpty();
        auto empty = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Logs),
            lumiq::NullStatusOptions{
                .message = QString::fromStdString(messages.nullTip(messages.logs()))});

        widgets::RecordFeedListOptions<models::LogPtr> options;
        options.controller = m_scroll.get();
        options.physics = m_physics;
        options.padding = connection::feedPadding(context);
        auto feed = std::make_shared<widgets::RecordFeedList<models::LogPtr>>(
            shown, [](const models::LogPtr& log) { return toolkit::Key::value(keyOf(log)); },
            [](toolkit::BuildContext&, const models::LogPtr& log, bool, auto) {
                return toolkit::ComponentPtr(std::make_shared<lumiq::MemoBuilder>(
                    std::vector<QVariant>{QVariant::fromValue(keyOf(log))},
                    [log](toolkit::BuildContext&) { return std::make_shared<LogItem>(log); }));
            },
            std::move(options));
        reactive::Container& container = component().container();
        lumiq::ScrollToEndBoxOptions follow{.controller = m_scroll.get(),
                                            .following = state.autoScrollToEnd,
                                            .onEndLeft = [&list] { list.stopFollowing(); },
                                            .onEndReached =
                                                [&list, &filters, &container] {
                                                    list.showLatest(currentLogs(container));
                                                    filters.syncOptions(
                                                        *list.state().value().records);
                                                }};
        lumiq::FloatingScrollbarOptions bar{
            .controller = m_scroll.get(), .labelBuilder = [shown](double fraction) {
                if (shown->empty())
                    return std::optional<QString>();
                const auto index = std::size_t(
                    std::lround(std::clamp(fraction, 0.0, 1.0) * double(shown->size() - 1)));
                return std::optional<QString>(QString::fromStdString((*shown)[index]->dateTime));
            }};
        return std::make_shared<lumiq::NullStatusSwitcher>(
            lumiq::NullStatusSwitcherOptions{
                .isEmpty = shown->empty(), .filtered = narrowed, .emptyStatus = std::move(empty)},
            std::make_shared<lumiq::FloatingScrollbar>(
                std::move(bar),
                std::make_shared<lumiq::ScrollToEndBox>(std::move(follow), std::move(feed))));
    }

protected:
    void initState() override
    {
        // The largest offset is the top, where the newest line is: the page opens there.
        m_scroll = std::make_unique<toolkit::ScrollController>(std::numeric_limits<double>::max());
        m_physics = std::make_shared<lumiq::FollowEndScrollPhysics>(
            [list = &component().list()] { return list->state().value().autoScrollToEnd; });
        m_listListener = component().list().state().addListener([this] { setState([] {}); });
        m_filterListener = component().filters().state().addListener([this] { setState([] {}); });
        // Rows are measured only once laid out, so the end is known after the first frame.
        scheduler().addPostFrameCallback([this, alive = std::weak_ptr<bool>(m_alive)](auto) {
            const std::shared_ptr<bool> live = alive.lock();
            if (live && *live && m_scroll->hasClients())
                m_scroll->jumpTo(m_scroll->position().maxScrollExtent());
        });
    }
    void dispose() override
    {
        component().list().state().removeListener(m_listListener);
        component().filters().state().removeListener(m_filterListener);
        *m_alive = false;
    }

private:
    static qulonglong keyOf(const models::LogPtr& log) { return qulonglong(log->sequence); }

    std::unique_ptr<toolkit::ScrollController> m_scroll;
    toolkit::ScrollPhysics::Ptr m_physics;
    common::SearchHaystackCache m_haystacks;
    toolkit::ListenerId m_listListener = 0;
    toolkit::ListenerId m_filterListener = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

std::unique_ptr<toolkit::State> LogsFeed::createState() const
{
    return std::make_unique<LogsFeedState>();
}

class LogsViewState final : public toolkit::StateOf<LogsView> {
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
                std::make_shared<LogsFeed>(component().container(), m_list, *m_filters)),
            .title = QString::fromStdString(messages.logs()),
            .actions = {{.glyph = exportLogsGlyph(),
                         .onPressed = m_export,
                         .tooltip = QString::fromStdString(messages.exportLogs())}},
            .menuItems = widgets::recordFilterMenuItems(*m_filters, messages, wide),
            .searchState = m_search,
            .keywords = wide ? &*m_optionKeywords : &*m_activeKeywords});
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_filters = std::make_unique<LogFilterController>(models::logFacets());
        m_optionKeywords.emplace(
            widgets::filterKeywordsOf(*m_filters, widgets::FilterStrip::Options));
        m_activeKeywords.emplace(
            widgets::filterKeywordsOf(*m_filters, widgets::FilterStrip::Active));
        m_throttler.emplace(container.timers());
        m_hold.emplace(*this);
        m_search = std::make_shared<const ui::AppBarSearchState>(ui::AppBarSearchState{
            [this](const QString& text) { m_list.search(text.toStdString()); }});
        m_export = lumiq::sharedCallback([this] { reactive::spawn(exportLogs(), "export logs"); });
        m_filterListener = m_filters->state().addListener([this] { setState([] {}); });
        m_optionsListener = m_filters->options().addListener([this] { setState([] {}); });
        applyCurrent();
        m_logs = container.listen(
            providers::logsProvider.select(
                [](const common::FixedList<models::LogPtr>& list) { return list.version(); }),
            [this](const auto*, const auto&) { scheduleUpdate(); });
    }
    void didChangeDependencies() override { m_hold->didChangeDependencies(); }
    void dispose() override
    {
        m_logs = {};
        m_filters->state().removeListener(m_filterListener);
        m_filters->options().removeListener(m_optionsListener);
        m_hold->detach();
        *m_alive = false;
    }

private:
    void applyCurrent()
    {
        m_list.update(currentLogs(component().container()));
        m_filters->syncOptions(*m_list.state().value().records);
    }

    void scheduleUpdate()
    {
        m_throttler->call(
            common::FunctionTag::Logs,
            [this, alive = std::weak_ptr<bool>(m_alive)] {
                const std::shared_ptr<bool> live = alive.lock();
                if (!live || !*live)
                    return;
                m_hold->runHeld([this] { applyCurrent(); });
            },
            kUpdateThrottle);
    }

    QCoro::Task<void> exportLogs()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = *container.read(providers::dialogsProvider);
        const l10n::AppLocalizations& words = dialogs.words();
        presentation::Picker& picker = providers::pickerOf(container);
        const QString scratch = container.read(providers::appPathProvider)->tempFilePath();
        auto saving = [](presentation::Picker& picker, LogList logs,
                         QString scratch) -> QCoro::Task<std::optional<std::string>> {
            auto writing = writeLogsExport(std::move(logs), scratch);
            co_await std::move(writing);
            auto saved =
                picker.saveFile(logsExportFileName(QDate::currentDate()), scratch.toStdString());
            co_return co_await std::move(saved);
        }(picker, currentLogs(container), scratch);
        presentation::GuardOptions options;
        options.title = words.exportLogs();
        auto guarded = presentation::guardedRun(std::move(saving), dialogs, std::move(options));
        const std::optional<std::optional<std::string>> saved = co_await std::move(guarded);
        if (saved && *saved && alive.isAlive()) {
            auto telling = dialogs.show(words.exportSuccess(), words.tip());
            co_await std::move(telling);
        }
    }

    LogListController m_list;
    std::unique_ptr<LogFilterController> m_filters;
    std::optional<ui::NotifiedKeywords> m_optionKeywords;
    std::optional<ui::NotifiedKeywords> m_activeKeywords;
    std::optional<common::Throttler> m_throttler;
    std::optional<lumiq::RouteMotionHold> m_hold;
    ui::AppBarSearchStatePtr m_search;
    lumiq::SharedCallback m_export;
    reactive::Subscription m_logs;
    toolkit::ListenerId m_filterListener = 0;
    toolkit::ListenerId m_optionsListener = 0;
    reactive::LifetimeToken m_lifetime;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace

std::unique_ptr<toolkit::State> LogsView::createState() const
{
    return std::make_unique<LogsViewState>();
}

} // namespace logs_view
