#include "app/xboard/services/subscription/encrypted_subscription_service.h"

#include "app/common/network/http_client_exception.h"
#include "app/common/network/response_too_large_exception.h"
#include "app/models/record/utf8_text.h"
#include "app/models/record/yaml_reader.h"
#include "app/xboard/config/envelope_labels.h"
#include "app/xboard/models/bootstrap_document.h"
#include "app/xboard/services/release_http_client.h"
#include "reactive/with_timeout.h"

#include "reactive/run_in_background.h"
#include "reactive/shared_completer.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <set>

namespace xbpanel {
namespace {

constexpr const char* kSubscriptionAttemptDeadline = "attempt deadline";
constexpr const char* kSubscriptionRaceFinished = "race finished";
// Small subscriptions open at once; a thread hop would cost more than the work.
constexpr qsizetype kOffThreadBytes = 1024 * 1024;

// One place to try: the URL is none when the subscribe URL cannot be rewritten for it.
struct SubscriptionCandidate {
    std::optional<std::string> url;
    std::string regionName;
};

EncryptedSubscriptionResult failedWith(EncryptedSubscriptionFailure failure)
{
    return EncryptedSubscriptionResult{.failure = failure, .bytes = {}, .url = {}};
}

std::optional<long long> panelCodeOf(const QByteArray& body)
{
    if (body.isEmpty())
        return std::nullopt;
    const std::string text = QString::fromUtf8(body).toStdString();
    const records::Json json = records::Json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("code"))
        return std::nullopt;
    const records::Json& code = json["code"];
    if (code.is_number_integer())
        return code.get<long long>();
    if (code.is_number_float()) {
        const double value = code.get<double>();
        if (!std::isfinite(value) || std::abs(value) > 9.0e18)
            return std::nullopt;
        return static_cast<long long>(value);
    }
    const QString asText =
        QString::fromStdString(code.is_string() ? code.get<std::string>() : code.dump());
    bool ok = false;
    const long long parsed = asText.trimmed().toLongLong(&ok);
    return ok ? std::optional<long long>(parsed) : std::nullopt;
}

// Whether opened bytes are a core configuration: UTF-8 YAML whose root maps "proxies" to a
// list or "proxy-providers" to a mapping.
bool isCoreConfiguration(const QByteArray& plaintext)
{
    const std::string_view text(plaintext.constData(), static_cast<std::size_t>(plaintext.size()));
    if (!records::isValidUtf8(text))
        return false;
    try {
        const records::Json root = records::readYaml(text);
        if (!root.is_object())
            return false;
        const auto proxies = root.find("proxies");
        const auto providers = root.find("proxy-providers");
        return (proxies != root.end() && proxies->is_array()) ||
               (providers != root.end() && providers->is_object());
    } catch (const std::exception&) {
        return false;
    }
}

// Runs off the main thread: a subscription may be tens of megabytes.
std::optional<QByteArray> openSubscriptionBody(const BootstrapDecryptor& decryptor,
                                               const QByteArray& body)
{
    const std::optional<BootstrapParseResult> parsed = parseBootstrapDocument(body);
    if (!parsed)
        return std::nullopt;
    RawDecryptResult opened =
        decryptor.open(kSubscriptionEnvelopeLabel, parsed->envelope.encrypted);
    if (!opened.plaintext || !isCoreConfiguration(*opened.plaintext))
        return std::nullopt;
    return std::move(opened.plaintext);
}

EncryptedSubscriptionFailure failureOfRequestError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const network::ResponseTooLargeException&) {
        return EncryptedSubscriptionFailure::DecryptFailed;
    } catch (const network::HttpClientException& failure) {
        if (failure.statusCode())
            return subscriptionFailureOf(*failure.statusCode(), {});
        return EncryptedSubscriptionFailure::Network;
    } catch (...) {
        return EncryptedSubscriptionFailure::Network;
    }
}

} // namespace

EncryptedSubscriptionFailure subscriptionFailureOf(int status, const QByteArray& body)
{
    using enum EncryptedSubscriptionFailure;
    switch (panelCodeOf(body).value_or(0)) {
    case 40301:
    case 40302:
    case 40303:
        return Unauthorized;
    case 40304:
        return SubscriptionExpired;
    case 40305:
        return NoActivePlan;
    case 40307:
        return TrafficExhausted;
    case 50001:
        return ServerNotConfigured;
    default:
        break;
    }
    if (status == 401 || status == 403 || status == 404 || status >= 500)
        return Network;
    return Unknown;
}

