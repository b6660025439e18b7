/*
 * Checks when a nested form sheet may close: at once if nothing changed on its first page,
 * otherwise after a question that the test answers. The stage opens the sheet over a home page
 * with its own container, and probes inside the pages hand their build contexts back to the stage.
 * Each question is parked in the presenter, so a close attempt stays suspended until the stage
 * answers it. A test therefore opens the sheet first, changes something or pushes a page, tries to
 * leave, checks the question, answers, and only then looks at whether the route is still active.
 */
#include "app/features/form/form_page.h"
#include "app/features/form/nested_form_sheet.h"

#include "app/presentation/dialogs.h"
#include "app/ui/profile_id_provider.h"

#include "lumiq_ui/sheet/form_sheet.h"
#include "lumiq_ui/sheet/paged_sheet.h"

#include "reactive/reactive.h"
#include "reactive/shared_completer.h"
#include "tests/app/features/form/form_page_stage.h"
#include "tests/support/await_task.h"
#include "tests/support/build_probe.h"

#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace features::form {
namespace {

using testing::FormStage;

// The built value differs from the "proxy-a" seeded in the sheet, so a read shows which container
// answered it.
class EditedName final : public reactive::Notifier<std::string> {
public:
    void rename(std::string name) { setState(std::move(name)); }

protected:
    std::string build(reactive::Ref&) override { return "unset"; }
};

const reactive::NotifierProvider<EditedName> editedNameProvider(reactive::Lifetime::Kept);

// Holds every question until the test answers it.
class HeldPresenter final : public presentation::DialogPresenter {
public:
    QCoro::Task<std::optional<bool>> showAlert(presentation::AlertDialog dialog) override
    {
        // Recorded before the coroutine suspends, so a test can check the question while its
        // answer is still outstanding.
        messages.push_back(dialog.message);
        answers.emplace_back();
        // A copy, not a reference: answer() pops the queue entry before completing it, so a
        // reference into the deque would dangle by the time this coroutine resumes. Copies share
        // one state, which is how completing one of them wakes the other.
        reactive::SharedCompleter<std::optional<bool>> answer = answers.back();
        co_return co_await answer.future();
    }
    QCoro::Task<void> showQrCode(presentation::QrCodeDialog) override { co_return; }
    QCoro::Task<std::optional<std::string>> showTextInput(presentation::TextInputDialog) override
    {
        co_return std::nullopt;
    }
    bool showBanner(presentation::Banner) override { return true; }
    void showFailureDetails(presentation::FailureDetails) override {}

    void answer(std::optional<bool> value)
    {
        // On an empty queue the assertion records a failure and returns, so front() is not
        // reached.
        ASSERT_FALSE(answers.empty());
        // The oldest question is answered first. It leaves the queue before it completes, because
        // completing may resume code that asks again and appends a new entry.
        reactive::SharedCompleter<std::optional<bool>> next = answers.front();
        answers.pop_front();
        next.complete(value);
    }

    std::vector<std::string> messages;
    std::deque<reactive::SharedCompleter<std::optional<bool>>> answers;
};

constexpr const char* kExitQuestion = "Are you sure you want to exit the current window?";
constexpr const char* kSaveQuestion = "Save the changes?";

// A nested form sheet over a home page, editing a name seeded "proxy-a" in the sheet's own
// container; its root page is a real form page.
struct NestedSheetStage {
    NestedSheetStage()
        : stage([this] {
              return pelaxon::testing::probe([this](toolkit::BuildContext& at) { home = &at; });
          })
    {
        dialogs.setPresenter(presenter);
    }
    // A question the test left open would hold its attempt, and all that waits on it, forever.
    ~NestedSheetStage()
    {
        // The queue is tested again after each answer, since a resumed attempt may ask another
        // question. Answering nullopt counts as dismissing the dialog, so it saves nothing.
        while (!presenter->answers.empty())
            answer(std::nullopt);
    }

