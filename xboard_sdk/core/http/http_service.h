#pragma once

#include "xboard_sdk/core/auth/auth_interceptor.h"
#include "xboard_sdk/core/http/http_client.h"
#include "xboard_sdk/core/http/http_config.h"
#include "xboard_sdk/core/http/http_failure.h"
#include "xboard_sdk/core/http/request_options.h"
#include "xboard_sdk/core/json.h"
#include "xboard_sdk/core/retry/api_recovery.h"
#include "xboard_sdk/core/retry/retry_policy.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reactive {
class TimerService;
}

namespace xboard {

class TokenManager;

// What the transport takes from its surroundings, so that tests can drive time and chance.
struct TransportPorts {
    // Clock and timers for time-outs, budgets and cool-downs; the system service when null.
    reactive::TimerService* timers = nullptr;
    // The native connector; a plain QtHttpClient when empty.
    HttpClientFactory clientFactory;
    // The jitter of retry delays; uniform from a random device when empty.
    RandomSource random;
    // The wait before a retry; a sleep on `timers` when empty.
    std::function<QCoro::Task<void>(std::chrono::milliseconds)> delay;
};

// The one transport of the panel client: sends every request, binds it to the auth session
// and to the validity scopes active when it starts, refuses requests that became stale,
// normalises answers into one envelope and turns failures into the library's exceptions.
class HttpService final {
public:
    using ValidityPredicate = std::function<bool()>;

    HttpService(std::string baseUrl, HttpConfig config, TokenManager& tokens,
                TransportPorts ports = {});
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    // Sends one request and answers the normalised envelope; throws an XBoardException.
    QCoro::Task<Json> request(std::string method, std::string path, Json extra = Json::object(),
                              std::optional<Json> data = std::nullopt);
    QCoro::Task<Json> get(std::string path, Json extra = Json::object());
    QCoro::Task<Json> post(std::string path, Json data);

    // Runs body inside a validity scope: every request body starts before its first wait is
    // dropped unsent once isValid (or an enclosing scope's predicate) answers false. The scope
    // is open only while body runs on its caller's stack: one kept open across the body's waits
    // would bind whatever else runs meanwhile, so a stale body still waiting for an answer (an
    // overtaken login) would drop the unrelated requests of the whole application.
    template <typename T>
    QCoro::Task<T> runWithValidity(std::function<QCoro::Task<T>()> body, ValidityPredicate isValid);

    void switchBaseUrl(std::string url);
    [[nodiscard]] const std::string& baseUrl() const { return m_baseUrl; }
    [[nodiscard]] long long authSessionRevision() const;
    // Adds or replaces a header sent with every request (the host adds "Content-Language").
    void setBaseHeader(const std::string& name, const std::string& value);

    void configureRecovery(ApiRecovery::CandidateSource candidates,
                           ApiRecovery::AnsweredCallback answered);
    void endpointCandidatesChanged();
    // Whether failed requests already move to other endpoints here, so callers need not.
    [[nodiscard]] bool hasEndpointRecovery() const { return m_recovery != nullptr; }
    void resetEndpointHealth();
    [[nodiscard]] bool isEndpointAvailable(const std::string& url) const;
    void confirmEndpointReachable(const std::string& url);

    static void requireSuccess(const Json& body);
    static void requireConfirmed(const Json& body);
    [[nodiscard]] static std::exception_ptr toXBoardException(const HttpFailure& failure);

private:
    struct RequestContext;

    [[nodiscard]] bool isCurrent(const RequestContext& context) const;
    [[nodiscard]] ValidityPredicate currentValidity() const;
    template <typename T>
    QCoro::Task<T> startInScope(const std::function<QCoro::Task<T>()>& body,
                                ValidityPredicate isValid);
    QCoro::Task<Json> send(std::shared_ptr<const RequestContext> context, std::string attemptBase,
                           reactive::CancelToken cancel, std::chrono::milliseconds timeout);
    QCoro::Task<Json> perform(RequestOptions options);
    QCoro::Task<Json> performOnce(RequestOptions& options);
    [[nodiscard]] HttpFailure readErrorResponse(const RequestOptions& options,
                                                const HttpFailure& failure) const;
    [[nodiscard]] bool passesDispatchGuard(const RequestOptions& options) const;

    std::string m_baseUrl;
    HttpConfig m_config;
    TokenManager& m_tokens;
    reactive::TimerService& m_timers;
    std::function<QCoro::Task<void>(std::chrono::milliseconds)> m_delay;
    std::unique_ptr<HttpClient> m_client;
    AuthInterceptor m_auth;
    RetryPolicy m_retry;
    QList<std::pair<QByteArray, QByteArray>> m_baseHeaders;
    std::map<long long, std::function<bool(const RequestOptions&)>> m_guards;
    long long m_lastGuard = 0;
    std::shared_ptr<ApiRecovery> m_recovery;
    std::vector<std::pair<long long, ValidityPredicate>> m_scopes;
    long long m_lastScope = 0;
};

template <typename T>
QCoro::Task<T> HttpService::runWithValidity(std::function<QCoro::Task<T>()> body,
                                            ValidityPredicate isValid)
{
    QCoro::Task<T> running = startInScope<T>(body, std::move(isValid));
    if constexpr (std::is_void_v<T>)
        co_await std::move(running);
    else
        co_return co_await std::move(running);
}

template <typename T>
QCoro::Task<T> HttpService::startInScope(const std::function<QCoro::Task<T>()>& body,
                                         ValidityPredicate isValid)
{
    const long long id = ++m_lastScope;
    m_scopes.emplace_back(id, std::move(isValid));
    struct Leave {
        std::vector<std::pair<long long, ValidityPredicate>>& scopes;
        long long id;
        ~Leave()
        {
            std::erase_if(scopes, [this](const auto& scope) { return scope.first == id; });
        }
    } leave{m_scopes, id};
    // Tasks start at once: this runs body up to its first wait while the scope is open.
    return body();
}

} // namespace xboard
