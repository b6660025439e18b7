#pragma once

#include "app/xboard/models/bootstrap_envelope.h"
#include "app/xboard/models/bootstrap_payload.h"
#include "app/xboard/services/endpoints/bootstrap_decryptor.h"

#include "reactive/timer_service.h"

#include <QCoroTask>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

class BoundedHttpClient;

// A payload with where it came from, or only the last decryption failure of the walk.
struct BootstrapFetchResult {
    std::optional<BootstrapPayload> payload{};
    std::string url{};
    std::optional<BootstrapEnvelope> envelope{};
    std::string parsePath{};
    std::optional<BootstrapDecryptFailure> failure{};
};

// Downloads the bootstrap document from the URLs one after the other under one 30-second
// deadline: at most two attempts of at most 5 s per URL (a 404 or other answer is final, a
// time-out or connection failure is retried once), bodies up to 10 MiB. Made for one fetch.
// Nothing stays in flight once fetch() has answered.
class BootstrapFetcher final {
public:
    BootstrapFetcher(BootstrapDecryptor decryptor, BoundedHttpClient& client,
                     reactive::TimerService& timers);

    // None when nothing was found in time and nothing failed to decrypt.
    QCoro::Task<std::optional<BootstrapFetchResult>> fetch(std::vector<std::string> urls);

    static constexpr reactive::Milliseconds kFetchDeadline{30000};
    static constexpr reactive::Milliseconds kAttemptLimit{5000};
    static constexpr int kAttemptsPerUrl = 2;

    struct Walk;

private:
    BootstrapDecryptor m_decryptor;
    BoundedHttpClient& m_client;
    reactive::TimerService& m_timers;
};

} // namespace xbpanel
