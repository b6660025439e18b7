#include "app/startup/startup_steps.h"

#include "app/common/common_print.h"

#include "tests/support/await_task.h"
#include "tests/support/installed_logger.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace startup {
namespace {

using test_support::resultOf;

// Records each step; the named step fails.
class RecordingSteps final : public StartupSteps {
public:
    std::vector<std::string> trace;
    std::string failing;
    bool lockHeld = true;
    bool panelEnabled = true;
    reactive::Container* container = reinterpret_cast<reactive::Container*>(this);

    void installErrorHook() override { step("installErrorHook"); }
    QCoro::Task<bool> acquireLock() override
    {
        step("acquireLock");
        co_return lockHeld;
    }
    void exitProcess(int code) override { trace.push_back("exit " + std::to_string(code)); }
    QCoro::Task<void> sweepLeftovers() override { co_return step("sweepLeftovers"); }
    void openPreferences() override { step("openPreferences"); }
    QCoro::Task<void> startCrashReporting() override { co_return step("startCrashReporting"); }
    bool isPanelEnabled() const override { return panelEnabled; }
    QCoro::Task<void> importLegacyTokenRecord() override
    {
        co_return step("importLegacyTokenRecord");
    }
    QCoro::Task<void> initNativeLibrary() override { co_return step("initNativeLibrary"); }
    QCoro::Task<int> windowsMajorVersion() override
    {
        step("windowsMajorVersion");
        co_return 0;
    }
    void createProcessServices() override { step("createProcessServices"); }
    QCoro::Task<providers::DynamicColors> dynamicPalette() override
    {
        step("dynamicPalette");
        co_return providers::DynamicColors{};
    }
    QCoro::Task<reactive::Container*> initApp(int, providers::DynamicColors palette) override
    {
        step("initApp");
        EXPECT_EQ(palette.accentColor, 0xFF007AFFu);
        co_return container;
    }
    QCoro::Task<void> trustCoreRoots() override { co_return step("trustCoreRoots"); }
    void installHttpOverrides(reactive::Container& given) override
    {
        EXPECT_EQ(&given, container);
        step("installHttpOverrides");
    }
    QCoro::Task<void> bootPanelModule(reactive::Container&) override
    {
        co_return step("bootPanelModule");
    }
    void runRootView(reactive::Container&) override { step("runRootView"); }
    QCoro::Task<void> bootPanelModuleInBackground(reactive::Container&) override
    {
        co_return step("bootPanelModuleInBackground");
    }
    void showInitFailure(std::exception_ptr error, std::string) override
    {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            trace.push_back(std::string("showInitFailure ") + e.what());
        }
    }

private:
    void step(const std::string& name)
    {
        trace.push_back(name);
        if (name == failing)
            throw std::runtime_error(name + " failed");
    }
};

const std::vector<std::string> kWholeStart = {"installErrorHook",
                                              "acquireLock",
                                              "sweepLeftovers",
                                              "openPreferences",
                                              "startCrashReporting",
                                              "importLegacyTokenRecord",
                                              "initNativeLibrary",
                                              "windowsMajorVersion",
                                              "createProcessServices",
                                              "dynamicPalette",
                                              "initApp",
                                              "trustCoreRoots",
                                              "installHttpOverrides",
                                              "bootPanelModule",
                                              "runRootView",
                                              "bootPanelModuleInBackground"};

std::vector<std::string> upTo(const std::string& last)
{
    const auto end = std::ranges::find(kWholeStart, last);
    return {kWholeStart.begin(), end + 1};
}

class RunMainTest : public ::testing::Test {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    RunMainTest()
    {
        common::commonPrint().setSink(
            [this](const models::Log& log) { logs.push_back(log.payload); });
    }
    ~RunMainTest() override { common::commonPrint().setSink({}); }

    std::vector<std::string> logs;
    RecordingSteps steps;
};

TEST_F(RunMainTest, TakesEveryStepInOrder)
{
    resultOf(runMain(steps));
    EXPECT_EQ(steps.trace, kWholeStart);
}

TEST_F(RunMainTest, WithThePanelOffNoStepOfThePanelRuns)
{
    steps.panelEnabled = false;
    resultOf(runMain(steps));
    std::vector<std::string> expected = kWholeStart;
    std::erase_if(expected, [](const std::string& step) {
        return step == "startCrashReporting" || step == "importLegacyTokenRecord" ||
               step.starts_with("bootPanelModule");
    });
    EXPECT_EQ(steps.trace, expected);
}

TEST_F(RunMainTest, ASecondInstanceExitsAtOnceHavingOpenedNothing)
{
    steps.lockHeld = false;
    resultOf(runMain(steps));
    EXPECT_EQ(steps.trace, (std::vector<std::string>{"installErrorHook", "acquireLock", "exit 0"}));
    EXPECT_TRUE(logs.empty());
}

TEST_F(RunMainTest, AFatalStepShowsTheFailureAndStartsNothingAfterIt)
{
    for (const std::string fatal : {"acquireLock", "openPreferences", "importLegacyTokenRecord",
                                    "initNativeLibrary", "initApp", "runRootView"}) {
        SCOPED_TRACE(fatal);
        RecordingSteps failing;
        failing.failing = fatal;
        resultOf(runMain(failing));
        std::vector<std::string> expected = upTo(fatal);
        expected.push_back("showInitFailure " + fatal + " failed");
        EXPECT_EQ(failing.trace, expected);
    }
}

TEST_F(RunMainTest, TheSweepTheRootCertificatesAndThePanelModuleOnlyLogTheirFailures)
{
    for (const std::string logged :
         {"sweepLeftovers", "trustCoreRoots", "bootPanelModule", "bootPanelModuleInBackground"}) {
        SCOPED_TRACE(logged);
        RecordingSteps failing;
        failing.failing = logged;
        resultOf(runMain(failing));
        EXPECT_EQ(failing.trace, kWholeStart);
    }
    EXPECT_NE(std::ranges::find(logs, "[APP] trustCoreRoots error trustCoreRoots failed"),
              logs.end())
        << testing::PrintToString(logs);
}

} // namespace
} // namespace startup
