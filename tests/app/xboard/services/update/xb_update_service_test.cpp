#include "app/xboard/services/update/xb_update_service.h"

#include "app/common/build_identity.h"

#include "reactive/shared_completer.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <deque>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using test_support::waitUntil;

// A panel client whose answers a test queues; an empty queue answers "no newer build".
class ScriptedPanel final : public UpdateCheckClient {
public:
    std::optional<std::string> base = "https://a.test/";
    std::deque<std::function<std::optional<xboard::AppUpdateModel>()>> answers;
    std::vector<std::string> askedAt;
    std::vector<long long> sentVersionCodes;
    std::optional<reactive::SharedCompleter<void>> hold;

    [[nodiscard]] std::optional<std::string> baseUrl() const override { return base; }
    [[nodiscard]] bool hasEndpointRecovery() const override { return false; }
    QCoro::Task<std::optional<xboard::AppUpdateModel>>
    checkVersion(std::string, long long versionCode, std::string platform) override
    {
        EXPECT_EQ(platform, "windows");
        askedAt.push_back(*base);
        sentVersionCodes.push_back(versionCode);
        if (hold)
            co_await *hold;
        if (answers.empty())
            co_return std::nullopt;
        auto answer = std::move(answers.front());
        answers.pop_front();
        co_return answer();
    }
};

// The race's chosen endpoint; a fail-over moves race and client to the next address.
class ScriptedRace final : public UpdateEndpointSource {
public:
    explicit ScriptedRace(ScriptedPanel& panel) : panel(panel) {}
    ScriptedPanel& panel;
    std::optional<std::string> api = "https://a.test";
    bool starting = false;
    std::optional<std::string> failOverTo;

    [[nodiscard]] std::optional<std::string> currentApi() const override { return api; }
    [[nodiscard]] bool isStarting() const override { return starting; }
    QCoro::Task<void> ready() override { co_return; }
    QCoro::Task<void> failOverApi() override
    {
        if (failOverTo)
            switchTo(*failOverTo);
        co_return;
    }
    void switchTo(const std::string& url) { api = panel.base = url; }
};

// The build number this program was built with, which a newer build's must exceed.
long long running()
{
    return common::appBuildNumber();
}

xboard::AppUpdateModel build(long long code)
{
    xboard::AppUpdateModel model;
    model.versionCode = code;
    return model;
}

class UpdateServiceTest : public ::testing::Test {
protected:
    reactive::VirtualTimerService timers;
    std::vector<std::optional<long long>> published;
    XbUpdateService service{timers, [this](std::optional<xboard::AppUpdateModel> update) {
                                published.push_back(update ? std::optional(update->versionCode)
                                                           : std::nullopt);
                            }};
    ScriptedPanel panel;
    ScriptedRace race{panel};

    template <typename T>
    T await(QCoro::Task<T> task)
    {
        auto pending = test_support::start(std::move(task));
        EXPECT_TRUE(waitUntil([&] { return pending->done; }));
        return pending->get();
    }
    void automatic(bool startup) { await(service.runAutomatic(&panel, &race, startup)); }
};

TEST_F(UpdateServiceTest, OnlyABuildNewerThanTheRunningOneIsOffered)
{
    panel.answers = {[] { return build(running()); }, [] { return build(running() + 1); }};
    EXPECT_TRUE(
        std::holds_alternative<UpdateNotAvailable>(await(service.checkForUpdate(panel, &race))));
    const UpdateCheckResult newer = await(service.checkForUpdate(panel, &race));
    ASSERT_TRUE(std::holds_alternative<UpdateAvailable>(newer));
    EXPECT_EQ(std::get<UpdateAvailable>(newer).update.versionCode, running() + 1);
    EXPECT_EQ(panel.sentVersionCodes, (std::vector<long long>{running(), running()}));
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(
        std::holds_alternative<UpdateCheckFailed>(await(service.checkForUpdate(panel, nullptr))));

    automatic(false);
    EXPECT_EQ(published, std::vector<std::optional<long long>>{std::nullopt});
}

TEST_F(UpdateServiceTest, StartUpTriggersRunAtMostOnceADay)
{
    panel.answers = {[] { return build(running() + 1); }};
    panel.hold.emplace();
    auto first = test_support::start(service.runAutomatic(&panel, &race, true));
    auto second = test_support::start(service.runAutomatic(&panel, &race, true));
    ASSERT_TRUE(waitUntil([&] { return second->done && panel.askedAt.size() == 1; }));
    panel.hold->complete();
    panel.hold.reset();
    ASSERT_TRUE(waitUntil([&] { return first->done; }));
    EXPECT_EQ(published, std::vector<std::optional<long long>>{running() + 1});

    timers.advance(23h);
    automatic(true);
    EXPECT_EQ(panel.askedAt.size(), 1u);
    timers.advance(2h);
    automatic(true);
    EXPECT_EQ(panel.askedAt.size(), 2u);
}

TEST_F(UpdateServiceTest, AFailedFirstRequestIsRepeatedOnceOnTheEndpointTheRaceFailsOverTo)
{
    panel.answers = {[]() -> std::optional<xboard::AppUpdateModel> {
                         throw std::runtime_error("connection reset");
                     },
                     [] { return build(running() + 2); }};
    race.failOverTo = "https://b.test";
    const UpdateCheckResult result = await(service.checkForUpdate(panel, &race));
    ASSERT_TRUE(std::holds_alternative<UpdateAvailable>(result));
    EXPECT_EQ(panel.askedAt, (std::vector<std::string>{"https://a.test/", "https://b.test"}));
}

TEST_F(UpdateServiceTest, AnAutomaticRunThatFailedIsRepeatedWhenTheRaceSettlesElsewhere)
{
    panel.answers = {
        []() -> std::optional<xboard::AppUpdateModel> { throw std::runtime_error("timeout"); }};
    automatic(true);
    EXPECT_TRUE(published.empty());

    panel.answers = {[] { return build(running() + 3); }};
    race.switchTo("https://c.test");
    service.onApiEndpointChanged(&panel, &race);
    ASSERT_TRUE(waitUntil([&] { return !published.empty(); }));
    EXPECT_EQ(published, std::vector<std::optional<long long>>{running() + 3});
    EXPECT_EQ(panel.askedAt.back(), "https://c.test");
}

TEST_F(UpdateServiceTest, ASuccessRememberedDuringStartUpIsDroppedWhenTheEndpointChanges)
{
    race.starting = true;
    automatic(false);
    automatic(false);
    EXPECT_EQ(panel.askedAt.size(), 1u);

    race.switchTo("https://d.test");
    service.onApiEndpointChanged(&panel, &race);
    automatic(false);
    EXPECT_EQ(panel.askedAt.size(), 2u);
    EXPECT_EQ(panel.askedAt.back(), "https://d.test");
}

TEST(UpdateEndpoints, TrailingSlashesAndSpacesDoNotMakeAnotherEndpoint)
{
    EXPECT_TRUE(sameEndpoint(" https://a.test// ", "https://a.test"));
    EXPECT_FALSE(sameEndpoint("https://a.test/api", "https://a.test"));
    EXPECT_TRUE(sameEndpoint("https:///", "https://"));
}

} // namespace
} // namespace xbpanel
