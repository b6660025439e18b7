#include "xboard_sdk/core/retry/api_recovery.h"

#include "reactive/timer_service.h"
#include "xboard_sdk/core/http/panel_body.h"
#include "xboard_sdk/core/logging/sdk_logger.h"
#include "xboard_sdk/core/retry/recoverable_requests.h"

#include <algorithm>

namespace xboard {
namespace {

constexpr const char* kBudgetExhausted = "API request budget exhausted";

bool isConnectionLevel(HttpFailureKind kind)
{
    return kind == HttpFailureKind::ConnectTimeout || kind == HttpFailureKind::SendTimeout ||
           kind == HttpFailureKind::ReceiveTimeout || kind == HttpFailureKind::ConnectionError;
}

HttpFailure cancellation(const std::string& reason)
{
    return std::move(HttpFailure(HttpFailureKind::Cancel, reason).withError(reason));
}

} // namespace

ApiRecovery::ApiRecovery(CandidateSource candidates, AnsweredCallback answered,
                         reactive::TimerService& clock)
    : m_candidateSource(std::move(candidates)), m_answered(std::move(answered)), m_clock(clock)
{}

std::string ApiRecovery::canonical(const std::string& url)
{
    std::string out = url;
    while (!out.empty() && out.back() == '/')
        out.pop_back();
    return out;
}

std::vector<std::string> ApiRecovery::candidates() const
{
    std::vector<std::string> out;
    for (const std::string& url : m_candidateSource()) {
        std::string item = canonical(url);
        if (!item.empty() && std::find(out.begin(), out.end(), item) == out.end())
            out.push_back(std::move(item));
    }
    return out;
}

bool ApiRecovery::isEndpointHealthy(const std::string& url) const
{
    const auto it = m_endpointCoolDowns.find(canonical(url));
    return it == m_endpointCoolDowns.end() || it->second <= m_clock.now();
}

bool ApiRecovery::isCandidateAllowed(const std::string& url, const std::string& method,
                                     const std::string& path) const
{
    if (!isEndpointHealthy(url))
        return false;
    const auto it = m_routeCoolDowns.find({canonical(url), routeKeyOf(method, path)});
    return it == m_routeCoolDowns.end() || it->second <= m_clock.now();
}

bool ApiRecovery::isCandidateEndpoint(const std::string& url) const
{
    const auto list = candidates();
    return std::find(list.begin(), list.end(), canonical(url)) != list.end();
}

void ApiRecovery::cancelInFlight(const std::string& reason)
{
    auto tokens = std::exchange(m_inFlight, {});
    for (reactive::CancelToken& token : tokens)
        token.cancel(reason);
}

void ApiRecovery::onCandidatesChanged()
{
    ++m_generation;
    cancelInFlight("API candidates changed");
    const auto list = candidates();
    const auto gone = [&](const std::string& url) {
        return std::find(list.begin(), list.end(), url) == list.end();
    };
    std::erase_if(m_endpointCoolDowns, [&](const auto& entry) { return gone(entry.first); });
    std::erase_if(m_routeCoolDowns, [&](const auto& entry) { return gone(entry.first.first); });
}

void ApiRecovery::reset()
{
    ++m_generation;
    m_endpointCoolDowns.clear();
    m_routeCoolDowns.clear();
    cancelInFlight("API network context changed");
}

void ApiRecovery::confirm(const std::string& url)
{
    if (isCandidateEndpoint(url))
        m_endpointCoolDowns.erase(canonical(url));
}

bool ApiRecovery::isEndpointWideFailure(const HttpFailure& failure)
{
    if (!failure.response())
        return true;
    const int status = failure.response()->status;
    if (status == 502 || status == 503 || status == 504)
        return true;
    return status == 403 && panel_body::isCdnBlock(failure.response()->data);
}

void ApiRecovery::coolDown(const std::string& url, const std::string& routeKey,
                           const HttpFailure& failure)
{
    const auto end = m_clock.now() + kCoolDown;
    if (isEndpointWideFailure(failure))
        m_endpointCoolDowns[url] = end;
    else
        m_routeCoolDowns[{url, routeKey}] = end;
}

QCoro::Task<Json> ApiRecovery::run(std::string method, std::string path, Send send,
                                   std::string startBaseUrl, std::function<bool()> current,
                                   std::function<bool()> baseUrlUnchanged)
{
    auto self = shared_from_this();
    const long long generation = m_generation;
    const std::vector<std::string> list = candidates();
    const auto valid = [&] {
        return current() && m_generation == generation && candidates() == list;
    };
    const std::string routeKey = routeKeyOf(method, path);

    std::vector<std::string> order;
    const std::string start = canonical(startBaseUrl);
    if (std::find(list.begin(), list.end(), start) != list.end())
        order.push_back(start);
    for (const std::string& url : list) {
        if (std::find(order.begin(), order.end(), url) == order.end())
            order.push_back(url);
    }
    std::erase_if(order,
                  [&](const std::string& url) { return !isCandidateAllowed(url, method, path); });

    const auto startedAt = m_clock.now();
    std::optional<HttpFailure> last;
    for (std::size_t index = 0; index < order.size(); ++index) {
        const std::string& url = order[index];
        if (!isCandidateAllowed(url, method, path))
            continue;
        if (!valid())
            throw cancellation("API request cancelled");
        const auto remaining = kBudget - (m_clock.now() - startedAt);
        if (remaining <= std::chrono::milliseconds(0))
            break;
        const auto timeout = std::min(remaining, kAttemptLimit);
        SdkLogger::debug("[ApiRecovery] attempt=" + std::to_string(index + 1) + "/" +
                         std::to_string(order.size()));

        reactive::CancelToken token;
        m_inFlight.push_back(token);
        auto outOfBudget = std::make_shared<bool>(false);
        reactive::TimerHandle budget = m_clock.schedule(timeout, [token, outOfBudget]() mutable {
            *outOfBudget = true;
            token.cancel(kBudgetExhausted);
        });

        std::optional<Json> result;
        std::optional<HttpFailure> failure;
        std::exception_ptr other;
        try {
            result = co_await send(url, token, timeout);
        } catch (const HttpFailure& error) {
            failure = error;
        } catch (...) {
            other = std::current_exception();
        }
        budget.cancel();
        std::erase(m_inFlight, token);
        if (other)
            std::rethrow_exception(other);

        if (result) {
            if (!valid())
                throw cancellation("API request cancelled");
            if (isCandidateAllowed(url, method, path) && baseUrlUnchanged())
                m_answered(url);
            co_return std::move(*result);
        }
        if (!valid())
            throw *failure;
        if (failure->kind() == HttpFailureKind::Cancel) {
            if (!*outOfBudget || failure->notDispatched())
                throw *failure;
            failure = HttpFailure(HttpFailureKind::ReceiveTimeout, kBudgetExhausted);
        } else if (failure->response()) {
            if (!panel_body::isEndpointFailure(failure->response()->status,
                                               failure->response()->data))
                throw *failure;
        } else if (!isConnectionLevel(failure->kind())) {
            throw *failure;
        }
        SdkLogger::debug(
            "[ApiRecovery] endpoint_failed status=" +
            (failure->response() ? std::to_string(failure->response()->status) : "null") +
            " type=" + httpFailureKindName(failure->kind()));
        coolDown(url, routeKey, *failure);
        last = std::move(failure);
    }
    if (last)
        throw *last;
    throw HttpFailure(HttpFailureKind::ConnectionError, "No available API within request budget");
}

} // namespace xboard
