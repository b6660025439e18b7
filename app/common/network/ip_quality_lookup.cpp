/*
 * Asks several IP-information services about one address and settles on a single report. A shared
 * Lookup object starts the services stage by stage; every request runs as its own coroutine and
 * reports back through onAnswer() or onFailure(), which lower the pending count and may start the
 * next stage early. The result is completed once, and whatever arrives later is ignored.
 * Completing it before cancelling the remaining requests is the order the whole class depends on.
 */
#include "app/common/network/ip_quality_lookup.h"

#include "app/common/network/http_client_exception.h"
#include "app/common/network/http_exchange.h"

#include "app/common/network/network_codes.h"
#include "reactive/shared_completer.h"
#include "reactive/spawn.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace network {

namespace {

using models::IpQualitySource;

// Bounds a request twice: as its silence time and as the deadline for the whole exchange.
constexpr std::chrono::seconds kSourceTimeout{8};
constexpr std::chrono::seconds kStageSpacing{1};

// The sources of one inner list are asked together, and the lists start in this order.
const std::array<std::vector<IpQualitySource>, 4>& stages()
{
    using enum IpQualitySource;
    static const std::array<std::vector<IpQualitySource>, 4> all{
        {{IpApi, IpQualityScore, ProxyCheck}, {IpData}, {IpRegistry}, {AbuseIpDb}}};
    return all;
}

// One lookup: its stages, the requests in flight and the best answer so far. Requests and the
// stage timer reach it through shared and weak pointers, so it lives until the last of them ends.
class Lookup final : public std::enable_shared_from_this<Lookup> {
public:
    Lookup(QNetworkAccessManager& client, std::string address, IpQualityLookupOptions options)
        : m_client(client), m_address(std::move(address)), m_options(std::move(options))
    {}

    // Must be called on an object already owned by a shared_ptr: in the constructor
    // weak_from_this() would still be empty. The listener holds a weak pointer, so the caller's
    // token does not keep the lookup alive.
    void start(reactive::CancelToken outer)
    {
        m_outerListener = outer.onCancel([weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->abort();
        });
        m_outer = outer;
        launch();
    }

    [[nodiscard]] QCoro::Task<models::IpQuality> result() const { return m_result.future(); }

    // m_outer is empty if start() never ran, and then there is no listener to remove.
    ~Lookup()
    {
        if (m_outer)
            m_outer->removeListener(m_outerListener);
    }

private:
    // Entered from start(), from the stage timer, and from a report that leaves nothing pending.
    // The timer is cancelled first, because after an early entry the old one would start the
    // following stage too soon.
    void launch()
    {
        m_stageTimer.cancel();
        if (m_result.isCompleted())
            return;
        if (m_nextStage == stages().size()) {
            finish();
            return;
        }
        const auto& stage = stages()[m_nextStage++];
        // The whole stage is counted before any request starts. If the first of three ended at
        // once, the count would drop to 2 and not to zero, which would launch the next stage.
        m_pending += int(stage.size());
        for (const IpQualitySource source : stage)
            reactive::spawn(fetch(shared_from_this(), source), "ip quality source");
        // Without a definite answer the stages start at about 0, 1, 2 and 3 s. The last one sets
        // no timer; the final launch() then comes from the report that empties the pending count.
        if (m_nextStage < stages().size())
            m_stageTimer = m_options.timers->schedule(kStageSpacing, [weak = weak_from_this()] {
                if (const auto self = weak.lock())
                    self->launch();
            });
    }

    // Static with an owning pointer as parameter: the coroutine frame keeps the lookup alive
    // across the wait, even when the caller is gone.
    static QCoro::Task<void> fetch(std::shared_ptr<Lookup> self, IpQualitySource source)
    {
        reactive::CancelToken token;
        self->m_requests.push_back(token);
        // Cancelling by the deadline and by stopAll() both surface as a cancelled request; this
        // flag marks the first as a time-out.
        auto timedOut = std::make_shared<bool>(false);
        // The silence time restarts with every byte, so a service that trickles its reply could
        // outlast it. This deadline does not restart.
        reactive::TimerHandle deadline =
            self->m_options.timers->schedule(kSourceTimeout, [token, timedOut]() mutable {
                *timedOut = true;
                token.cancel("timeout");
            });
        try {
            HttpRequestSpec spec;
            spec.url = self->m_options.endpoints.urlFor(source, self->m_address);
            spec.cancel = token;
            spec.silence = std::chrono::duration_cast<std::chrono::milliseconds>(kSourceTimeout);
            spec.certificateRule = self->m_options.certificateRule;
            auto sending = HttpExchange::send(self->m_client, std::move(spec));
            const HttpResponse response = co_await std::move(sending);
            deadline.cancel();
            // send() returns any status as an answer, so refusals are turned into failures here
            // and handled by the first catch below.
            if (response.statusCode == 429)
                throw IpQualitySourceFailure(IpQualitySourceStatus::RateLimited);
            if (response.statusCode != 200)
                throw IpQualitySourceFailure(IpQualitySourceStatus::Failed);
            // An unusable reply throws before onAnswer() is entered, so the pending count is
            // lowered by onFailure() instead.
            self->onAnswer(
                readIpQualityReply(source, self->m_address, response.body.toStdString()));
        } catch (const IpQualitySourceFailure& failure) {
            self->onFailure(source, failure.status());
        } catch (const HttpClientException& failure) {
            const bool clientTimeout = failure.type() == HttpFailureType::ConnectionTimeout ||
                                       failure.type() == HttpFailureType::SendTimeout ||
                                       failure.type() == HttpFailureType::ReceiveTimeout;
            self->onFailure(source, *timedOut || clientTimeout ? IpQualitySourceStatus::Timeout
                                                               : IpQualitySourceStatus::Failed);
        } catch (const std::exception&) {
            self->onFailure(source, IpQualitySourceStatus::Failed);
        }
    }

