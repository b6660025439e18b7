#include "app/xboard/services/update/xb_geo_update_service.h"

#include "app/core/core_event_manager.h"
#include "app/settings/preference_cache.h"
#include "tests/support/await_task.h"
#include "tests/support/drain_idle.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using test_support::waitUntil;

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// Answers "geo.update" the way the stand-in core does: an "updating" event first, then the
// final one. A kind scripted with no outcome never gets its final event.
class ScriptedGeoCore {
public:
    explicit ScriptedGeoCore(core::CoreEventManager& events) : m_events(events) {}

    std::map<std::string, std::optional<std::string>> errors;
    std::vector<std::string> requested;

    QCoro::Task<void> send(std::string kind)
    {
        requested.push_back(kind);
        emitGeo({{"type", kind}, {"updating", true}});
        emitGeo({{"type", "OTHER"}, {"updating", false}, {"error", "not yours"}});
        const auto scripted = errors.find(kind);
        if (scripted == errors.end())
            emitGeo({{"type", QString::fromStdString(kind).toLower().toStdString()},
                     {"updating", false},
                     {"skipped", true}});
        else if (scripted->second)
            emitGeo({{"type", kind}, {"updating", false}, {"error", *scripted->second}});
        co_return;
    }

private:
    void emitGeo(records::Json data)
    {
        m_events.add(models::CoreEvent::fromJson({{"type", "geoUpdate"}, {"data", data}}));
    }

    core::CoreEventManager& m_events;
};

class GeoUpdateTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    reactive::VirtualTimerService timers;
    core::CoreEventManager events;
    ScriptedGeoCore core{events};
    std::int64_t wallMs = 100 * kDayMs;
    XbGeoUpdateService service{{.timers = timers,
                                .events = events,
                                .sendUpdate = [this](std::string kind) { return core.send(kind); },
                                .preferences = [this] { return &preferences; },
                                .wallClockMs = [this] { return wallMs; }}};

    const std::vector<std::string> allKinds{"GEOIP", "GEOSITE", "MMDB", "ASN"};

    void refreshNow()
    {
        auto done = test_support::start(service.refreshIfDue());
        ASSERT_TRUE(waitUntil([&] { return done->done; }));
    }
};

TEST_F(GeoUpdateTest, StartsFortyFiveSecondsAfterConnectingAndUpdatesEveryKindInTurn)
{
    service.schedule([] { return true; });
    timers.advance(44s);
    test_support::drainIdle();
    EXPECT_TRUE(core.requested.empty());

    timers.advance(1s);
    ASSERT_TRUE(waitUntil([&] { return preferences.containsKey(kGeoLastUpdateKey); }));
    EXPECT_EQ(core.requested, allKinds);
    EXPECT_EQ(preferences.getInt(kGeoLastUpdateKey), wallMs);
}

TEST_F(GeoUpdateTest, TheModuleSchedulesTheRefreshThroughItsPort)
{
    XboardModulePorts ports;
    ports.geoRefresh = std::make_shared<XbGeoUpdateService>(
        XbGeoUpdateEnvironment{.timers = timers,
                               .events = events,
                               .sendUpdate = [this](std::string kind) { return core.send(kind); },
                               .preferences = [this] { return &preferences; },
                               .wallClockMs = [this] { return wallMs; }});
    ports.geoRefresh->schedule([] { return true; });
    timers.advance(45s);
    ASSERT_TRUE(waitUntil([&] { return core.requested.size() == 4; }));
}

TEST_F(GeoUpdateTest, NoRefreshWhenTheConnectionDroppedOrTheCheckSaysNo)
{
    service.schedule([] { return true; });
    timers.advance(30s);
    service.cancelScheduled();
    service.schedule([] { return false; });
    timers.advance(10min);
    test_support::drainIdle();
    EXPECT_TRUE(core.requested.empty());
}

TEST_F(GeoUpdateTest, AFailedKindKeepsTheWeeklyMarkUnwrittenAndTheHalfHourGuardHolds)
{
    core.errors["MMDB"] = "download failed";
    refreshNow();
    EXPECT_EQ(core.requested, allKinds);
    EXPECT_FALSE(preferences.containsKey(kGeoLastUpdateKey));

    timers.advance(29min);
    refreshNow();
    EXPECT_EQ(core.requested.size(), 4u);

    core.errors.clear();
    timers.advance(2min);
    refreshNow();
    EXPECT_EQ(core.requested.size(), 8u);
    EXPECT_TRUE(preferences.containsKey(kGeoLastUpdateKey));
}

TEST_F(GeoUpdateTest, TheWeeklyMarkDecidesAcrossRestarts)
{
    for (const auto& [daysAgo, expected] :
         std::vector<std::pair<std::int64_t, std::size_t>>{{6, 0}, {8, 4}}) {
        core.requested.clear();
        preferences.setInt(kGeoLastUpdateKey, wallMs - daysAgo * kDayMs);
        XbGeoUpdateService fresh(
            {.timers = timers,
             .events = events,
             .sendUpdate = [this](std::string kind) { return core.send(kind); },
             .preferences = [this] { return &preferences; },
             .wallClockMs = [this] { return wallMs; }});
        auto done = test_support::start(fresh.refreshIfDue());
        ASSERT_TRUE(waitUntil([&] { return done->done; }));
        EXPECT_EQ(core.requested.size(), expected) << daysAgo << " days";
    }
}

TEST_F(GeoUpdateTest, AnUnansweredKindTimesOutAfterThreeMinutesAndACoreStopEndsTheWait)
{
    core.errors["GEOIP"] = std::nullopt;
    auto outcome = test_support::start(service.runGeoUpdate("GEOIP"));
    ASSERT_TRUE(waitUntil([&] { return !core.requested.empty(); }));
    timers.advance(179s);
    test_support::drainIdle();
    EXPECT_FALSE(outcome->done);
    timers.advance(1s);
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->get(), "GEO update timed out");

    auto stopped = test_support::start(service.runGeoUpdate("GEOIP"));
    test_support::drainIdle();
    service.coreStopped();
    ASSERT_TRUE(waitUntil([&] { return stopped->done; }));
    EXPECT_EQ(stopped->get(), "Core stopped during GEO update");
}

} // namespace
} // namespace xbpanel
