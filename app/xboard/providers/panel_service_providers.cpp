#include "app/xboard/providers/panel_service_providers.h"

#include "app/xboard/client/xboard_service_impl.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/holder_alive_flag.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/providers/subscription_sync_status.h"
#include "app/xboard/services/endpoints/endpoint_race_controller.h"
#include "app/xboard/services/release_http_client.h"
#include "app/xboard/services/subscription/encrypted_subscription_service.h"
#include "app/xboard/services/subscription/subscription_session_closer.h"
#include "app/xboard/storage/container_profile_sync_port.h"
#include "app/xboard/storage/xboard_database.h"
#include "app/xboard/storage/xboard_database_provider.h"
#include "app/xboard/sync/pending_profile_cleanups.h"
#include "app/xboard/sync/xboard_subscription_service.h"

#include "reactive/container.h"

#include <QtGlobal>

#include <algorithm>
#include <stdexcept>

namespace xbpanel {

const reactive::Provider<std::shared_ptr<client::XboardService>> xboardServiceProvider(
    [](reactive::Ref& ref) -> std::shared_ptr<client::XboardService> {
        xboard::XBoardSDK* sdk = ref.watch(xboardSdkProvider);
        settings::PreferenceCache* preferences = ref.watch(panelPreferencesProvider);
        if (!sdk || !preferences)
            throw std::logic_error(kServiceBeforeSdkMessage);
        client::XboardServiceImpl::Setup setup;
        setup.sdk = sdk;
        setup.preferences = preferences;
        setup.writeOrder = ref.read(subscriptionWriteOrderProvider);
        setup.timers = &ref.timers();
        if (EndpointRaceController* controller = ref.watch(injectedRaceControllerProvider))
            setup.failOver = [controller] { return controller->failOverApi(); };
        auto service = client::XboardServiceImpl::create(std::move(setup));
        ref.onDispose([weak = std::weak_ptr(service)] {
            if (const auto held = weak.lock())
                held->detach();
        });
        return service;
    },
    reactive::Lifetime::Kept);

const reactive::Provider<std::shared_ptr<SubscriptionWriteOrder>> subscriptionWriteOrderProvider(
    [](reactive::Ref&) { return std::make_shared<SubscriptionWriteOrder>(); },
    reactive::Lifetime::Kept);

const reactive::Provider<std::shared_ptr<EncryptedSubscriptionService>>
    encryptedSubscriptionServiceProvider(
        [](reactive::Ref& ref) {
            const XboardConfig config = ref.read(panelConfigProvider);
            const std::optional<AesKey> key =
                config.subscriptionAesKey ? config.subscriptionAesKey : config.bootstrapAesKey;
            return std::make_shared<EncryptedSubscriptionService>(
                BootstrapDecryptor(key), createReleaseHttpClient(), ref.timers());
        },
        reactive::Lifetime::Kept);

namespace {

XboardSubscriptionService::Setup syncCallbacks(reactive::Ref& ref, std::shared_ptr<bool> alive,
                                               ProfileSyncHost& host)
{
    reactive::Container* container = &ref.container();
    XboardSubscriptionService::Setup setup;
    setup.revision = [container] {
        return container->notifier(authStateProvider)->sessionRevision();
    };
    setup.reportOutcome = [container, alive](XbSyncOutcome outcome, long long revision) {
        if (!*alive || container->notifier(authStateProvider)->sessionRevision() != revision)
            return;
        container->notifier(subscriptionSyncStatusProvider)->record(outcome, revision);
    };
    setup.endpoints = [container] {
        EndpointRaceController* controller = container->read(injectedRaceControllerProvider);
        return controller ? controller->orderedSubscriptionCandidates()
                          : std::vector<BootstrapEndpoint>{};
    };
    setup.vpnActive = [container] {
        EndpointRaceController* controller = container->read(injectedRaceControllerProvider);
        return controller && controller->vpnActive();
    };
    // A reporter is bound to the controller and race of its sync: an address that arrives after
    // either moved on would undo a newer choice.
    setup.makeReporter = [container, alive]() -> XboardSubscriptionService::SubscriptionReporter {
        EndpointRaceController* controller = container->read(injectedRaceControllerProvider);
        if (!controller)
            return {};
        const long long epoch = controller->raceEpoch();
        return [container, alive, controller, epoch](const std::string& origin) {
            if (!*alive || container->read(injectedRaceControllerProvider) != controller ||
                controller->raceEpoch() != epoch)
                return;
            controller->acceptSubscription(origin);
        };
    };
    setup.hasProfile = [&host](std::int64_t id) {
        const std::vector<models::Profile> profiles = host.profiles();
        return std::any_of(profiles.begin(), profiles.end(),
                           [id](const models::Profile& profile) { return profile.id == id; });
    };
    setup.timers = &ref.timers();
    return setup;
}

ProfileSyncHost& watchedHost(reactive::Ref& ref)
{
    ProfileSyncHost* host = ref.watch(profileSyncHostProvider);
    if (!host)
        throw std::logic_error(kSyncBeforeTokenStorageMessage);
    return *host;
}

} // namespace

const reactive::Provider<std::shared_ptr<PendingProfileCleanups>> pendingProfileCleanupsProvider(
    [](reactive::Ref& ref) {
        settings::PreferenceCache* preferences = ref.watch(panelPreferencesProvider);
        if (!preferences)
            throw std::logic_error(kServiceBeforeSdkMessage);
        ProfileSyncHost& host = watchedHost(ref);
        return std::make_shared<PendingProfileCleanups>(
            *preferences, ref.watch(xboardDatabaseProvider),
            std::make_shared<ContainerProfileSyncPort>(host),
            ref.read(panelConfigProvider).flavorId);
    },
    reactive::Lifetime::Kept);

const reactive::Provider<std::shared_ptr<XboardSubscriptionService>> subscriptionServiceProvider(
    [](reactive::Ref& ref) {
        std::shared_ptr<xboard::TokenStorage> tokens = ref.watch(injectedTokenStorageProvider);
        if (!tokens)
            throw std::logic_error(kSyncBeforeTokenStorageMessage);
        ProfileSyncHost& host = watchedHost(ref);
        XboardSubscriptionService::Setup setup = syncCallbacks(ref, holderAliveFlag(ref), host);
        setup.panel = ref.watch(xboardServiceProvider);
        setup.download = ref.watch(encryptedSubscriptionServiceProvider);
        setup.index = ref.watch(xboardDatabaseProvider);
        setup.port = std::make_shared<ContainerProfileSyncPort>(host);
        setup.tokens = std::move(tokens);
        setup.flavorId = ref.read(panelConfigProvider).flavorId;
        setup.pendingCleanups = ref.watch(pendingProfileCleanupsProvider);
        auto service = XboardSubscriptionService::create(std::move(setup));
        ref.onDispose([service] { service->dispose(); });
        return service;
    },
    reactive::Lifetime::Kept);

std::shared_ptr<XboardSubscriptionService>
startedSubscriptionService(reactive::Container& container)
{
    try {
        return container.read(subscriptionServiceProvider);
    } catch (const std::logic_error& early) {
        qWarning("[Subscription] service not started: %s", early.what());
        return nullptr;
    }
}

const reactive::Provider<std::shared_ptr<SubscriptionSessionCloser>>
    subscriptionSessionCloserProvider([](reactive::Ref& ref) {
        return std::shared_ptr<SubscriptionSessionCloser>(ref.watch(subscriptionServiceProvider));
    });

} // namespace xbpanel
