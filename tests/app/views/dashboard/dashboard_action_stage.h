#pragma once

#include "app/common/network/request.h"
#include "app/common/throttler.h"
#include "app/core/core_event_manager.h"
#include "app/database/schema/app_schema.h"
#include "app/manager/core_container.h"
#include "app/manager/setup_action_triggers.h"
#include "app/profile_build/subscription_downloader.h"
#include "app/providers/actions/core_action.h"
#include "app/providers/actions/profile_file_resolver.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/actions/rule_sets_port.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/global_state.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/screen_actions.h"
#include "app/settings/app_path.h"
#include "app/ui/localizations_scope.h"
#include "app/views/dashboard/dashboard_density.h"
#include "tests/support/await_task.h"
#include "tests/support/core/standin_proxy_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_container_ports.h"
#include "tests/support/providers/recording_ports.h"

#include "app/core/core_codes.h"
#include "app/models/record/coded_failure.h"

#include "lumiq_ui/app.h"
#include "lumiq_ui/view_scope.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace dashboard_test {

using namespace std::chrono_literals;

inline void visitStageElements(toolkit::Element& element,
                               const std::function<void(toolkit::Element&)>& visit)
{
    element.visitChildren([&visit](toolkit::Element& child) {
        visit(child);
        visitStageElements(child, visit);
    });
}

// The stand-in core as the core service shows it: a restart ends its process and starts a new
// one, or fails once when told to.
class RestartableStandin final : public core::CoreHandlerInterface {
public:
    explicit RestartableStandin(QStringList faults) : m_faults(std::move(faults))
    {
        m_core.emplace(m_faults);
    }

    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        return m_core->handler.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        if (std::exchange(failNextRestart, false))
            throw records::CodedFailure(core::codes::kProcessLaunchFailed,
                                        "the core did not start");
        m_core.reset();
        m_core.emplace(m_faults);
        co_return core::CoreLifecycleResult{};
    }

    [[nodiscard]] core_test::ProxiedCore& current() { return *m_core; }
    [[nodiscard]] qint64 pid() const { return m_core->process.processId(); }

    bool failNextRestart = false;

private:
    QStringList m_faults;
    std::optional<core_test::ProxiedCore> m_core;
};

// Passes every call to the stand-in core and keeps what went out.
class RecordingCore final : public core::CoreHandlerInterface {
public:
    explicit RecordingCore(core::CoreHandlerInterface& inner) : m_inner(inner) {}

    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        sent.emplace_back(method, arguments);
        ++inFlight;
        const InFlightCall call{inFlight};
        QCoro::Task<records::Json> answer = m_inner.invoke(method, std::move(arguments), timeout);
        co_return co_await answer;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_inner.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_inner.restart(); }

    [[nodiscard]] std::vector<records::Json> argumentsOf(core::CoreMethod method) const
    {
        std::vector<records::Json> found;
        for (const auto& [sentMethod, arguments] : sent)
            if (sentMethod == method)
                found.push_back(arguments);
        return found;
    }

    std::vector<std::pair<core::CoreMethod, records::Json>> sent;
    int inFlight = 0;

private:
    struct InFlightCall {
        int& count;
        ~InFlightCall() { --count; }
    };

    core::CoreHandlerInterface& m_inner;
};

inline settings::PlatformFolders stageFoldersIn(const QTemporaryDir& dir)
{
    settings::PlatformFolders folders;
    folders.applicationSupport = [path = dir.path()] { return std::optional(path + "/data"); };
    folders.applicationCache = [path = dir.path()] { return std::optional(path + "/cache"); };
    return folders;
}

