#pragma once

#include "app/common/network/release_updater.h"
#include "app/common/network/request.h"
#include "app/manager/core_container.h"
#include "app/manager/setup_action_triggers.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/backup_action.h"
#include "app/providers/actions/clipboard_port.h"
#include "app/providers/actions/common_action.h"
#include "app/providers/actions/core_action.h"
#include "app/providers/actions/core_recovery.h"
#include "app/providers/actions/geo_resource_action.h"
#include "app/providers/actions/icon_sets_action.h"
#include "app/providers/actions/mitm_modules_action.h"
#include "app/providers/actions/process_exit_port.h"
#include "app/providers/actions/profile_file_resolver.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/actions/quelt_providers_action.h"
#include "app/providers/actions/resource_actions_port.h"
#include "app/providers/actions/resources_action.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/actions/scripts_action.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/actions/system_action.h"
#include "app/providers/actions/theme_action.h"
#include "app/providers/actions/window_port.h"
#include "app/providers/store_action.h"

namespace app {
class AppServices;
}
namespace providers {
class DatabaseStoreFeeds;
class GlobalState;
} // namespace providers

namespace startup {

// The desktop's forms of the ports the actions reach the system through. The tray and the
// system-proxy queue are absent until the desktop made them.
struct DesktopPorts {
    providers::WindowPort& window;
    providers::ClipboardPort& clipboard;
    providers::ProcessExitPort& processExit;
    providers::PlatformBrightness platformBrightness;
    // The platform's file dialogs, which the picker opens.
    std::shared_ptr<presentation::FileDialogs> fileDialogs;
    providers::TrayPort* tray = nullptr;
    providers::SystemProxyQueuePort* proxyQueue = nullptr;
};

// Every action of the running program over the services, the stores and the container
// start-up made, wired to each other as they call one another, with the core container that
// feeds core events into the state. Made once the container exists; lives as long as it.
class ApplicationActions final {
public:
    ApplicationActions(reactive::Container& container, app::AppServices& services,
                       providers::GlobalState& global, providers::DatabaseStoreFeeds& feeds,
                       DesktopPorts ports);
    ~ApplicationActions();
    ApplicationActions(const ApplicationActions&) = delete;
    ApplicationActions& operator=(const ApplicationActions&) = delete;

    network::Request& request() { return m_request; }
    providers::SetupAction& setup() { return m_setup; }
    providers::RunningSwitch& running() { return m_running; }
    providers::CoreAction& core() { return m_core; }
    providers::CoreRecovery& coreRecovery() { return m_coreRecovery; }
    providers::ProxiesAction& proxies() { return m_proxies; }
    providers::ProfilesAction& profiles() { return m_profiles; }
    providers::ProfileFileResolver& profileFiles() { return m_files; }
    providers::SystemAction& system() { return m_system; }
    providers::StoreAction& store() { return m_store; }
    providers::ThemeAction& theme() { return m_theme; }
    providers::CommonAction& common() { return m_common; }
    network::ReleaseUpdater& releases() { return m_releases; }
    providers::BackupAction& backup() { return m_backup; }
    presentation::Picker& picker() { return m_picker; }
    providers::ResourcesAction& resources() { return m_resources; }
    providers::GeoResourceAction& geo() { return m_geo; }
    providers::MitmModulesAction& mitmModules() { return m_mitmModules; }
    providers::QueltProvidersAction& ruleProviders() { return m_ruleProviders; }
    providers::ScriptsAction& scripts() { return m_scripts; }
    providers::IconSetsAction& iconSets() { return m_iconSets; }
    manager::CoreContainer& coreContainer() { return m_coreContainer; }

private:
    app::AppServices& m_services;
    network::Request m_request;
    profile_build::SubscriptionDownloader m_download;
    providers::ProfileFileResolver m_files;
    providers::ProxiesAction m_proxies;
    providers::SetupAction m_setup;
    providers::QueltProvidersAction m_ruleProviders;
    providers::RunningSwitch m_running;
    providers::CoreAction m_core;
    providers::CoreRecovery m_coreRecovery;
    providers::SystemAction m_system;
    providers::StoreAction m_store;
    providers::ThemeAction m_theme;
    network::ReleaseUpdater m_releases;
    providers::CommonAction m_common;
    presentation::Picker m_picker;
    providers::ProfilesAction m_profiles;
    providers::GeoResourceAction m_geo;
    providers::IconSetsAction m_iconSets;
    providers::ScriptsAction m_scripts;
    providers::MitmModulesAction m_mitmModules;
    providers::ResourcesAction m_resources;
    providers::ResourceActionsPort m_resourcePort;
    providers::BackupAction m_backup;
    manager::SetupActionTriggers m_triggers;
    manager::CoreContainer m_coreContainer;
};

} // namespace startup
