#pragma once

#include "app/common/network/request.h"
#include "app/common/throttler.h"
#include "app/core/core_event_manager.h"
#include "app/core/core_handler_interface.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/executor.h"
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
#include "app/settings/app_path.h"
#include "tests/support/app/installation_folders.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_container_ports.h"
#include "tests/support/providers/recording_ports.h"

#include "reactive/container.h"

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace test_support {

// What a world takes from its test where the composition root takes it from the program.
struct ActionWorldPlaces {
    // The installation's data and cache folders; none keeps them inside the world's own folder.
    std::optional<settings::PlatformFolders> folders = std::nullopt;
    // The program's geo data, given to a fresh core; empty is the world's own folder.
    QString assets = {};
    // The clock the container runs on; none is the services' virtual clock. A road through the
    // real helper and core runs on the system's, as the program does.
    reactive::TimerService* clock = nullptr;
    // The events the core behind the world dispatches, when it dispatches them (a core
    // service); none is a manager of the world's own that nothing fires.
    core::CoreEventManager* events = nullptr;
    // Told when the running core is lost, where the program's recovery listens; none is
    // ignored.
    std::function<void()> coreLost = [] {};
};

// The state layer of a run under test, wired as the desktop's composition root wires it: the
// stores in SQLite in a folder of its own, the container over them, the setup, proxies,
// running-switch and core actions calling each other, and the core container that applies
// settings to the running core. The core behind it is the test's; the helper's authorisation
// is always granted, rule sets are not prepared, and the ports that reach the desktop (provider
// downloads, traffic, resources, route snapshots) are recorded.
//
// Screen stages derive from it after ActionTestServices and after whatever holds their core,
// so that both outlive the world.
class ActionWorld {
public:
    ActionWorld(providers_test::ActionTestServices& services, core::CoreHandlerInterface& core,
                std::vector<reactive::Override> extra = {}, ActionWorldPlaces places = {})
        : services(services), places(std::move(places)),
          container(overrides(core, std::move(extra)),
                    this->places.clock ? *this->places.clock : services.timers),
          global(services.dialogs)
    {}

    // Lets the actions end what they still have under way while the core and the state they
    // resume into stand: runs the clock and the event loop past the longest pause the actions
    // make between their steps (a debounced apply waits up to 10 s, a retry of an empty group
    // list 200 ms), until no call is out (`callsOut` counts them). Timers that repeat (a run
    // time's tick) are left running. A stage calls it as its test ends.
    void finishWork(const std::function<int()>& callsOut)
    {
        constexpr std::chrono::milliseconds kStep{100};
        constexpr std::chrono::milliseconds kLongestPause{10'000};
        std::chrono::milliseconds ran{0};
        test_support::processUntil([&] {
            services.timers.advance(kStep);
            ran += kStep;
            test_support::drainIdle();
            return ran > kLongestPause && callsOut() == 0;
        });
    }

    // What the world stands on: its clock, debouncer and dialogs.
    providers_test::ActionTestServices& services;
    ActionWorldPlaces places;
    QTemporaryDir dir;
    settings::AppPath paths{places.folders.value_or(foldersInside(dir))};
    database::Executor executor{[path = dir.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        database::createSchema(*connection);
        return connection;
    }};
    providers::DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    reactive::Container container;
    providers::GlobalState global;
    network::Request request{{[] { return std::optional<network::ProxyState>(); },
                              [] { return std::string("Pelaxon/1.0"); }}};
    providers_test::RecordingProviderActions providerActions;
    providers::ProxiesAction proxies{
        container, services.debouncer,
        providers::ProxiesActionPorts{
            paths.dataDirPath(),
            [this](const models::Profile& profile) { feeds.profiles().replace(profile); },
            providerActions}};
    providers::ProfileFileResolver files{container};
    providers::UnpreparedRuleSets ruleSets;
    providers::SetupAction setup{
        container, services.debouncer, global,
        providers::SetupActionPorts{
            paths, proxies, files, ruleSets,
            []() -> QCoro::Task<core::AuthorizeCode> { co_return core::AuthorizeCode::None; },
            [this] { return coreAction.handOffRestart(); },
            network::subscriptionDownloader(request),
            [this](const models::Profile& profile) { feeds.profiles().storeDownload(profile); }}};
    providers_test::RecordingTraffic traffic;
    providers::RunningSwitch running{
        container, services.debouncer, global,
        providers::RunningSwitchPorts{setup, traffic, []() -> QCoro::Task<models::VpnOptions> {
                                          co_return models::VpnOptions{};
                                      }}};
    providers::CoreAction coreAction{
        container,
        providers::CoreActionPorts{setup, running, proxies, paths.dataDirPath(),
                                   places.assets.isEmpty() ? dir.path() : places.assets}};
    core::CoreEventManager ownEvents;
    core::CoreEventManager& events = places.events ? *places.events : ownEvents;
    common::Throttler throttler{services.timers};
    manager::SetupActionTriggers triggers{setup};
    manager_test::RecordingResources resources;
    manager_test::RecordingRoutes routes;
    manager::CoreContainer coreContainer{
        container, services.debouncer, throttler,
        manager::CoreContainerPorts{events, triggers, proxies, [](const models::Delay&) {},
                                    resources, routes, [] { return true; },
                                    [this] { places.coreLost(); }}};

private:
    std::vector<reactive::Override> overrides(core::CoreHandlerInterface& core,
                                              std::vector<reactive::Override> extra)
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::coreHandlerProvider.overrideWithValue(&core));
        all.push_back(providers::appPathProvider.overrideWithValue(&paths));
        all.push_back(providers::globalStateProvider.overrideWithValue(&global));
        all.push_back(services.dialogsOverride());
        for (reactive::Override& override : extra)
            all.push_back(std::move(override));
        return all;
    }
};

} // namespace test_support