// The dashboard's cards over the real state layer: the profiles in SQLite, the setup and
// proxies actions wired as the application wires them, the core container that applies
// settings to the running core, and the stand-in core behind a recording handler.
class DashboardActionStage : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    explicit DashboardActionStage(bool panelEnabled = false, const QStringList& faults = {})
        : standin(faults), container(overrides(panelEnabled), timers)
    {
        global.setContainer(container);
        // A setup without a current profile names the program in the core's User-Agent.
        global.setPackageInfo({.version = "1.4.0"});
        container.notifier(providers::screenActionsProvider)
            ->setState({.setup = &setup, .core = &coreAction});
    }
    // Lets the calls the actions still have out to the core (a restart goes on to refresh the
    // groups) come back while the core and the state they resume into are still there.
    void TearDown() override
    {
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(1s);
        test_support::processUntil([&] {
            timers.advance(100ms);
            test_support::drainIdle();
            return recorded.inFlight == 0;
        });
    }

    void show(toolkit::ComponentPtr card,
              dashboard::DashboardDensity density = dashboard::DashboardDensity::Mobile,
              QSizeF size = {360, 160})
    {
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::ViewScope>(
                QSizeF(400, 400), narrowWindow, QSizeF(),
                std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                    .home = std::make_shared<dashboard::DashboardDensityScope>(
                        density, 1.0,
                        std::make_shared<toolkit::Align>(
                            toolkit::ConstrainedBox::sized(size.width(), size.height(),
                                                           std::move(card)),
                            toolkit::Alignment::topLeft, std::nullopt, std::nullopt, key.key())),
                    .theme = lumiq::testing::kitTheme()}))));
        view.advance(100ms);
    }
    toolkit::Element& element() { return *dynamic_cast<toolkit::Element*>(key.currentContext()); }
    // The first element whose component is a T and passes the test.
    template <typename T>
    toolkit::Element* find(const std::function<bool(const T&)>& test = {})
    {
        toolkit::Element* found = nullptr;
        visitStageElements(element(), [&](toolkit::Element& child) {
            const auto* shown = dynamic_cast<const T*>(&child.component());
            if (!found && shown && (!test || test(*shown)))
                found = &child;
        });
        return found;
    }
    std::vector<QString> texts()
    {
        std::vector<QString> shown;
        visitStageElements(element(), [&shown](toolkit::Element& child) {
            if (const auto* text = dynamic_cast<const toolkit::Text*>(&child.component()))
                shown.push_back(text->span().toPlainText());
        });
        return shown;
    }
    bool shows(const QString& text) { return std::ranges::count(texts(), text) > 0; }
    static QRectF boundsOf(toolkit::Element& shown)
    {
        auto* box = dynamic_cast<toolkit::RenderBox*>(shown.findRenderObject());
        return box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
    }
    void tapOn(toolkit::Element& shown)
    {
        view.tap(boundsOf(shown).center());
        view.advance(300ms);
    }

    RestartableStandin standin;
    RecordingCore recorded{standin};
    QTemporaryDir dir;
    settings::AppPath paths{stageFoldersIn(dir)};
    database::Executor executor{[path = dir.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        database::createSchema(*connection);
        return connection;
    }};
    providers::DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    reactive::Container container;
    providers::GlobalState global{dialogs};
    network::Request request{{[] { return std::optional<network::ProxyState>(); },
                              [] { return std::string("Pelaxon/1.0"); }}};
    providers_test::RecordingProviderActions providerActions;
    providers::ProxiesAction proxies{
        container, debouncer,
        providers::ProxiesActionPorts{
            paths.dataDirPath(),
            [this](const models::Profile& profile) { feeds.profiles().replace(profile); },
            providerActions}};
    providers::ProfileFileResolver files{container};
    providers::UnpreparedRuleSets ruleSets;
    providers::SetupAction setup{
        container, debouncer, global,
        providers::SetupActionPorts{
            paths, proxies, files, ruleSets,
            []() -> QCoro::Task<core::AuthorizeCode> { co_return core::AuthorizeCode::None; },
            []() -> QCoro::Task<bool> { co_return true; }, network::subscriptionDownloader(request),
            [this](const models::Profile& profile) { feeds.profiles().storeDownload(profile); }}};
    providers_test::RecordingTraffic traffic;
    providers::RunningSwitch running{
        container, debouncer, global,
        providers::RunningSwitchPorts{setup, traffic, []() -> QCoro::Task<models::VpnOptions> {
                                          co_return models::VpnOptions{};
                                      }}};
    providers::CoreAction coreAction{
        container,
        providers::CoreActionPorts{setup, running, proxies, paths.dataDirPath(), dir.path()}};
    core::CoreEventManager events;
    common::Throttler throttler{timers};
    manager::SetupActionTriggers triggers{setup};
    manager_test::RecordingResources resources;
    manager_test::RecordingRoutes routes;
    manager::CoreContainer coreContainer{
        container, debouncer, throttler,
        manager::CoreContainerPorts{events, triggers, proxies, [](const models::Delay&) {},
                                    resources, routes, [] { return true; }, [] {}}};
    toolkit::HeadlessView view{{400, 400}};
    toolkit::GlobalKey key;
    // Whether show() lays the card out as in the narrow layout.
    bool narrowWindow = false;

private:
    std::vector<reactive::Override> overrides(bool panelEnabled)
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::coreHandlerProvider.overrideWithValue(&recorded));
        all.push_back(providers::appPathProvider.overrideWithValue(&paths));
        all.push_back(providers::globalStateProvider.overrideWithValue(&global));
        all.push_back(providers::panelEnabledProvider.overrideWithValue(panelEnabled));
        all.push_back(dialogsOverride());
        return all;
    }
};

} // namespace dashboard_test
