/*
 * Drives the editor page through a test stage: loading from given content or an asynchronous
 * loader, saving, leaving, read-only and editable modes, find, and coming to rest. Each test
 * pushes a page whose options come from a callback, sends text and keys through the stage, and
 * reads the outcome back from the editing controller, the frame, the presenter or its own
 * counters. The loading tests count loader runs or released buffers where that matters. The saving
 * and leaving tests share a recorder that the page's callbacks write into, and which also decides
 * how those callbacks answer.
 */
#include "app/pages/editor/editor_page.h"

#include "app/core/native/rope_bridge.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "app/widgets/code_editor/find_controller.h"
#include "app/widgets/code_editor/find_panel.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/inputs/text_field.h"
#include "reactive/shared_completer.h"
#include "tests/app/pages/editor/editor_page_stage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace editor_page {
namespace {

using testing::EditorStage;

// Buffers that count how often they are let go.
struct CountedBuffers {
    int released = 0;
    // The deleter keeps a plain pointer to this object, so documents made here must be gone before
    // it is.
    [[nodiscard]] EditorDocument document(const QString& text)
    {
        // The count rises when the last shared owner lets go, not when one of several copies of
        // the pointer does.
        return EditorDocument(std::shared_ptr<core::RopeBridge>(new core::RopeBridge(text),
                                                                [this](core::RopeBridge* buffer) {
                                                                    ++released;
                                                                    delete buffer;
                                                                }));
    }
};

// Sets neither a loader nor a save callback and leaves readOnly unset; tests add what they need on
// top.
EditorPageOptions withContent(QString content)
{
    EditorPageOptions options;
    options.title = QStringLiteral("rules.yaml");
    options.content = std::move(content);
    options.language = Language::Yaml;
    return options;
}

// Takes the search button to be the first action of the frame. A missing frame or an empty action
// list also answers false, so false alone does not prove that a disabled button is there.
bool searchEnabled(EditorStage& stage)
{
    const ui::Scaffold* frame = stage.frame();
    return frame && !frame->options().actions.empty() &&
           bool(frame->options().actions.front().onPressed);
}

TEST(EditorPageLoading, WithoutADocumentShowsTheLoadingLayerOnceReady)
{
    EditorStage stage;
    // The loading layer turns without end: the push runs on the clock instead of settling.
    stage.push([] { return EditorPageOptions{.title = QStringLiteral("empty")}; }, false);
    stage.tester.pump(std::chrono::seconds(1));

    EXPECT_FALSE(stage.all<lumiq::ActivityIndicator>().empty());
    EXPECT_EQ(stage.editing(), nullptr);
    EXPECT_FALSE(searchEnabled(stage));
}

// Both loaders leave the page without a document and close it; only the one that throws also
// raises an alert, carrying the exception's text.
TEST(EditorPageLoading, ALoaderWithoutADocumentClosesThePage)
{
    const struct Case {
        const char* name;
        bool throws;
    } cases[] = {{"answers none", false}, {"fails", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorStage stage;
        stage.push([&c] {
            EditorPageOptions options;
            options.title = QStringLiteral("remote");
            // The flag is copied into the closure, so the loader does not depend on the loop's
            // case.
            options.loader = [throws = c.throws]() -> QCoro::Task<std::optional<EditorDocument>> {
                if (throws)
                    throw std::runtime_error("the download broke off");
                // This statement makes the lambda a coroutine, so the exception above is kept in
                // the task and surfaces where the page awaits it, not at the call of the loader.
                co_return std::nullopt;
            };
            return options;
        });

        EXPECT_FALSE(stage.pageShown());
        if (c.throws) {
            // Asserted, because the next lines index the first alert.
            ASSERT_EQ(stage.presenter->alerts.size(), 1u);
            EXPECT_EQ(stage.presenter->alerts[0].title, "Tip");
            EXPECT_NE(stage.presenter->alerts[0].message.find("the download broke off"),
                      std::string::npos);
        } else {
            EXPECT_TRUE(stage.presenter->alerts.empty());
        }
    }
}

TEST(EditorPageLoading, OnlyTheLatestLoadIsInstalledAndTheLateOneLetGo)
{
    EditorStage stage;
    CountedBuffers buffers;
    // Holds the first loader open until the test completes it.
    reactive::SharedCompleter<void> slowDone;
    bool reloaded = false;
    stage.push(
        [&] {
            if (reloaded)
                return withContent(QStringLiteral("second: 2\n"));
            EditorPageOptions options = withContent({});
            // withContent leaves the optional holding an empty string; clearing it makes the
            // loader the only source of a document.
            options.content.reset();
            options.loader = [&]() -> QCoro::Task<std::optional<EditorDocument>> {
                co_await slowDone;
                co_return buffers.document(QStringLiteral("first: 1\n"));
            };
            return options;
        },
        false);
    // The loading layer turns without end until the rebuilt page has its content.
    stage.tester.pump(std::chrono::seconds(1));
    // Set before the rebuild, whose call of the options callback then takes the branch with ready
    // content.
    reloaded = true;
    stage.rebuild();
    stage.tester.pumpAndSettle();
    // Completed only after the second content has settled in; any earlier and the first load would
    // not be the late one.
    slowDone.complete();
    stage.tester.pumpAndSettle();

    ASSERT_NE(stage.editing(), nullptr);
    EXPECT_EQ(stage.editing()->document().buffer().text(), QStringLiteral("second: 2\n"));
    // Only the first document comes from the counted buffers, so a count of one can mean nothing
    // but the late one.
    EXPECT_EQ(buffers.released, 1) << "the late document goes at once";
}

TEST(EditorPageLoading, LetsEachDocumentGoOnceWhenThePageCloses)
{
    EditorStage stage;
    CountedBuffers buffers;
    stage.push([&] {
        EditorPageOptions options;
        options.title = QStringLiteral("counted");
        options.loader = [&]() -> QCoro::Task<std::optional<EditorDocument>> {
            co_return buffers.document(QStringLiteral("a: 1\n"));
        };
        return options;
    });
    ASSERT_NE(stage.editing(), nullptr);
    EXPECT_EQ(buffers.released, 0);

    stage.navigator().pop();
    stage.tester.pumpAndSettle();
    // The stage holds the route as well; dropping it keeps the closed page and its document from
    // living on through the stage.
    stage.route.reset();
    stage.tester.pumpAndSettle();
    // Each run of the loader makes a new counted buffer, so exactly one also rules out a second
    // load.
    EXPECT_EQ(buffers.released, 1);
}

TEST(EditorPageLoading, WithoutTheNativeLibraryShowsTheStateErrorAndLoadsNothing)
{
    // Only constructed with a factory and never initialised in this test, which is the state the
    // error text reports. Declared before the stage, so it outlives it.
    core::NativeLib idle([] { return std::make_unique<testing::FittingLibrary>(); });
    EditorStage stage(&idle);
    int loads = 0;
    stage.push([&] {
        EditorPageOptions options;
        options.title = QStringLiteral("any");
        options.loader = [&]() -> QCoro::Task<std::optional<EditorDocument>> {
            ++loads;
            co_return std::nullopt;
        };
        return options;
    });

    // The loader would answer no document, which closes a page. The page staying open with an
    // error text therefore fits a check that comes before any load.
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(stage.pageShown());
    EXPECT_TRUE(stage.shows(QStringLiteral("Editor unavailable")));
    EXPECT_TRUE(
        stage.shows(QStringLiteral("Bad state: The native support library is not initialised")));
    EXPECT_TRUE(stage.all<lumiq::ActivityIndicator>().empty());
}

// Saving and leaving.

struct Recorded {
    int saves = 0;
    int pops = 0;
    QString savedTitle;
    QString savedText;
    // What the leave callback answers: true lets the page close, false keeps it open.
    bool popAnswer = false;
    // When set, a save stays unfinished until this is completed; when empty, a save ends once the
    // text is read.
    std::optional<reactive::SharedCompleter<void>> saving;
};

// The callbacks hold the recorder by reference, so it must be alive whenever the page calls them.
EditorPageOptions savingPage(Recorded& recorded, QString content = QStringLiteral("mode: rule\n"))
{
    EditorPageOptions options = withContent(std::move(content));
    options.onSave =
        [&recorded](
            toolkit::BuildContext&, QString title,
            std::shared_ptr<const EditorContent> content) -> std::optional<QCoro::Task<void>> {
        // Counted before the task starts, so a save that is still waiting already shows in the
        // count.
        ++recorded.saves;
        recorded.savedTitle = title;
        // Captures nothing on purpose: this closure dies when the callback returns, while its
        // coroutine may still be suspended. Parameters live in the coroutine's own frame, so the
        // content and the completer stay valid across the waits.
        auto read = [](Recorded& into, std::shared_ptr<const EditorContent> content,
                       std::optional<reactive::SharedCompleter<void>> wait) -> QCoro::Task<void> {
            into.savedText = co_await content->readText();
            if (wait)
                co_await *wait;
        };
        return read(recorded, content, recorded.saving);
    };
    options.onPop = [&recorded](toolkit::BuildContext&, QString,
                                std::shared_ptr<const EditorContent>) -> QCoro::Task<bool> {
        ++recorded.pops;
        co_return recorded.popAnswer;
    };
    return options;
}

// Whether Save is enabled follows a comparison with the loaded text: typing enables it and undoing
// back to the same text disables it, with no save in between.
TEST(EditorPageSaving, SaveFollowsTheChangesAndUndoingBackClearsThem)
{
    EditorStage stage;
    Recorded recorded;
    stage.push([&] { return savingPage(recorded); });
    ASSERT_NE(stage.editing(), nullptr);

    EXPECT_FALSE(stage.saveEnabled());
    stage.control(Qt::Key_S);
    EXPECT_EQ(recorded.saves, 0) << "nothing to save";

    stage.type(QStringLiteral("x"));
    EXPECT_TRUE(stage.saveEnabled());
    stage.control(Qt::Key_Z);
    EXPECT_EQ(stage.editing()->document().buffer().text(), QStringLiteral("mode: rule\n"));
    EXPECT_FALSE(stage.saveEnabled()) << "undone back to the loaded text";

    stage.type(QStringLiteral("y"));
    stage.control(Qt::Key_S);
    EXPECT_EQ(recorded.saves, 1);
    EXPECT_EQ(recorded.savedTitle, QStringLiteral("rules.yaml"));
    // The caret is at the start of the text, so the typed letter lands in front of the first word.
    EXPECT_EQ(recorded.savedText, QStringLiteral("ymode: rule\n"));
}

TEST(EditorPageSaving, AnEditableTitleAloneIsAChange)
{
    EditorStage stage;
    Recorded recorded;
    toolkit::TextEditingController* title = nullptr;
    stage.push([&] {
        EditorPageOptions options = savingPage(recorded);
        options.titleEditable = true;
        return options;
    });
    // The page may hold other text fields, so the title's controller is recognised by the text it
    // shows.
    for (const lumiq::TextField* field : stage.all<lumiq::TextField>())
        if (field->options().controller->text() == QStringLiteral("rules.yaml"))
            title = field->options().controller;
    ASSERT_NE(title, nullptr);

    title->setText(QStringLiteral("rules (copy).yaml"));
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(stage.saveEnabled());
    // Typing the old title back counts as no change, just as undoing the text does.
    title->setText(QStringLiteral("rules.yaml"));
    stage.tester.pumpAndSettle();
    EXPECT_FALSE(stage.saveEnabled());
}

TEST(EditorPageSaving, ARunningSaveDisablesSaveAndSwallowsInput)
{
    EditorStage stage;
    Recorded recorded;
    // Must be set before the save starts, because the callback copies it at that moment.
    recorded.saving = reactive::SharedCompleter<void>();
    stage.push([&] { return savingPage(recorded); });
    stage.type(QStringLiteral("x"));
    stage.control(Qt::Key_S);
    ASSERT_EQ(recorded.saves, 1);

    EXPECT_FALSE(stage.saveEnabled());
    stage.type(QStringLiteral("z"));
    // The typed "z" is dropped, not queued: after the save ends, the text further down gains only
    // the "w".
    EXPECT_EQ(stage.editing()->document().buffer().text(), QStringLiteral("xmode: rule\n"));
    stage.control(Qt::Key_S);
    EXPECT_EQ(recorded.saves, 1) << "no second save while one runs";

    // The save waits on a copy of this completer; copies share their state, so completing this one
    // lets the save finish.
    recorded.saving->complete();
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(stage.saveEnabled()) << "the text still differs from the loaded one";
    stage.type(QStringLiteral("w"));
    EXPECT_EQ(stage.editing()->document().buffer().text(), QStringLiteral("xwmode: rule\n"))
        << "the text takes input again";
}

// Three attempts to leave: unchanged, the page closes without asking; changed and refused, it
// stays; changed and allowed, it closes.
TEST(EditorPageLeaving, AsksOnlyWithChangesAndStaysWhenRefused)
{
    EditorStage stage;
    Recorded recorded;
    stage.push([&] { return savingPage(recorded); });
    (void)stage.navigator().maybePop();
    stage.tester.pumpAndSettle();
    EXPECT_EQ(recorded.pops, 0);
    EXPECT_FALSE(stage.pageShown());

    // The first page is gone, so a new one is pushed; the recorder carries on with its count still
    // at zero.
    stage.push([&] { return savingPage(recorded); });
    stage.type(QStringLiteral("x"));
    (void)stage.navigator().maybePop();
    stage.tester.pumpAndSettle();
    EXPECT_EQ(recorded.pops, 1);
    EXPECT_TRUE(stage.pageShown());

    recorded.popAnswer = true;
    (void)stage.navigator().maybePop();
    stage.tester.pumpAndSettle();
    EXPECT_EQ(recorded.pops, 2);
    EXPECT_FALSE(stage.pageShown());
}

// Neither case has a save callback. With readOnly unset such a page is read-only; an explicit
// false makes it editable although nothing can be saved.
TEST(EditorPageModes, ReadOnlyAndEditableWithoutSave)
{
    const struct Case {
        const char* name;
        std::optional<bool> readOnly;
        bool editable;
    } cases[] = {{"read-only by default", std::nullopt, false},
                 {"editable without a save", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorStage stage;
        Recorded recorded;
        stage.push([&] {
            EditorPageOptions options = withContent(QStringLiteral("a: 1\n"));
            options.readOnly = c.readOnly;
            return options;
        });
        ASSERT_NE(stage.editing(), nullptr);
        EXPECT_FALSE(stage.frame()->options().confirmation) << "no Save button";

        stage.type(QStringLiteral("q"));
        EXPECT_EQ(stage.editing()->isModified(), c.editable);
        stage.control(Qt::Key_S);

        // The find panel opens in both cases, but its replace mode comes only where the text may
        // change.
        stage.control(Qt::Key_H);
        const auto panels = stage.all<code_editor::FindPanel>();
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_TRUE(panels[0]->controller().visible());
        EXPECT_EQ(panels[0]->controller().replaceMode(), c.editable);
    }
}

// The edit function runs over the loaded text, and its result enters the undo history as one step.
// The loaded text stays the reference, so Save is enabled from the start and disabled again after
// a single undo.
TEST(EditorPageModes, AnEditStartsThePageChangedAndUndoesInOneStep)
{
    EditorStage stage;
    Recorded recorded;
    stage.push([&] {
        EditorPageOptions options = savingPage(recorded, QStringLiteral("a: 1\n"));
        options.edit = [](const QString& text) { return text + QStringLiteral("b: 2\n"); };
        return options;
    });
    ASSERT_NE(stage.editing(), nullptr);
    EXPECT_EQ(stage.editing()->document().buffer().text(), QStringLiteral("a: 1\nb: 2\n"));
    EXPECT_TRUE(stage.saveEnabled());

    stage.control(Qt::Key_Z);
    EXPECT_EQ(stage.editing()->document().buffer().text(), QStringLiteral("a: 1\n"));
    EXPECT_FALSE(stage.saveEnabled());
}

TEST(EditorPageFind, AnEditWhileFindIsOpenMovesTheMatchesAndCountsAgain)
{
    EditorStage stage;
    stage.push([] {
        EditorPageOptions options = withContent(QStringLiteral("a: direct\nb: direct\n"));
        // There is no save callback, so without this the page would be read-only.
        options.readOnly = false;
        return options;
    });
    stage.control(Qt::Key_F);
    // The open panel has the focus, so this text becomes the search term and leaves the document
    // alone.
    stage.type(QStringLiteral("direct"));
    const auto panels = stage.all<code_editor::FindPanel>();
    ASSERT_EQ(panels.size(), 1u);
    const code_editor::FindController& find = panels[0]->controller();
    ASSERT_EQ(find.matchCount(), 2);
    widgets::CodeEditorController& editing = *stage.editing();
    // Matches are a flat list of start and end offsets: 3 to 9 on the first line, 13 to 19 on the
    // second.
    EXPECT_EQ(editing.findMatches(), (std::vector<std::uint64_t>{3, 9, 13, 19}));

    // Typed between the two matches: the second moves with its text at once.
    editing.setSelection({10, 10});
    // Seven characters go in at offset 10. The match before stays at 3 to 9, the one behind moves
    // from 13 and 19 to 20 and 26, and the inserted word is not yet a match.
    editing.replaceSelection(QStringLiteral("direct "), widgets::EditKind::Typing);
    EXPECT_EQ(editing.findMatches(), (std::vector<std::uint64_t>{3, 9, 20, 26}));

    // The search runs again only after this delay; it then finds the inserted word at 10 to 16 as
    // well.
    stage.tester.pump(code_editor::FindController::kRerunDelay);
    stage.tester.pumpAndSettle();
    EXPECT_EQ(find.matchCount(), 3) << "the search ran again over the edited text";
    EXPECT_EQ(editing.findMatches(), (std::vector<std::uint64_t>{3, 9, 10, 16, 20, 26}));
    // The shown position counts from one, the controller's index from zero.
    EXPECT_TRUE(stage.shows(QStringLiteral("%1/3").arg(find.currentIndex() + 1)));
}

TEST(EditorPageIdle, AnInstalledPageWithoutFocusedFieldOrSaveRestsCompletely)
{
    EditorStage stage;
    stage.push([] { return withContent(QStringLiteral("a: 1\n")); });
    ASSERT_NE(stage.editing(), nullptr);
    // Nothing holds the focus: the caret would blink.
    toolkit::FocusNode* focused = stage.view.root().focusManager().primaryFocus();
    if (focused)
        focused->unfocus();
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(stage.view.isIdle());
}

} // namespace
} // namespace editor_page
