#include "app/features/connection/views/mitm_exchanges_view.h"

#include "app/core/core_handler_interface.h"
#include "app/features/connection/views/mitm_exchange_item.h"
#include "app/features/connection/views/mitm_exchange_menu.h"
#include "app/features/connection/views/mitm_exchange_view.h"
#include "app/features/connection/views/open_sheet_page.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/error_text.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/mitm_capture.h"
#include "app/providers/screen_actions.h"
#include "app/providers/stored_lists_provider.h"
#include "app/settings/app_path.h"
#include "app/ui/list_section.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"

namespace features::connection {

namespace {

using ExchangeList = reactive::AsyncValue<models::MitmExchangeList>;

std::string appVersion(reactive::Container& container)
{
    providers::GlobalState* global = container.read(providers::globalStateProvider);
    return global ? global->packageInfo().version : std::string();
}

class MitmExchangesViewState final : public ui::ScreenState<MitmExchangesView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        const ExchangeList exchanges =
            watch(providers::mitmExchangesProvider(component().info()->id));
        // Watched before any early return, so that the modules are loaded by the first row.
        const auto moduleState = watch(providers::mitmModulesProvider);
        std::vector<models::MitmModule> localModules;
        if (const providers::MitmModules* modules = moduleState.data())
            localModules = localMitmModules(*modules);
        if (exchanges.isLoading() && !exchanges.hasData() && !exchanges.hasError())
            return std::make_shared<toolkit::Align>(std::make_shared<lumiq::ActivityIndicator>());
        const models::MitmExchangeList* list = exchanges.data();
        const bool beforeCapture =
            list && list->since && component().info()->start.nanoseconds < list->since->nanoseconds;
        if (!list || list->exchanges.empty())
            return emptyState(messages, exchanges, beforeCapture);

        std::vector<toolkit::ComponentPtr> rows;
        for (const models::MitmExchangeSummary& summary : list->exchanges)
            rows.push_back(row(messages, summary, localModules));
        std::optional<QString> footer;
        if (beforeCapture)
            footer = QString::fromStdString(messages.httpRequestsMissing());
        toolkit::ScrollViewOptions scrolling;
        scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
        return std::make_shared<toolkit::CustomScrollView>(
            scrolling, std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
                           toolkit::EdgeInsets{16, 0, 16, lumiq::bottomClearanceOf(context) + 20},
                           std::make_shared<toolkit::SliverToBoxAdapter>(ui::buildListSection(
                               std::move(rows), std::nullopt, std::move(footer))))});
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_core = container.read(providers::coreHandlerProvider);
        m_actions = exchangeActions(container);
    }

private:
    // The exports and rules, when the program's actions are there to back them.
    std::shared_ptr<MitmExchangeActions> exchangeActions(reactive::Container& container)
    {
        presentation::Picker* picker = container.read(providers::screenActionsProvider).picker;
        if (!picker)
            return nullptr;
        settings::AppPath* paths = container.read(providers::appPathProvider);
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        const TrackerRowActions& rowActions = *component().actions();
        // Gone with the view, so that a rule finished later opens no editor.
        auto openEditor = [this, shown = alive(), open = rowActions.openModuleEditor](
                              providers::MitmModuleEditorRequest request) {
            if (shown.isAlive() && open)
                open(context(), std::move(request));
        };
        return std::make_shared<MitmExchangeActions>(
            dialogs,
            providers::MitmExportPorts{container, *picker, dialogs,
                                       [&container] { return appVersion(container); },
                                       rowActions.write},
            paths ? paths->mitmModulesPath() : QString(), std::move(openEditor), rowActions.write);
    }

    toolkit::ComponentPtr row(const l10n::AppLocalizations& messages,
                              const models::MitmExchangeSummary& summary,
                              const std::vector<models::MitmModule>& localModules)
    {
        lumiq::PopupMenuItems menu;
        if (m_actions) {
            MitmExchangeFetch fetch = [core = m_core, id = summary.id] {
                return core->mitmExchange(id);
            };
            menu = mitmExchangeMenuItems(
                messages, m_actions, std::move(fetch), localModules,
                {summary.pending, summary.responseSize, summary.status, summary.url});
        }
        auto open = [this, id = summary.id, modules = localModules] {
            reactive::Container& container = component().container();
            toolkit::PageBuilder page = [&container, id, actions = m_actions,
                                         modules](toolkit::BuildContext&) {
                return std::make_shared<MitmExchangeView>(container, id, actions, modules);
            };
            reactive::spawn(openSheetPage(context(), std::move(page)), "mitm exchange page");
        };
        return std::make_shared<MitmExchangeItem>(summary, std::move(menu), std::move(open),
                                                  toolkit::Key::value(summary.id));
    }

    toolkit::ComponentPtr emptyState(const l10n::AppLocalizations& messages,
                                     const ExchangeList& exchanges, bool beforeCapture) const
    {
        const models::MitmExchangeList* list = exchanges.data();
        std::string text;
        if (!list && exchanges.hasError())
            text = presentation::localizedErrorText(exchanges.error(), messages);
        else if (list && !list->capturing)
            text = messages.httpCaptureOff();
        else if (beforeCapture)
            text = messages.httpRequestsMissing();
        else
            text = messages.nullTip(messages.httpRequests());
        return std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Requests),
            lumiq::NullStatusOptions{.label = QString::fromStdString(text)});
    }

    core::CoreHandlerInterface* m_core = nullptr;
    std::shared_ptr<MitmExchangeActions> m_actions;
};

} // namespace

std::unique_ptr<toolkit::State> MitmExchangesView::createState() const
{
    return std::make_unique<MitmExchangesViewState>();
}

} // namespace features::connection
