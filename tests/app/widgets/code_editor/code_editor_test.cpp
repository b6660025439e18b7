/*
 * Exercises the whole editor as a user would, with keys, pointer, wheel, clipboard and input
 * method, and reads the outcome from the controller, the render box or the callbacks. Most tests
 * start a scene, give it focus, place the caret and then send input, since keys need a focused
 * editor. Some compare counters or positions taken before and after an action to bound layout work
 * or check scrolling. Callbacks record into local variables, which are declared before the scene
 * so that they outlive it.
 */
#include "tests/app/widgets/code_editor/code_editor_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using code_editor_test::EditorScene;
using widgets::EditSelection;

QString numberedLines(int count, const QString& pattern = QStringLiteral("key_%1: value %1\n"))
{
    QString text;
    // Only a size hint for the default pattern; longer patterns make the string grow as usual.
    text.reserve(qsizetype(count) * 24);
    for (int i = 0; i < count; ++i)
        text += pattern.arg(i);
    return text;
}

struct KeyScript {
    const char* name;
    std::function<void(EditorScene&)> keys;
    const char* text;
    bool modified;
};

TEST(CodeEditor, EditsThroughKeysAndComesBackUnmodified)
{
    const std::vector<KeyScript> scripts = {
        {"typing", [](EditorScene& s) { s.type("ab"); }, "name: xab\nport: 1\n", true},
        {"typing then backspace",
         [](EditorScene& s) {
             s.type("ab");
             s.key(Qt::Key_Backspace);
             s.key(Qt::Key_Backspace);
         },
         "name: x\nport: 1\n", false},
        {"undo of typing",
         [](EditorScene& s) {
             s.type("abc");
             s.key(Qt::Key_Z, Qt::ControlModifier);
         },
         "name: x\nport: 1\n", false},
        {"redo after undo",
         [](EditorScene& s) {
             s.type("abc");
             s.key(Qt::Key_Z, Qt::ControlModifier);
             s.key(Qt::Key_Y, Qt::ControlModifier);
         },
         "name: xabc\nport: 1\n", true},
        {"delete forward, then undo",
         [](EditorScene& s) {
             // The two presses remove the line break at 7 and then the "p" that moved into its
             // place. One undo restores both, so forward deletions join into one step as well.
             s.key(Qt::Key_Delete);
             s.key(Qt::Key_Delete);
             s.key(Qt::Key_Z, Qt::ControlModifier);
         },
         "name: x\nport: 1\n", false},
        {"enter keeps the indentation",
         [](EditorScene& s) {
             // Offset 10 is inside "port: 1", which starts at 8. End moves to 15 and Return adds a
             // break there, leaving an empty line before the final one.
             s.caretAt(10);
             s.key(Qt::Key_End);
             s.key(Qt::Key_Return);
         },
         "name: x\nport: 1\n\n", true},
        {"select all and type",
         [](EditorScene& s) {
             s.key(Qt::Key_A, Qt::ControlModifier);
             s.type("z");
         },
         "z", true},
        {"shift-select a word back and delete",
         [](EditorScene& s) {
             // From 7 the word step goes back to 6 and selects just "x". Retyping it restores the
             // loaded text, so the script ends unmodified.
             s.key(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
             s.key(Qt::Key_Backspace);
             s.type("x");
         },
         "name: x\nport: 1\n", false},
    };
    for (const KeyScript& script : scripts) {
        SCOPED_TRACE(script.name);
        EditorScene scene("name: x\nport: 1\n");
        scene.focus();
        // Offset 7 is the end of "name: x", where the scripts begin unless they move the caret
        // themselves.
        scene.caretAt(7);
        script.keys(scene);
        EXPECT_EQ(scene.text(), script.text);
        EXPECT_EQ(scene.controller.isModified(), script.modified);
    }
}

// A plain move expects both ends of the selection at the same offset. With Shift the starting
// offset stays as the first value, as in 9 to {9, 15}.
struct MoveCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::uint64_t from;
    EditSelection to;
};

