/*
 * Drives a RootDialogPresenter in a headless view and checks what appears on screen and what each
 * call answers. The fixture mounts an application whose root navigator carries the key the
 * presenter was given. A test starts a dialog, advances the view's clock until it is open, looks
 * for texts in the render tree, then taps or types. Alerts, text inputs and QR codes run as
 * coroutines while they are open, so a test waits for done before it goes on. Banners and failure
 * details have no such task and are checked by their texts alone.
 */
#include "app/application/root_dialog_presenter.h"
#include "app/presentation/dialogs.h"

#include "tests/support/await_task.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/banner.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/paint_components.h"

#include <gtest/gtest.h>

namespace application {
namespace {

using namespace std::chrono_literals;

// Where the view shows exactly this text, or an empty rectangle.
QRectF boundsOfText(toolkit::RenderObject& at, const QString& text)
{
    // The rectangle is mapped to the coordinates of the whole view, so it can be compared with
    // other texts and used to pick pixels from a rendered picture.
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
        paragraph && paragraph->text().toPlainText() == text)
        return paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size()));
    QRectF found;
    // The visit does not stop at a match, so the check on found keeps the first one in tree order
    // and skips the search below later children.
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (found.isEmpty())
            found = boundsOfText(child, text);
    });
    return found;
}

// A kit application whose root navigator the presenter draws on.
class RootDialogPresenterTest : public ::testing::Test {
protected:
    // The presenter already exists when this body mounts the navigator, so it has to look the key
    // up when it is used and not when it is constructed.
    RootDialogPresenterTest() { showApplication(); }

    void showApplication()
    {
        // A wide window, as the program's: sheets come in from the side.
        page.mount(toolkit::DecoratedBox::colored(lumiq::testing::kPage, nullptr),
                   {.navigatorKey = navigatorKey});
    }

    [[nodiscard]] presentation::AlertDialog confirmation() const
    {
        // The flag beside each button is the answer that button gives: false for Cancel, true for
        // Delete.
        return {"Delete profile",
                "The profile and its files go.",
                {{"Cancel", false}, {"Delete", true}},
                true,
                true};
    }

    toolkit::GlobalKey navigatorKey;
    RootDialogPresenter presenter{navigatorKey};
    static constexpr QSizeF kViewSize{800, 600};
    toolkit::HeadlessView view{kViewSize};
    test_support::PageTester page{view};
};

