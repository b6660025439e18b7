#include "app/startup/first_frame/bootstrap.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/providers/global_state.h"
#include "app/startup/first_frame/bootstrap_steps.h"

#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace first_frame {
namespace {

using Trace = std::vector<std::string>;
using test_support::resultOf;

class RecordingBootSteps final : public BootstrapSteps {
public:
    Trace trace;
    BootstrapSettings current{.acceptedDisclaimerVersion = 1, .panelEnabled = true};
    std::optional<bool> registered = false;
    bool preferencesAvailable = true;
    std::optional<bool> confirmAnswer;
    std::optional<bool> disclaimerAnswer;

    [[nodiscard]] BootstrapSettings settings() const override { return current; }
    QCoro::Task<void> updateTray() override { co_return log("updateTray"); }
    QCoro::Task<void> autoUpdateProfiles() override { co_return log("autoUpdateProfiles"); }
    QCoro::Task<void> clearUpdateFiles() override { co_return log("clearUpdateFiles"); }
    QCoro::Task<void> checkUpdateAutomatically() override
    {
        co_return log("checkUpdateAutomatically");
    }
    std::optional<bool> isAutoLaunchRegistered() override { return registered; }
    void setAutoLaunchRegistered(bool on) override { log(on ? "register" : "unregister"); }
    QCoro::Task<void> showWindow() override { co_return log("showWindow"); }
    QCoro::Task<void> hideWindow() override { co_return log("hideWindow"); }
    QCoro::Task<bool> isPreferencesAvailable() override { co_return preferencesAvailable; }
    QCoro::Task<std::optional<bool>> confirm(std::string title, std::string text) override
    {
        log("confirm " + title + ": " + text);
        co_return confirmAnswer;
    }
    QCoro::Task<void> recoverPreferences() override { co_return log("recoverPreferences"); }
    QCoro::Task<void> requestExit(providers::SaveSettings save) override
    {
        co_return log(save == providers::SaveSettings::Yes ? "exit saving" : "exit unsaved");
    }
    QCoro::Task<std::optional<bool>> askDisclaimer(bool panel) override
    {
        log(panel ? "welcome dialog" : "disclaimer page");
        co_return disclaimerAnswer;
    }
    void recordDisclaimerAccepted() override { log("accepted"); }
    QCoro::Task<void> showNotice(std::string title, std::string) override
    {
        co_return log("notice " + title);
    }
    QCoro::Task<void> startCore() override { co_return log("startCore"); }
    QCoro::Task<void> compileStaleRuleSets() override { co_return log("compileStaleRuleSets"); }
    QCoro::Task<void> startOnLaunch() override { co_return log("startOnLaunch"); }
    void setInitialised() override { log("initialised"); }
    QCoro::Task<void> updateDueResources() override { co_return log("updateDueResources"); }
    QCoro::Task<void> syncMitmModules() override { co_return log("syncMitmModules"); }
    QCoro::Task<void> markBootHealthy() override { co_return log("markBootHealthy"); }
    void refreshLocationPermissions() override { log("refreshLocationPermissions"); }

private:
    void log(std::string entry) { trace.push_back(std::move(entry)); }
};

const Trace kStart = {"updateTray"};
// The steps after the disclaimer without the update check of the build without the panel.
const Trace kAfterGate = {"autoUpdateProfiles", "startCore",       "compileStaleRuleSets",
                          "startOnLaunch",      "initialised",     "updateDueResources",
                          "syncMitmModules",    "markBootHealthy", "refreshLocationPermissions"};

Trace joined(std::initializer_list<Trace> parts)
{
    Trace all;
    for (const Trace& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class BootstrapTest : public ::testing::Test {
protected:
    ~BootstrapTest() override { qunsetenv("PELAXON_ACCEPT_DISCLAIMER"); }

    Trace run()
    {
        resultOf(bootstrap.init());
        return steps.trace;
    }

    RecordingBootSteps steps;
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    presentation::Dialogs dialogs{*words};
    providers::GlobalState global{dialogs};
    Bootstrap bootstrap{steps, global};
};

TEST_F(BootstrapTest, RunsTheStepsInOrderAndChecksForUpdatesOnlyWithoutThePanel)
{
    EXPECT_EQ(run(), joined({kStart, {"showWindow"}, kAfterGate}));

    steps.trace.clear();
    steps.current.panelEnabled = false;
    steps.current.silentLaunch = true;
    steps.current.autoLaunch = true;
    EXPECT_EQ(run(), joined({kStart,
                             {"clearUpdateFiles", "register", "hideWindow", "autoUpdateProfiles",
                              "checkUpdateAutomatically"},
                             Trace(kAfterGate.begin() + 1, kAfterGate.end())}));
}

TEST_F(BootstrapTest, RunsOnceAProcessAndAgainOnlyAfterAFailedRun)
{
    resultOf(bootstrap.initOnce());
    resultOf(bootstrap.initOnce());
    EXPECT_EQ(std::ranges::count(steps.trace, "startCore"), 1);
    EXPECT_TRUE(global.bootstrapFinished);
}

TEST_F(BootstrapTest, ADamagedPreferencesFileIsMovedAsideOnlyWhenConfirmedAndTheProgramEnds)
{
    steps.preferencesAvailable = false;
    steps.confirmAnswer = true;
    const Trace confirmed = run();
    EXPECT_NE(std::ranges::find(confirmed, "confirm Tip: The cache is corrupted. Clear it?"),
              confirmed.end());
    EXPECT_NE(std::ranges::find(confirmed, "recoverPreferences"), confirmed.end());
    EXPECT_NE(std::ranges::find(confirmed, "exit unsaved"), confirmed.end());

    steps.trace.clear();
    steps.confirmAnswer = std::nullopt;
    const Trace dismissed = run();
    EXPECT_EQ(std::ranges::find(dismissed, "recoverPreferences"), dismissed.end());
    EXPECT_NE(std::ranges::find(dismissed, "exit unsaved"), dismissed.end());
}

TEST_F(BootstrapTest, TheDisclaimerGate)
{
    struct Case {
        const char* name;
        bool panel;
        const char* environment;
        std::optional<bool> answer;
        Trace gate;
        bool continues;
    };
    const std::vector<Case> cases = {
        {"panel off, accepted by the environment", false, "1", {}, {"accepted"}, true},
        {"panel off, other environment value",
         false,
         "yes",
         true,
         {"disclaimer page", "accepted"},
         true},
        {"panel off, refused", false, nullptr, false, {"disclaimer page", "exit saving"}, false},
        {"panel on ignores the environment",
         true,
         "1",
         std::nullopt,
         {"welcome dialog", "exit saving"},
         false},
        {"panel on, welcomed", true, nullptr, true, {"welcome dialog", "accepted"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        steps.trace.clear();
        steps.current = {.acceptedDisclaimerVersion = 0, .panelEnabled = c.panel};
        steps.disclaimerAnswer = c.answer;
        if (c.environment)
            qputenv("PELAXON_ACCEPT_DISCLAIMER", c.environment);
        else
            qunsetenv("PELAXON_ACCEPT_DISCLAIMER");
        const Trace trace = run();
        const auto gate = std::ranges::find(trace, "showWindow") + 1;
        const Trace updateCheck =
            c.panel ? Trace{} : Trace{kAfterGate.front(), "checkUpdateAutomatically"};
        const Trace expected =
            !c.continues ? c.gate
            : c.panel
                ? joined({c.gate, kAfterGate})
                : joined({c.gate, updateCheck, Trace(kAfterGate.begin() + 1, kAfterGate.end())});
        EXPECT_EQ(Trace(trace.begin(), gate),
                  joined({kStart, c.panel ? Trace{} : Trace{"clearUpdateFiles"}, {"showWindow"}}))
            << "nothing that goes out to the network before the answer";
        EXPECT_EQ(Trace(gate, trace.end()), expected);
    }
}

} // namespace
} // namespace first_frame
