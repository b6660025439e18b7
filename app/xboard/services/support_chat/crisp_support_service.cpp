#include "app/xboard/services/support_chat/crisp_support_service.h"

#include "reactive/spawn.h"

#include <QDebug>
#include <QUrlQuery>

#include <algorithm>
#include <typeinfo>

namespace xbpanel {

namespace crisp_support {

constexpr char kChatOrigin[] = "https://go.crisp.chat";
constexpr char kSessionSource[] = "Windows(v0.0.1-202611120010)";
constexpr double kBytesPerGigabyte = 1'073'741'824.0;

class NoWebViewChatDriver final : public CrispChatDriver {
public:
    QCoro::Task<void> open(std::string) override
    {
        throw CrispChatException(CrispChatFailure::webViewUnavailable);
        co_return;
    }
    // Nothing was ever shown, so there is no session to reset.
    QCoro::Task<void> reset(std::string) override { co_return; }
    QCoro::Task<std::optional<std::string>> readSessionId() override
    {
        throw CrispChatException(CrispChatFailure::windowClosed);
        co_return std::nullopt;
    }
    QCoro::Task<void> setSessionData(std::string, std::string) override
    {
        throw CrispChatException(CrispChatFailure::windowClosed);
        co_return;
    }
    QCoro::Task<void> showChat() override
    {
        throw CrispChatException(CrispChatFailure::windowClosed);
        co_return;
    }
    QCoro::Task<void> closeCurrentQuietly() override { co_return; }
};

template <typename T>
reactive::SharedCompleter<T> runAfter(reactive::SharedCompleter<void> previous,
                                      std::function<QCoro::Task<T>()> body)
{
    return reactive::SharedCompleter<T>::start(
        [](reactive::SharedCompleter<void> previous,
           std::function<QCoro::Task<T>()> body) -> QCoro::Task<T> {
            try {
                co_await previous;
            } catch (...) {
                // The queue only orders the steps; an earlier step's failure is its own.
            }
            co_return co_await body();
        }(std::move(previous), std::move(body)));
}

template <typename T>
reactive::SharedCompleter<void> settledOf(reactive::SharedCompleter<T> step)
{
    return reactive::SharedCompleter<void>::start(
        [](reactive::SharedCompleter<T> step) -> QCoro::Task<void> {
            try {
                co_await step;
            } catch (...) {
                // Dropped: see runAfter.
            }
        }(std::move(step)));
}

} // namespace crisp_support

std::unique_ptr<CrispChatDriver> createPlatformCrispChatDriver()
{
    return std::make_unique<crisp_support::NoWebViewChatDriver>();
}

QUrl crispEmbedUrl(const std::string& websiteId)
{
    QUrl url(QString::fromLatin1(crisp_support::kChatOrigin));
    url.setPath(QStringLiteral("/chat/embed/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("website_id"), QString::fromStdString(websiteId));
    url.setQuery(query);
    return url;
}

bool openCrispInBrowser(const std::function<bool(const QUrl&)>& openLink,
                        const std::string& websiteId)
{
    const std::string id = QString::fromStdString(websiteId).trimmed().toStdString();
    return !id.empty() && openLink(crispEmbedUrl(id));
}

std::vector<std::pair<std::string, std::string>>
crispSessionData(const std::optional<XbDomainSubscription>& subscription)
{
    std::vector<std::pair<std::string, std::string>> data{
        {"Source", crisp_support::kSessionSource}};
    if (!subscription)
        return data;
    data.emplace_back("Email", subscription->email);
    data.emplace_back("Plan", subscription->planName.value_or("未订阅套餐"));
    data.emplace_back("Expires",
                      subscription->expiredAt
                          ? subscription->expiredAt->date().toString(Qt::ISODate).toStdString()
                          : std::string("无限期"));
    const long long total = subscription->totalBytes;
    const long long remaining =
        std::clamp(total - subscription->usedBytes, 0LL, std::max(total, 0LL));
    data.emplace_back(
        "Traffic",
        QString::number(remaining / crisp_support::kBytesPerGigabyte, 'f', 2).toStdString() +
            " GB");
    return data;
}

CrispSupportService::CrispSupportService(std::unique_ptr<CrispChatDriver> driver,
                                         reactive::TimerService& timers,
                                         std::function<std::string()> websiteId)
    : m_driver(std::move(driver)), m_timers(timers), m_websiteId(std::move(websiteId))
{
    m_tail.complete();
}

std::string CrispSupportService::websiteId() const
{
    return QString::fromStdString(m_websiteId()).trimmed().toStdString();
}

QCoro::Task<CrispOpenResult>
CrispSupportService::open(std::function<bool()> isAlive,
                          std::optional<XbDomainSubscription> subscription)
{
    const std::string id = websiteId();
    if (id.empty())
        co_return CrispOpenResult{CrispChatFailure::notConfigured};
    if (m_inFlight)
        co_return co_await *m_inFlight;
    const long long generation = m_generation;
    auto request = crisp_support::runAfter<CrispOpenResult>(
        m_tail, [this, id, generation, isAlive, subscription] {
            return openBody(id, generation, isAlive, subscription);
        });
    m_tail = crisp_support::settledOf(request);
    m_inFlight = request;
    const CrispOpenResult result = co_await request;
    if (m_inFlight == request)
        m_inFlight.reset();
    co_return result;
}

QCoro::Task<CrispOpenResult>
CrispSupportService::openBody(std::string websiteId, long long generation,
                              std::function<bool()> isAlive,
                              std::optional<XbDomainSubscription> subscription)
{
    const std::function<bool()> current = [this, generation, isAlive] {
        return generation == m_generation && isAlive();
    };
    const CrispOpenResult cancelled{CrispChatFailure::cancelled};
    CrispChatFailure step = CrispChatFailure::resetFailed;
    std::optional<CrispOpenResult> result;
    try {
        if (!current())
            co_return cancelled;
        if (m_resetPending) {
            co_await m_driver->reset(websiteId);
            m_resetPending = false;
        }
        if (!current())
            co_return cancelled;
        step = CrispChatFailure::startupFailed;
        co_await m_driver->open(websiteId);
        if (!current())
            result = cancelled;
        step = CrispChatFailure::sessionNotReady;
        if (!result && !(co_await waitForSession(current))) {
            qInfo() << "[CrispSupport] session_not_ready_or_cancelled";
            result = current() ? CrispOpenResult{CrispChatFailure::sessionNotReady} : cancelled;
        }
        step = CrispChatFailure::sessionDataFailed;
        if (!result) {
            co_await pushSessionData(current, subscription);
            if (current())
                co_await m_driver->showChat();
            result = current() ? CrispOpenResult{} : cancelled;
        }
    } catch (const std::exception& error) {
        qInfo().noquote() << "[CrispSupport] open_or_session_data_failed type="
                          << typeid(error).name();
        const auto* chat = dynamic_cast<const CrispChatException*>(&error);
        result = !current() ? cancelled : CrispOpenResult{chat ? chat->kind() : step};
    }
    if (result->failure && current()) {
        try {
            co_await m_driver->closeCurrentQuietly();
        } catch (const std::exception&) {
            // Closing quietly: a window that will not close is not this request's failure.
        }
    }
    co_return *result;
}

QCoro::Task<std::optional<std::string>>
CrispSupportService::waitForSession(const std::function<bool()>& current)
{
    const reactive::Milliseconds until = m_timers.now() + kSessionWait;
    while (m_timers.now() < until) {
        reactive::SharedCompleter<std::optional<std::string>> read;
        const reactive::TimerHandle limit =
            m_timers.schedule(kSessionRead, [read]() mutable { read.complete(std::nullopt); });
        reactive::spawn(
            [](CrispChatDriver& driver,
               reactive::SharedCompleter<std::optional<std::string>> read) -> QCoro::Task<void> {
                try {
                    read.complete(co_await driver.readSessionId());
                } catch (...) {
                    read.fail(std::current_exception());
                }
            }(*m_driver, read),
            "CrispSupportService.readSessionId");
        const std::optional<std::string> id = co_await read;
        if (!current())
            co_return std::nullopt;
        if (id && !id->empty())
            co_return id;
        co_await pause(std::min(kSessionPoll, until - m_timers.now()));
    }
    co_return std::nullopt;
}

QCoro::Task<void> CrispSupportService::pause(reactive::Milliseconds delay)
{
    reactive::SharedCompleter<void> wake;
    m_wakeUps.push_back(wake);
    const reactive::TimerHandle timer =
        m_timers.schedule(delay, [wake]() mutable { wake.complete(); });
    co_await wake;
    std::erase(m_wakeUps, wake);
}

QCoro::Task<void>
CrispSupportService::pushSessionData(const std::function<bool()>& current,
                                     const std::optional<XbDomainSubscription>& subscription)
{
    for (const auto& [key, value] : crispSessionData(subscription)) {
        if (!current())
            throw CrispChatException(CrispChatFailure::cancelled);
        co_await m_driver->setSessionData(key, value);
    }
}

void CrispSupportService::resetSession()
{
    ++m_generation;
    for (reactive::SharedCompleter<void>& wake : std::exchange(m_wakeUps, {}))
        wake.complete();
    m_inFlight.reset();
    auto step = crisp_support::runAfter<void>(m_tail, [this] { return resetBody(websiteId()); });
    m_tail = crisp_support::settledOf(step);
}

QCoro::Task<void> CrispSupportService::resetBody(std::string websiteId)
{
    try {
        co_await m_driver->reset(std::move(websiteId));
        m_resetPending = false;
    } catch (const std::exception&) {
        m_resetPending = true;
        qInfo() << "[CrispSupport] reset_failed";
    }
}

} // namespace xbpanel
