/*
 * Connects the update feature to the container: factories for region lookups and mirror probes,
 * the process's downloader, and the checks that fill availableUpdateProvider. Each check reads the
 * SDK client and the race controller from the container when it is called, wraps them in cached
 * adapters and hands these to XbUpdateService. Automatic checks report through the callback given
 * to the service, while checkNow() publishes its own result. The adapters only borrow what they
 * wrap, so the client and the controller must outlive their use.
 */
#include "app/xboard/providers/xb_update_providers.h"

#include "app/providers/app_path_provider.h"
#include "app/providers/network_consent.h"
#include "app/settings/app_path.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/services/endpoints/endpoint_race_controller.h"
#include "app/xboard/services/release_http_client.h"
#include "app/xboard/services/update/installer_launcher.h"
#include "app/xboard/services/update/update_sample_client.h"
#include "app/xboard/services/update/xb_update_gate.h"
#include "app/xboard/services/update/xb_update_region_lookup.h"
#include "app/xboard/services/update/xb_update_service.h"
#include "app/xboard/services/update/xb_update_source_probe.h"
#include "reactive/container.h"
#include "xboard_sdk/xboard_sdk.h"

#include <QDir>

#include <map>

namespace xbpanel {

const reactive::NotifierProvider<AvailableUpdate> availableUpdateProvider(reactive::Lifetime::Kept);

const reactive::Provider<std::shared_ptr<const XbUpdateRegionLookupFactory>>
    xbUpdateRegionLookupFactoryProvider{[](reactive::Ref& ref) {
        // Shared by all lookups of this factory, unlike the probes below, which each get a client
        // of their own.
        std::shared_ptr<BoundedHttpClient> client = createReleaseHttpClient();
        reactive::TimerService& timers = ref.container().timers();
        return std::make_shared<const XbUpdateRegionLookupFactory>(
            [client, &timers] { return std::make_unique<XbUpdateRegionLookup>(client, timers); });
    }};

const reactive::Provider<std::shared_ptr<const XbUpdateSourceProbeFactory>>
    xbUpdateSourceProbeFactoryProvider{[](reactive::Ref& ref) {
        reactive::TimerService& timers = ref.container().timers();
        // A client per probe: finishing a probe closes its client.
        return std::make_shared<const XbUpdateSourceProbeFactory>([&timers] {
            return std::make_unique<XbUpdateSourceProbe>(createUpdateSampleClient(), timers);
        });
    }};

namespace update_download {

// What the one downloader of the process works with; the gate keeps a second update out.
struct Parts {
    // The downloader is built on references to the other three. Members are destroyed in reverse
    // order, so it has to stay last to go first.
    XbUpdateGate gate;
    std::unique_ptr<InstallerDownloadClient> client;
    std::unique_ptr<InstallerLauncher> launcher;
    std::unique_ptr<XbApkDownloader> downloader;
};

// As a coroutine parameter, parts lives in the coroutine's frame and keeps the client, launcher
// and gate alive until the download ends, even if the provider's function object is gone by then.
QCoro::Task<DownloadResult> run(std::shared_ptr<Parts> parts, XbInstallerDownload request)
{
    QCoro::Task<DownloadResult> running = parts->downloader->downloadAndInstall(std::move(request));
    co_return co_await std::move(running);
}

} // namespace update_download

const reactive::Provider<std::shared_ptr<const XbUpdateDownload>> xbUpdateDownloadProvider(
    [](reactive::Ref& ref) {
        auto parts = std::make_shared<update_download::Parts>();
        parts->client = createInstallerDownloadClient(ref.container().timers());
        parts->launcher = createPlatformInstallerLauncher();
        // A temporary folder of /tmp/app gives /tmp/app/update.
        const QString root =
            QDir(ref.read(providers::appPathProvider)->tempDirPath()).filePath("update");
        parts->downloader =
            std::make_unique<XbApkDownloader>(parts->gate, *parts->client, *parts->launcher, root);
        // Deliberately a plain lambda that calls a coroutine: were it a coroutine itself, its
        // captured parts would belong to the function object and not to the running download.
        return std::make_shared<const XbUpdateDownload>([parts](XbInstallerDownload request) {
            return update_download::run(parts, std::move(request));
        });
    },
    reactive::Lifetime::Kept);

const reactive::Provider<bool> xbInAppUpdateSupportedProvider([](reactive::Ref&) { return true; });

const reactive::NotifierProvider<PanelHolder<std::shared_ptr<ContainerUpdateChecks>>>
    manualUpdateChecksProvider(reactive::Lifetime::Kept);

namespace update_adapters {

// Presents the SDK to the update service. Base URL and recovery state are asked of the SDK on each
// call, so a switched endpoint shows without a new adapter.
class SdkUpdateClient final : public UpdateCheckClient {
public:
    explicit SdkUpdateClient(xboard::XBoardSDK& sdk) : m_sdk(sdk) {}
    [[nodiscard]] std::optional<std::string> baseUrl() const override
    {
        return m_sdk.currentBaseUrl();
    }
    [[nodiscard]] bool hasEndpointRecovery() const override
    {
        // The order matters: httpService() is reached only once the SDK is initialized.
        return m_sdk.isInitialized() && m_sdk.httpService().hasEndpointRecovery();
    }
    QCoro::Task<std::optional<xboard::AppUpdateModel>>
    checkVersion(std::string abi, long long versionCode, std::string platform) override
    {
        return m_sdk.appVersion()->checkVersion(std::move(abi), versionCode, std::move(platform));
    }

private:
    xboard::XBoardSDK& m_sdk;
};

// Presents the endpoint race to the update service by plain forwarding; it keeps no state of its
// own.
class RaceEndpointSource final : public UpdateEndpointSource {
public:
    explicit RaceEndpointSource(EndpointRaceController& race) : m_race(race) {}
    [[nodiscard]] std::optional<std::string> currentApi() const override
    {
        return m_race.currentApi();
    }
    [[nodiscard]] bool isStarting() const override { return m_race.isStarted(); }
    QCoro::Task<void> ready() override { return m_race.ready(); }
    QCoro::Task<void> failOverApi() override { return m_race.failOverApi(); }

private:
    EndpointRaceController& m_race;
};

} // namespace update_adapters

// One adapter per client and per controller, so that the service's per-race state follows
// the controller and not a fresh wrapper.
struct ContainerUpdateChecks::Adapters {
    // Keyed by address, so the same object gets the same adapter for as long as this struct lives.
    std::map<xboard::XBoardSDK*, std::unique_ptr<update_adapters::SdkUpdateClient>> clients;
    std::map<EndpointRaceController*, std::unique_ptr<update_adapters::RaceEndpointSource>> races;

