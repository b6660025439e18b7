#include "app/views/dashboard/cards/core_status_button.h"

#include "app/providers/runtime_holders.h"
#include "tests/app/views/dashboard/dashboard_action_stage.h"
#include "tests/support/drain_idle.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/indicators/loading.h"

#include <gtest/gtest.h>

#include <chrono>

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;
using dashboard_test::DashboardActionStage;
using models::CoreStatus;
using test_support::processUntil;

// The button over the real core status holder, pressed into the core action's restart of the
// stand-in core.
class CoreStatusButtonTest : public DashboardActionStage {
protected:
    CoreStatusButtonTest()
    {
        // Subscribed before a test can set a status. The listener reports changes and not the
        // value already there, so `statuses` begins with the test's first `setStatus`.
        m_statuses = container.listen(
            providers::coreStatusProvider,
            [this](const CoreStatus*, const CoreStatus& status) { statuses.push_back(status); });
    }

    void setStatus(CoreStatus status)
    {
        container.notifier(providers::coreStatusProvider)->setState(status);
    }
    void showButton() { show(std::make_shared<CoreStatusButton>(container), {}, {200, 48}); }

    // What the button shows once its switch has settled: the icon alone, or the icon and label.
    enum class Form { IconOnly, Labelled };
    // Moves the view's clock by 400 ms, so a call also uses up part of a running hold. Take any
    // check that depends on exact timing before calling this.
    std::optional<Form> form()
    {
        view.advance(400ms);
        if (find<lumiq::FilledButton>())
            return Form::Labelled;
        if (find<lumiq::IconButton>())
            return Form::IconOnly;
        return std::nullopt;
    }
    void pressButton()
    {
        toolkit::Element* button = find<lumiq::FilledButton>();
        if (!button)
            button = find<lumiq::IconButton>();
        ASSERT_NE(button, nullptr);
        tapOn(*button);
    }

    std::vector<CoreStatus> statuses;

private:
    // Declared after `statuses` so that it is destroyed first, and the listener cannot push into a
    // vector that is already gone.
    reactive::Subscription m_statuses;
};

TEST_F(CoreStatusButtonTest, ConnectingShowsForAtLeastItsHoldThenTheIcon)
{
    showButton();
    setStatus(CoreStatus::Connecting);
    view.advance(150ms);
    setStatus(CoreStatus::Connected);
    view.advance(100ms);
    EXPECT_TRUE(shows("Connecting…"));
    EXPECT_NE(find<lumiq::ActivityIndicator>(), nullptr);

    // 150 ms and 100 ms have passed since Connecting was set. With a 600 ms hold this step is 349
    // ms and stops at 599 ms; the next millisecond ends the hold.
    view.advance(CoreStatusButton::kConnectingHold - 250ms - 1ms);
    EXPECT_TRUE(shows("Connecting…")) << "held for the whole 600 ms";
    view.advance(1ms);
    EXPECT_EQ(form(), Form::IconOnly);
    EXPECT_FALSE(shows("Connecting…"));
}

TEST_F(CoreStatusButtonTest, ADisconnectionShowsAtOnce)
{
    showButton();
    setStatus(CoreStatus::Connecting);
    view.advance(100ms);
    setStatus(CoreStatus::Disconnected);
    view.advance(16ms);
    EXPECT_TRUE(shows("Disconnected"));
    // `form()` adds 400 ms to the 116 ms already passed. At 516 ms the hold would still be
    // running, so the missing "Connecting…" below is due to the disconnection and not to the hold
    // running out.
    EXPECT_EQ(form(), Form::Labelled);
    EXPECT_FALSE(shows("Connecting…"));
}

