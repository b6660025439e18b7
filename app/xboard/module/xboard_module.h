#pragma once

#include "app/xboard/config/xboard_config.h"
#include "app/xboard/config/xboard_module_ports.h"
#include "app/xboard/models/bootstrap_payload.h"
#include "app/xboard/services/endpoints/bootstrap_fetcher.h"
#include "app/xboard/services/endpoints/bootstrap_local_loader.h"
#include "app/xboard/services/endpoints/endpoint_race_controller.h"

#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace settings {
class PreferenceCache;
} // namespace settings
namespace reactive {
class Container;
}
namespace xboard {
class XBoardSDK;
class TokenStorage;
} // namespace xboard

namespace xbpanel {

class ProfileSyncHost;
namespace client {
class SecureKeyStore;
}
class XboardLifecycleObserver;
class XboardNetworkObserver;

// What the panel module is started over. Everything named here outlives the module.
struct XboardModuleEnvironment {
    xboard::XBoardSDK& sdk;
    settings::PreferenceCache& preferences;
    ProfileSyncHost& profileHost;
    reactive::TimerService& timers;
    // Null: the token falls back to the encrypted preference at once.
    client::SecureKeyStore* secureStore = nullptr;
    // Health check of one panel base URL, for the endpoint race.
    EndpointProbe probe;
    // The packaged bootstrap fallback.
    AssetReader readAsset;
    // Downloads the bootstrap document from the listed URLs; none when nothing came.
    std::function<QCoro::Task<std::optional<BootstrapFetchResult>>(std::vector<std::string>)>
        fetchBootstrap;
    // The platform locale's language tag ("de_DE", "zh-Hant").
    std::function<std::string()> localeTag;
    XboardModulePorts ports{};
};

// "zh" gives "zh-CN", "ru" gives "ru-RU", anything else "en-US".
[[nodiscard]] std::string contentLanguageFor(const std::string& localeTag);

// Brings the panel integration up inside the running application. The synchronous phase works
// only with what is on the machine (the cached or packaged bootstrap, the stored login), so the
// window never waits for the network; the background phase fetches the remote bootstrap and
// races the endpoints. No step may stop the application: each failure is reported under its
// step's label and start-up goes on. Lives until the process ends. Main thread only.
class XboardModule final {
public:
    explicit XboardModule(XboardModuleEnvironment environment);
    ~XboardModule();

    // The synchronous phase; reports and swallows whatever escapes it.
    QCoro::Task<void> bootstrap(reactive::Container& container, XboardConfig config);
    // The background phase, once per process; later calls return at once.
    QCoro::Task<void> bootstrapAsync(reactive::Container& container);

    // The host forwards the application's lifecycle here.
    void onResumed();
    void onPaused();

    [[nodiscard]] std::shared_ptr<xboard::TokenStorage>
    createTokenStorage(const XboardConfig& config);

    [[nodiscard]] const std::optional<BootstrapPayload>& lastBootstrapPayload() const
    {
        return m_lastPayload;
    }
    [[nodiscard]] EndpointRaceController* raceController() const { return m_race.get(); }

private:
    QCoro::Task<void> bootstrapBody(reactive::Container& container, XboardConfig config);
    QCoro::Task<void> bootstrapAsyncBody(reactive::Container& container);
    void loadLocalBootstrap(const XboardConfig& config, std::string& apiUrl,
                            std::string& subscriptionUrl);
    void wireSdkHooks(const XboardConfig& config);
    void startRaceController(reactive::Container& container);
    void listenToAuthState(reactive::Container& container);
    void attachNetworkObserver(reactive::Container& container);
    void onVpnChanged(std::optional<bool> previous, bool next);

    XboardModuleEnvironment m_environment;
    XboardConfig m_config;
    std::optional<BootstrapPayload> m_lastPayload;
    std::unique_ptr<EndpointRaceController> m_race;
    std::unique_ptr<XboardLifecycleObserver> m_lifecycle;
    std::unique_ptr<XboardNetworkObserver> m_network;
    reactive::Subscription m_authListener;
    std::vector<reactive::Subscription> m_initialisedWaits;
    // The restore of a stored session that waits for the user's agreement.
    reactive::Subscription m_consentWait;
    std::shared_ptr<xboard::TokenStorage> m_tokenStorage;
    bool m_backgroundStarted = false;
};

} // namespace xbpanel
