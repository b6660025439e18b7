#include "app/app_services.h"

#include "app/common/common_print.h"
#include "app/common/debouncer.h"
#include "app/common/installation.h"
#include "app/common/network/http_overrides.h"
#include "app/common/throttler.h"
#include "app/core/core_event_manager.h"
#include "app/core/core_service.h"
#include "app/core/helper_client.h"
#include "app/core/helper_service_state.h"
#include "app/core/native/native_lib.h"
#include "app/database/app_database.h"
#include "app/database/sql/executor.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/connectivity/connectivity.h"
#include "app/plugins/proxy/method_channel_proxy.h"
#include "app/plugins/proxy/proxy.h"
#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/helper_service_state_provider.h"
#include "app/providers/http_overrides_provider.h"
#include "app/providers/ip_quality_provider.h"
#include "app/providers/location_permissions.h"
#include "app/providers/logger_provider.h"
#include "app/providers/native_lib_provider.h"
#include "app/settings/app_path.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/boot_guard.h"
#include "app/settings/preferences.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/crash_reports/sentry_http_runtime.h"

#include "reactive/container.h"
#include "reactive/timer_service.h"
#include "xboard_sdk/xboard_sdk.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QThreadPool>

#include <stdexcept>

namespace app {

// What needs no file of the data folder. Members end in reverse order: the installations
// first, then the services they name, and the logger last, so that every other service may log
// while it ends.
struct AppServices::Base {
    explicit Base(const AppServicesSetup& setup)
        : appPath(setup.folders), debouncer(reactive::TimerService::system()),
          throttler(reactive::TimerService::system()),
          helperClient(core::HelperClientSetup::forApplication(setup.applicationDirectory,
                                                               setup.helperLocation)),
          helperLocation(setup.helperLocation), panelConfig(setup.panelConfig())
    {}

    common::CommonPrint logger;
    common::Installation<common::CommonPrint> loggerInstalled{logger};
    settings::AppPath appPath;
    network::HttpOverrides httpOverrides;
    std::shared_ptr<l10n::MessageRegistry> messages = std::make_shared<l10n::MessageRegistry>();
    l10n::AppLocalizations localizations{messages};
    common::Debouncer debouncer;
    common::Throttler throttler;
    settings::BootGuard bootGuard;
    presentation::CoreStartInspection coreStartInspection;
    presentation::Dialogs dialogs{localizations, coreStartInspection};
    core::CoreEventManager coreEvents;
    core::HelperClient helperClient;
    core::HelperLocation helperLocation;
    xbpanel::XboardConfig panelConfig;
    xbpanel::SentryBootstrap crashReporting{
        std::make_unique<xbpanel::SentryHttpRuntime>(&httpOverrides)};
    xboard::XBoardSDK panelClient;
    providers::GlobalState globalState{dialogs};
    plugins::ChannelRegistry channels;
    plugins::MethodChannelProxy proxyPlatform{channels};
    plugins::Proxy systemProxy{proxyPlatform};
    plugins::Connectivity connectivity;
    plugins::WifiSsidManager wifiSsid{channels};
    common::InterfaceLister networkInterfaces = common::listNetworkInterfaces;
    core::NativeLib nativeLibrary;
    std::unique_ptr<QNetworkAccessManager> ipQualityNetwork;

    common::Installation<xbpanel::SentryBootstrap> crashReportingInstalled{crashReporting};
};

// What reads or writes the data folder, built once the single-instance lock is held.
struct AppServices::DataFolder {
    DataFolder(const AppServicesSetup& setup, Base& base)
        : preferencesStore(base.appPath.preferencesFilePath()), preferences(preferencesStore),
          database(database::makeAppDatabase(base.appPath.databasePath().toStdString())),
          coreService(core::createCoreService(
              core::CoreServicePaths::inFolders(setup.applicationDirectory,
                                                base.appPath.dataDirPath()),
              base.helperClient, base.coreEvents, core::randomCorePipeName()))
    {}