// One download's shared state. Groups run one after the other; within a group up to two
// workers share a cursor, and the first success, the last worker, the group's time share or
// the caller's cancellation closes it, whichever comes first; later answers are dropped.
struct EncryptedSubscriptionService::Race {
    Race(const BootstrapDecryptor& raceDecryptor, BoundedHttpClient& raceClient,
         reactive::TimerService& raceTimers, std::string raceSubscribeUrl,
         reactive::CancelToken raceCancel)
        : decryptor(raceDecryptor), client(raceClient), timers(raceTimers),
          subscribeUrl(std::move(raceSubscribeUrl)), cancel(std::move(raceCancel)),
          startedAt(raceTimers.now())
    {}

    struct Group {
        int number = 0;
        std::vector<SubscriptionCandidate> candidates;
        std::size_t cursor = 0;
        int workers = 0;
        bool open = true;
        std::optional<EncryptedSubscriptionResult> winner;
        std::vector<reactive::CancelToken> attempts;
        reactive::SharedCompleter<void> closed;

        void close()
        {
            if (!open)
                return;
            open = false;
            for (reactive::CancelToken& token : std::exchange(attempts, {})) {
                if (!token.isCancelled())
                    token.cancel(kSubscriptionRaceFinished);
            }
            closed.complete();
        }
    };

    BootstrapDecryptor decryptor;
    BoundedHttpClient& client;
    reactive::TimerService& timers;
    std::string subscribeUrl;
    reactive::CancelToken cancel;
    reactive::Milliseconds startedAt;
    std::vector<EncryptedSubscriptionFailure> failures;

    [[nodiscard]] reactive::Milliseconds budgetLeft() const
    {
        return kRaceBudget - (timers.now() - startedAt);
    }
};

namespace {

using Race = EncryptedSubscriptionService::Race;
using Group = Race::Group;

QCoro::Task<EncryptedSubscriptionResult> fetchCandidate(std::shared_ptr<Race> race, std::string url,
                                                        reactive::CancelToken token)
{
    network::HttpResponse response;
    try {
        const QUrl address(QString::fromStdString(url));
        response =
            co_await race->client.get(address, token, EncryptedSubscriptionService::kClientTimeout,
                                      EncryptedSubscriptionService::kMaxBytes);
    } catch (...) {
        co_return failedWith(failureOfRequestError(std::current_exception()));
    }
    if (response.statusCode < 200 || response.statusCode > 299)
        co_return failedWith(subscriptionFailureOf(response.statusCode, response.body));
    if (response.body.isEmpty())
        co_return failedWith(EncryptedSubscriptionFailure::DecryptFailed);
    std::optional<QByteArray> plaintext;
    if (response.body.size() < kOffThreadBytes) {
        plaintext = openSubscriptionBody(race->decryptor, response.body);
    } else {
        auto opening = reactive::runInBackground(
            [decryptor = race->decryptor](QByteArray body) {
                return openSubscriptionBody(decryptor, body);
            },
            std::move(response.body));
        plaintext = co_await std::move(opening);
    }
    if (!plaintext)
        co_return failedWith(EncryptedSubscriptionFailure::DecryptFailed);
    co_return EncryptedSubscriptionResult{
        .failure = std::nullopt, .bytes = std::move(*plaintext), .url = std::move(url)};
}

QCoro::Task<EncryptedSubscriptionResult> attemptCandidate(std::shared_ptr<Race> race,
                                                          SubscriptionCandidate candidate,
                                                          reactive::CancelToken token)
{
    if (!candidate.url)
        co_return failedWith(EncryptedSubscriptionFailure::NoSubscribeUrl);
    std::function<EncryptedSubscriptionResult()> deadline = [token]() mutable {
        token.cancel(kSubscriptionAttemptDeadline);
        return failedWith(EncryptedSubscriptionFailure::Network);
    };
    QCoro::Task<EncryptedSubscriptionResult> fetching = fetchCandidate(race, *candidate.url, token);
    co_return co_await reactive::withTimeout(std::move(fetching), race->timers,
                                             EncryptedSubscriptionService::kAttemptLimit,
                                             std::move(deadline));
}

void logAttempt(const Group& group, std::size_t index, const SubscriptionCandidate& candidate,
                qint64 elapsedMs, const EncryptedSubscriptionResult& result)
{
    const std::string outcome =
        result.failure ? std::string(records::toWire(*result.failure)) : std::string("ok");
    qInfo().noquote() << QString::fromStdString(
        "[Subscription] download group=" + std::to_string(group.number) +
        " candidate=" + std::to_string(index) + " region=" + candidate.regionName +
        " ms=" + std::to_string(elapsedMs) + " result=" + outcome);
}

QCoro::Task<void> runWorker(std::shared_ptr<Race> race, std::shared_ptr<Group> group)
{
    while (group->open && group->cursor < group->candidates.size()) {
        const std::size_t index = group->cursor++;
        const SubscriptionCandidate candidate = group->candidates[index];
        reactive::CancelToken token;
        group->attempts.push_back(token);
        const reactive::Milliseconds began = race->timers.now();
        EncryptedSubscriptionResult result = co_await attemptCandidate(race, candidate, token);
        if (!group->open)
            break;
        std::erase(group->attempts, token);
        logAttempt(*group, index, candidate, (race->timers.now() - began).count(), result);
        if (result.isSuccess()) {
            group->winner = std::move(result);
            group->close();
            break;
        }
        race->failures.push_back(*result.failure);
    }
    if (--group->workers == 0)
        group->close();
}

std::vector<SubscriptionCandidate> candidatesOf(const std::string& subscribeUrl,
                                                const std::vector<BootstrapEndpoint>& endpoints)
{
    std::vector<SubscriptionCandidate> candidates;
    for (const BootstrapEndpoint& endpoint : endpoints) {
        candidates.push_back(
            {EncryptedSubscriptionService::encryptedSubscribeUrl(subscribeUrl, endpoint.url),
             std::string(records::toWire(endpoint.region))});
    }
    if (candidates.empty())
        candidates.push_back(
            {EncryptedSubscriptionService::encryptedSubscribeUrl(subscribeUrl, std::nullopt),
             "original"});
    return candidates;
}

// The overseas endpoints get a group of their own, run first, only when a VPN is on and there
// is something else to fall back to.
std::vector<std::vector<BootstrapEndpoint>> groupsOf(std::vector<BootstrapEndpoint> endpoints,
                                                     bool vpnActive)
{
    std::set<std::string> seen;
    std::erase_if(endpoints, [&seen](const BootstrapEndpoint& endpoint) {
        return endpoint.url.empty() || !seen.insert(endpoint.url).second;
    });
    std::vector<BootstrapEndpoint> overseas;
    std::vector<BootstrapEndpoint> others;
    for (const BootstrapEndpoint& endpoint : endpoints)
        (endpoint.region == BootstrapRegion::Overseas ? overseas : others).push_back(endpoint);
    if (vpnActive && !overseas.empty() && !others.empty())
        return {std::move(overseas), std::move(others)};
    return {std::move(endpoints)};
}

QCoro::Task<std::optional<EncryptedSubscriptionResult>>
runGroup(std::shared_ptr<Race> race, std::shared_ptr<Group> group, reactive::Milliseconds share)
{
    const reactive::TimerHandle timer = race->timers.schedule(share, [group] { group->close(); });
    const int cancelListener = race->cancel.onCancel([group] { group->close(); });
    group->workers = group->candidates.size() > 1 ? 2 : 1;
    for (int worker = group->workers; worker > 0 && group->open; --worker)
        runWorker(race, group);
    co_await group->closed;
    race->cancel.removeListener(cancelListener);
    co_return std::move(group->winner);
}

EncryptedSubscriptionResult bestFailure(std::vector<EncryptedSubscriptionFailure> failures)
{
    if (failures.empty())
        return failedWith(EncryptedSubscriptionFailure::Network);
    std::stable_sort(failures.begin(), failures.end());
    const auto definitive = std::find_if(failures.begin(), failures.end(),
                                         [](auto failure) { return isDefinitive(failure); });
    return failedWith(definitive != failures.end() ? *definitive : failures.front());
}

} // namespace

