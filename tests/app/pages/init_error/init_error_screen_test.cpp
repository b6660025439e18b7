/*
 * Runs the screen shown after a failed start in a headless view with a hand-driven clock, and
 * checks its buttons, notices and layout. show() builds a new screen whose callbacks count calls,
 * record clipboard text or wait on a completer held by the fixture. Tests then press buttons by
 * their label through tap(), finish the completer when the clearing should end, and look at the
 * drawn text through find() and visible(). tap() itself moves the clock by one second, so the
 * waits written in the tests add to that.
 */
#include "app/pages/init_error/init_error_screen.h"

#include "app/ui/localizations_scope.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/app/init_error_theme.h"
#include "reactive/microtask_queue.h"
#include "reactive/shared_completer.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_opacity.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace init_error {
namespace {

using namespace std::chrono_literals;

// The error screen of a failed start in English, with a clearing the test finishes itself.
class InitErrorScreenTest : public ::testing::Test {
protected:
    // The screen goes while what its buttons run is still there.
    void TearDown() override
    {
        // Members are destroyed in reverse order, so the clipboard list and the completer would go
        // before the view. Putting in an empty box first drops the screen, whose callbacks use
        // them.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        page.pump(1s);
    }
    void show(QSizeF shown, QString trace = QStringLiteral("#0 main\n#1 start"))
    {
        size = shown;
        // A fresh screen each time: the state of an earlier one does not carry over.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        page.pump(1s);
        // The facts are copied and only the size is replaced, which is how a test gets a window
        // 400 wide from a view built at 1280.
        toolkit::MediaFacts facts = view.root().mediaFacts();
        facts.size = size;
        view.setMediaFacts(facts);
        view.setContent(std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
                .home = std::make_shared<InitErrorScreen>(InitErrorScreenOptions{
                    .error = QStringLiteral("the settings could not be read"),
                    .stackTrace = std::move(trace),
                    .clearData = [this]() -> QCoro::Task<void> {
                        // Counted before the wait, so clears is already 1 while the clearing is
                        // still pending.
                        ++clears;
                        co_await clearing;
                    },
                    .exit = [this]() -> QCoro::Task<void> {
                        ++exits;
                        co_return;
                    },
                    .writeClipboard =
                        [this](const std::string& text) { clipboard.push_back(text); }}),
                .theme = lumiq::initErrorThemeFor(lumiq::Brightness::Light)})));
        page.pump(1s);
    }
    [[nodiscard]] std::optional<test_support::ShownText> find(const QString& text)
    {
        // The search area reaches 10000 units to each side of the origin, far past the window, so
        // a hit does not prove that the text is on screen.
        return test_support::findShownText(view, text, QRectF(-10000, -10000, 20000, 20000));
    }
    void tap(const QString& text)
    {
        const auto found = find(text);
        // A failed ASSERT leaves only this helper; the failure is recorded and the calling test
        // runs on.
        ASSERT_TRUE(found) << "no " << text.toStdString();
        view.tap(found->bounds.center());
        page.pump(1s);
    }
    // Whether the text is drawn and not faded out.
    [[nodiscard]] bool visible(const QString& text)
    {
        bool seen = false;
        bool opaque = false;
        // A std::function, because the lambda calls itself. Opacity is passed by value and
        // multiplied on the way down, so two nested layers of 0.5 give 0.25 below them and leave
        // siblings alone.
        std::function<void(toolkit::RenderObject&, double)> walk = [&](toolkit::RenderObject& at,
                                                                       double opacity) {
            if (auto* layer = dynamic_cast<toolkit::RenderOpacity*>(&at))
                opacity *= layer->opacity();
            if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
                paragraph && paragraph->text().toPlainText() == text) {
                seen = true;
                opaque = opaque || opacity > 0.99;
            }
            at.visitChildren([&](toolkit::RenderObject& child) { walk(child, opacity); });
        };
        walk(view.root().renderView(), 1.0);
        return seen && opaque;
    }

    QSizeF size{1280, 720};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{size};
    test_support::PageTester page{view};
    reactive::SharedCompleter<void> clearing;
    int clears = 0;
    int exits = 0;
    std::vector<std::string> clipboard;
};

