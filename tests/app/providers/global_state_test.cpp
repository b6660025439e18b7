/*
 * Checks the helpers that run tasks on behalf of the interface, and the user agent text.
 * runWithLoading keeps a busy flag and turns an exception into an alert, while runTasks works
 * through a batch and reports its failures in one banner. The fixture hands the state its
 * container and package info first, since reading the container before it is set throws. Busy
 * flags run on virtual time that a test advances by hand, whereas the batch jobs sleep for real.
 */
#include "app/providers/global_state.h"

#include "app/common/build_identity.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/providers/settings_holders.h"

#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/providers/recording_presenter.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace providers {
namespace {

using namespace std::chrono_literals;
using providers_test::RecordingPresenter;
using test_support::resultOf;

class GlobalStateTest : public ::testing::Test {
protected:
    GlobalStateTest()
    {
        dialogs.setPresenter(presenter);
        state.setContainer(container);
        state.setPackageInfo({.version = "1.4.0"});
    }

    // A batch of ten whose listed items fail; reports the most jobs seen running at once.
    int runTen(std::vector<int> failing)
    {
        // Both counters are shared pointers, so copies of the job still count into the same two
        // integers.
        auto running = std::make_shared<int>(0);
        auto most = std::make_shared<int>(0);
        std::function<QCoro::Task<void>(int)> job = [=, this](int item) -> QCoro::Task<void> {
            *most = std::max(*most, ++*running);
            // Suspends the job while it counts as running, which lets others start beside it. The
            // system timer is used because the fixture's virtual one moves only when a test
            // advances it.
            co_await reactive::TimerService::system().sleep(5ms);
            // Comes before the throw so that a failing job also leaves the count.
            --*running;
            if (std::ranges::find(failing, item) != failing.end())
                throw std::runtime_error("item " + std::to_string(item) + " broke");
            // Only jobs that did not fail get here.
            done.push_back(item);
        };
        // The last argument gives the label under which a failed item is reported.
        resultOf(state.runTasks<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, job, [](const int& item) {
            return "item-" + std::to_string(item);
        }));
        return *most;
    }

    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    presentation::Dialogs dialogs{*words};
    reactive::VirtualTimerService timers;
    reactive::Container container{{}, timers};
    GlobalState state{dialogs};
    std::vector<int> done;
};

TEST_F(GlobalStateTest, AQuickTaskKeepsItsBusyFlagUpForASecond)
{
    const auto busy = loadingProvider(models::LoadingTag::Proxies);
    auto quick = []() -> QCoro::Task<int> { co_return 7; };
    EXPECT_EQ(resultOf(state.runWithLoading(quick(), models::LoadingTag::Proxies)), 7);

    // The result is already there, but the flag stays up so that a quick task does not make it
    // flicker.
    EXPECT_TRUE(container.read(busy));
    // Tests both sides of the limit: still up at 999 ms, down at 1000 ms.
    timers.advance(999ms);
    EXPECT_TRUE(container.read(busy));
    timers.advance(1ms);
    EXPECT_FALSE(container.read(busy));
}

TEST_F(GlobalStateTest, AFailedTaskIsShownUnderItsTitleAndAnswersNone)
{
    // The co_return is never reached, but it makes the lambda a coroutine, so the exception is
    // raised inside the task and not by the call that creates it.
    auto failing = []() -> QCoro::Task<int> {
        throw std::runtime_error("disk full");
        co_return 0;
    };
    // The exception does not reach the caller, who gets an empty result and must be ready for it.
    EXPECT_EQ(resultOf(state.runWithLoading(failing(), std::nullopt, false, "Backup")),
              std::nullopt);
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].title, "Backup");
}

TEST_F(GlobalStateTest, ABatchRunsFourAtATimeAndShowsItsOneFailure)
{
    // Ten jobs never overlap by more than four, and the failure of item 3 does not stop the other
    // nine.
    EXPECT_EQ(runTen({3}), 4);
    EXPECT_EQ(done.size(), 9u);
    ASSERT_EQ(presenter->banners.size(), 1u);
    EXPECT_NE(presenter->banners[0].message.find("item-3"), std::string::npos);
    EXPECT_NE(presenter->banners[0].message.find("item 3 broke"), std::string::npos);
}

TEST_F(GlobalStateTest, SeveralFailuresShowOneBannerThatOpensTheirList)
{
    runTen({1, 5, 8});
    ASSERT_EQ(presenter->banners.size(), 1u);
    // Checked before it is called on the next line.
    ASSERT_TRUE(presenter->banners[0].onTap);
    presenter->banners[0].onTap();
    ASSERT_EQ(presenter->details.size(), 1u);
    std::vector<std::string> labels;
    // Labels are gathered across the groups, so the check does not depend on how the failures are
    // divided among them.
    for (const auto& group : presenter->details[0].groups)
        labels.insert(labels.end(), group.labels.begin(), group.labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"item-1", "item-5", "item-8"}));
}

TEST_F(GlobalStateTest, TheUserAgentFallsBackToTheDefaultForABlankOverlayValue)
{
    // The 1.4.0 comes from the package info set by the fixture.
    const std::string defaultUa = "Ombrel/v1.4.0 mihomo/1.19 Platform/windows";
    EXPECT_EQ(state.defaultUA(), defaultUa);
    EXPECT_EQ(state.userAgent(), defaultUa);
    // This is a copy, so each change takes effect only through setState. Three spaces count as no
    // value, and " custom/1 " is used without its outer spaces.
    auto overlay = container.read(patchQueltConfigProvider);
    overlay.globalUa = "   ";
    container.notifier(patchQueltConfigProvider)->setState(overlay);
    EXPECT_EQ(state.userAgent(), defaultUa);
    overlay.globalUa = " custom/1 ";
    container.notifier(patchQueltConfigProvider)->setState(overlay);
    EXPECT_EQ(state.userAgent(), "custom/1");
}

TEST_F(GlobalStateTest, TheUserAgentNamesTheVersionTheProgramWasBuiltAs)
{
    state.setPackageInfo(common::packageInfoOfThisBuild());
    // The macro has to be a string literal, since it is joined to its neighbours at compile time.
    EXPECT_EQ(state.defaultUA(),
              "Ombrel/v" PELAXON_EXPECTED_VERSION " mihomo/1.19 Platform/windows");
}

TEST_F(GlobalStateTest, FieldsReadBeforeStartUpSetThemAreProgrammingErrors)
{
    // A second state is needed because the fixture has already given its own a container.
    GlobalState fresh{dialogs};
    EXPECT_THROW((void)fresh.container(), std::logic_error);
    EXPECT_THROW((void)fresh.appEnv(), std::logic_error);
    EXPECT_THROW((void)fresh.measure(), std::logic_error);
}

} // namespace
} // namespace providers
