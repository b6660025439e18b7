#pragma once

#include "app/xboard/models/bootstrap_endpoint.h"
#include "app/xboard/services/subscription/subscription_session_closer.h"
#include "app/xboard/sync/xb_sync_outcome.h"

#include "reactive/cancel_token.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <QByteArray>
#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xboard {
class TokenStorage;
}

namespace xbpanel {

class EncryptedSubscriptionService;
class PendingProfileCleanups;
class ProfileSyncPort;
class XboardDatabase;
namespace client {
class XboardService;
}

enum class SyncForce { No, Yes };
enum class SyncRetry { No, Yes };

// Keeps the signed-in panel user's subscription installed as the one profile "我的套餐": asks
// the panel for the subscribe URL, downloads and opens the sealed configuration, and installs
// it under the user's mutation queue. Every await is followed by a check that the session and
// the token's owner are unchanged; a result of an old session is dropped, never applied. Ends
// its session for good at sign-out, when it also removes the user's panel profiles. Main
// thread only.
class XboardSubscriptionService final
    : public SubscriptionSessionCloser,
      public std::enable_shared_from_this<XboardSubscriptionService> {
public:
    // Hands a base URL that served the subscription to the endpoint race.
    using SubscriptionReporter = std::function<void(const std::string&)>;

    struct Setup {
        std::shared_ptr<client::XboardService> panel;
        std::shared_ptr<EncryptedSubscriptionService> download;
        std::shared_ptr<ProfileSyncPort> port;
        std::shared_ptr<XboardDatabase> index;
        std::shared_ptr<xboard::TokenStorage> tokens;
        std::string flavorId;
        // The authentication state's session revision.
        std::function<long long()> revision;
        std::function<void(XbSyncOutcome, long long)> reportOutcome{};
        std::function<std::vector<BootstrapEndpoint>()> endpoints{};
        std::function<bool()> vpnActive{};
        // Called once per sync; may give no reporter.
        std::function<SubscriptionReporter()> makeReporter{};
        // Whether the application's profile list still has the profile.
        std::function<bool(std::int64_t)> hasProfile{};
        // Where a failed cleanup is remembered for later; may be null.
        std::shared_ptr<PendingProfileCleanups> pendingCleanups{};
        reactive::TimerService* timers = nullptr;
    };

    [[nodiscard]] static std::shared_ptr<XboardSubscriptionService> create(Setup setup);
    ~XboardSubscriptionService() override;

    // Concurrent callers share the running sync; a forced call during it asks for one more pass.
    // Never throws: every failure is the outcome "failed".
    QCoro::Task<XbSyncOutcome> sync(SyncForce force = SyncForce::No,
                                    SyncRetry retry = SyncRetry::No);
    // Runs a scheduled retry at once when one waits and no sync runs.
    void retryNow();
    // Final: later syncs answer skipped; the running download is cancelled.
    void dispose();
    QCoro::Task<void> cleanupSession(std::string userIdHash) override;
    QCoro::Task<void> endSession() override;

    [[nodiscard]] const std::string& stage() const { return m_stage; }
    [[nodiscard]] bool isSyncing() const { return m_inFlight.has_value(); }
    [[nodiscard]] bool hasPendingRetry() const { return m_retryTimer.isPending(); }

    static constexpr reactive::Milliseconds kRetryDelays[] = {reactive::Milliseconds(3000),
                                                              reactive::Milliseconds(10000)};
    static constexpr int kMaxRetries = 2;
    static constexpr char kProfileLabel[] = "我的套餐";

private:
    explicit XboardSubscriptionService(Setup setup);

    struct PendingRetry {
        std::string userIdHash;
        long long revision = 0;
    };

    [[nodiscard]] bool isCurrent(long long revision) const;
    QCoro::Task<bool> ownerHolds(std::string userIdHash, long long revision);
    QCoro::Task<XbSyncOutcome> runSync(long long revision, std::optional<std::string>& owner);
    QCoro::Task<XbSyncOutcome> syncOnce(std::string userIdHash, long long revision);
    QCoro::Task<XbSyncOutcome> outcomeWithoutUrl(bool networkFailure, std::string userIdHash,
                                                 long long revision);
    QCoro::Task<XbSyncOutcome> install(QByteArray bytes, std::string userIdHash,
                                       long long revision);
    QCoro::Task<void> undo(std::int64_t profileId, std::string userIdHash);
    void scheduleRetry(std::string userIdHash, long long revision);
    QCoro::Task<void> firePendingRetry();
    QCoro::Task<void> runCleanup(std::string userIdHash);
    QCoro::Task<void> afterSuccessfulSync(std::string userIdHash);

    Setup m_setup;
    reactive::TimerService& m_timers;
    long long m_generation = 0;
    int m_retryCount = 0;
    bool m_lastFailureRetryable = false;
    bool m_disposed = false;
    bool m_sessionClosed = false;
    std::string m_stage = "idle";
    std::optional<reactive::SharedCompleter<XbSyncOutcome>> m_inFlight;
    bool m_rerunRequested = false;
    std::optional<PendingRetry> m_pendingRetry;
    reactive::TimerHandle m_retryTimer;
    std::optional<reactive::CancelToken> m_download;
    std::optional<std::string> m_cleanupOwner;
    std::optional<reactive::SharedCompleter<void>> m_cleanup;
};

} // namespace xbpanel