TEST(CodeEditor, MovesAndSelectsWithTheKeys)
{
    // "  a: 1\n  bb: 22\n" : line 1 starts at 7, its text at 9.
    const std::vector<MoveCase> cases = {
        {"Home to the first character", Qt::Key_Home, {}, 12, {9, 9}},
        {"Home again to the line's start", Qt::Key_Home, {}, 9, {7, 7}},
        {"End", Qt::Key_End, {}, 8, {15, 15}},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 12, {0, 0}},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, 3, {16, 16}},
        {"Right over the line break", Qt::Key_Right, {}, 6, {7, 7}},
        {"Left over the line break", Qt::Key_Left, {}, 7, {6, 6}},
        {"Up keeps the column", Qt::Key_Up, {}, 10, {3, 3}},
        {"Down keeps the column", Qt::Key_Down, {}, 3, {10, 10}},
        {"Shift+End selects", Qt::Key_End, Qt::ShiftModifier, 9, {9, 15}},
        {"Page down stops at the end", Qt::Key_PageDown, {}, 2, {16, 16}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case keeps a column or selection remembered from one move out of
        // the next.
        EditorScene scene("  a: 1\n  bb: 22\n");
        scene.focus();
        scene.caretAt(c.from);
        scene.key(c.key, c.modifiers);
        EXPECT_EQ(scene.controller.selection(), c.to);
    }
}

TEST(CodeEditor, LaysOutOnlyTheLinesInViewForAKeystrokeInALargeDocument)
{
    EditorScene scene(numberedLines(200000));
    scene.focus();
    scene.caretAt(scene.controller.document().buffer().lineStart(150000));
    scene.view->pump();
    ASSERT_NE(scene.box, nullptr);
    // Both ends are shown lines, so the count needs the extra one.
    const auto shown = scene.box->lastShownLine() - scene.box->firstShownLine() + 1;
    const std::uint64_t before = scene.box->lineLayoutCount();
    scene.type("x");
    const std::uint64_t laidOut = scene.box->lineLayoutCount() - before;
    // The shown lines again, and the caret's line once more to find where it went.
    EXPECT_LE(laidOut, std::uint64_t(2 * shown + 2));
    EXPECT_LT(shown, 40);
    // The view must still be near the caret's line. Without this check a view left at the top
    // would pass the two limits above.
    EXPECT_GE(scene.box->firstShownLine(), 149970);
    EXPECT_EQ(scene.controller.document().buffer().line(150000), "xkey_150000: value 150000");
}

TEST(CodeEditor, KeepsTheTopLinePutWhileWrappedLinesAboveComeIntoView)
{
    // Every line wraps to several rows, which the view learns only as it lays them out.
    const QString longLine = QStringLiteral("word ").repeated(60);
    EditorScene scene(numberedLines(300, QStringLiteral("%1 ") + longLine + QStringLiteral("\n")),
                      [](widgets::CodeEditorOptions& options) { options.wordWrap = true; });
    // The lines above 200 have not been laid out, so this position rests on estimated heights. The
    // viewport is moved directly, hence the explicit request for a new layout.
    scene.box->viewport().jumpTo(scene.box->viewport().topOf(200), scene.box->viewHeight());
    scene.box->markNeedsLayout();
    scene.view->pump();
    const std::uint64_t lineStart = scene.controller.document().buffer().lineStart(200);
    const double topBefore = scene.box->caretRect(lineStart).top();
    EXPECT_EQ(scene.box->viewport().topLine(), 200);
    // Each notch moves the top line down by the same amount, however tall the lines that
    // come into view above it turn out to be.
    std::vector<double> tops{topBefore};
    for (int step = 0; step < 3; ++step) {
        scene.view->wheel({200, 150}, QPoint(0, 1));
        scene.view->pump();
        tops.push_back(scene.box->caretRect(lineStart).top());
    }
    EXPECT_GT(tops[1] - tops[0], 0.0);
    EXPECT_NEAR(tops[2] - tops[1], tops[1] - tops[0], 0.01);
    EXPECT_NEAR(tops[3] - tops[2], tops[1] - tops[0], 0.01);
    EXPECT_TRUE(scene.box->viewport().isMeasured(199));
    EXPECT_GT(scene.box->viewport().heightOf(199), 2 * scene.box->lineHeight());
}

