#include "app/xboard/module/xboard_module.h"

#include "app/xboard/client/recovering_token_storage.h"
#include "app/xboard/client/unavailable_token_storage.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/panel_service_providers.h"
#include "app/xboard/providers/sentry_reporting_preference.h"
#include "app/xboard/providers/subscription_triggers.h"
#include "app/xboard/providers/xboard_lifecycle_observer.h"
#include "app/xboard/providers/xboard_network_observer.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/crash_reports/xboard_module_error.h"
#include "app/xboard/services/endpoints/bootstrap_decryptor.h"
#include "app/xboard/sync/xboard_subscription_service.h"

#include "app/providers/network_consent.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/preference_cache.h"

#include "app/common/common_codes.h"
#include "app/models/record/coded_failure.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "reactive/stack_trace.h"
#include "xboard_sdk/core/logging/sdk_logger.h"
#include "xboard_sdk/xboard_sdk.h"

#include <QCoroFuture>
#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace xbpanel {
namespace module_steps {

constexpr char kConsentKey[] = "xb_consent_v1";
constexpr char kIpv6DefaultKey[] = "xb_ipv6_default_applied_v1";
constexpr char kForcedLocale[] = "zh_CN";

void reportStep(const std::string& where)
{
    reportXboardModuleError(where, std::current_exception(),
                            reactive::StackTrace::capture().text());
}

// Runs one start-up step; its failure is reported under where and start-up goes on.
template <typename Step>
void guarded(const std::string& where, Step&& step)
{
    try {
        step();
    } catch (...) {
        reportStep(where);
    }
}

std::string levelName(xboard::LogLevel level)
{
    switch (level) {
    case xboard::LogLevel::Debug:
        return "debug";
    case xboard::LogLevel::Info:
        return "info";
    case xboard::LogLevel::Warning:
        return "warning";
    case xboard::LogLevel::Error:
        return "error";
    }
    return "info";
}

void setStage(const std::string& stage)
{
    SentryBootstrap::setTag("bootstrap.stage", stage);
}

// A pending sync retry runs at once when a race has just settled or the application is back.
void retryPendingSync(reactive::Container& container)
{
    if (container.read(authStateProvider) != AuthState::Authenticated)
        return;
    try {
        container.read(subscriptionServiceProvider)->retryNow();
    } catch (const std::exception& error) {
        qWarning("[XboardModule] sync retry skipped: %s", error.what());
    }
}

// Runs action once, when the user agrees to the network; the returned listener is inert after.
reactive::Subscription whenConsented(reactive::Container& container, std::function<void()> action)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    return container.listen(providers::networkConsentProvider,
                            [pending](const bool*, const bool& agreed) {
                                if (!agreed || !*pending)
                                    return;
                                const std::function<void()> run = std::exchange(*pending, {});
                                run();
                            });
}

QCoro::Task<void> establishRestoredSession(reactive::Container* container)
{
    try {
        (void)co_await container->notifier(authStateProvider)->establishSession();
    } catch (...) {
        reportStep("auth restore failed");
    }
}

// Runs action once the application is initialised: now when it is, else when the flag turns
// on. The returned listener is inert once the action ran.
reactive::Subscription whenInitialised(reactive::Container& container, std::function<void()> action)
{
    if (container.read(providers::initProvider)) {
        action();
        return {};
    }
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    return container.listen(providers::initProvider,
                            [pending](const bool*, const bool& initialised) {
                                if (!initialised || !*pending)
                                    return;
                                const std::function<void()> run = std::exchange(*pending, {});
                                run();
                            });
}

// The first run turns IPv6 on in the core overlay; a later change by the user is left alone.
QCoro::Task<void> applyIpv6DefaultOnce(settings::PreferenceCache* preferences,
                                       reactive::Container* container)
{
    try {
        if (preferences->getBool(kIpv6DefaultKey).value_or(false))
            co_return;
        container->notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
                models::PatchQueltConfig overlay = current;
                overlay.ipv6 = true;
                overlay.generalOverrideKeys.insert(models::GeneralOverrideKey::Ipv6);
                return overlay;
            });
        if (!co_await preferences->setBool(kIpv6DefaultKey, true))
            throw records::CodedFailure(common::codes::kPreferencesNotSaved,
                                        "the IPv6 default mark was not saved");
    } catch (...) {
        reportStep("default-ipv6 apply failed");
    }
}

} // namespace module_steps

std::string contentLanguageFor(const std::string& localeTag)
{
    std::string tag = localeTag;
    std::replace(tag.begin(), tag.end(), '_', '-');
    std::string language = tag.substr(0, tag.find('-'));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (language == "zh")
        return "zh-CN";
    if (language == "ru")
        return "ru-RU";
    return "en-US";
}

