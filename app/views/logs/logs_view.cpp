#include "app/views/logs/logs_view.h"

#include "app/common/filter_by_search.h"
#include "app/features/connection/views/connection_feed_parts.h"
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
#include "app/views/logs/log_export.h"
#include "app/views/logs/log_item.h"
#include "app/views/logs/log_list_controller.h"
#include "app/views/logs/logs_glyphs.h"
#include "app/widgets/records/record_feed_list.h"
#include "app/widgets/records/record_feed_page.h"

#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/builder.h"
#include "lumiq_ui/kit/view_scope.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/state.h"

#include <QDate>

#include <optional>

namespace views::logs {

namespace {

using LogFeedPage = widgets::RecordFeedPage<models::Log, kMaxShownLogs>;

// The lines as a feed, newest at the top; it rebuilds on a new list or filter and leaves the
// page's frame alone.
class LogsFeed final : public toolkit::StatefulComponent {
public:
    explicit LogsFeed(LogFeedPage& page) : m_page(page) {}

    [[nodiscard]] LogFeedPage& page() const { return m_page; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    LogFeedPage& m_page;
};

class LogsFeedState final : public toolkit::StateOf<LogsFeed> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        LogFeedPage& page = component().page();
        const LogList shown = page.shown(
            m_haystacks, [](const models::Log& log) { return models::searchTextsOf(log); });
        auto empty = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Logs),
            lumiq::NullStatusOptions{
                .message = QString::fromStdString(messages.nullTip(messages.logs()))});

        widgets::RecordFeedListOptions<models::LogPtr> options;
        options.controller = page.scroll();
        options.physics = m_follow->physics();
        options.padding = features::connection::feedPadding(context);
        auto feed = std::make_shared<widgets::RecordFeedList<models::LogPtr>>(
            shown, [](const models::LogPtr& log) { return toolkit::Key::value(keyOf(log)); },
            [](toolkit::BuildContext&, const models::LogPtr& log, bool, auto) {
                return toolkit::ComponentPtr(std::make_shared<lumiq::MemoBuilder>(
                    std::vector<QVariant>{QVariant::fromValue(keyOf(log))},
                    [log](toolkit::BuildContext&) { return std::make_shared<LogItem>(log); }));
            },
            std::move(options));
        return std::make_shared<lumiq::NullStatusSwitcher>(
            lumiq::NullStatusSwitcherOptions{.isEmpty = shown->empty(),
                                             .filtered = page.narrowed(),
                                             .emptyStatus = std::move(empty)},
            m_follow->frame(std::move(feed), shown, [](const models::LogPtr& log) {
                return QString::fromStdString(log->dateTime);
            }));
    }

protected:
    void initState() override
    {
        m_follow.emplace(*this, component().page(), [this] { setState([] {}); });
    }
    void dispose() override { m_follow.reset(); }

private:
    static qulonglong keyOf(const models::LogPtr& log) { return qulonglong(log->sequence); }

    std::optional<widgets::RecordFeedFollow<models::Log, kMaxShownLogs>> m_follow;
    common::SearchHaystackCache m_haystacks;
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
            .body = m_page->filterScope(std::make_shared<LogsFeed>(*m_page)),
            .title = QString::fromStdString(messages.logs()),
            .actions = {{.glyph = exportLogsGlyph(),
                         .onPressed = m_export,
                         .tooltip = QString::fromStdString(messages.exportLogs())}},
            .menuItems = m_page->menuItems(messages, wide),
            .searchState = m_page->search(),
            .keywords = m_page->keywords(wide)});
    }

protected:
    void initState() override
    {
        m_page.emplace(*this, component().container(), providers::logsProvider,
                       LogFeedPage::Options{.facets = models::logFacets(),
                                            .throttleTag = common::FunctionTag::Logs,
                                            .rebuild = [this] { setState([] {}); }});
        m_export = lumiq::sharedCallback([this] { reactive::spawn(exportLogs(), "export logs"); });
    }
    void didChangeDependencies() override { m_page->didChangeDependencies(); }
    void dispose() override { m_page.reset(); }

private:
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
        }(picker, container.read(providers::logsProvider).items(), scratch);
        presentation::GuardOptions options;
        options.title = words.exportLogs();
        auto guarded = presentation::guardedRun(std::move(saving), dialogs, std::move(options));
        const std::optional<std::optional<std::string>> saved = co_await std::move(guarded);
        if (saved && *saved && alive.isAlive()) {
            auto telling = dialogs.show(words.exportSuccess(), words.tip());
            co_await std::move(telling);
        }
    }

    std::optional<LogFeedPage> m_page;
    lumiq::SharedCallback m_export;
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> LogsView::createState() const
{
    return std::make_unique<LogsViewState>();
}

} // namespace views::logs