EncryptedSubscriptionService::EncryptedSubscriptionService(
    BootstrapDecryptor decryptor, std::unique_ptr<BoundedHttpClient> client,
    reactive::TimerService& timers)
    : m_decryptor(std::move(decryptor)), m_client(std::move(client)), m_timers(timers)
{}

EncryptedSubscriptionService::~EncryptedSubscriptionService() = default;

QCoro::Task<EncryptedSubscriptionResult>
EncryptedSubscriptionService::download(std::string subscribeUrl, reactive::CancelToken cancel,
                                       std::vector<BootstrapEndpoint> endpoints, bool vpnActive)
{
    auto race = std::make_shared<Race>(m_decryptor, *m_client, m_timers, subscribeUrl, cancel);
    const std::vector<std::vector<BootstrapEndpoint>> groups =
        groupsOf(std::move(endpoints), vpnActive);
    for (std::size_t number = 0; number < groups.size(); ++number) {
        const reactive::Milliseconds left = race->budgetLeft();
        if (cancel.isCancelled() || left <= reactive::Milliseconds(0))
            break;
        auto group = std::make_shared<Group>();
        group->number = static_cast<int>(number);
        group->candidates = candidatesOf(subscribeUrl, groups[number]);
        const bool firstOfTwo = groups.size() == 2 && number == 0;
        std::optional<EncryptedSubscriptionResult> winner =
            co_await runGroup(race, group, firstOfTwo ? left / 2 : left);
        if (winner)
            co_return std::move(*winner);
    }
    co_return bestFailure(std::move(race->failures));
}

} // namespace xbpanel
