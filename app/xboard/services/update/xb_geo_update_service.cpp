#include "app/xboard/services/update/xb_geo_update_service.h"

#include "app/core/core_event_listener.h"
#include "app/core/core_event_manager.h"
#include "app/settings/preference_cache.h"
#include "reactive/shared_completer.h"
#include "reactive/spawn.h"

#include <QCoroFuture>
#include <QDebug>

#include <array>

namespace xbpanel {

namespace geo_refresh {
constexpr std::array<const char*, 4> kKinds{"GEOIP", "GEOSITE", "MMDB", "ASN"};

bool sameKind(const std::string& left, const std::string& right)
{
    return QString::fromStdString(left).compare(QString::fromStdString(right),
                                                Qt::CaseInsensitive) == 0;
}
} // namespace geo_refresh

// Waits for the core's final event for one kind; registered before the request is sent so
// that a fast answer is not missed.
class XbGeoUpdateService::Completion final : public core::CoreEventListener {
public:
    explicit Completion(std::string kind) : m_kind(std::move(kind)) {}

    void onGeoUpdate(const models::GeoUpdate& update) override
    {
        if (update.updating || !geo_refresh::sameKind(update.type, m_kind))
            return;
        outcome.complete(update.error.value_or(std::string()));
    }

    reactive::SharedCompleter<std::string> outcome;

private:
    std::string m_kind;
};

XbGeoUpdateService::XbGeoUpdateService(XbGeoUpdateEnvironment environment)
    : m_environment(std::move(environment))
{}

XbGeoUpdateService::~XbGeoUpdateService()
{
    *m_alive = false;
    for (const auto& waiting : m_waiting) {
        m_environment.events.removeListener(*waiting);
        waiting->outcome.complete("GEO update cancelled");
    }
}

void XbGeoUpdateService::schedule(std::function<bool()> mayRun)
{
    m_pendingStart = m_environment.timers.schedule(kStartDelay, [this, mayRun = std::move(mayRun)] {
        m_pendingStart = reactive::TimerHandle();
        if (mayRun())
            reactive::spawn(refreshIfDue(), "XbGeoUpdateService.refreshIfDue");
    });
}

void XbGeoUpdateService::cancelScheduled()
{
    m_pendingStart.cancel();
}

QCoro::Task<void> XbGeoUpdateService::refreshIfDue()
{
    const reactive::Milliseconds now = m_environment.timers.now();
    if (m_running || (m_lastAttempt && now - *m_lastAttempt < kAttemptGuard))
        co_return;
    settings::PreferenceCache* preferences = m_environment.preferences();
    if (preferences == nullptr)
        co_return;
    try {
        const std::optional<std::int64_t> last = preferences->getInt(kGeoLastUpdateKey);
        if (last && m_environment.wallClockMs() - *last < kRefreshIntervalMs)
            co_return;
    } catch (const std::exception&) {
        co_return;
    }
    m_running = true;
    m_lastAttempt = now;
    const std::shared_ptr<bool> alive = m_alive;
    bool complete = true;
    for (const char* kind : geo_refresh::kKinds) {
        try {
            const std::string outcome = co_await runGeoUpdate(kind);
            if (!outcome.empty()) {
                qInfo().noquote() << "[XbGeoUpdate]" << kind
                                  << "更新失败:" << QString::fromStdString(outcome);
                complete = false;
            }
        } catch (const std::exception& error) {
            qInfo().noquote() << "[XbGeoUpdate]" << kind << "更新异常:" << error.what();
            complete = false;
        }
        if (!*alive)
            co_return;
    }
    if (complete) {
        co_await preferences->setInt(kGeoLastUpdateKey, m_environment.wallClockMs());
        if (!*alive)
            co_return;
        qInfo().noquote() << "[XbGeoUpdate] 4 个 geo 库已更新";
    }
    m_running = false;
}

QCoro::Task<std::string> XbGeoUpdateService::runGeoUpdate(std::string kind)
{
    auto completion = std::make_shared<Completion>(kind);
    core::CoreEventManager& events = m_environment.events;
    events.addListener(completion);
    m_waiting.insert(completion);
    reactive::SharedCompleter<std::string> outcome = completion->outcome;
    reactive::TimerHandle deadline = m_environment.timers.schedule(
        kUpdateLimit, [outcome]() mutable { outcome.complete("GEO update timed out"); });
    reactive::spawn(
        [](QCoro::Task<void> send,
           reactive::SharedCompleter<std::string> outcome) -> QCoro::Task<void> {
            try {
                co_await std::move(send);
            } catch (...) {
                outcome.fail(std::current_exception());
            }
        }(m_environment.sendUpdate(kind), outcome),
        "XbGeoUpdateService.sendUpdate");

    const std::shared_ptr<bool> alive = m_alive;
    std::exception_ptr failure;
    std::string result;
    try {
        result = co_await outcome;
    } catch (...) {
        failure = std::current_exception();
    }
    if (*alive) {
        events.removeListener(*completion);
        m_waiting.erase(completion);
    }
    outcome.complete("GEO update cancelled");
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

void XbGeoUpdateService::coreStopped()
{
    for (const auto& waiting : m_waiting)
        waiting->outcome.complete("Core stopped during GEO update");
}

} // namespace xbpanel
