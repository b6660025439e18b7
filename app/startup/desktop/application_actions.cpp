#include "app/startup/desktop/application_actions.h"

#include "app/app_services.h"
#include "app/application/connection_rules.h"
#include "app/common/snowflake.h"
#include "app/common/system/url_scheme.h"
#include "app/core/core_service.h"
#include "app/core/helper_authorization.h"
#include "app/core/helper_endpoint.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/profile_build/subscription_downloader.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/global_state.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/route_tracker.h"
#include "app/providers/runtime_holders.h"
#include "app/settings/app_path.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "app/xboard/providers/auth_state.h"
#include "helper/include/helper_wire.h"

#include <QCoreApplication>

namespace startup {
namespace actions_wiring {

// Releases are looked up only where the panel is off; the panel edition has its own channel.
network::ReleaseUpdater::Endpoints releaseEndpoints()
{
    return {QUrl(QStringLiteral("https://api.github.com")),
            QUrl(QStringLiteral("https://github.com")), "ombrel/pelaxon"};
}

QString assetDataFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/assets/data");
}

// The helper serves the whole machine and outlives the program, so the user is told where it
// goes before it is installed.
presentation::Confirmation helperInstallQuestion(const l10n::AppLocalizations& words)
{
#ifdef _WIN32
    const std::string place =
        "SYSTEM\\CurrentControlSet\\Services\\" + std::string(helper_wire::kServiceName);
#else
    const std::string place = core::HelperLocation::system().serviceRoot;
#endif
    presentation::Confirmation question;
    question.title = words.helperInstallTitle();
    question.message = words.helperInstallTip(helper_wire::kServiceName, place);
    question.confirmText = words.helperInstallConfirm();
    return question;
}

// The panel edition's home asks a signed-out user to sign in; until then nothing connects,
// whether the start comes from the home, a hot key, the tray or the start at launch.
std::function<bool()> connectsOnceSignedIn(reactive::Container& container)
{
    return [&container] {
        return !container.read(providers::panelEnabledProvider) ||
               container.read(xbpanel::authStateProvider) == xbpanel::AuthState::Authenticated;
    };
}

} // namespace actions_wiring

