/*
 * Drives a CodeEditorCompletion with simulated keystrokes and checks when its list opens and
 * closes, what accepting an entry writes, and what the source is given. In CompletingEditor the
 * keys go to the scene, the completion asks the counted source, and the tests then read the shown
 * suggestions, the selection and the buffer. BufferLines and completionPopupPlacement are checked
 * directly, without a scene.
 */
#include "app/features/editor/code_editor_completion.h"

#include "app/features/editor/buffer_lines.h"

#include "app/features/editor/completion_popup_layout.h"
#include "app/features/editor/completion_source_for.h"
#include "tests/app/widgets/code_editor/code_editor_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using code_editor_test::EditorScene;

// An editor over a YAML configuration with the configuration's completion, under a kit theme.
struct CompletingEditor {
    // Incremented by the wrapper around the source, so a test can prove that the source was not
    // consulted at all.
    int sourceCalls = 0;
    // Declared before the scene because the scene's options hold a pointer to it: members are
    // destroyed in reverse order, so the editor goes first and the completion outlives it.
    features::editor::CodeEditorCompletion completion;
    EditorScene scene;

    // The wrapper captures this to count calls and holds its own copy of the YAML source. Focus
    // comes before the caret is placed, and both are done before a test types, so the keystrokes
    // land at the given offset.
    CompletingEditor(const QString& text, std::uint64_t caret, bool readOnly = false)
        : completion(
              [this, source = *features::editor::completionSourceFor(
                         "yaml", features::editor::EditorSchema::Config)](
                  const features::editor::CompletionRequest& request) {
                  ++sourceCalls;
                  return source(request);
              },
              code_editor_test::codeStyle()),
          scene(text, [this, readOnly](widgets::CodeEditorOptions& options) {
              options.completion = &completion;
              options.readOnly = readOnly;
          })
    {
        scene.focus();
        scene.caretAt(caret);
    }
    // A keystroke sets the buffer's words collecting on a worker; the answer lands before the
    // test ends, or its waiting coroutine would stay behind.
    ~CompletingEditor() { test_support::drainIdle(); }

    // Empty both when nothing is shown and when a shown completion has no suggestions; tests that
    // must tell these apart use isShown().
    [[nodiscard]] std::vector<std::string> labels() const
    {
        std::vector<std::string> labels;
        if (completion.shown())
            for (const auto& suggestion : completion.shown()->suggestions)
                labels.push_back(suggestion.label);
        return labels;
    }
};

// The first three lines take 9 + 12 + 13 = 34 characters with their breaks, so the blank line
// starts at 34 and its four spaces end at 38. Changing the text above that line means changing
// kSsProxyCaret too.
const QString kSsProxy = QStringLiteral("proxies:\n"
                                        "  - name: a\n"
                                        "    type: ss\n"
                                        "    \n"
                                        "    server: 1.2.3.4\n");
// The blank line of the proxy, after its indentation.
constexpr std::uint64_t kSsProxyCaret = 38;

TEST(CodeEditorCompletion, OpensOnTypingAndInsertsTheChosenEntry)
{
    CompletingEditor editor(kSsProxy, kSsProxyCaret);
    ASSERT_EQ(editor.scene.controller.document().buffer().line(3), "    ");
    editor.scene.type("ci");
    EXPECT_TRUE(editor.completion.isShown());
    const std::vector<std::string> labels = editor.labels();
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels.front(), "cipher");
    // Copied, not referenced: accepting the entry closes the popup, and the snippet is still
    // compared after that.
    const features::editor::CompletionSuggestion second = editor.completion.shown()->suggestions[1];
    editor.scene.key(Qt::Key_Down);
    EXPECT_EQ(editor.completion.selectedIndex(), 1);
    editor.scene.key(Qt::Key_Return);
    EXPECT_FALSE(editor.completion.isShown());
    // A key comes with its colon.
    EXPECT_EQ(second.snippet, labels[1] + ": ");
    EXPECT_EQ(editor.scene.controller.document().buffer().line(3),
              QStringLiteral("    ") + QString::fromStdString(*second.snippet));
    // Enter went to the popup, not into the text.
    EXPECT_EQ(editor.scene.controller.document().lineCount(), 6u);
}

TEST(CodeEditorCompletion, PlacesTheCaretWhereTheSnippetSays)
{
    CompletingEditor editor("rules:\n  - \n", 11);
    editor.scene.type("AN");
    ASSERT_FALSE(editor.labels().empty());
    EXPECT_EQ(editor.labels().front(), "AND");
    editor.scene.key(Qt::Key_Tab);
    EXPECT_EQ(editor.scene.controller.document().buffer().line(1), "  - AND,(())");
    // Four characters of "  - " and six of "AND,((" put the caret at column 10, between the inner
    // parentheses.
    const std::uint64_t inside = editor.scene.controller.document().buffer().lineStart(1) + 10;
    EXPECT_EQ(editor.scene.controller.selection(), (widgets::EditSelection{inside, inside}));
}