XboardModule::XboardModule(XboardModuleEnvironment environment)
    : m_environment(std::move(environment))
{}

XboardModule::~XboardModule() = default;

std::shared_ptr<xboard::TokenStorage> XboardModule::createTokenStorage(const XboardConfig& config)
{
    if (!config.bootstrapAesKey) {
        qWarning("[XboardModule] no AES key → persistent login unavailable");
        return std::make_shared<client::UnavailableTokenStorage>();
    }
    try {
        return client::RecoveringTokenStorage::create(client::RecoveringTokenStorage::Setup{
            .key = *config.bootstrapAesKey,
            .flavorId = config.flavorId,
            .onFallback =
                [] {
                    qWarning("[XboardModule] secure key store unavailable; the token falls back "
                             "to the AES-encrypted preference");
                },
            .secureStore = m_environment.secureStore,
            .preferences = &m_environment.preferences,
            .timers = &m_environment.timers});
    } catch (...) {
        module_steps::reportStep("token storage create failed");
        return std::make_shared<client::UnavailableTokenStorage>();
    }
}

QCoro::Task<void> XboardModule::bootstrap(reactive::Container& container, XboardConfig config)
{
    try {
        QCoro::Task<void> body = bootstrapBody(container, std::move(config));
        co_await std::move(body);
    } catch (...) {
        module_steps::reportStep("bootstrap swallowed");
    }
}

QCoro::Task<void> XboardModule::bootstrapBody(reactive::Container& container, XboardConfig config)
{
    using module_steps::guarded;
    m_config = config;
    container.notifier(panelPreferencesProvider)->set(&m_environment.preferences);

    // A reporter that could not start needs the switch to show that a restart is required.
    try {
        if (SentryBootstrap::isRestartRequired())
            container.invalidate(sentryReportingPreferenceProvider);
        (void)co_await container.future(sentryReportingPreferenceProvider);
    } catch (const std::exception&) {
        qWarning("[XboardModule] reporting preference unavailable; reporting disabled");
    }

    m_tokenStorage = createTokenStorage(config);

    try {
        const std::optional<std::string> token = co_await m_tokenStorage->readToken();
        if (!token && !m_environment.preferences.containsKey(module_steps::kConsentKey))
            container.notifier(firstLaunchProvider)->markTrue();
    } catch (...) {
        module_steps::reportStep("firstLaunch detect failed");
    }

    SentryBootstrap::setTag("flavor.id", config.flavorId);
    module_steps::setStage("sync_start");

    std::string apiUrl = config.apiBaseUrl;
    std::string subscriptionUrl = config.subscriptionBaseUrl;
    guarded("loadLocal failed", [&] { loadLocalBootstrap(config, apiUrl, subscriptionUrl); });

    // A client that cannot start leaves nothing to publish: the rest of the phase is skipped.
    xboard::InitializeOptions options;
    options.baseUrl = apiUrl;
    options.customStorage = m_tokenStorage;
    options.enableLogging = config.sdkLogging;
    // The client's time-outs and endpoint cool-downs run on the module's clock like the rest.
    options.ports.timers = &m_environment.timers;
    co_await m_environment.sdk.initialize(std::move(options));

    guarded("SdkLogger.onLog wire failed", [&] { wireSdkHooks(config); });
    guarded("Content-Language inject failed", [&] {
        const std::string language =
            config.enabled ? std::string("zh-CN")
                           : contentLanguageFor(m_environment.localeTag ? m_environment.localeTag()
                                                                        : std::string());
        m_environment.sdk.httpService().setBaseHeader("Content-Language", language);
    });

    container.notifier(apiEndpointProvider)->set(apiUrl);
    container.notifier(subscriptionEndpointProvider)->set(subscriptionUrl);
    container.notifier(xboardSdkProvider)->set(&m_environment.sdk);
    container.notifier(profileSyncHostProvider)->set(&m_environment.profileHost);
    container.notifier(authStateProvider)->bindSdkSessions(m_environment.sdk);
    container.notifier(bootstrapReadyProvider)->markTrue();

    container.notifier(injectedTokenStorageProvider)->set(m_tokenStorage);
    try {
        if (co_await m_tokenStorage->readToken()) {
            // Restoring the session asks the panel, so a token found before the user agreed
            // (one an earlier edition left) waits for the agreement.
            if (container.read(providers::networkConsentProvider))
                (void)co_await container.notifier(authStateProvider)->establishSession();
            else
                m_consentWait = module_steps::whenConsented(container, [host = &container] {
                    reactive::spawn(module_steps::establishRestoredSession(host), "auth restore");
                });
        }
    } catch (...) {
        module_steps::reportStep("auth restore failed");
    }

    guarded("lifecycle observer wire failed", [&] { startRaceController(container); });
    // Profiles a failed sign-out left behind are removed at every start, whoever signs in.
    guarded("pending cleanup retry failed",
            [&] { SubscriptionTriggers::retryPendingCleanups(container); });

    guarded("default-ipv6 wire failed", [&] {
        settings::PreferenceCache* preferences = &m_environment.preferences;
        reactive::Container* host = &container;
        m_initialisedWaits.push_back(module_steps::whenInitialised(container, [preferences, host] {
            reactive::spawn(module_steps::applyIpv6DefaultOnce(preferences, host), "default IPv6");
        }));
    });
    guarded("sentry-rechain wire failed", [&] {
        m_initialisedWaits.push_back(
            module_steps::whenInitialised(container, [] { SentryBootstrap::installErrorChain(); }));
    });
    guarded("forced-locale wire failed", [&] {
        if (!config.enabled)
            return;
        container.notifier(providers::appSettingProvider)
            ->update([](models::AppSettingProps props) {
                props.locale = module_steps::kForcedLocale;
                return props;
            });
    });

    module_steps::setStage("sync_done");
}