    // Must run before the other sheet helpers: it fills in the root context, the sheet's container
    // and the weak route that they use.
    void open(SaveHandler handler = {})
    {
        NestedFormSheetOptions options{
            .container = &container,
            .overrides = {editedNameProvider.overrideWithValue("proxy-a")},
            .rootPage =
                [this, handler](toolkit::BuildContext&, reactive::Container& scoped) {
                    // The sheet creates this container itself, so the builder is where the stage
                    // can get hold of it. The handler is captured by value because the builders
                    // can run again after open() has returned.
                    sheetContainer = &scoped;
                    return std::make_shared<FormPage>(
                        FormPageOptions{.title = "Proxy",
                                        .onSubmit = [] {},
                                        .children = {pelaxon::testing::probe(
                                            [this, handler](toolkit::BuildContext& at) {
                                                // An empty root marks the first build, so the
                                                // handler is registered once and not on each
                                                // rebuild. The test has to come before root is
                                                // assigned below, or the handler would never be
                                                // registered.
                                                if (!root && handler)
                                                    setSaveHandler(at, handler);
                                                root = &at;
                                                seenProfile = ui::ProfileIdProvider::maybeOf(at);
                                            })}});
                },
            .changes = changesOf<std::string>(
                [](reactive::Container& scoped) { return scoped.read(editedNameProvider); }),
            .profileId = 7,
            .dialogs = &dialogs};
        // Started rather than awaited: the task delivers the route's result, which exists only
        // after the sheet has closed, and the test has to act before that.
        pending = test_support::start(showNestedFormSheet(*home, std::move(options)));
        stage.tester.pumpAndSettle();
        toolkit::Route* shown = navigator().currentRoute();
        ASSERT_TRUE(shown);
        // If the top route is not a form sheet, the cast gives null and the next assertion stops
        // here.
        sheet = std::dynamic_pointer_cast<lumiq::FormSheetRoute>(shown->shared_from_this());
        ASSERT_TRUE(sheet.lock());
        ASSERT_TRUE(root);
    }

    [[nodiscard]] toolkit::NavigatorState& navigator() const
    {
        return *stage.navigatorKey.currentState<toolkit::NavigatorState>();
    }
    [[nodiscard]] bool isOpen() const
    {
        // A route already freed and one that exists but is no longer active both count as closed.
        const auto shown = sheet.lock();
        return shown && shown->isActive();
    }
    // The page is pushed on the navigator found from the sheet's root page, not on the stage's
    // outer one. The sheet thus stays the outer navigator's top route, and popping that navigator
    // closes the sheet even with this page open.
    void openSubPage()
    {
        (void)toolkit::Navigator::of(*root)->push(std::make_shared<lumiq::PagedSheetRoute>(
            [](toolkit::BuildContext&) { return std::make_shared<toolkit::Text>("sub-page"); }));
        stage.tester.pumpAndSettle();
    }
    void rename(const std::string& name)
    {
        // Goes through the sheet's container, because the override lives there; the outer
        // container keeps reading "unset".
        sheetContainer->notifier(editedNameProvider)->rename(name);
        stage.tester.pumpAndSettle();
    }
    // The barrier's tap, as the user dismisses from outside.
    void dismissFromOutside()
    {
        // A point close to the view's corner, which the sheet does not cover.
        stage.view.tap(QPointF(4, 4));
        stage.tester.pumpAndSettle();
    }
    void answer(std::optional<bool> value)
    {
        // The pump afterwards lets the waiting close attempt resume and the route finish leaving,
        // so a test can check isOpen() right away.
        presenter->answer(value);
        stage.tester.pumpAndSettle();
    }

