/*
 * Exercises the bookkeeping of keys that mark something as being updated. acquire() returns a
 * token and a key counts as held until the tokens taken for it are released. Keys of Core scope
 * are also dropped when the core disconnects, or swept with a warning once they are too old, which
 * needs a live UpdatingAction and an advancing clock.
 */
#include "app/providers/actions/updating_action.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/updating_keys.h"

#include "app/common/common_print.h"
#include "tests/support/await_task.h"
#include "tests/support/installed_logger.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace providers {
namespace {

using namespace std::chrono_literals;

class UpdatingKeysTest : public ::testing::Test {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    UpdatingKeysTest()
    {
        common::commonPrint().setSink([this](const models::Log& log) {
            // Other levels are dropped, so a test can compare the whole list with the one warning
            // it expects.
            if (log.logLevel == models::LogLevel::Warning)
                warnings.push_back(log.payload);
        });
    }
    ~UpdatingKeysTest() override { common::commonPrint().setSink({}); }

    std::shared_ptr<UpdatingKeys> keys() { return container.notifier(updatingKeysProvider); }
    bool held(const std::string& key) { return container.read(isUpdatingProvider(key)); }
    void setStatus(models::CoreStatus status)
    {
        container.notifier(coreStatusProvider)->setState(status);
    }

    reactive::VirtualTimerService timers;
    reactive::Container container{{}, timers};
    std::vector<std::string> warnings;
};

TEST_F(UpdatingKeysTest, AKeyStaysUntilItsLastHolderReleasesIt)
{
    const std::int64_t first = keys()->acquire("profile_1");
    const std::int64_t second = keys()->acquire("profile_1");
    keys()->release("profile_1", first);
    EXPECT_TRUE(held("profile_1"));
    // Releasing by token and not by count matters here: a plain counter would reach zero and free
    // the key that second still holds.
    keys()->release("profile_1", first);
    EXPECT_TRUE(held("profile_1")) << "a spent token changes nothing";
    keys()->release("profile_1", second);
    EXPECT_FALSE(held("profile_1"));
}

TEST_F(UpdatingKeysTest, ADisconnectedCoreDropsOnlyItsKeys)
{
    setStatus(models::CoreStatus::Connected);
    (void)keys()->acquire("provider_a", UpdatingScope::Core);
    (void)keys()->acquire("script_3");
    setStatus(models::CoreStatus::Disconnected);
    EXPECT_FALSE(held("provider_a"));
    EXPECT_TRUE(held("script_3"));
}

TEST_F(UpdatingKeysTest, ACoreKeyNobodyEndsIsSweptAtTheSixthTick)
{
    setStatus(models::CoreStatus::Connected);
    UpdatingAction action(container);
    (void)keys()->acquire("geo_resource_ASN", UpdatingScope::Core);
    (void)keys()->acquire("icon_set_2");

    // The sweep ticks every 30 s: 150 s make five ticks, and the 30 s added below bring the sixth
    // at 180 s.
    timers.advance(150s);
    EXPECT_TRUE(held("geo_resource_ASN"));
    EXPECT_TRUE(warnings.empty());
    timers.advance(30s);
    EXPECT_FALSE(held("geo_resource_ASN"));
    EXPECT_EQ(warnings,
              std::vector<std::string>{"[APP] discard stale updating state: geo_resource_ASN"});
    timers.advance(1h);
    EXPECT_TRUE(held("icon_set_2")) << "local keys are never swept";
}

TEST_F(UpdatingKeysTest, AgesStartAgainOnceEveryKeyWasReleased)
{
    setStatus(models::CoreStatus::Connected);
    UpdatingAction action(container);
    std::int64_t token = keys()->acquire("provider_a", UpdatingScope::Core);
    timers.advance(150s);
    keys()->release("provider_a", token);
    timers.advance(15s);
    token = keys()->acquire("provider_a", UpdatingScope::Core);
    // The ticks begin anew with the second acquire at 165 s, so 170 s later there have been five,
    // the last at 150 s. Had the old rhythm gone on, ticks at 180, 210, 240, 270, 300 and 330 s
    // would already have swept the key at 335 s.
    timers.advance(170s);
    EXPECT_TRUE(held("provider_a")) << "the first tick after the restart is at 30 s";
    timers.advance(10s);
    EXPECT_FALSE(held("provider_a"));
}

TEST_F(UpdatingKeysTest, AFailedTaskStillReleasesItsKey)
{
    auto failing = []() -> QCoro::Task<void> {
        throw std::runtime_error("download failed");
        // Not reached, but it makes the lambda a coroutine. The exception is thus stored in the
        // task; otherwise it would leave the call before withUpdatingKey() had taken the key.
        co_return;
    };
    EXPECT_NE(test_support::errorOf(withUpdatingKey(container, "profile_9", failing())), nullptr);
    EXPECT_FALSE(held("profile_9"));
}

} // namespace
} // namespace providers
