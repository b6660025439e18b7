/*
 * Checks the code area of an editor page, mostly through an EditorStage that hosts real pages in a
 * headless view. A test pushes a page, acts on it with pointer, wheel, key or settings changes,
 * pumps until the frames settle, and then reads the result back from the component tree, the
 * render tree or the editor's controller. Colours, menu choices and the scroll label are plain
 * functions, checked without a stage. Component pointers belong to the tree of the moment, so
 * tests look them up again after a change. The restart test links two stages through one
 * preferences file on disk.
 */
#include "app/pages/editor/code_area.h"
#include "app/pages/editor/editor_context_menu.h"
#include "app/pages/editor/highlight_themes.h"

#include "app/common/debouncer.h"
#include "app/common/file_step_hook.h"
#include "app/core/native/rope_bridge.h"
#include "app/providers/config_seeding.h"
#include "app/providers/settings_autosave.h"
#include "app/providers/settings_holders.h"
#include "app/providers/store_action.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"
#include "app/widgets/code_editor/code_document.h"
#include "app/widgets/code_editor/find_controller.h"
#include "app/widgets/code_editor/find_panel.h"
#include "app/widgets/code_editor/render_code_view.h"
#include "lumiq_ui/inputs/text_loupe.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "tests/app/pages/editor/editor_page_stage.h"
#include "tests/support/await_task.h"

#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/widgets/scrollbar_painter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

