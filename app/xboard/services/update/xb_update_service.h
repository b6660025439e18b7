#pragma once

#include "reactive/timer_service.h"
#include "xboard_sdk/api/models/content_models.h"

#include <QCoroTask>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace xbpanel {

struct UpdateAvailable {
    xboard::AppUpdateModel update;
};
struct UpdateNotAvailable {};
struct UpdateCheckFailed {};
using UpdateCheckResult = std::variant<UpdateAvailable, UpdateNotAvailable, UpdateCheckFailed>;

inline constexpr char kUpdatePlatform[] = "windows";

// What a check needs of the panel client.
class UpdateCheckClient {
public:
    virtual ~UpdateCheckClient() = default;
    // The base URL requests go to; none before the client is set up.
    [[nodiscard]] virtual std::optional<std::string> baseUrl() const = 0;
    // The client retries on other endpoints by itself.
    [[nodiscard]] virtual bool hasEndpointRecovery() const = 0;
    virtual QCoro::Task<std::optional<xboard::AppUpdateModel>>
    checkVersion(std::string abi, long long versionCode, std::string platform) = 0;
};

// What a check needs of the endpoint race.
class UpdateEndpointSource {
public:
    virtual ~UpdateEndpointSource() = default;
    [[nodiscard]] virtual std::optional<std::string> currentApi() const = 0;
    [[nodiscard]] virtual bool isStarting() const = 0;
    virtual QCoro::Task<void> ready() = 0;
    virtual QCoro::Task<void> failOverApi() = 0;
};

// "arm64" on ARM64 Windows, else "x64".
[[nodiscard]] std::string detectArchitecture();
// Trimmed, without trailing slashes (never into the scheme's "://").
[[nodiscard]] bool sameEndpoint(const std::string& left, const std::string& right);

// Asks the panel whether a newer build exists, at most one request per race at a time, only
// against the endpoint the race settled on. Automatic runs publish what they find, start-up
// runs at most once a day, and a run that failed on an endpoint the race later replaced is
// repeated on the new one. Main thread only.
class XbUpdateService final {
public:
    static constexpr reactive::Milliseconds kStartupInterval{24LL * 3600 * 1000};

    // publish receives the found update, or none when the panel knows no newer build.
    XbUpdateService(reactive::TimerService& timers,
                    std::function<void(std::optional<xboard::AppUpdateModel>)> publish);

    QCoro::Task<UpdateCheckResult> checkForUpdate(UpdateCheckClient& client,
                                                  UpdateEndpointSource* race);
    QCoro::Task<void> runAutomatic(UpdateCheckClient* client, UpdateEndpointSource* race,
                                   bool startup);
    void onApiEndpointChanged(UpdateCheckClient* client, UpdateEndpointSource* race);

private:
    struct Flight;
    struct AutomaticState {
        int pending = 0;
        bool failed = false;
        bool retryAsStartup = false;
        std::optional<std::string> failedBase;
        std::optional<std::pair<UpdateCheckResult, std::string>> lastSuccess;
    };

    QCoro::Task<std::pair<UpdateCheckResult, std::optional<std::string>>>
    sharedCheck(UpdateCheckClient& client, UpdateEndpointSource& race);
    QCoro::Task<UpdateCheckResult> checkOnce(UpdateCheckClient& client, UpdateEndpointSource& race,
                                             std::shared_ptr<Flight> flight);
    void reconcile(UpdateCheckClient& client, UpdateEndpointSource& race);
    void publish(const UpdateCheckResult& result);

    reactive::TimerService& m_timers;
    std::function<void(std::optional<xboard::AppUpdateModel>)> m_publish;
    std::map<UpdateEndpointSource*, std::shared_ptr<Flight>> m_inFlight;
    std::map<UpdateEndpointSource*, AutomaticState> m_automatic;
    std::optional<reactive::Milliseconds> m_lastStartupSuccess;
    bool m_startupRunning = false;
};

} // namespace xbpanel