    settings::AtomicFilePreferencesStore preferencesStore;
    settings::Preferences preferences;
    std::unique_ptr<database::Executor> database;
    std::unique_ptr<core::CoreService> coreService;
};

AppServices::AppServices(AppServicesSetup setup) : m_setup(std::move(setup))
{
    if (!QCoreApplication::instance())
        throw std::logic_error("AppServices needs the application object to exist first");
    if (m_setup.applicationDirectory.isEmpty())
        m_setup.applicationDirectory = QCoreApplication::applicationDirPath();
    m_base = std::make_unique<Base>(m_setup);
}

AppServices::~AppServices()
{
    // Background work may log or reach a service: it ends first.
    QThreadPool::globalInstance()->waitForDone();
    m_dataFolder.reset();
    m_base.reset();
}

void AppServices::openDataFolder()
{
    if (m_dataFolder)
        throw std::logic_error("AppServices opened the data folder twice");
    m_dataFolder = std::make_unique<DataFolder>(m_setup, *m_base);
}

AppServices::DataFolder& AppServices::dataFolder() const
{
    if (!m_dataFolder)
        throw std::logic_error("AppServices reached the data folder before it was opened");
    return *m_dataFolder;
}

common::CommonPrint& AppServices::logger() const
{
    return m_base->logger;
}

settings::AppPath& AppServices::appPath() const
{
    return m_base->appPath;
}

std::shared_ptr<l10n::MessageRegistry> AppServices::messages() const
{
    return m_base->messages;
}

const l10n::AppLocalizations& AppServices::localizations() const
{
    return m_base->localizations;
}

network::HttpOverrides& AppServices::httpOverrides() const
{
    return m_base->httpOverrides;
}

common::Debouncer& AppServices::debouncer() const
{
    return m_base->debouncer;
}

common::Throttler& AppServices::throttler() const
{
    return m_base->throttler;
}

settings::BootGuard& AppServices::bootGuard() const
{
    return m_base->bootGuard;
}

presentation::Dialogs& AppServices::dialogs() const
{
    return m_base->dialogs;
}

core::CoreEventManager& AppServices::coreEvents() const
{
    return m_base->coreEvents;
}

core::HelperClient& AppServices::helperClient() const
{
    return m_base->helperClient;
}

const xbpanel::XboardConfig& AppServices::panelConfig() const
{
    return m_base->panelConfig;
}

xbpanel::SentryBootstrap& AppServices::crashReporting() const
{
    return m_base->crashReporting;
}

xboard::XBoardSDK& AppServices::panelClient() const
{
    return m_base->panelClient;
}

providers::GlobalState& AppServices::globalState() const
{
    return m_base->globalState;
}

plugins::ChannelRegistry& AppServices::channels() const
{
    return m_base->channels;
}

plugins::Proxy& AppServices::systemProxy() const
{
    return m_base->systemProxy;
}

plugins::Connectivity& AppServices::connectivity() const
{
    return m_base->connectivity;
}

plugins::WifiSsidManager& AppServices::wifiSsid() const
{
    return m_base->wifiSsid;
}

const common::InterfaceLister& AppServices::networkInterfaces() const
{
    return m_base->networkInterfaces;
}

core::NativeLib& AppServices::nativeLibrary() const
{
    return m_base->nativeLibrary;
}

QNetworkAccessManager& AppServices::ipQualityNetwork() const
{
    if (!m_base->ipQualityNetwork)
        m_base->ipQualityNetwork = std::make_unique<QNetworkAccessManager>();
    return *m_base->ipQualityNetwork;
}

std::vector<reactive::Override> AppServices::overrides() const
{
    return {providers::appPathProvider.overrideWithValue(&m_base->appPath),
            providers::globalStateProvider.overrideWithValue(&m_base->globalState),
            providers::dialogsProvider.overrideWithValue(&m_base->dialogs),
            providers::loggerProvider.overrideWithValue(&logger()),
            providers::nativeLibProvider.overrideWithValue(&m_base->nativeLibrary),
            xbpanel::panelConfigProvider.overrideWithValue(m_base->panelConfig),
            providers::httpOverridesProvider.overrideWithValue(&m_base->httpOverrides),
            providers::wifiSsidManagerProvider.overrideWithValue(&m_base->wifiSsid),
            providers::coreHandlerProvider.overrideWithValue(dataFolder().coreService.get()),
            providers::helperServiceStateFrom([this] {
                return core::helperServiceState(m_base->helperClient, m_base->helperLocation);
            }),
            providers::ipQualityServicesProvider.overrideWithValue(
                providers::ipQualityServicesUnstored(providers::ipQualityLookupOnline(
                    [this]() -> QNetworkAccessManager& { return ipQualityNetwork(); },
                    &m_base->httpOverrides)))};
}

settings::Preferences& AppServices::preferences() const
{
    return dataFolder().preferences;
}

database::Executor& AppServices::database() const
{
    return *dataFolder().database;
}

core::CoreService& AppServices::coreService() const
{
    return *dataFolder().coreService;
}

} // namespace app
