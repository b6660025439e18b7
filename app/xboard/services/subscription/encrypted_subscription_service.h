#pragma once

#include "app/xboard/models/bootstrap_endpoint.h"
#include "app/xboard/services/endpoints/bootstrap_decryptor.h"
#include "app/xboard/services/subscription/encrypted_subscription_failure.h"

#include "reactive/cancel_token.h"
#include "reactive/timer_service.h"

#include <QByteArray>
#include <QCoroTask>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

class BoundedHttpClient;

// Either a failure, or the decrypted configuration with the candidate URL that served it.
struct EncryptedSubscriptionResult {
    std::optional<EncryptedSubscriptionFailure> failure;
    QByteArray bytes;
    std::string url;

    [[nodiscard]] bool isSuccess() const { return !failure; }
};

// Downloads the user's sealed subscription from the subscription endpoints and opens it. The
// race is time-boxed as a whole and per attempt, so a dead mirror can never hold the sync up;
// a plaintext is accepted only when it reads as a core configuration, and it is handed on byte
// for byte. Never throws. Main thread only.
class EncryptedSubscriptionService final {
public:
    EncryptedSubscriptionService(BootstrapDecryptor decryptor,
                                 std::unique_ptr<BoundedHttpClient> client,
                                 reactive::TimerService& timers);
    ~EncryptedSubscriptionService();

    // The endpoints arrive in the race controller's order; vpnActive gives the overseas ones a
    // group of their own that runs first. The caller cancels its token when the session ends.
    QCoro::Task<EncryptedSubscriptionResult> download(std::string subscribeUrl,
                                                      reactive::CancelToken cancel,
                                                      std::vector<BootstrapEndpoint> endpoints,
                                                      bool vpnActive);

    // The sealed form of a subscribe URL: "encrypted" goes before its last path segment, and an
    // endpoint, when given and usable, supplies scheme, host, port and its base path. None when
    // the URL has no host or no path segment.
    [[nodiscard]] static std::optional<std::string>
    encryptedSubscribeUrl(const std::string& subscribeUrl,
                          const std::optional<std::string>& endpoint);

    static constexpr reactive::Milliseconds kRaceBudget{40000};
    static constexpr reactive::Milliseconds kAttemptLimit{5000};
    static constexpr reactive::Milliseconds kClientTimeout{15000};
    static constexpr qint64 kMaxBytes = 32 * 1024 * 1024;

    struct Race;

private:
    BootstrapDecryptor m_decryptor;
    std::unique_ptr<BoundedHttpClient> m_client;
    reactive::TimerService& m_timers;
};

// The failure a panel's refusal stands for: its JSON "code" first, else the status class.
[[nodiscard]] EncryptedSubscriptionFailure subscriptionFailureOf(int status,
                                                                 const QByteArray& body);

} // namespace xbpanel