    UpdateCheckClient* client(xboard::XBoardSDK* sdk)
    {
        // Null in, null out: callers can pass on whatever the container holds before start-up has
        // published a client.
        if (sdk == nullptr)
            return nullptr;
        // The first use creates an empty slot, which is filled below. The returned pointer stays
        // valid when further adapters are added, since each one is held by its own unique_ptr.
        auto& slot = clients[sdk];
        if (!slot)
            slot = std::make_unique<update_adapters::SdkUpdateClient>(*sdk);
        return slot.get();
    }
    UpdateEndpointSource* race(EndpointRaceController* controller)
    {
        if (controller == nullptr)
            return nullptr;
        auto& slot = races[controller];
        if (!slot)
            slot = std::make_unique<update_adapters::RaceEndpointSource>(*controller);
        return slot.get();
    }
};

// The callback captures the container, not this object, and may also publish nullopt, which
// withdraws the offer. m_service is declared after m_adapters and so destroyed before them, which
// keeps the adapter pointers it was given valid for its whole life.
ContainerUpdateChecks::ContainerUpdateChecks(reactive::Container& container,
                                             reactive::TimerService& timers)
    : m_container(container), m_adapters(std::make_unique<Adapters>()),
      m_service(std::make_unique<XbUpdateService>(
          timers, [&container](std::optional<xboard::AppUpdateModel> update) {
              container.notifier(availableUpdateProvider)->set(std::move(update));
          }))
{}

// Defined here because Adapters is incomplete in the header, where its unique_ptr could not be
// destroyed.
ContainerUpdateChecks::~ContainerUpdateChecks() = default;

// Not a coroutine itself: consent, client and controller are read during the call, before anything
// is awaited. Without consent it returns a task with nothing to do, made by a lambda without
// captures, so nothing dangles when that lambda goes away.
QCoro::Task<void> ContainerUpdateChecks::runAutomatic(bool startup)
{
    // An automatic check never comes before the user agreed; the first one after it comes
    // with the panel's background start.
    if (!m_container.read(providers::networkConsentProvider))
        return []() -> QCoro::Task<void> { co_return; }();
    // A missing client or controller goes on to the service as nullptr.
    return m_service->runAutomatic(
        m_adapters->client(m_container.read(xboardSdkProvider)),
        m_adapters->race(m_container.read(injectedRaceControllerProvider)), startup);
}

// Unlike runAutomatic(), this does not read the network consent. The object has to live until the
// returned task ends, because the container is used again after the await.
QCoro::Task<std::optional<UpdateCheckResult>> ContainerUpdateChecks::checkNow()
{
    UpdateCheckClient* client = m_adapters->client(m_container.read(xboardSdkProvider));
    UpdateEndpointSource* race = m_adapters->race(m_container.read(injectedRaceControllerProvider));
    if (client == nullptr || race == nullptr)
        co_return std::nullopt;
    QCoro::Task<UpdateCheckResult> checking = m_service->checkForUpdate(*client, race);
    UpdateCheckResult result = co_await std::move(checking);
    // The result has further outcomes than these two; they leave the published offer untouched and
    // reach the caller only through the return value.
    if (const auto* available = std::get_if<UpdateAvailable>(&result))
        m_container.notifier(availableUpdateProvider)->set(available->update);
    else if (std::holds_alternative<UpdateNotAvailable>(result))
        m_container.notifier(availableUpdateProvider)->clear();
    co_return result;
}

// Both are read afresh, so the service gets the pair published at the time of the change.
void ContainerUpdateChecks::onApiEndpointChanged()
{
    m_service->onApiEndpointChanged(
        m_adapters->client(m_container.read(xboardSdkProvider)),
        m_adapters->race(m_container.read(injectedRaceControllerProvider)));
}

} // namespace xbpanel