TEST_F(RootDialogPresenterTest, AConfirmationAnswersWithItsButtonOrNoneWhenDismissed)
{
    struct Case {
        const char* name;
        std::optional<QString> tapped;
        std::optional<bool> expected;
    };
    // A case without a button to tap closes the dialog by a tap beside it, and its answer is none,
    // which callers can tell from the false of Cancel.
    const Case cases[] = {
        {"confirm", QStringLiteral("Delete"), true},
        {"cancel", QStringLiteral("Cancel"), false},
        {"dismissal", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = test_support::start(presenter.showAlert(confirmation()));
        // The dialog needs time to open before its buttons can be tapped.
        view.advance(600ms);
        EXPECT_FALSE(boundsOfText(view.root().renderView(), "Delete profile").isEmpty());
        if (c.tapped)
            page.tapText(*c.tapped);
        else {
            view.tap(QPointF(10, 10));
            view.advance(600ms);
        }
        // The answer reaches the task through the event loop, so it may not be there right after
        // the tap. The assertion ends the test here because the result can be read only once the
        // task is done.
        ASSERT_TRUE(test_support::waitUntil([&] { return answer->done; }));
        EXPECT_EQ(answer->get(), c.expected);
        EXPECT_TRUE(boundsOfText(view.root().renderView(), "Delete profile").isEmpty());
    }
}

TEST_F(RootDialogPresenterTest, TextInputAnswersTheTypedTextOrNoneOnCancel)
{
    presentation::TextInputDialog dialog{"Rename", "Name", "home", {}, "Cancel", "OK"};
    auto confirmed = test_support::start(presenter.showTextInput(dialog));
    view.advance(600ms);
    EXPECT_EQ(lumiq::testing::findRender<toolkit::RenderEditable>(view.root().renderView())
                  ->text()
                  .toPlainText(),
              "home");
    // Return confirms the field as it stands; nothing was typed, so the initial text comes back.
    view.pressKey(Qt::Key_Return);
    view.advance(600ms);
    ASSERT_TRUE(test_support::waitUntil([&] { return confirmed->done; }));
    EXPECT_EQ(confirmed->get(), "home");

    auto cancelled = test_support::start(presenter.showTextInput(dialog));
    view.advance(600ms);
    // This closes the dialog by a tap near the view's corner, not with its Cancel button.
    view.tap(QPointF(10, 10));
    view.advance(600ms);
    ASSERT_TRUE(test_support::waitUntil([&] { return cancelled->done; }));
    EXPECT_EQ(cancelled->get(), std::nullopt);
}

TEST_F(RootDialogPresenterTest, AnObscureInputHidesWhatIsTypedAndAnswersItInFull)
{
    // The last argument makes the field obscure; the dialog in the test above leaves it out and
    // shows its text plainly.
    presentation::TextInputDialog dialog{
        "Encrypted profile", "Age secret key", "", {}, "Cancel", "OK", true};
    auto answer = test_support::start(presenter.showTextInput(dialog));
    view.advance(600ms);
    // The text comes in as input method text without a tap on the field first, so the dialog must
    // have given its field the focus.
    view.inputMethod({}, "AGE-1");
    view.advance(100ms);
    // Five typed characters show as five bullets, while the answer below is still the real text.
    EXPECT_EQ(lumiq::testing::findRender<toolkit::RenderEditable>(view.root().renderView())
                  ->text()
                  .toPlainText(),
              QString(5, QChar(0x2022)));
    view.pressKey(Qt::Key_Return);
    view.advance(600ms);
    ASSERT_TRUE(test_support::waitUntil([&] { return answer->done; }));
    EXPECT_EQ(answer->get(), "AGE-1");
}

// A page whose dialogs stack above it on its own navigator.
class HostPageRoute final : public toolkit::PageRoute, public lumiq::AlertHostRoute {
public:
    using PageRoute::PageRoute;
};

TEST_F(RootDialogPresenterTest, ADialogGoesOnTheNavigatorOfTheFocusedAlertHostElseOnTheRootOne)
{
    // The two rounds differ only in the type of the top page: the same focused field sits once in
    // an alert host and once in a plain page.
    for (const bool hosted : {true, false}) {
        SCOPED_TRACE(hosted ? "focus in an alert host" : "focus in a plain page");
        // A page on the root navigator holding a navigator of its own, whose top page has the
        // focused field.
        toolkit::FocusNode field("field");
        // This key gives access to the inner navigator, which exists only after the outer page has
        // been built.
        toolkit::GlobalKey nested;
        toolkit::PageBuilder focused = [&](toolkit::BuildContext&) {
            toolkit::FocusOptions focus;
            focus.node = &field;
            return std::make_shared<toolkit::Focus>(std::move(focus),
                                                    toolkit::ConstrainedBox::sized(10, 10));
        };
        std::shared_ptr<toolkit::PageRoute> top =
            hosted ? std::make_shared<HostPageRoute>(focused)
                   : std::make_shared<toolkit::PageRoute>(focused);
        auto outer = std::make_shared<toolkit::PageRoute>([&](toolkit::BuildContext&) {
            toolkit::NavigatorOptions options;
            options.initialRouteObject = std::make_shared<toolkit::PageRoute>(
                [](toolkit::BuildContext&) { return toolkit::ConstrainedBox::sized(10, 10); });
            return std::make_shared<toolkit::Navigator>(options, nested.key());
        });
        auto& root = *navigatorKey.currentState<toolkit::NavigatorState>();
        (void)root.push(outer);
        // The inner navigator is built while the view advances; before that its key has no state
        // to push on.
        view.advance(600ms);
        auto& pages = *nested.currentState<toolkit::NavigatorState>();
        (void)pages.push(top);
        view.advance(600ms);
        // The focus has to be in place before the alert is shown, since it decides which navigator
        // takes the dialog.
        field.requestFocus();
        view.pump();

        auto answer = test_support::start(presenter.showAlert(confirmation()));
        view.advance(600ms);
        // Before the alert each navigator holds two routes: the inner one its initial page and
        // top, the root one the application's page and outer. The alert adds a third to just one
        // of them, so the counts are 3 and 2 when hosted, 2 and 3 otherwise.
        EXPECT_EQ(pages.history().size(), hosted ? 3u : 2u);
        EXPECT_EQ(root.history().size(), hosted ? 2u : 3u);
        // Its buttons close it on the navigator it went on, whichever that is.
        page.tapText("Delete");
        ASSERT_TRUE(test_support::waitUntil([&] { return answer->done; }));
        EXPECT_EQ(answer->get(), true);
        // Closing the alert must remove the alert alone, so both pages are on top of their
        // navigators again.
        EXPECT_TRUE(top->isCurrent());
        EXPECT_TRUE(outer->isCurrent());
        // The page builders refer to the focus node and key of this round, so the outer page, and
        // the inner navigator with it, is removed before those go out of scope. It also brings the
        // root navigator back to one route for the next round.
        root.pop();
        view.advance(1000ms);
    }
}

TEST_F(RootDialogPresenterTest, AQrCodeShowsAboveItsCaptionOrTheTooLongTextAndCloses)
{
    const auto show = [&](std::string data) {
        return test_support::start(presenter.showQrCode(
            {"Share", std::move(data), "Scan with the phone", "Too long for a QR code", "Close"}));
    };
    auto shared = show("https://example.com/s/1");
    view.advance(600ms);
    const QRectF caption = boundsOfText(view.root().renderView(), "Scan with the phone");
    ASSERT_FALSE(caption.isEmpty());
    // The 240-pixel code sits above the caption, centred with it: white card, black modules.
    const QImage picture = view.render();
    // Half of 240 to the left of the caption's centre, and a gap of 12 plus the full height above
    // its top. With a caption centred at 400 whose top is at 420, the square starts at (280, 168).
    const QRect code(int(caption.center().x()) - 120, int(caption.top()) - 12 - 240, 240, 240);
    int black = 0;
    // QRect's bottom and right are the last pixels inside it, so the inclusive loops cover exactly
    // 240 by 240.
    for (int y = code.top(); y <= code.bottom(); ++y)
        for (int x = code.left(); x <= code.right(); ++x)
            black += picture.pixelColor(x, y) == QColor(Qt::black);
    // More than a fifth of the square, 11520 pixels, must be black. That proves a code was drawn
    // without fixing its exact pattern.
    EXPECT_GT(black, 240 * 240 / 5);
    // Four pixels above the lower edge lies the card's blank margin.
    EXPECT_EQ(picture.pixelColor(code.center().x(), code.bottom() - 4), QColor(Qt::white));
    page.tapText("Close");
    ASSERT_TRUE(test_support::waitUntil([&] { return shared->done; }));
    EXPECT_TRUE(boundsOfText(view.root().renderView(), "Share").isEmpty());

    // At 2332 letters the text no longer fits, so the message takes the caption's place.
    auto tooLong = show(std::string(2'332, 'a'));
    view.advance(600ms);
    EXPECT_FALSE(boundsOfText(view.root().renderView(), "Too long for a QR code").isEmpty());
    EXPECT_TRUE(boundsOfText(view.root().renderView(), "Scan with the phone").isEmpty());
    page.tapText("Close");
    ASSERT_TRUE(test_support::waitUntil([&] { return tooLong->done; }));
}

TEST_F(RootDialogPresenterTest, ABannerGoesToTheHostAboveTheNavigator)
{
    EXPECT_TRUE(presenter.showBanner({"Core stopped", presentation::BannerLevel::Error, {}}));
    view.advance(300ms);
    EXPECT_FALSE(boundsOfText(view.root().renderView(), "Core stopped").isEmpty());
}

TEST_F(RootDialogPresenterTest, ABannerBeforeTheNavigatorWaitsForIt)
{
    // Replacing the content takes the navigator away, so the key has no state when the banner is
    // shown. The call still returns true, as the banner is kept for later.
    view.setContent(toolkit::ConstrainedBox::sized(1, 1));
    view.advance(100ms);
    EXPECT_TRUE(
        presenter.showBanner({"Settings were damaged", presentation::BannerLevel::Warning, {}}));
    showApplication();
    EXPECT_TRUE(boundsOfText(view.root().renderView(), "Settings were damaged").isEmpty());
    // Mounting the application has not brought the banner out; this call does.
    presenter.showWaitingBanners();
    view.advance(300ms);
    EXPECT_FALSE(boundsOfText(view.root().renderView(), "Settings were damaged").isEmpty());
}

TEST_F(RootDialogPresenterTest, FailureDetailsOpenASectionPerMessageInFirstOccurrenceOrder)
{
    // The two messages alternate, so grouping has to gather items that are not neighbours: Home
    // and Travel under the first message, Office and Lab under the second.
    const std::vector<models::UpdatingMessage> failures{{"Home", "timed out"},
                                                        {"Office", "not found"},
                                                        {"Travel", "timed out"},
                                                        {"Lab", "not found"}};
    presenter.showFailureDetails({"Error details", presentation::Dialogs::groupFailures(failures)});
    view.advance(600ms);
    toolkit::RenderObject& root = view.root().renderView();
    ASSERT_FALSE(boundsOfText(root, "Error details").isEmpty());
    // Each section lists its items and ends with its message; the first message comes first.
    const char* const order[] = {"Home", "Travel", "timed out", "Office", "Lab", "not found"};
    // Starts below zero so that a first text at the very top would pass. After that each text must
    // begin lower than the one before it ends.
    double previous = -1;
    for (const char* text : order) {
        SCOPED_TRACE(text);
        const QRectF bounds = boundsOfText(root, QString::fromLatin1(text));
        ASSERT_FALSE(bounds.isEmpty());
        EXPECT_GT(bounds.top(), previous);
        previous = bounds.bottom();
    }
    // The messages are footers: set off from the rows above them, in the footer's left inset.
    EXPECT_EQ(boundsOfText(root, "timed out").left(), boundsOfText(root, "not found").left());
}

TEST_F(RootDialogPresenterTest, AClosedDialogLeavesNoTimerAndNoFrame)
{
    // Keeps the started tasks alive after open returns. The pointers are untyped because an alert
    // and a text input have different answer types.
    std::vector<std::shared_ptr<void>> answers;
    const struct {
        const char* name;
        QString shown;
        std::function<void()> open;
    } cases[] = {
        {"alert", "Delete profile",
         [&] { answers.push_back(test_support::start(presenter.showAlert(confirmation()))); }},
        {"text input", "Rename",
         [&] {
             answers.push_back(test_support::start(
                 presenter.showTextInput({"Rename", "Name", "home", {}, "Cancel", "OK"})));
         }},
        {"failure details", "Error details",
         [&] {
             presenter.showFailureDetails({"Error details", {{"timed out", {"Home"}}}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        view.advance(600ms);
        ASSERT_FALSE(boundsOfText(view.root().renderView(), c.shown).isEmpty());
        // Pops the dialog straight from the navigator, with no button or tap, so the cleanup
        // cannot depend on an answer.
        navigatorKey.currentState<toolkit::NavigatorState>()->pop();
        view.advance(1000ms);
        EXPECT_TRUE(boundsOfText(view.root().renderView(), c.shown).isEmpty());
        // Checked only after a full second, when the closing is over: a timer or frame request
        // still left would keep the view busy.
        EXPECT_TRUE(view.isIdle());
    }
}

TEST_F(RootDialogPresenterTest, WithoutANavigatorDialogsAnswerNone)
{
    // No widget ever carries this key, so the alert has nowhere to go and must answer none instead
    // of leaving its caller waiting.
    toolkit::GlobalKey unbuilt;
    RootDialogPresenter early{unbuilt};
    auto answer = test_support::start(early.showAlert(confirmation()));
    ASSERT_TRUE(test_support::waitUntil([&] { return answer->done; }));
    EXPECT_EQ(answer->get(), std::nullopt);
}

} // namespace
} // namespace application