    void onAnswer(IpQualityAnswer answer)
    {
        --m_pending;
        if (m_result.isCompleted())
            return;
        if (!answer.inferred) {
            // Completed before stopAll(), so that the failures of the cancelled requests find a
            // finished lookup. The other way round they would be recorded and could launch another
            // stage.
            m_result.complete(std::move(answer.quality));
            stopAll();
            return;
        }
        // The first inferred answer is kept, and later ones do not replace it. It is held back
        // while a definite answer is still possible.
        if (!m_best)
            m_best = std::move(answer.quality);
        if (m_pending == 0)
            launch();
    }

    void onFailure(IpQualitySource source, IpQualitySourceStatus status)
    {
        --m_pending;
        if (m_result.isCompleted())
            return;
        m_failures.emplace_back(source, status);
        if (m_pending == 0)
            launch();
    }

    void finish()
    {
        // A request still running may yet bring a definite answer.
        if (m_pending > 0)
            return;
        if (m_best) {
            m_result.complete(*m_best);
            return;
        }
        // Failures were appended in the order the requests ended; sorting by source makes the
        // message independent of timing.
        std::ranges::sort(m_failures, {}, [](const auto& failure) { return failure.first; });
        m_result.fail(std::make_exception_ptr(IpQualityLookupException(m_failures)));
    }

    void abort()
    {
        if (m_result.isCompleted())
            return;
        // Fails the result before stopping the requests, for the same reason as in onAnswer().
        m_result.fail(std::make_exception_ptr(
            HttpClientException(HttpFailureType::Cancelled, "ip quality lookup cancelled")));
        stopAll();
    }

    // Aborts every request still running; their failures are ignored from now on.
    void stopAll()
    {
        m_stageTimer.cancel();
        // The list also holds tokens of requests that have ended. m_result must be completed by
        // now: a cancelled request may report during this loop, and a launch() from there would
        // add to the list being walked.
        for (reactive::CancelToken& request : m_requests)
            request.cancel("ip quality lookup finished");
    }

    QNetworkAccessManager& m_client;
    std::string m_address;
    IpQualityLookupOptions m_options;
    std::optional<reactive::CancelToken> m_outer;
    int m_outerListener = 0;
    reactive::SharedCompleter<models::IpQuality> m_result;
    std::vector<reactive::CancelToken> m_requests;
    IpQualityFailures m_failures;
    // The first inferred report, used only when all stages end without a definite one.
    std::optional<models::IpQuality> m_best;
    std::size_t m_nextStage = 0;
    // Requests started but not yet reported, across all stages and not just the latest.
    int m_pending = 0;
    reactive::TimerHandle m_stageTimer;
};

std::string describeFailures(const IpQualityFailures& failures)
{
    std::string text;
    for (const auto& [source, status] : failures) {
        if (!text.empty())
            text += ", ";
        text += std::string(records::toWire(source)) + " " + std::string(records::toWire(status));
    }
    return text;
}

} // namespace

// The base class is built first and reads the list twice; only then is it moved into the member.
IpQualityLookupException::IpQualityLookupException(IpQualityFailures failures)
    : CodedException("IpQualityLookupException(" + describeFailures(failures) + ")",
                     codes::kIpQualityLookupFailed, describeFailures(failures), std::nullopt),
      m_failures(std::move(failures))
{}

std::string IpQualityLookupException::describe() const
{
    return describeFailures(m_failures);
}

// The local pointer keeps the lookup alive while its result is awaited. The client, timer service
// and certificate rule are not owned and must outlive the requests.
QCoro::Task<models::IpQuality> lookupIpQuality(QNetworkAccessManager& client, std::string address,
                                               reactive::CancelToken cancel,
                                               IpQualityLookupOptions options)
{
    auto lookup = std::make_shared<Lookup>(client, std::move(address), std::move(options));
    lookup->start(std::move(cancel));
    auto result = lookup->result();
    co_return co_await std::move(result);
}

} // namespace network
