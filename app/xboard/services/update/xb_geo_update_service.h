#pragma once

#include "app/xboard/config/xboard_module_ports.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace settings {
class PreferenceCache;
} // namespace settings
namespace core {
class CoreEventManager;
}

namespace xbpanel {

inline constexpr char kGeoLastUpdateKey[] = "xb_geo_last_update_at_ms";

// What the geo-data refresh needs of the running program. Tests pass a fake sender and
// their own clocks.
struct XbGeoUpdateEnvironment {
    reactive::TimerService& timers;
    core::CoreEventManager& events;
    // Asks the core to update one database ("geo.update" {"type": kind}); resolves once the
    // core accepted the request, the outcome arrives later as an event.
    std::function<QCoro::Task<void>(std::string kind)> sendUpdate;
    // The preferences cache, or null when it could not be opened.
    std::function<settings::PreferenceCache*()> preferences;
    // Wall-clock milliseconds since the epoch: the weekly mark survives restarts.
    std::function<std::int64_t()> wallClockMs;
};

// Keeps the core's geo databases fresh: a while after the connection comes up, each kind is
// updated in turn, at most once a week across restarts and once per half hour within a run.
// Main thread only.
class XbGeoUpdateService final : public GeoRefreshPort {
public:
    static constexpr reactive::Milliseconds kStartDelay{45'000};
    static constexpr reactive::Milliseconds kUpdateLimit{180'000};
    static constexpr reactive::Milliseconds kAttemptGuard{30 * 60'000};
    static constexpr std::int64_t kRefreshIntervalMs = 7LL * 24 * 3600 * 1000;

    explicit XbGeoUpdateService(XbGeoUpdateEnvironment environment);
    ~XbGeoUpdateService() override;

    // Replaces any pending start; after the delay the refresh runs when mayRun still says yes.
    void schedule(std::function<bool()> mayRun) override;
    void cancelScheduled() override;
    [[nodiscard]] bool isScheduled() const { return m_pendingStart.isPending(); }

    QCoro::Task<void> refreshIfDue();
    // The error text of one update, empty on success.
    QCoro::Task<std::string> runGeoUpdate(std::string kind);

    // Ends every update still waiting for the core with "Core stopped during GEO update".
    void coreStopped();

private:
    class Completion;

    XbGeoUpdateEnvironment m_environment;
    reactive::TimerHandle m_pendingStart;
    bool m_running = false;
    std::optional<reactive::Milliseconds> m_lastAttempt;
    std::set<std::shared_ptr<Completion>> m_waiting;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace xbpanel
