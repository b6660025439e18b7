#include "app/views/config/filters_view.h"

#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/localizations_scope.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/core/fake_core_handler.h"
#include "tests/support/core/gated_core_handler.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"
#include "tests/support/providers/recording_presenter.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace views::config {
namespace {

using namespace std::chrono_literals;
using core::CoreMethod;
using models::Filter;

// Hands every call to the core a test points it at.
class SwitchedCore final : public core::CoreHandlerInterface {
public:
    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        // Looks up the target at call time, so a test can change cores after the container has
        // been built with this handler.
        return to->invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return to->start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return to->restart(); }

    // Not owned, and it must be set before the first call. The target has to live as long as calls
    // can arrive.
    core::CoreHandlerInterface* to = nullptr;
};

records::Json coreIssues(const std::string& message)
{
    // The answer is a list of issues by position in the request. One expression is sent at a time
    // here, so the index is 0; an empty list means the expression is accepted.
    return records::Json::array({{{"index", 0}, {"message", message}}});
}

// The filters page over the application settings, its expressions checked by a core whose
// answers the test gives.
class FiltersViewTest : public ::testing::Test {
protected:
    FiltersViewTest()
    {
        dialogs.setPresenter(presenter);
        switched.to = &gated;
    }
    void TearDown() override
    {
        // Answers whatever is still waiting with an empty issue list, so no form is left suspended
        // on a reply when the page is unmounted next.
        for (providers_test::GatedCoreHandler::Call& call : gated.calls)
            if (!call.reply.isCompleted())
                call.reply.complete(records::Json::array());
        page.unmount();
    }

    void show(std::vector<Filter> filters = {})
    {
        // The settings are filled before the page is mounted, so its first frame already has the
        // filters.
        container.notifier(providers::appSettingProvider)
            ->update([&filters](models::AppSettingProps settings) {
                settings.filters = filters;
                return settings;
            });
        page.mount(std::make_shared<FiltersView>(container));
    }
    [[nodiscard]] std::vector<Filter> stored()
    {
        return container.read(providers::appSettingProvider).filters;
    }
    bool shows(const QString& text) { return page.shows(text); }
    void tapText(const QString& text) { page.tapText(text); }
    void tapAdd()
    {
        std::optional<QRectF> bounds;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            // The add button shows no text, so it is found by the tooltip in its semantics. Should
            // several boxes match, the last one visited is tapped.
            const toolkit::SemanticsData* data = at.semantics();
            if (auto* box = dynamic_cast<toolkit::RenderBox*>(&at);
                box && data && data->tooltip == QStringLiteral("Add"))
                bounds = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        ASSERT_TRUE(bounds.has_value());
        view.tap(bounds->center());
        page.pumpAndSettle();
    }
    std::vector<toolkit::RenderEditable*> fields()
    {
        std::vector<toolkit::RenderEditable*> found;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            // Fields are collected in tree order, parents before children, and callers rely on
            // that order for their index.
            if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(&at))
                found.push_back(editable);
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        return found;
    }
    // Replaces the text of the form's field (0: label, 1: regex) and presses Enter in it.
    void typeAndEnter(std::size_t field, const QString& text)
    {
        // Looked up afresh for each use, since these are raw pointers into a render tree that may
        // be rebuilt between steps.
        const std::vector<toolkit::RenderEditable*> shown = fields();
        ASSERT_GT(shown.size(), field);
        toolkit::RenderEditable* at = shown[field];
        view.tap(at->transformTo(nullptr).mapRect(QRectF(QPointF(), at->size())).center());
        page.pumpAndSettle();
        // Input is inserted into the field, so the old text is selected and deleted first;
        // otherwise an edited filter would keep its former text.
        view.pressKey(Qt::Key_A, Qt::ControlModifier);
        view.pressKey(Qt::Key_Delete);
        view.inputMethod({}, text);
        page.pumpAndSettle();
        view.pressKey(Qt::Key_Return);
        // The core may now be checking the expression, its indicator turning until it answers.
        page.pump();
    }
    void fillAndSubmit(const QString& label, const QString& regex)
    {
        typeAndEnter(0, label);
        // The regex goes last, so the Enter pressed in it submits with both texts in place.
        typeAndEnter(1, regex);
    }
    void answerCheck(records::Json answer)
    {
        // Needs a check that is already pending, so the form must have been submitted before.
        gated.waiting(CoreMethod::FilterValidate).reply.complete(std::move(answer));
        page.pumpAndSettle();
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();
    presentation::Dialogs dialogs{*words};
    providers_test::GatedCoreHandler gated;
    providers_test::FakeCoreHandler stopped;
    SwitchedCore switched;
    reactive::Container container{{providers::dialogsProvider.overrideWithValue(&dialogs),
                                   providers::coreHandlerProvider.overrideWithValue(&switched)}};
    // The page tester is declared last and the view just before it, so both are destroyed ahead of
    // the container and the cores.
    toolkit::HeadlessView view{{600, 900}};
    test_support::PageTester page{view, {.around = test_support::inEnglish(words)}};
};