TEST(CodeEditorCompletion, EscapeAndCaretMovesClose)
{
    CompletingEditor editor(kSsProxy, kSsProxyCaret);
    editor.scene.type("ci");
    ASSERT_TRUE(editor.completion.isShown());
    editor.scene.key(Qt::Key_Escape);
    EXPECT_FALSE(editor.completion.isShown());
    EXPECT_EQ(editor.scene.controller.document().buffer().line(3), "    ci");
    // Escape closes the list but leaves the typed text, and the next typed letter opens it again,
    // now for "cip".
    editor.scene.type("p");
    ASSERT_TRUE(editor.completion.isShown());
    editor.scene.key(Qt::Key_Left);
    EXPECT_FALSE(editor.completion.isShown());
}

TEST(CodeEditorCompletion, HandsTheSourceTheCaretLineInUtf8)
{
    // The caret offset counts é as one: "a: é" and its break take 5, and 2 more reach the end of
    // "bé". In UTF-8 the same place would be offset 9, so a mix-up of the two units shows here.
    CompletingEditor editor(QStringLiteral("a: é\nbé: 1\n"), 7);
    const features::editor::CompletionRequest request =
        editor.completion.requestFor(editor.scene.controller);
    EXPECT_EQ(request.caretLine, 1);
    EXPECT_EQ(request.caretLineText, "bé: 1");
    // "bé" is three bytes before the caret.
    EXPECT_EQ(request.textBeforeCaret(), "bé");
    EXPECT_EQ(request.document->lineCount(), 3);
    EXPECT_EQ(request.document->line(0), "a: é");
    EXPECT_EQ(request.version, 0);
    editor.scene.type("x");
    const features::editor::CompletionRequest after =
        editor.completion.requestFor(editor.scene.controller);
    ASSERT_TRUE(after.changeSince(0));
    EXPECT_EQ(after.changeSince(0)->firstLine, 1);
}

TEST(CodeEditorCompletion, KeepsEncodedLinesAcrossEditsThatLeaveThemAlone)
{
    widgets::CodeEditorController controller(core::RopeBridge::fromText("a: 1\nb: 2\nc: 3\n"));
    features::editor::BufferLines lines;
    lines.bind(controller.document());
    for (int i = 0; i < 4; ++i)
        (void)lines.line(i);
    EXPECT_EQ(lines.encodedCount(), 4u);
    // Line 1 becomes two lines; the lines around it stay encoded.
    controller.replaceRange(5, 6, "B\nb2", widgets::EditKind::Other);
    lines.bind(controller.document());
    EXPECT_EQ(lines.encodedCount(), 3u);
    ASSERT_EQ(lines.lineCount(), 5);
    EXPECT_EQ(lines.line(0), "a: 1");
    EXPECT_EQ(lines.line(1), "B");
    EXPECT_EQ(lines.line(2), "b2: 2");
    EXPECT_EQ(lines.line(3), "c: 3");
}

TEST(CodeEditorCompletion, ReadOnlyEditorNeverAsksTheSource)
{
    CompletingEditor editor(kSsProxy, kSsProxyCaret, true);
    // Typing and the Down key would open the list or move in it in an editable scene; here neither
    // may reach the source.
    editor.scene.type("ci");
    editor.scene.key(Qt::Key_Down);
    EXPECT_EQ(editor.sourceCalls, 0);
    EXPECT_FALSE(editor.completion.isShown());
}

// One popup placement: the caret rectangle and row count going in, and the rectangle expected in
// the same editor coordinates.
struct PlacementCase {
    const char* name;
    QRectF caret;
    int rows;
    QRectF placed;
};

// Three rows need 3 * 30 + 12 = 102. Below a caret ending at 36 they start at 36 + 4 = 40; with
// the caret at 250 to 266 just 30 are left below, so they end at 246 and start at 144. At 140 to
// 160 both sides offer 136, and the tie goes below with the height cut to 136. Near the right edge
// x moves back to 400 - 160 = 240.
TEST(CodeEditorCompletion, PlacesThePopupBelowTheCaretOrAboveWithoutRoom)
{
    // Rows of 30 in a 400 × 300 editor; the list adds 12 and a 4 gap keeps off the caret.
    const std::vector<PlacementCase> cases = {
        {"below", QRectF(40, 20, 2, 16), 3, QRectF(40, 40, 360, 102)},
        {"above when below is short", QRectF(40, 250, 2, 16), 3, QRectF(40, 144, 360, 102)},
        {"at most eight rows", QRectF(40, 0, 2, 16), 20, QRectF(40, 20, 360, 252)},
        {"cut to the larger side", QRectF(10, 140, 2, 20), 20, QRectF(10, 164, 390, 136)},
        {"kept 160 from the right edge", QRectF(380, 20, 2, 16), 1, QRectF(240, 40, 160, 42)},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(features::editor::completionPopupPlacement(c.caret, QSizeF(400, 300), c.rows, 30),
                  c.placed);
    }
}

} // namespace