void XboardModule::loadLocalBootstrap(const XboardConfig& config, std::string& apiUrl,
                                      std::string& subscriptionUrl)
{
    BootstrapLocalLoader loader(BootstrapDecryptor(config.bootstrapAesKey),
                                m_environment.preferences, m_environment.readAsset,
                                config.flavorId);
    std::optional<BootstrapPayload> payload = loader.load();
    if (!payload || !payload->isUsable())
        return;
    apiUrl = payload->apiEndpoints.front().url;
    subscriptionUrl = payload->subscriptionEndpoints.front().url;
    m_lastPayload = std::move(payload);
}

void XboardModule::wireSdkHooks(const XboardConfig&)
{
    xboard::SdkLogger::setOnLog([](xboard::LogLevel level, const std::string& message,
                                   const std::optional<std::string>& error,
                                   const std::optional<std::string>& stackTrace) {
        SentryBootstrap::captureLog(module_steps::levelName(level), message, error, stackTrace);
    });
    xboard::SdkLogger::setOnBusinessRejection([](const xboard::SdkBusinessRejection& rejection) {
        SentryBootstrap::addBusinessRejectionBreadcrumb(rejection);
    });
}

void XboardModule::startRaceController(reactive::Container& container)
{
    reactive::Container* host = &container;
    xboard::XBoardSDK* sdk = &m_environment.sdk;
    UpdateCheckPort* updates = m_environment.ports.updateCheck.get();
    EndpointRaceCallbacks callbacks{
        .onApiChanged =
            [host, sdk, updates](const std::string& url) {
                try {
                    sdk->switchBaseUrl(url);
                } catch (const std::exception& error) {
                    qWarning("[XboardModule] base URL switch ignored: %s", error.what());
                }
                host->notifier(apiEndpointProvider)->set(url);
                SentryBootstrap::setTag("endpoint.current", url);
                updates->onApiEndpointChanged();
                SubscriptionTriggers::syncNow(*host);
            },
        .onSubscriptionChanged =
            [host](const std::string& url) {
                host->notifier(subscriptionEndpointProvider)->set(url);
            },
        .onSubscriptionRaced = [host] { module_steps::retryPendingSync(*host); }};
    m_race = std::make_unique<EndpointRaceController>(m_environment.probe, std::move(callbacks),
                                                      m_environment.timers);
    EndpointRaceController* race = m_race.get();

    xboard::HttpService& http = sdk->httpService();
    http.configureRecovery([race] { return race->recoveryCandidates(); },
                           [race](const std::string& url) { race->acceptRecoveredApi(url); });
    race->setServiceHooks(EndpointServiceHooks{
        .confirmEndpointReachable =
            [&http](const std::string& url) { http.confirmEndpointReachable(url); },
        .isEndpointAvailable = [&http](const std::string& url) -> std::optional<bool> {
            return http.isEndpointAvailable(url);
        },
        .resetEndpointHealth = [&http] { http.resetEndpointHealth(); },
        .endpointCandidatesChanged = [&http] { http.endpointCandidatesChanged(); }});

    race->markStarted();
    race->setCandidates(
        m_lastPayload ? m_lastPayload->apiEndpoints : std::vector<BootstrapEndpoint>{},
        m_lastPayload ? m_lastPayload->subscriptionEndpoints : std::vector<BootstrapEndpoint>{});

    m_lifecycle = std::make_unique<XboardLifecycleObserver>(
        *race,
        std::vector<std::function<void()>>{
            [host] { module_steps::retryPendingSync(*host); },
            [host] { SubscriptionTriggers::onResume(*host); },
            [updates] { reactive::spawn(updates->runAutomatic(true), "update check on resume"); }});
    container.notifier(injectedRaceControllerProvider)->set(race);

    module_steps::guarded("auth-state wire failed", [&] { listenToAuthState(container); });
    module_steps::guarded("vpn-state wire failed", [&] { attachNetworkObserver(container); });
}