TEST_F(FiltersViewTest, ATakenLabelIsRefusedButAnEditedFilterKeepsItsOwn)
{
    show({{"HK", "hk"}, {"JP", "jp"}});
    tapAdd();
    // HK belongs to another filter, so the form refuses it by itself and the core is not asked.
    fillAndSubmit("HK", "hong");
    EXPECT_TRUE(shows("Label already exists"));
    EXPECT_EQ(gated.countOf(CoreMethod::FilterValidate), 0u) << "nothing to check yet";

    view.pressKey(Qt::Key_Escape);
    page.pumpAndSettle();
    tapText("JP");
    // The label JP is in the list too, but as the edited filter's own, so this submit gets through
    // to the core.
    fillAndSubmit("JP", "(?i)japan");
    answerCheck(records::Json::array());
    EXPECT_EQ(stored(), (std::vector<Filter>{{"HK", "hk"}, {"JP", "(?i)japan"}}));
    // No frame and no timer may remain once the form is done, or an indicator or delay would still
    // be running.
    EXPECT_FALSE(view.scheduler().hasScheduledFrame());
    EXPECT_EQ(view.timers().pendingCount(), 0u);
}

TEST_F(FiltersViewTest, TheCoresMessageStandsOnTheRegexUntilItIsEdited)
{
    show();
    tapAdd();
    fillAndSubmit("Broken", "hk(");
    EXPECT_EQ(gated.waiting(CoreMethod::FilterValidate).arguments,
              (records::Json{{"filters", {"hk("}}}));

    // The first check has not been answered yet, so this Enter must not send another one.
    view.pressKey(Qt::Key_Return);
    page.pump();
    EXPECT_EQ(gated.countOf(CoreMethod::FilterValidate), 1u) << "no second check while one runs";

    answerCheck(coreIssues("missing closing )"));
    EXPECT_TRUE(shows("missing closing )"));
    EXPECT_TRUE(stored().empty());

    // In C++ this literal is the expression hk\( with an escaped parenthesis, which compiles where
    // hk( does not.
    typeAndEnter(1, "hk\\(");
    answerCheck(records::Json::array());
    EXPECT_FALSE(shows("missing closing )"));
    EXPECT_EQ(stored(), (std::vector<Filter>{{"Broken", "hk\\("}}));
    page.pumpAndSettle();
    EXPECT_FALSE(view.scheduler().hasScheduledFrame()) << "the check's indicator has stopped";
    EXPECT_EQ(view.timers().pendingCount(), 0u);
}

TEST_F(FiltersViewTest, WithTheCoreStoppedAnyExpressionIsTakenWithinTheLimits)
{
    // Makes the validation call fail instead of returning issues, which the form must not treat as
    // a refusal.
    stopped.failures[CoreMethod::FilterValidate] =
        std::make_exception_ptr(std::runtime_error("the core is not running"));
    switched.to = &stopped;
    show();
    tapAdd();
    // Both texts exceed their limits, 70 against 64 and 1100 against 1024, and are cut rather than
    // refused.
    const QString longLabel(70, u'l');
    const QString longRegex(1100, u'r');
    fillAndSubmit(longLabel, longRegex);
    // Checked with ASSERT because the lines below index the first filter.
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].label, std::string(64, 'l'));
    EXPECT_EQ(stored()[0].regex, std::string(1024, 'r'));
}

// The running stand-in core compiles the expression itself: its own message stands on the regex
// row and nothing is stored, and the mended expression is taken.
TEST_F(FiltersViewTest, TheStandInCoreRefusesAnExpressionItCannotCompile)
{
    core_test::StandinCore standin;
    switched.to = &standin.handler;
    show();
    tapAdd();
    fillAndSubmit("Broken", "hk(");
    // This core answers in its own time, so the wait keeps processing events. It pumps single
    // frames, as the turning indicator could keep the page from settling.
    test_support::processUntil([&] {
        page.pump();
        return shows("invalid regular expression");
    });
    EXPECT_TRUE(stored().empty());

    typeAndEnter(1, "hk\\(");
    test_support::processUntil([&] {
        page.pump();
        return !stored().empty();
    });
    EXPECT_EQ(stored(), (std::vector<Filter>{{"Broken", "hk\\("}}));
    EXPECT_FALSE(shows("invalid regular expression"));
    switched.to = &gated;
}

// A selected filter that the search hides stays: deleting under a search takes only what shows.
TEST(FiltersViewSelectionTest, DeletingUnderASearchTakesOnlyTheShownFilters)
{
    features::form::testing::CollectionEditorStage editor;
    reactive::Container container{{providers::dialogsProvider.overrideWithValue(&editor.dialogs)}};
    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps settings) {
        settings.filters = {{"HK", "hk"}, {"HK IEPL", "iepl"}, {"JP", "jp"}};
        return settings;
    });
    editor.open(std::make_shared<FiltersView>(container));
    // The two selected filters fall on different sides of the search: hk matches HK and HK IEPL
    // but hides JP.
    editor.toggle("JP");
    editor.toggle("HK");
    const ui::ScaffoldOptions* frame = editor.frame(QStringLiteral("Filters"));
    ASSERT_TRUE(frame && frame->searchState);
    // Calls the page's search callback directly instead of typing into a search field.
    frame->searchState->onSearch(QStringLiteral("hk"));
    editor.stage.tester.pumpAndSettle();
    EXPECT_FALSE(editor.shows("JP"));

    editor.press(QStringLiteral("Filters"), QStringLiteral("Delete"));
    // Deleting asks for confirmation first; the Cancel button shows that the dialog is up, so the
    // next tap on Delete lands there.
    test_support::processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows("Cancel");
    });
    editor.tap("Delete");
    test_support::processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        // Three filters less the one both selected and shown leaves two. HK IEPL was shown but not
        // selected, JP selected but hidden, so both stay.
        return container.read(providers::appSettingProvider).filters.size() == 2u;
    });
    EXPECT_EQ(container.read(providers::appSettingProvider).filters,
              (std::vector<Filter>{{"HK IEPL", "iepl"}, {"JP", "jp"}}));
}

} // namespace
} // namespace views::config