ApplicationActions::ApplicationActions(reactive::Container& container, app::AppServices& services,
                                       providers::GlobalState& global,
                                       providers::DatabaseStoreFeeds& feeds, DesktopPorts ports)
    : m_services(services), m_request({.proxyState = application::coreProxyStateReader(container),
                                       .userAgent = [&global] { return global.userAgent(); },
                                       .certificateRule = &services.httpOverrides()}),
      m_download(network::subscriptionDownloader(m_request)), m_files(container),
      m_proxies(container, services.debouncer(),
                {services.appPath().dataDirPath(),
                 [&feeds](const models::Profile& profile) { feeds.profiles().replace(profile); },
                 m_ruleProviders}),
      m_setup(
          container, services.debouncer(), global,
          {services.appPath(), m_proxies, m_files, m_ruleProviders,
           [&services]() {
               return core::authorizeCore(
                   services.helperClient(), QCoreApplication::applicationDirPath(),
                   {.showErrorBanner = {},
                    .helperCorruptTip =
                        [&services] { return services.localizations().helperCorruptTip(); },
                    .confirmInstall =
                        [&services] {
                            return services.dialogs().confirm(
                                actions_wiring::helperInstallQuestion(services.localizations()));
                        }});
           },
           [this] { return m_core.handOffRestart(); }, m_download,
           [&feeds](const models::Profile& profile) { feeds.profiles().storeDownload(profile); }}),
      m_ruleProviders(container,
                      {feeds.queltProviders(), m_setup, global, services.appPath().dataDirPath()}),
      m_running(container, services.debouncer(), global,
                {m_setup, m_common, {}, actions_wiring::connectsOnceSignedIn(container)}),
      m_core(container, {m_setup, m_running, m_proxies, services.appPath().dataDirPath(),
                         actions_wiring::assetDataFolder()}),
      m_coreRecovery(container, {m_core, m_running}),
      m_system(container,
               {services.preferences(), settings::storedPasswordForm(), ports.window,
                ports.clipboard, ports.processExit, ports.tray, ports.proxyQueue,
                [&services]() -> QCoro::Task<void> {
                    auto closing = services.coreService().close();
                    co_await std::move(closing);
                },
                [&services] { return common::localIpAddress(services.networkInterfaces()); },
                [&services] { services.coreService().expectEnd(); }}),
      m_store(container, services.debouncer(), services.preferences(),
              settings::storedPasswordForm(),
              {.paths = &services.appPath(),
               .exit = &m_system,
               .reportDiskFull =
                   [&global] {
                       presentation::Dialogs& dialogs = global.dialogs();
                       dialogs.showBanner(dialogs.words().diskFullTip(),
                                          presentation::BannerLevel::Error);
                   }}),
      m_theme(container, std::move(ports.platformBrightness)),
      m_releases(network::ReleaseUpdater::forThisBuild(actions_wiring::releaseEndpoints(),
                                                       &services.httpOverrides())),
      m_common(container, global,
               {m_running, m_system, m_releases, services.appPath().updateDirPath()}),
      m_picker({std::move(ports.fileDialogs),
                [&services] { return services.appPath().downloadDirPath().toStdString(); },
                common::kAppUrlScheme,
                {}},
               services.localizations()),
      m_profiles(container, global,
                 {services.appPath(),
                  feeds.profiles(),
                  m_setup,
                  m_files,
                  m_ruleProviders,
                  m_picker,
                  m_download,
                  [this]() -> QCoro::Task<void> {
                      co_await m_running.switchRunning(providers::RunIntent::Stop);
                  },
                  {},
                  {services.database(), feeds.customProxies(), feeds.queltProviders(),
                   [this](models::QueltProvider provider) -> QCoro::Task<void> {
                       co_await m_ruleProviders.refreshStored(std::move(provider));
                   },
                   [this](models::QueltProvider provider, QByteArray content) -> QCoro::Task<void> {
                       co_await m_ruleProviders.putProvider(std::move(provider),
                                                            std::move(content));
                   }}}),
      m_geo(container, services.appPath().dataDirPath()),
      m_iconSets({feeds.iconSets(), m_request, services.localizations(),
                  [] { return common::snowflake().id(); }}),
      m_scripts(container, {feeds.scripts(), m_setup, m_request, services.appPath().dataDirPath()}),
      m_mitmModules({.store = feeds.mitmModules(),
                     .request = m_request,
                     .modulesDir = services.appPath().mitmModulesPath(),
                     .resourcesDir = services.appPath().mitmResourcesPath(),
                     .global = global}),
      m_resources(container, {m_geo, m_iconSets, m_scripts,
                              [this](models::QueltProvider provider) -> QCoro::Task<void> {
                                  co_await m_ruleProviders.refreshStored(std::move(provider));
                              },
                              feeds.iconSets(), feeds.scripts(), feeds.queltProviders(),
                              services.appPath().ruleProvidersPath()}),
      m_resourcePort(m_geo, m_mitmModules),
      m_backup(container,
               {.database = services.database(),
                .words = services.localizations(),
                .dataVersion = [&services] { return services.preferences().getVersion(); },
                .passwordForm = settings::storedPasswordForm(),
                .dataDir = services.appPath().dataDirPath(),
                .tempDir = services.appPath().tempDirPath(),
                .sweepModules = [this] { m_mitmModules.sweep(); },
                .refreshModules = [this] { return m_mitmModules.refreshModules(); }}),
      m_triggers(m_setup),
      m_coreContainer(
          container, services.debouncer(), services.throttler(),
          {services.coreEvents(), m_triggers, m_proxies,
           [this](const models::Delay& delay) { m_proxies.delayTests().addDelay(delay); },
           m_resourcePort, *container.notifier(providers::routeTrackerProvider),
           [&container] { return container.read(providers::appVisibleProvider); },
           [this] { m_coreRecovery.coreLost(); }})
{}

ApplicationActions::~ApplicationActions() = default;

} // namespace startup