TEST_F(InitErrorScreenTest, CopyPutsTheDetailsOnTheClipboardAndTheNoticeLastsFourSecondsFromTheLast)
{
    show(size);
    tap("Copy");
    EXPECT_EQ(clipboard,
              std::vector<std::string>{"=== ERROR ===\nthe settings could not be "
                                       "read\n\n=== STACK TRACE ===\n#0 main\n#1 start"});
    EXPECT_TRUE(visible("Copied successfully"));
    page.pump(2s); // three seconds after the first copy
    tap("Copy");
    EXPECT_EQ(clipboard.size(), 2u);
    page.pump(2800ms); // 3.8 s after the second
    // A timer still running from the first copy would have hidden the notice by now, 6.8 seconds
    // after that copy.
    EXPECT_TRUE(visible("Copied successfully"));
    page.pump(500ms);
    EXPECT_FALSE(visible("Copied successfully"));
    page.pump(1s);
    EXPECT_TRUE(view.isIdle()) << "no timer is left once the notice is gone";
}

TEST_F(InitErrorScreenTest, ClearingDisablesClearAndExitUntilItFailsAndThenSaysWhy)
{
    show(size);
    tap("Clear data");
    ASSERT_TRUE(find("This deletes all profiles, settings, and local data, then closes the app. "
                     "Open it again to start fresh."));
    tap("Cancel");
    EXPECT_EQ(clears, 0) << "cancelling changes nothing";
    tap("Exit");
    EXPECT_EQ(exits, 1);
    // The counter belongs to the fixture and show() does not reset it.
    exits = 0;

    show(size);
    tap("Clear data");
    tap("Confirm");
    EXPECT_EQ(clears, 1);
    // Both labels must still be found while the buttons are off, or tap() would fail; the point is
    // that pressing them has no effect.
    tap("Exit");
    tap("Clear data");
    EXPECT_EQ(exits, 0) << "Exit is off while clearing";
    EXPECT_FALSE(find("Cancel")) << "Clear data is off while clearing";

    clearing.fail(std::make_exception_ptr(std::runtime_error("the folder is locked")));
    reactive::MicrotaskQueue::main().drain();
    page.pump(300ms);
    EXPECT_TRUE(visible("Couldn't clear the data: the folder is locked"));
    page.pump(4s);
    EXPECT_FALSE(visible("Couldn't clear the data: the folder is locked"));
    tap("Exit");
    EXPECT_EQ(exits, 1) << "a failed clearing leaves the screen usable";
}

TEST_F(InitErrorScreenTest, ASuccessfulClearingEndsTheProgram)
{
    show(size);
    tap("Clear data");
    tap("Confirm");
    clearing.complete();
    reactive::MicrotaskQueue::main().drain();
    page.pump(100ms);
    // No step of this test presses Exit, so the one call comes from the screen itself once the
    // clearing has finished.
    EXPECT_EQ(exits, 1);
}

TEST_F(InitErrorScreenTest, ALongTraceScrollsUnderAFixedBarAndNarrowWindowsStackTheButtons)
{
    QStringList lines;
    for (int line = 0; line < 5000; ++line)
        lines << QStringLiteral("#%1 frame").arg(line);
    show(QSizeF(1280, 720), lines.join('\n'));
    const QRectF exit = find("Exit")->bounds;
    const QRectF title = find("Startup failed")->bounds;
    EXPECT_EQ(find("Copy")->bounds.top(), exit.top()) << "one row on a wide window";
    for (int turn = 0; turn < 10; ++turn)
        view.wheel(QPointF(640, 300), QPoint(0, -120));
    page.pump(1s);
    // Unmoved bounds after ten wheel steps show that the bar is outside the scrolled part.
    EXPECT_EQ(find("Exit")->bounds, exit);
    const auto scrolledTitle = find("Startup failed");
    // The title may be missing from the search or lie more than 200 higher; either one proves the
    // scroll.
    EXPECT_TRUE(!scrolledTitle || scrolledTitle->bounds.top() < title.top() - 200);

    show(QSizeF(400, 720));
    const QRectF clear = find("Clear data")->bounds;
    const QRectF copy = find("Copy")->bounds;
    const QRectF stackedExit = find("Exit")->bounds;
    EXPECT_LT(clear.top(), copy.top());
    EXPECT_LT(copy.top(), stackedExit.top());
    // With a width of 400, the button's right edge must lie beyond 340.
    EXPECT_GT(stackedExit.right(), 400 - 60) << "stacked at the end";
}

} // namespace
} // namespace init_error