void XboardModule::listenToAuthState(reactive::Container& container)
{
    reactive::Container* host = &container;
    SupportChatResetPort* chat = m_environment.ports.supportChat.get();
    m_authListener = container.listen(
        authStateProvider, [host, chat](const AuthState* previous, const AuthState& next) {
            const bool was = previous && *previous == AuthState::Authenticated;
            const bool is = next == AuthState::Authenticated;
            if (!was && is) {
                SubscriptionTriggers::syncNow(*host);
                chat->resetSession();
            } else if (was && !is) {
                chat->resetSession();
            }
        });
    if (container.read(authStateProvider) == AuthState::Authenticated)
        SubscriptionTriggers::syncNow(container);
}

void XboardModule::attachNetworkObserver(reactive::Container& container)
{
    m_network = std::make_unique<XboardNetworkObserver>(
        *m_race, m_environment.timers,
        [this](std::optional<bool> previous, bool next) { onVpnChanged(previous, next); });
    m_network->attach(container);
}

void XboardModule::onVpnChanged(std::optional<bool> previous, bool next)
{
    const bool wasOn = previous.value_or(false);
    if (!wasOn && next) {
        reactive::spawn(m_environment.ports.updateCheck->runAutomatic(true), "update check on VPN");
        EndpointRaceController* race = m_race.get();
        m_environment.ports.geoRefresh->schedule([race] { return race->vpnActive(); });
    } else if (wasOn && !next) {
        m_environment.ports.geoRefresh->cancelScheduled();
    }
}

void XboardModule::onResumed()
{
    if (m_lifecycle)
        m_lifecycle->onResumed();
}

void XboardModule::onPaused()
{
    if (m_lifecycle)
        m_lifecycle->onPaused();
}

QCoro::Task<void> XboardModule::bootstrapAsync(reactive::Container& container)
{
    if (std::exchange(m_backgroundStarted, true))
        co_return;
    EndpointRaceController* race = m_race.get();
    try {
        QCoro::Task<void> body = bootstrapAsyncBody(container);
        co_await std::move(body);
    } catch (...) {
        module_steps::reportStep("bootstrapAsync swallowed");
    }
    if (race)
        race->markIdle();
}

QCoro::Task<void> XboardModule::bootstrapAsyncBody(reactive::Container&)
{
    reactive::spawn(m_environment.ports.updateCheck->runAutomatic(false), "update check");
    if (!m_race) {
        qWarning("[XboardModule] async: race controller 未就绪，跳过竞速");
        co_return;
    }
    module_steps::setStage("async_start");
    const XboardConfig& config = m_config;
    BootstrapLocalLoader loader(BootstrapDecryptor(config.bootstrapAesKey),
                                m_environment.preferences, m_environment.readAsset,
                                config.flavorId);
    const std::vector<std::string> urls =
        mergeBootstrapUrls(loader.readNextBootstrapUrls(), config.bootstrapUrls);

    std::optional<BootstrapPayload> payload;
    if (!urls.empty() && m_environment.fetchBootstrap) {
        QCoro::Task<std::optional<BootstrapFetchResult>> fetching =
            m_environment.fetchBootstrap(urls);
        std::optional<BootstrapFetchResult> fetched = co_await std::move(fetching);
        if (fetched && fetched->payload) {
            module_steps::setStage("remote_fetched");
            if (fetched->envelope)
                loader.saveCache(*fetched->envelope);
            loader.saveNextBootstrapUrls(fetched->payload->nextBootstrapUrls);
            payload = std::move(fetched->payload);
        }
    }
    if (!payload)
        payload = m_lastPayload;
    if (!payload || !payload->isUsable()) {
        module_steps::setStage("async_no_endpoints");
        co_return;
    }
    m_race->setCandidates(payload->apiEndpoints, payload->subscriptionEndpoints);
    co_await m_race->raceApi(payload->apiEndpoints);
    co_await m_race->raceSubscription(payload->subscriptionEndpoints);
    module_steps::setStage("async_done");
}

} // namespace xbpanel