namespace editor_page {
namespace {

using testing::EditorStage;

// JSON gives keyword and literal one colour, so true and null look the same under either name,
// while YAML must keep the two apart. Both brightnesses are checked, because each has its own
// palette.
TEST(HighlightTheme, JsonKeywordsAreLiteralsAndTheRootIsThePageText)
{
    const toolkit::Color pageText(0xFF101010);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const widgets::HighlightStyles json = highlightTheme(dark, Language::Json, pageText);
        const widgets::HighlightStyles yaml = highlightTheme(dark, Language::Yaml, pageText);
        EXPECT_EQ(json.value("root").color, pageText);
        EXPECT_EQ(json.value("keyword").color, json.value("literal").color);
        EXPECT_NE(yaml.value("keyword").color, yaml.value("literal").color);
        EXPECT_EQ(yaml.value("attr").color, yaml.value("name").color);
        EXPECT_EQ(yaml.value("title.class").color, yaml.value("title.class_").color);
        EXPECT_EQ(yaml.value("variable.language").color, yaml.value("built_in").color);

        // The style table is also run through the real line styler, since equal entries in the
        // table alone would not show that the runs of a line pick them up.
        widgets::CodeDocument document(
            core::RopeBridge::fromText(QStringLiteral("{\"a\": true, \"b\": null}\n")));
        const widgets::HighlightedLineStyler styler(document, code_editor::CodeLanguage::Json,
                                                    json);
        const toolkit::TextSpan line =
            styler.styledLine(0, QStringLiteral("{\"a\": true, \"b\": null}"), {});
        // The count keeps the loop from passing without checking anything: if the styler returned
        // the line as one run, no run would equal "true" or "null" and the count would stay 0.
        int literals = 0;
        for (const toolkit::TextSpan::Run& run : line.runs())
            if (run.text == QStringLiteral("true") || run.text == QStringLiteral("null")) {
                EXPECT_EQ(run.style.color, json.value("literal").color);
                ++literals;
            }
        EXPECT_EQ(literals, 2);
    }
}

TEST(ContextMenuChoices, FollowTheSelectionAndTheReadOnlyFlag)
{
    const struct Case {
        const char* name;
        // Base and extent, in that order and not sorted: {10, 0} is a selection made backwards
        // over all 10 units, and must count as everything selected just as {0, 10} would.
        widgets::EditSelection selection;
        std::uint64_t length;
        bool readOnly;
        // The four flags stand for cut, copy, paste and select all. Cut needs a selection and an
        // editable text, copy only a selection, paste only an editable text, and select all some
        // text that is not yet selected. With {2, 5} of 10 in a read-only text that leaves copy
        // and select all.
        ContextMenuChoices choices;
    } cases[] = {
        {"editable, caret", {3, 3}, 10, false, {false, false, true, true}},
        {"editable, selection", {2, 5}, 10, false, {true, true, true, true}},
        {"editable, everything backwards", {10, 0}, 10, false, {true, true, true, false}},
        {"read-only, selection", {2, 5}, 10, true, {false, true, false, true}},
        {"read-only, caret", {0, 0}, 10, true, {false, false, false, true}},
        {"read-only, empty", {0, 0}, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(contextMenuChoices(c.selection, c.length, c.readOnly), c.choices);
    }
}

// The other options keep their defaults; a test that needs one, such as a clipboard writer that
// fails, sets it on the returned value.
EditorPageOptions yamlPage(QString text, bool readOnly = false)
{
    EditorPageOptions options;
    options.title = QStringLiteral("config.yaml");
    options.content = std::move(text);
    options.language = Language::Yaml;
    options.readOnly = readOnly;
    return options;
}

std::vector<QString> menuLabels(EditorStage& stage)
{
    std::vector<QString> labels;
    // The last menu found is the one read. With no menu open the result is empty, so a comparison
    // with expected labels fails instead of reading past the end.
    const auto menus = stage.all<lumiq::PopupMenu>();
    if (!menus.empty())
        for (const lumiq::PopupMenuItemPtr& item : menus.back()->items())
            labels.push_back(item->label);
    return labels;
}

TEST(CodeAreaContextMenu, SelectAllKeepsTheMenuOpenAtTheNewSelectionAndAnEditClosesIt)
{
    EditorStage stage;
    stage.push([] {
        // Seven lines, each ended by a line feed, so the document has an empty eighth line where a
        // selection of everything ends.
        return yamlPage(QStringLiteral("mode: rule\nport: 7890\nipv6: false\nlog-level: info\n"
                                       "allow-lan: false\nbind: \"*\"\nprofile: {}\n"));
    });
    const auto editors = stage.all<widgets::CodeEditor>();
    ASSERT_EQ(editors.size(), 1u);
    const QRectF editor = stage.boxOf(editors[0]);
    ASSERT_FALSE(editor.isEmpty());

    // Near the top of the editor, so that the menu opened at the click has room to reappear much
    // lower down once everything is selected.
    const QPointF inText = editor.topLeft() + QPointF(80, 12);
    stage.view.pointerDown(inText, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    stage.view.pointerUp(inText, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    stage.tester.pumpAndSettle();
    EXPECT_EQ(menuLabels(stage), (std::vector<QString>{"Paste", "Select all"}));
    const QRectF atCaret = stage.boxOf(stage.all<lumiq::PopupMenu>().back());

    // Both ends of the range come from separate lookups. They belong to one list because nothing
    // is pumped in between and items() hands out the menu's own list.
    const auto selectAll = std::find_if(
        stage.all<lumiq::PopupMenu>().back()->items().begin(),
        stage.all<lumiq::PopupMenu>().back()->items().end(),
        [](const lumiq::PopupMenuItemPtr& item) { return item->label == "Select all"; });
    ASSERT_TRUE(bool((*selectAll)->onTap));
    (*selectAll)->onTap();
    // The handler was called directly, without a pointer event on the item. Settling lets the menu
    // take up the new selection: everything is selected now, so select all goes and cut and copy
    // appear.
    stage.tester.pumpAndSettle();
    EXPECT_EQ(menuLabels(stage), (std::vector<QString>{"Cut", "Copy", "Paste"}));
    EXPECT_EQ(stage.editing()->selectionEnd(), stage.editing()->document().length());
    // Below the selection, which ends seven lines further down, on the empty last line.
    const QRectF atSelection = stage.boxOf(stage.all<lumiq::PopupMenu>().back());
    // The default font size of 14 serves as a lower bound for the line height, so seven lines must
    // move the menu down by more than 98 pixels.
    EXPECT_GT(atSelection.top(), atCaret.top() + 7 * 14.0);
    EXPECT_LT(atSelection.left(), atCaret.left()) << "from the text's start, not the click";

    stage.editing()->setSelection({2, 2});
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(stage.all<lumiq::PopupMenu>().empty()) << "moving the caret closes the menu";
}

// Read-only rules out cut and paste, and an empty text leaves nothing to copy or select. With no
// choice left, the right click must open no popup at all, not an empty one.
TEST(CodeAreaContextMenu, AnEmptyReadOnlyDocumentOffersNothing)
{
    EditorStage stage;
    stage.push([] { return yamlPage(QString(), true); });
    const QRectF editor = stage.boxOf(stage.all<widgets::CodeEditor>().front());
    const QPointF inText = editor.topLeft() + QPointF(40, 12);
    stage.view.pointerDown(inText, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    stage.view.pointerUp(inText, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(stage.all<lumiq::PopupMenu>().empty());
}

TEST(CodeAreaSettings, SizeAndWrapReachEveryOpenEditor)
{
    EditorStage stage;
    stage.push([] { return yamlPage(QStringLiteral("a: 1\n")); });
    stage.push([] { return yamlPage(QStringLiteral("b: 2\n")); });
    // Both pages stay mounted: the lower one keeps its state under the top one.
    auto styles = [&stage] {
        // One pair of font size and word wrap for each mounted editor, read afresh on each call
        // because a settings change can replace the components.
        std::vector<std::pair<double, bool>> found;
        for (const widgets::CodeEditor* editor : stage.all<widgets::CodeEditor>())
            found.emplace_back(editor->options().style.effectiveFontSize(),
                               editor->options().wordWrap);
        return found;
    };
    // Two entries prove that the covered page is still in the tree; with one, the check after the
    // update would say nothing about an editor lying under another.
    ASSERT_EQ(styles().size(), 2u);
    EXPECT_EQ(styles()[0], std::pair(14.0, false));

    // Changes the shared settings directly, with no menu involved, so this covers only the way
    // from the settings to the editors. Extra large is 18, against 14 at the start.
    stage.container.notifier(providers::appSettingProvider)->update([](auto props) {
        props.editorFontSize = models::EditorFontSize::ExtraLarge;
        props.editorLineWrap = true;
        return props;
    });
    stage.tester.pumpAndSettle();
    for (const auto& style : styles())
        EXPECT_EQ(style, std::pair(18.0, true));
}

// The settings file of one installation, read afresh as a restarted program does.
class SettingsFile {
public:
    explicit SettingsFile(QString path) : m_store(std::move(path)), m_preferences(m_store) {}

    [[nodiscard]] settings::Preferences& preferences() { return m_preferences; }
    // Reads the stored map to the end before returning, so the overrides are complete when a stage
    // takes them. In a fresh folder nothing has been stored, and the defaults are used.
    [[nodiscard]] std::vector<reactive::Override> seeded()
    {
        return providers::buildConfigOverrides(
            models::Config::fromJsonOrDefault(test_support::resultOf(m_preferences.getConfigMap()),
                                              settings::storedPasswordForm()),
            true);
    }

private:
    // Declared before m_preferences, which is built on it: members are constructed in this order
    // and destroyed in reverse, so the store outlives its user.
    settings::AtomicFilePreferencesStore m_store;
    settings::Preferences m_preferences;
};

// The overflow menu's item of that label, looked for in its submenus too.
lumiq::PopupMenuItemPtr menuItem(const lumiq::PopupMenuItems& items, const QString& label)
{
    // Depth first, an item before its children, and the first match wins. A label used in two
    // submenus would therefore give the one that comes earlier in the menu.
    for (const lumiq::PopupMenuItemPtr& item : items) {
        if (item->label == label)
            return item;
        if (lumiq::PopupMenuItemPtr inside = menuItem(item->children, label))
            return inside;
    }
    return nullptr;
}

TEST(CodeAreaSettings, SizeAndWrapChosenInTheMenuAreThereAfterARestart)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("preferences.json");
    {
        // The block stands for the first run of the program: at its end the stage, the store and
        // the preferences are all destroyed, before the file is opened again.
        SettingsFile file(path);
        EditorStage stage(&testing::readyLibrary(), testing::kEditorStageSize, file.seeded());
        // The debouncer, the store and the autosave come after the stage, whose timers and
        // container they use, so they are destroyed before it.
        common::Debouncer debouncer(stage.view.timers());
        providers::StoreAction store(stage.container, debouncer, file.preferences(),
                                     settings::storedPasswordForm());
        providers::SettingsAutosave autosave(stage.container, store);
        stage.push([] { return yamlPage(QStringLiteral("a: 1\n")); });
        // Atomic, so that the count holds even when the hook runs on another thread while the loop
        // below reads it.
        std::atomic<int> writes = 0;
        // The folder is flushed after the rename, so by then the new file is in place.
        const common::ScopedFileStepHook countWrites(
            [&writes](common::FileStep step, const QString&) {
                if (step == common::FileStep::SyncFolder)
                    ++writes;
                // An empty error code means no error, so the hook watches the step without making
                // it fail.
                return std::error_code();
            });

        // A snapshot taken before the taps: the checked marks compared below are those of the
        // initial settings, and both items come from the same menu.
        const lumiq::PopupMenuItems menu = stage.frame()->options().menuItems;
        const lumiq::PopupMenuItemPtr extraLarge = menuItem(menu, QStringLiteral("Extra large"));
        const lumiq::PopupMenuItemPtr wrap = menuItem(menu, QStringLiteral("Word wrap"));
        ASSERT_TRUE(extraLarge && wrap);
        EXPECT_EQ(menuItem(menu, QStringLiteral("Standard"))->checked, true);
        EXPECT_EQ(wrap->checked, false);
        // Both taps come before the wait, which ends at the first write. That one debounced save
        // has to hold both changes, or the second stage will miss one.
        extraLarge->onTap();
        wrap->onTap();
        // The save waits for its debounce, a timer that asks for no frame.
        test_support::processUntil([&] {
            stage.tester.pump();
            return writes > 0;
        });
    }

    // The second run shares nothing with the first but the path, and it has no autosave, so it
    // only reads. Size and wrap both differ from the defaults, which a lost file would bring back.
    SettingsFile file(path);
    EditorStage stage(&testing::readyLibrary(), testing::kEditorStageSize, file.seeded());
    stage.push([] { return yamlPage(QStringLiteral("a: 1\n")); });
    const auto editors = stage.all<widgets::CodeEditor>();
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors[0]->options().style.effectiveFontSize(), 18.0);
    EXPECT_TRUE(editors[0]->options().wordWrap);
    const lumiq::PopupMenuItems menu = stage.frame()->options().menuItems;
    EXPECT_EQ(menuItem(menu, QStringLiteral("Extra large"))->checked, true);
    EXPECT_EQ(menuItem(menu, QStringLiteral("Word wrap"))->checked, true);
}

TEST(CodeAreaFeedback, AFailedCopyTellsTheUserAndTheFindPanelMovesTheText)
{
    EditorStage stage;
    stage.push([] {
        EditorPageOptions options = yamlPage(QStringLiteral("a: 1\n"));
        // A writer that reports failure, so the copy goes wrong without touching the clipboard of
        // the machine.
        options.writeClipboard = [](const QString&) { return false; };
        return options;
    });
    // Covers "a: 1" without its line feed. There has to be a selection, as the banner is about a
    // copy that was tried and failed.
    stage.editing()->setSelection({0, 4});
    stage.control(Qt::Key_C);
    EXPECT_EQ(
        stage.presenter->bannerTexts(),
        std::vector<std::string>{"Couldn't copy to the clipboard. The selection may be too large"});

    stage.control(Qt::Key_F);
    const auto panels = stage.all<code_editor::FindPanel>();
    ASSERT_EQ(panels.size(), 1u);
    const QRectF panel = stage.boxOf(panels[0]);
    const QRectF editor = stage.boxOf(stage.all<widgets::CodeEditor>().front());
    // The text starts a fixed inset below the panel, so opening the panel pushes the editor down
    // and does not cover its first lines.
    EXPECT_DOUBLE_EQ(editor.top() - panel.bottom(), kCodeAreaFindTopInset);
}

TEST(CodeAreaLoupe, AFingerDraggingThroughTheTextMagnifiesItOnATouchPlatform)
{
    EditorStage stage;
    // The stage starts with a desktop platform, so the theme is switched to a touch one before the
    // page is built.
    stage.setPlatform(lumiq::TargetPlatform::Android);
    stage.push([] { return yamlPage(QStringLiteral("mixed-port: 7890\nmode: rule\n")); });
    const QRectF editor = stage.boxOf(stage.all<widgets::CodeEditor>().front());
    const QPointF from = editor.topLeft() + QPointF(60, 10);
    stage.view.pointerDown(from, toolkit::PointerDeviceKind::Touch);
    // The finger stays down while the frames settle, because the loupe is expected only during the
    // drag. The move is horizontal, along one line of text.
    stage.view.pointerMove(from + QPointF(40, 0), toolkit::PointerDeviceKind::Touch);
    stage.tester.pumpAndSettle();
    EXPECT_EQ(stage.all<lumiq::TextLoupe>().size(), 1u);

    stage.view.pointerUp(from + QPointF(40, 0), toolkit::PointerDeviceKind::Touch);
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(stage.all<lumiq::TextLoupe>().empty()) << "gone once the finger lifts";
}

TEST(CodeScrollLabel, NamesTheTopLineWithinTheDocument)
{
    const struct Case {
        // Counted from 0, while the label counts from 1 and is kept within the document: 119 gives
        // 120, 5000 of 3400 gives 3400, and -3 gives 1. For an empty document the lower bound
        // wins, giving "1 / 0".
        std::int64_t topLine;
        std::int64_t lineCount;
        const char* label;
    } cases[] = {
        {119, 3400, "120 / 3400"}, {0, 3400, "1 / 3400"}, {5000, 3400, "3400 / 3400"},
        {-3, 12, "1 / 12"},        {0, 0, "1 / 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeScrollLabel(c.topLine, c.lineCount), QString::fromLatin1(c.label));
}

// The code view and its scrollbar in a stage, found in the render tree.
struct CodeScrollParts {
    widgets::RenderCodeView* code = nullptr;
    const toolkit::ScrollbarPainter* bar = nullptr;
    toolkit::RenderCustomPaint* barBox = nullptr;

    // Searches once, so it must be made after the page is pushed. The pointers are not owned and
    // hold only as long as the stage keeps the same render objects.
    explicit CodeScrollParts(EditorStage& stage) { find(stage.view.root().renderView()); }

    // The thumb's rectangle is in the coordinates of the box that paints the bar, while pointer
    // events use those of the view, hence the transform. The thumb must be showing: without a
    // rectangle there is nothing to take the centre of.
    [[nodiscard]] QPointF thumbCentre() const
    {
        return barBox->transformTo(nullptr).map(bar->thumbRect()->center());
    }
    // -1 stands for a bar that has no metrics yet. No scroll offset checked here is negative, so
    // it cannot be mistaken for a bar at the top.
    [[nodiscard]] double barPixels() const { return bar->metrics() ? bar->metrics()->pixels : -1; }

private:
    void find(toolkit::RenderObject& node)
    {
        if (auto* view = dynamic_cast<widgets::RenderCodeView*>(&node))
            code = view;
        // A custom paint box can carry any painter, so the bar is told apart by the type of its
        // painter. The walk does not stop at a match; a later one replaces an earlier one.
        if (auto* paint = dynamic_cast<toolkit::RenderCustomPaint*>(&node)) {
            if (auto* painter = dynamic_cast<const toolkit::ScrollbarPainter*>(paint->painter())) {
                bar = painter;
                barBox = paint;
            }
        }
        node.visitChildren([this](toolkit::RenderObject& child) { find(child); });
    }
};

EditorPageOptions longYamlPage(int lines)
{
    QString text;
    for (int line = 1; line <= lines; ++line)
        text += QStringLiteral("key-%1: value\n").arg(line);
    // Drops the last line feed, which would otherwise add an empty line: 3400 keys give exactly
    // 3400 lines, the total the pill is expected to show.
    text.chop(1);
    return yamlPage(std::move(text));
}

TEST(CodeAreaScrollbar, DraggingTheThumbMovesTheTextWhileThePillNamesItsTopLine)
{
    EditorStage stage;
    stage.push([] { return longYamlPage(3400); });
    CodeScrollParts parts(stage);
    ASSERT_TRUE(parts.code && parts.bar);
    ASSERT_TRUE(parts.bar->metrics()) << "the bar knows the extents before anything scrolls";
    // A view 640 pixels high shows far fewer than 400 of the 3400 lines, so more than 3000 line
    // heights must be left to scroll.
    EXPECT_GT(parts.bar->metrics()->maxScrollExtent, 3000 * parts.code->lineHeight());

    // The thumb shows once the mouse is over its track.
    const QRectF editor = stage.boxOf(stage.all<widgets::CodeEditor>().front());
    // The track lies to the right of the editor's own box, so the pointer goes 8 pixels past its
    // edge. The time advanced next lets the thumb appear.
    stage.view.hover(QPointF(editor.right() + 8, editor.center().y()));
    stage.advance(std::chrono::milliseconds(300));
    ASSERT_TRUE(parts.bar->thumbRect());
    QPointF at = parts.thumbCentre();
    stage.view.pointerDown(at);
    stage.advance(std::chrono::milliseconds(16));
    // Four moves of 60 pixels, each with its own frame, make up the 240 that the expected offset
    // is worked out from.
    for (int step = 0; step < 4; ++step) {
        at.ry() += 60;
        stage.view.pointerMove(at);
        stage.advance(std::chrono::milliseconds(16));
    }
    // Advances a fixed time with the button still down and does not release, since the pill fades
    // after the release and its label is read below.
    stage.advance(std::chrono::milliseconds(200));
    const std::int64_t top = parts.code->viewport().topLine();
    // The drag's slop aside, the text moves as far as the thumb, times the track's scale.
    EXPECT_NEAR(parts.code->viewport().offset(), 240 * parts.bar->scrollPerThumbPixel(),
                parts.bar->scrollPerThumbPixel());
    // Layout starts two lines above the top visible one, but not before the document: a top line
    // of 100 gives 98, and 1 gives 0.
    EXPECT_EQ(parts.code->firstShownLine(), std::max<std::int64_t>(0, top - 2))
        << "the text is laid out where it was moved";
    // topLine() counts from 0 and the pill from 1, so the number shown is one higher.
    EXPECT_TRUE(stage.shows(QStringLiteral("%1 / 3400").arg(top + 1)));

    stage.view.pointerUp(at);
    stage.tester.pumpAndSettle();
    EXPECT_FALSE(stage.shows(QStringLiteral("%1 / 3400").arg(top + 1))) << "the pill fades";
    EXPECT_EQ(parts.barPixels(), parts.code->viewport().offset());

    // A mouse dragged through the text selects it and leaves the view where it is.
    const double offset = parts.code->viewport().offset();
    const QPointF from = editor.topLeft() + QPointF(80, 40);
    stage.view.pointerDown(from);
    stage.advance(std::chrono::milliseconds(16));
    // A vertical drag of 300 pixels would scroll the text if it were taken as a pan, so the
    // unchanged offset below shows that it only selects.
    stage.view.pointerMove(from + QPointF(0, 300));
    stage.advance(std::chrono::milliseconds(16));
    stage.view.pointerUp(from + QPointF(0, 300));
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(stage.editing()->hasSelection());
    EXPECT_EQ(parts.code->viewport().offset(), offset);
    EXPECT_EQ(parts.barPixels(), offset);
}

TEST(CodeAreaScrollbar, TheBarFollowsTheTextMovedByTheWheelAndTheCaret)
{
    EditorStage stage;
    stage.push([] { return longYamlPage(3400); });
    CodeScrollParts parts(stage);
    ASSERT_TRUE(parts.code && parts.bar);
    const QRectF editor = stage.boxOf(stage.all<widgets::CodeEditor>().front());

    // A negative y turns the wheel towards the end of the text, so the offset has to grow from 0.
    stage.view.wheel(editor.center(), QPoint(0, -240));
    stage.tester.pumpAndSettle();
    const double wheeled = parts.code->viewport().offset();
    EXPECT_GT(wheeled, 0.0);
    EXPECT_EQ(parts.barPixels(), wheeled);

    stage.control(Qt::Key_End);
    ASSERT_TRUE(parts.bar->metrics());
    // The caret only has to be in view, so the offset may stop a little short of the full extent;
    // one percent of it is about 34 lines here.
    EXPECT_GT(parts.barPixels(), 0.99 * parts.bar->metrics()->maxScrollExtent)
        << "the caret at the end takes the view, and the bar, to the end";
    EXPECT_EQ(parts.code->viewport().offset(), parts.barPixels());
}

TEST(CodeAreaTheme, SwitchingBrightnessRestylesOnce)
{
    EditorStage stage;
    stage.push([] { return yamlPage(QStringLiteral("a: 1\n")); });
    // Compared by address further down: the same pointer means the styler was reused, a different
    // one that a new palette was made.
    const widgets::CodeLineStyler* light =
        stage.all<widgets::CodeEditor>().front()->options().styler;
    // Calls the options function again and builds a new page component, so a styler made on every
    // build would show up as a new address.
    stage.rebuild();
    stage.tester.pumpAndSettle();
    EXPECT_EQ(stage.all<widgets::CodeEditor>().front()->options().styler, light)
        << "a rebuild in the same scheme keeps the palette";

    // Copied out as a value, because switching the theme can replace the component it is read
    // from.
    const toolkit::Color lightText =
        *stage.all<widgets::CodeEditor>().front()->options().style.color;
    stage.setDark(true);
    const widgets::CodeEditor* dark = stage.all<widgets::CodeEditor>().front();
    EXPECT_NE(dark->options().styler, light);
    EXPECT_NE(*dark->options().style.color, lightText) << "the text follows the scheme";
    // The second rebuild shows that the dark styler is kept too: one change of brightness makes
    // one new styler, not one for each build after it.
    const widgets::CodeLineStyler* darkStyler = dark->options().styler;
    stage.rebuild();
    stage.tester.pumpAndSettle();
    EXPECT_EQ(stage.all<widgets::CodeEditor>().front()->options().styler, darkStyler);
}

} // namespace
} // namespace editor_page
