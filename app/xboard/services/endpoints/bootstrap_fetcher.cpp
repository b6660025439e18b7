#include "app/xboard/services/endpoints/bootstrap_fetcher.h"

#include "app/common/network/http_client_exception.h"
#include "app/models/record/coded_exception.h"
#include "app/models/record/has_code.h"
#include "app/xboard/models/bootstrap_document.h"
#include "app/xboard/models/xboard_codes.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/release_http_client.h"
#include "reactive/with_timeout.h"

#include <QDebug>

#include <algorithm>

namespace xbpanel {
namespace {

constexpr const char* kFetchEnded = "Bootstrap deadline or completion";
constexpr const char* kAttemptDeadline = "Bootstrap attempt deadline";

// The attempt's own time limit fired.
struct AttemptTimedOut final : records::CodedException {
    AttemptTimedOut()
        : CodedException(kAttemptDeadline, codes::kBootstrapAttemptTimeout, kAttemptDeadline,
                         std::nullopt)
    {}
};

enum class AttemptEnd { Bytes, Final, Retry };

AttemptEnd endOfFailure(std::exception_ptr failure)
{
    // A slow or unreachable mirror may answer the next attempt; any other failure would repeat.
    static constexpr const records::CodeEntry* kRetried[] = {
        &codes::kBootstrapAttemptTimeout,  &network::codes::kConnectionTimeout,
        &network::codes::kSendTimeout,     &network::codes::kReceiveTimeout,
        &network::codes::kConnectionError,
    };
    const bool retried = std::ranges::any_of(
        kRetried, [&](const records::CodeEntry* code) { return records::hasCode(failure, *code); });
    return retried ? AttemptEnd::Retry : AttemptEnd::Final;
}

} // namespace

// One fetch's shared state: the walk may run on after the deadline answered for it.
struct BootstrapFetcher::Walk {
    Walk(BootstrapDecryptor walkDecryptor, BoundedHttpClient& walkClient,
         reactive::TimerService& walkTimers)
        : decryptor(std::move(walkDecryptor)), client(walkClient), timers(walkTimers),
          startedAt(walkTimers.now())
    {}

    BootstrapDecryptor decryptor;
    BoundedHttpClient& client;
    reactive::TimerService& timers;
    reactive::Milliseconds startedAt;
    bool active = true;
    std::vector<reactive::CancelToken> inFlight;

    [[nodiscard]] bool isActive() const
    {
        return active && timers.now() - startedAt < kFetchDeadline;
    }
    void finish()
    {
        active = false;
        for (reactive::CancelToken& token : std::exchange(inFlight, {}))
            token.cancel(kFetchEnded);
    }
    void forget(const reactive::CancelToken& token) { std::erase(inFlight, token); }
};

namespace {

using Walk = BootstrapFetcher::Walk;

QCoro::Task<network::HttpResponse> attempt(std::shared_ptr<Walk> walk, std::string url,
                                           reactive::CancelToken token,
                                           reactive::Milliseconds limit)
{
    std::function<network::HttpResponse()> timedOut = [token]() mutable -> network::HttpResponse {
        token.cancel(kAttemptDeadline);
        throw AttemptTimedOut();
    };
    QCoro::Task<network::HttpResponse> request =
        walk->client.get(QUrl(QString::fromStdString(url)), token, limit, kMaxBootstrapBytes);
    co_return co_await reactive::withTimeout(std::move(request), walk->timers, limit,
                                             std::move(timedOut));
}

QCoro::Task<std::optional<QByteArray>> download(std::shared_ptr<Walk> walk, std::string url)
{
    for (int round = 0; round < BootstrapFetcher::kAttemptsPerUrl; ++round) {
        const reactive::Milliseconds left =
            BootstrapFetcher::kFetchDeadline - (walk->timers.now() - walk->startedAt);
        if (!walk->isActive() || left <= reactive::Milliseconds(0))
            co_return std::nullopt;
        const reactive::Milliseconds limit = std::min(left, BootstrapFetcher::kAttemptLimit);
        reactive::CancelToken token;
        walk->inFlight.push_back(token);
        std::optional<network::HttpResponse> response;
        AttemptEnd end = AttemptEnd::Bytes;
        try {
            response = co_await attempt(walk, url, token, limit);
        } catch (...) {
            end = endOfFailure(std::current_exception());
        }
        walk->forget(token);
        if (!walk->isActive())
            co_return std::nullopt;
        if (end == AttemptEnd::Final)
            co_return std::nullopt;
        if (end == AttemptEnd::Retry)
            continue;
        const bool ok = response->statusCode >= 200 && response->statusCode <= 299;
        if (!ok || response->body.isEmpty())
            co_return std::nullopt;
        co_return std::move(response->body);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<BootstrapFetchResult>> tryUrls(std::shared_ptr<Walk> walk,
                                                         std::vector<std::string> urls)
{
    std::optional<BootstrapDecryptFailure> lastFailure;
    for (const std::string& url : urls) {
        if (!walk->isActive())
            co_return std::nullopt;
        std::optional<QByteArray> bytes;
        try {
            bytes = co_await download(walk, url);
        } catch (const std::exception& error) {
            qDebug() << "[Bootstrap] download failed:" << error.what();
        }
        if (!walk->isActive())
            co_return std::nullopt;
        const std::optional<BootstrapParseResult> parsed =
            bytes ? parseBootstrapDocument(*bytes) : std::nullopt;
        if (!parsed)
            continue;
        BootstrapDecryptResult decrypted = walk->decryptor.decrypt(parsed->envelope);
        if (!decrypted.payload) {
            lastFailure = decrypted.failure;
            continue;
        }
        SentryBootstrap::setTag("bootstrap.stage", "remote_fetched");
        SentryBootstrap::setTag("bootstrap.envelope_source", "remote");
        SentryBootstrap::setTag("bootstrap.parse_path", parsed->parsePath);
        co_return BootstrapFetchResult{.payload = std::move(decrypted.payload),
                                       .url = url,
                                       .envelope = parsed->envelope,
                                       .parsePath = parsed->parsePath,
                                       .failure = std::nullopt};
    }
    if (!walk->isActive() || !lastFailure)
        co_return std::nullopt;
    SentryBootstrap::setTag("bootstrap.decryption_failure",
                            std::string(records::toWire(*lastFailure)));
    BootstrapFetchResult failed;
    failed.failure = lastFailure;
    co_return failed;
}

} // namespace

BootstrapFetcher::BootstrapFetcher(BootstrapDecryptor decryptor, BoundedHttpClient& client,
                                   reactive::TimerService& timers)
    : m_decryptor(std::move(decryptor)), m_client(client), m_timers(timers)
{}

QCoro::Task<std::optional<BootstrapFetchResult>>
BootstrapFetcher::fetch(std::vector<std::string> urls)
{
    auto walk = std::make_shared<Walk>(m_decryptor, m_client, m_timers);
    std::function<std::optional<BootstrapFetchResult>()> deadline = [walk] {
        walk->finish();
        return std::optional<BootstrapFetchResult>();
    };
    QCoro::Task<std::optional<BootstrapFetchResult>> walking = tryUrls(walk, std::move(urls));
    std::optional<BootstrapFetchResult> result;
    std::exception_ptr failure;
    try {
        result = co_await reactive::withTimeout(std::move(walking), m_timers, kFetchDeadline,
                                                std::move(deadline));
    } catch (...) {
        failure = std::current_exception();
    }
    const bool late = !walk->isActive();
    walk->finish();
    if (failure)
        std::rethrow_exception(failure);
    co_return late ? std::nullopt : result;
}

} // namespace xbpanel
