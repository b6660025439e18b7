/*
 * Covers which tab the proxies page opens on, when its tabs have to be made anew, and when a tab
 * switch is stored. Storing is deferred to the after-frame hook, so the test queues those
 * callbacks and runs them by hand to decide what happens before the frame ends.
 */
#include "app/views/proxies/proxies_tab_start.h"

#include "app/providers/actions/proxies_port.h"

#include "reactive/container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace views::proxies {
namespace {

TEST(ProxiesTabStart, StartsOnTheCurrentGroupsFirstPlace)
{
    using State = models::ProxiesTabControllerState;
    const struct Case {
        const char* name;
        State state;
        std::optional<std::size_t> expected;
    } cases[] = {
        {"current group", {{"A", "B", "C"}, "C"}, 2},
        {"removed group", {{"A", "B"}, "gone"}, 0},
        {"no current group", {{"A", "B"}, std::nullopt}, 0},
        {"listed twice", {{"A", "B", "A", "B"}, "B"}, 1},
        {"no groups", {{}, "A"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is an index into the group names: "C" in A, B, C gives 2, and "B" in A, B, A,
        // B gives 1 rather than 3. An unknown or absent name falls back to 0, but without groups
        // there is no index at all.
        EXPECT_EQ(startingTab(c.state), c.expected);
    }
    // Only the names and their order count; another current group is no change of tabs.
    EXPECT_FALSE(tabsChanged({{"A", "B"}, "A"}, {{"A", "B"}, "B"}));
    EXPECT_TRUE(tabsChanged({{"A", "B"}, "A"}, {{"B", "A"}, "A"}));
}

class RecordingProxies final : public providers::ProxiesPort {
public:
    QCoro::Task<void> updateGroups() override { co_return; }
    void updateCurrentGroupName(const std::string& name) override { stored.push_back(name); }
    void cancelDelayJobs() override {}

    std::vector<std::string> stored;
};

TEST(ProxiesTabMemory, StoresTabSwitchesOnlyWhileThePageIsShown)
{
    // Declared before the container because the hook refers to it, so it is destroyed later.
    std::vector<std::function<void()>> frame;
    reactive::Container container;
    container.setAfterFrameHook(
        [&](std::function<void()> callback) { frame.push_back(std::move(callback)); });
    // Emptying the queue before running it keeps the loop valid if a callback queues another,
    // which then waits for the next frame.
    auto drawFrame = [&] {
        for (auto& callback : std::exchange(frame, {}))
            callback();
    };
    RecordingProxies proxies;
    auto memory = std::make_unique<ProxiesTabMemory>(container, proxies);

    memory->tabChanged("A");
    memory->tabChanged(std::nullopt);
    memory->tabChanged("B");
    drawFrame();
    EXPECT_EQ(proxies.stored, (std::vector<std::string>{"A", "B"})) << "the last one stays";

    memory->tabChanged("C");
    // Destroyed between the switch and the frame, so "C" must not reach the port.
    memory.reset();
    drawFrame();
    EXPECT_EQ(proxies.stored.size(), 2u) << "the page left in the frame of the switch";
}

} // namespace
} // namespace views::proxies