TEST_F(CoreStatusButtonTest, TheNarrowLayoutShowsEveryStatusAsAnIcon)
{
    struct Case {
        CoreStatus status;
        Form wide;
    };
    const Case cases[] = {{CoreStatus::Disconnected, Form::Labelled},
                          {CoreStatus::Connecting, Form::Labelled},
                          {CoreStatus::Connected, Form::IconOnly}};
    for (bool narrow : {false, true}) {
        // `show()` reads this when it builds the scope, so it has to be set before `showButton()`.
        narrowWindow = narrow;
        for (const Case& row : cases) {
            SCOPED_TRACE(::testing::Message() << int(row.status) << (narrow ? " narrow" : " wide"));
            setStatus(row.status);
            // Takes the previous row's button out of the tree so that the next one starts without
            // its hold. The Connected row follows Connecting and is checked after about 500 ms,
            // when a hold carried over would still show the label.
            view.setContent(toolkit::ConstrainedBox::sized(0, 0));
            view.advance(16ms);
            showButton();
            EXPECT_EQ(form(), narrow ? Form::IconOnly : row.wide);
        }
    }
}

TEST_F(CoreStatusButtonTest, PressingWhileConnectingOrDecliningChangesNothing)
{
    const qint64 before = standin.pid();
    setStatus(CoreStatus::Connecting);
    showButton();
    pressButton();
    EXPECT_TRUE(presenter->alerts.empty()) << "no question while connecting";

    setStatus(CoreStatus::Disconnected);
    view.advance(16ms);
    // Declines the question, which a disconnected core does raise, unlike a connecting one.
    presenter->alertAnswer = false;
    pressButton();
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts.front().message, "Are you sure you want to restart the core?");
    // Gives work posted by the press a chance to run, so that a restart begun in spite of the
    // refusal would show in the process id and the statuses.
    QCoreApplication::processEvents();
    EXPECT_EQ(standin.pid(), before);
    EXPECT_EQ(statuses, (std::vector<CoreStatus>{CoreStatus::Connecting, CoreStatus::Disconnected}))
        << "only the statuses the test set";
}

TEST_F(CoreStatusButtonTest, ConfirmingAForceRestartStartsANewCoreProcess)
{
    setStatus(CoreStatus::Connected);
    showButton();
    const qint64 before = standin.pid();
    pressButton();
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts.front().message,
              "Are you sure you want to force restart the core?");
    // The size matters: the test's own Connected is already the last entry, so without it the wait
    // would end before the restart began. The restart adds Connecting and then Connected, which
    // makes three.
    processUntil([&] { return statuses.back() == CoreStatus::Connected && statuses.size() >= 3; });
    EXPECT_NE(standin.pid(), before) << "a new process";
    // The restart ends by applying the configuration to the new core, on the state layer's
    // clock.
    processUntil([&] {
        timers.advance(100ms);
        return !recorded.argumentsOf(core::CoreMethod::ConfigSetup).empty();
    });
    // The recorder notes a call before passing it on, so the wait above ends while ConfigSetup may
    // still be unanswered. This lets the remaining work finish before the statuses are compared.
    test_support::drainIdle();
    EXPECT_EQ(statuses, (std::vector<CoreStatus>{CoreStatus::Connected, CoreStatus::Connecting,
                                                 CoreStatus::Connected}));
    // The view's clock has stood still since the press while the restart ran on the event loop.
    // The hold has therefore hardly begun, and the label shows although the status is already
    // Connected.
    view.advance(16ms);
    EXPECT_TRUE(shows("Connecting…")) << "the restart's connecting is held";
    view.advance(CoreStatusButton::kConnectingHold);
    EXPECT_EQ(form(), Form::IconOnly);
    EXPECT_TRUE(presenter->bannerTexts().empty())
        << testing::PrintToString(presenter->bannerTexts());
}

TEST_F(CoreStatusButtonTest, ARestartThatThrowsShowsAnErrorBanner)
{
    setStatus(CoreStatus::Disconnected);
    showButton();
    standin.failNextRestart = true;
    pressButton();
    processUntil([&] { return !presenter->banners.empty(); });
    ASSERT_EQ(presenter->banners.size(), 1u) << testing::PrintToString(presenter->bannerTexts());
    EXPECT_EQ(presenter->banners.front().level, presentation::BannerLevel::Error);
    EXPECT_FALSE(presenter->banners.front().message.empty());
    EXPECT_EQ(container.read(providers::coreStatusProvider), CoreStatus::Disconnected);
}

} // namespace
} // namespace views::dashboard