TEST(CodeEditor, SelectsWithThePointer)
{
    EditorScene scene("alpha beta\ngamma\n");
    const QRectF beta = scene.box->caretRect(6);
    const QRectF gammaEnd = scene.box->caretRect(16);
    // One pixel right of the caret before "b" still lies in the left half of the letter, so the
    // tap resolves to offset 6 and not 7.
    scene.view->tap(beta.center() + QPointF(1, 0));
    EXPECT_TRUE(scene.node.hasFocus());
    EXPECT_EQ(scene.controller.selection(), (EditSelection{6, 6}));
    // Lets enough time pass that the next press starts a new gesture and is not taken as the
    // second tap of a double tap.
    scene.view->advance(std::chrono::milliseconds(500));
    scene.view->pointerDown(beta.center() + QPointF(1, 0));
    scene.view->pointerMove(gammaEnd.center());
    scene.view->pointerUp(gammaEnd.center());
    EXPECT_EQ(scene.controller.selection(), (EditSelection{6, 16}));
    scene.view->advance(std::chrono::milliseconds(500));
    scene.view->tap(beta.center() + QPointF(8, 0));
    // The second tap follows without any time passing, so the pair selects the word under the
    // pointer.
    scene.view->tap(beta.center() + QPointF(8, 0));
    EXPECT_EQ(scene.controller.selectedText(), "beta");
}

TEST(CodeEditor, ReportsAClipboardWriteThatFailedAndKeepsTheText)
{
    int failures = 0;
    bool accepts = false;
    QString written;
    EditorScene scene("keep me\n", [&](widgets::CodeEditorOptions& options) {
        // The return value tells the editor whether the write worked. While it is false, a cut
        // must leave the selected text in place, since the user would otherwise lose it.
        options.writeClipboard = [&](const QString& text) {
            if (accepts)
                written = text;
            return accepts;
        };
        options.readClipboard = [&] { return written; };
        options.onClipboardFailed = [&] { ++failures; };
    });
    scene.focus();
    scene.controller.setSelection({0, 4});
    scene.key(Qt::Key_C, Qt::ControlModifier);
    scene.key(Qt::Key_X, Qt::ControlModifier);
    // One failure comes from the copy and one from the cut.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(scene.text(), "keep me\n");
    accepts = true;
    scene.key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(scene.text(), " me\n");
    // After the cut the line is " me", so End goes to 3 and the paste puts "keep" behind it.
    scene.key(Qt::Key_End);
    scene.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(scene.text(), " mekeep\n");
    EXPECT_EQ(failures, 2);
}

TEST(CodeEditor, ComposesAndCommitsThroughTheInputMethod)
{
    EditorScene scene(numberedLines(3));
    scene.focus();
    const std::uint64_t lineOne = scene.controller.document().buffer().lineStart(1);
    scene.caretAt(lineOne);
    // The input method sees the caret's line only.
    EXPECT_EQ(scene.view->inputMethodQuery(Qt::ImSurroundingText).toString(), "key_1: value 1");
    EXPECT_EQ(scene.view->inputMethodQuery(Qt::ImCursorPosition).toInt(), 0);
    scene.view->inputMethod(QStringLiteral("ni"));
    scene.view->pump();
    EXPECT_EQ(scene.controller.composing(), "ni");
    // Text being composed is held by the controller and stays out of the document, so it neither
    // raises the version nor adds an undo step.
    EXPECT_EQ(scene.controller.document().version(), 0u);
    // An empty preedit together with a commit string ends the composition and inserts the result,
    // which is one UTF-16 unit and moves the cursor to 1.
    scene.view->inputMethod({}, QStringLiteral("你"));
    scene.view->pump();
    EXPECT_EQ(scene.controller.composing(), "");
    EXPECT_EQ(scene.controller.document().buffer().line(1), "你key_1: value 1");
    EXPECT_EQ(scene.view->inputMethodQuery(Qt::ImCursorPosition).toInt(), 1);
}

