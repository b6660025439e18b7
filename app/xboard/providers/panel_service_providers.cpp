#include "app/xboard/providers/panel_service_providers.h"

#include "app/xboard/config/xboard_config.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/sdk/xboard_service_impl.h"
#include "app/xboard/services/encrypted_subscription_service.h"
#include "app/xboard/services/endpoint_race_controller.h"
#include "app/xboard/services/release_http_client.h"
#include "app/xboard/services/subscription_session_closer.h"

#include <stdexcept>

namespace xbpanel {

const reactive::Provider<std::shared_ptr<XboardService>> xboardServiceProvider(
    [](reactive::Ref& ref) -> std::shared_ptr<XboardService> {
        xboard::XBoardSDK* sdk = ref.watch(xboardSdkProvider);
        common::PreferenceCache* preferences = ref.watch(panelPreferencesProvider);
        if (!sdk || !preferences)
            throw std::logic_error(kServiceBeforeSdkMessage);
        XboardServiceImpl::Setup setup;
        setup.sdk = sdk;
        setup.preferences = preferences;
        setup.timers = &ref.timers();
        if (EndpointRaceController* controller = ref.watch(injectedRaceControllerProvider))
            setup.failOver = [controller] { return controller->failOverApi(); };
        return XboardServiceImpl::create(std::move(setup));
    },
    reactive::Lifetime::Kept);

const reactive::Provider<std::shared_ptr<EncryptedSubscriptionService>>
    encryptedSubscriptionServiceProvider(
        [](reactive::Ref& ref) {
            const XboardConfig& config = XboardConfig::current();
            const std::optional<AesKey> key =
                config.subscriptionAesKey ? config.subscriptionAesKey : config.bootstrapAesKey;
            return std::make_shared<EncryptedSubscriptionService>(
                BootstrapDecryptor(key), createReleaseHttpClient(), ref.timers());
        },
        reactive::Lifetime::Kept);

const reactive::Provider<std::shared_ptr<SubscriptionSessionCloser>> subscriptionServiceProvider(
    [](reactive::Ref& ref) -> std::shared_ptr<SubscriptionSessionCloser> {
        if (!ref.watch(injectedTokenStorageProvider))
            throw std::logic_error(kSyncBeforeTokenStorageMessage);
        // FIXME: no sync service yet: it needs the profile sync port and the ownership index,
        // which land separately. Until then a sign-out has no profiles to remove.
        return nullptr;
    },
    reactive::Lifetime::Kept);

} // namespace xbpanel