    reactive::Container container;
    std::shared_ptr<HeldPresenter> presenter = std::make_shared<HeldPresenter>();
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    presentation::Dialogs dialogs{*words};
    toolkit::BuildContext* home = nullptr;
    toolkit::BuildContext* root = nullptr;
    reactive::Container* sheetContainer = nullptr;
    std::optional<int> seenProfile;
    std::shared_ptr<test_support::Pending<toolkit::RouteResult>> pending;
    // The navigator frees the route once it has closed.
    std::weak_ptr<lumiq::FormSheetRoute> sheet;
    // Declared last so that it is built after, and destroyed before, the members its pages use. If
    // it came earlier, the nullptr initializers above could wipe a context the home probe had
    // already stored.
    FormStage stage;
};

TEST(NestedFormSheet, AnUnchangedSheetClosedFromItsFirstPageClosesAtOnce)
{
    NestedSheetStage sheet;
    sheet.open();
    // The pages see the sheet's overrides and the profile they edit.
    EXPECT_EQ(sheet.sheetContainer->read(editedNameProvider), "proxy-a");
    EXPECT_EQ(sheet.container.read(editedNameProvider), "unset");
    EXPECT_EQ(sheet.seenProfile, 7);
    EXPECT_TRUE(sheet.stage.view.isIdle());

    sheet.stage.tapText("Cancel");
    EXPECT_TRUE(sheet.presenter->messages.empty());
    EXPECT_FALSE(sheet.isOpen());
    EXPECT_TRUE(sheet.pending->done);
}

TEST(NestedFormSheet, TheFirstPagesCancelAsksBeforeDroppingChanges)
{
    NestedSheetStage sheet;
    sheet.open();
    sheet.rename("proxy-b");
    sheet.stage.tapText("Cancel");
    EXPECT_EQ(sheet.presenter->messages, std::vector<std::string>{kSaveQuestion});
    // Answering no to saving still closes the sheet; the changes are dropped.
    sheet.answer(false);
    EXPECT_FALSE(sheet.isOpen());
}

TEST(NestedFormSheet, DismissedWithASubPageOpenAndNothingChangedAsksWhetherToLeave)
{
    const struct {
        const char* name;
        std::optional<bool> answer;
        // For the exit question yes closes the sheet and no keeps it. The save question works the
        // other way round: there no closes it.
        bool closes;
    } cases[] = {{"yes", true, true}, {"no", false, false}, {"dismissed", std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NestedSheetStage sheet;
        sheet.open();
        sheet.openSubPage();
        sheet.dismissFromOutside();
        ASSERT_EQ(sheet.presenter->messages, std::vector<std::string>{kExitQuestion});
        sheet.answer(c.answer);
        EXPECT_EQ(sheet.isOpen(), !c.closes);
        if (c.closes)
            continue;
        // The attempt is over: the next one asks again.
        sheet.dismissFromOutside();
        // This second question is left open on purpose; the stage's destructor answers it.
        EXPECT_EQ(sheet.presenter->messages.size(), 2u);
    }
}

TEST(NestedFormSheet, AChangedSheetAsksToSaveAndOnlyNoOrTheHandlerCloses)
{
    const struct {
        const char* name;
        std::optional<bool> answer;
        bool withHandler;
        bool closes;
        int saves;
    } cases[] = {
        {"dismissed", std::nullopt, true, false, 0},
        {"no", false, true, true, 0},
        {"yes without a handler", true, false, false, 0},
        {"yes with a handler that closes", true, true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NestedSheetStage sheet;
        int saves = 0;
        SaveHandler handler;
        if (c.withHandler)
            handler = [&saves, &sheet]() -> QCoro::Task<void> {
                ++saves;
                // The handler closes the sheet itself by popping the outer navigator.
                sheet.navigator().pop();
                co_return;
            };
        // A registration outside any sheet reaches no sheet.
        setSaveHandler(*sheet.home, [&saves]() -> QCoro::Task<void> {
            // Adding 100 makes a stray call unmistakable: the expected counts are 0 and 1, so a
            // registration that leaked into the sheet would give 100 or more.
            saves += 100;
            co_return;
        });
        sheet.open(handler);
        sheet.openSubPage();
        sheet.rename("proxy-b");
        sheet.dismissFromOutside();
        ASSERT_EQ(sheet.presenter->messages, std::vector<std::string>{kSaveQuestion});
        sheet.answer(c.answer);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(sheet.isOpen(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(sheet.sheetContainer->read(editedNameProvider), "proxy-b");
        }
    }
}

TEST(NestedFormSheet, ChangingBackToTheOriginIsNoChange)
{
    NestedSheetStage sheet;
    sheet.open();
    sheet.rename("proxy-b");
    // The change is judged by comparing the current value with the one the sheet opened with, not
    // by a flag set on the first edit. After proxy-a, proxy-b, proxy-a the two are equal again, so
    // no question is asked.
    sheet.rename("proxy-a");
    sheet.stage.tapText("Cancel");
    EXPECT_TRUE(sheet.presenter->messages.empty());
    EXPECT_FALSE(sheet.isOpen());
}

TEST(NestedFormSheet, ASecondAttemptWhileTheFirstWaitsIsIgnored)
{
    NestedSheetStage sheet;
    sheet.open();
    sheet.rename("proxy-b");
    sheet.dismissFromOutside();
    sheet.stage.tapText("Cancel");
    // A third attempt, made directly so that its task can be watched. It finishes at once without
    // asking, instead of waiting along with the first attempt.
    auto direct = test_support::start(sheet.sheet.lock()->dismiss());
    sheet.stage.tester.pumpAndSettle();
    EXPECT_TRUE(direct->done);
    EXPECT_EQ(sheet.presenter->messages.size(), 1u);
    sheet.answer(std::nullopt);
    EXPECT_TRUE(sheet.isOpen());
    EXPECT_TRUE(sheet.stage.view.isIdle());
}

TEST(NestedFormSheet, AFailingSaveClearsTheAttemptAndReachesItsCaller)
{
    NestedSheetStage sheet;
    sheet.open([]() -> QCoro::Task<void> {
        // The co_return after the throw is never reached but is needed: it makes the lambda a
        // coroutine, so the exception is kept in the task and surfaces where the task is awaited,
        // not at the call.
        throw std::runtime_error("store failed");
        co_return;
    });
    sheet.rename("proxy-b");
    // Started by hand instead of tapping the barrier, so the test holds the task that receives the
    // handler's exception.
    auto attempt = test_support::start(sheet.sheet.lock()->dismiss());
    sheet.stage.tester.pumpAndSettle();
    sheet.answer(true);
    ASSERT_TRUE(attempt->done);
    EXPECT_THROW(attempt->get(), std::runtime_error);
    EXPECT_TRUE(sheet.isOpen());
    // Being asked a second time proves that the failed save did not leave the sheet believing an
    // attempt is still running.
    sheet.dismissFromOutside();
    EXPECT_EQ(sheet.presenter->messages.size(), 2u);
}

} // namespace
} // namespace features::form