TEST(CodeEditor, ReadOnlyEditorSelectsAndCopiesButNeverEdits)
{
    QString written;
    std::vector<bool> findRequests;
    EditorScene scene("fixed\n", [&](widgets::CodeEditorOptions& options) {
        options.readOnly = true;
        options.writeClipboard = [&](const QString& text) {
            written = text;
            return true;
        };
        options.readClipboard = [] { return QStringLiteral("pasted"); };
        options.onFindRequested = [&](bool replace) { findRequests.push_back(replace); };
    });
    scene.focus();
    scene.type("abc");
    scene.key(Qt::Key_Backspace);
    scene.key(Qt::Key_Return);
    // With everything selected, a cut or paste that got through would destroy the whole text, so
    // the checks below could not miss it.
    scene.key(Qt::Key_A, Qt::ControlModifier);
    scene.key(Qt::Key_X, Qt::ControlModifier);
    scene.key(Qt::Key_V, Qt::ControlModifier);
    scene.key(Qt::Key_C, Qt::ControlModifier);
    scene.key(Qt::Key_H, Qt::ControlModifier);
    scene.key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(scene.text(), "fixed\n");
    // The version shows that no edit was applied at all, which equal text alone could not tell
    // from edits that cancel out.
    EXPECT_EQ(scene.controller.document().version(), 0u);
    EXPECT_EQ(written, "fixed\n");
    // Ctrl+H would ask for replace, but a read-only editor reports it as a plain find, the same as
    // Ctrl+F.
    EXPECT_EQ(findRequests, (std::vector<bool>{false, false}));
    EXPECT_FALSE(scene.view->inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST(CodeEditor, OffersTheContextMenuItsActions)
{
    std::vector<widgets::CodeContextMenuRequest> menus;
    EditorScene scene("one two\n", [&](widgets::CodeEditorOptions& options) {
        options.contextMenuBuilder = [&](const widgets::CodeContextMenuRequest& request) {
            // The request is copied, so its actions can be called after the builder has returned.
            menus.push_back(request);
        };
        options.writeClipboard = [](const QString&) { return true; };
    });
    scene.controller.setSelection({4, 7});
    scene.view->pump();
    const QPointF inside = scene.box->caretRect(5).center();
    scene.view->pointerDown(inside, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    scene.view->pointerUp(inside, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    ASSERT_EQ(menus.size(), 1u);
    const widgets::CodeContextMenuRequest& menu = menus.front();
    // A right click inside the selection keeps it, so the menu's actions still apply to "two".
    EXPECT_EQ(menu.selection(), (EditSelection{4, 7}));
    EXPECT_EQ(menu.textLength(), 8u);
    EXPECT_EQ(menu.pointer(), inside);
    EXPECT_TRUE(menu.anchor.contains(inside));
    menu.cut();
    EXPECT_EQ(scene.text(), "one \n");
    menu.selectAll();
    // The same request now reports a different selection, so it reads the editor's current state
    // and not a snapshot from when the menu opened. The cut left five units, hence {0, 5}.
    EXPECT_EQ(menu.selection(), (EditSelection{0, 5}));
}

TEST(CodeEditor, LeavesNothingPendingOnceUnfocused)
{
    EditorScene scene(numberedLines(50));
    // An editor without focus must not keep frames scheduled, even right after it was built.
    EXPECT_TRUE(scene.view->isIdle());
    scene.focus();
    scene.type("a");
    // The caret blinks while focused.
    EXPECT_FALSE(scene.view->isIdle());
    scene.node.unfocus();
    scene.view->pump();
    scene.view->pump();
    EXPECT_TRUE(scene.view->isIdle());
}

} // namespace
