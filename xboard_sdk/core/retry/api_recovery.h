#pragma once

#include "reactive/cancel_token.h"
#include "xboard_sdk/core/http/http_failure.h"
#include "xboard_sdk/core/json.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace reactive {
class TimerService;
}

namespace xboard {

// Tries a recoverable request on the other API candidates, one after another, within a
// fixed budget, and remembers failing endpoints (or single routes of them) for a while.
class ApiRecovery final : public std::enable_shared_from_this<ApiRecovery> {
public:
    using CandidateSource = std::function<std::vector<std::string>()>;
    using AnsweredCallback = std::function<void(const std::string& baseUrl)>;
    using Send = std::function<QCoro::Task<Json>(std::string baseUrl, reactive::CancelToken cancel,
                                                 std::chrono::milliseconds timeout)>;

    static constexpr std::chrono::milliseconds kBudget{30'000};
    static constexpr std::chrono::milliseconds kAttemptLimit{5'000};
    static constexpr std::chrono::milliseconds kCoolDown{60'000};

    ApiRecovery(CandidateSource candidates, AnsweredCallback answered,
                reactive::TimerService& clock);

    QCoro::Task<Json> run(std::string method, std::string path, Send send, std::string startBaseUrl,
                          std::function<bool()> current, std::function<bool()> baseUrlUnchanged);

    [[nodiscard]] std::vector<std::string> candidates() const;
    [[nodiscard]] bool isEndpointHealthy(const std::string& url) const;
    [[nodiscard]] bool isCandidateAllowed(const std::string& url, const std::string& method,
                                          const std::string& path) const;
    [[nodiscard]] bool isCandidateEndpoint(const std::string& url) const;
    void onCandidatesChanged();
    void reset();
    void confirm(const std::string& url);

    [[nodiscard]] static std::string canonical(const std::string& url);
    [[nodiscard]] static bool isEndpointWideFailure(const HttpFailure& failure);

private:
    void cancelInFlight(const std::string& reason);
    void coolDown(const std::string& url, const std::string& routeKey, const HttpFailure& failure);

    CandidateSource m_candidateSource;
    AnsweredCallback m_answered;
    reactive::TimerService& m_clock;
    long long m_generation = 0;
    std::map<std::string, std::chrono::milliseconds> m_endpointCoolDowns;
    std::map<std::pair<std::string, std::string>, std::chrono::milliseconds> m_routeCoolDowns;
    std::vector<reactive::CancelToken> m_inFlight;
};

} // namespace xboard
