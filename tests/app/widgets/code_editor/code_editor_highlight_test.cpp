/*
 * Checks syntax colouring and find-and-replace on a live editor scene. The styler is created while
 * the scene is being configured, listens to the scene's document and is asked for tokens line by
 * line; its running count of highlighted lines shows how much work an edit caused. The find target
 * works through the same controller as the editor, so its matches appear in the rendered view and
 * its replacements land in the shared undo history.
 */
#include "app/widgets/code_editor/code_editor_find_target.h"
#include "app/widgets/code_editor/highlighted_line_styler.h"
#include "tests/app/widgets/code_editor/code_editor_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using code_editor::CodeLanguage;
using code_editor::TokenClass;
using code_editor_test::EditorScene;

std::set<TokenClass> classesOf(const widgets::HighlightedLineStyler& styler, std::int64_t line)
{
    std::set<TokenClass> classes;
    for (const code_editor::HighlightToken& token : styler.tokensOf(line))
        classes.insert(token.cls);
    return classes;
}

bool isAllComment(const widgets::HighlightedLineStyler& styler, std::int64_t line)
{
    const code_editor::HighlightTokens tokens = styler.tokensOf(line);
    // The empty check matters because all_of is true for an empty range, which would make a line
    // without tokens pass as a comment.
    return !tokens.empty() && std::all_of(tokens.begin(), tokens.end(), [](const auto& token) {
        return token.cls == TokenClass::Comment;
    });
}

// An editor whose lines are coloured in a language.
struct HighlightedEditor {
    std::unique_ptr<EditorScene> scene;
    std::unique_ptr<widgets::HighlightedLineStyler> styler;

    HighlightedEditor(const QString& text, CodeLanguage language)
    {
        // The lambda runs inside the EditorScene constructor, when the scene pointer is still
        // null. It therefore takes the document from the options and not from the scene.
        scene = std::make_unique<EditorScene>(text, [this, language](
                                                        widgets::CodeEditorOptions& options) {
            styler = std::make_unique<widgets::HighlightedLineStyler>(
                options.controller->document(), language, widgets::defaultHighlightStyles(false));
            options.styler = styler.get();
        });
    }
    // The view draws through the styler and the styler listens to the scene's document, so
    // they go in that order.
    ~HighlightedEditor()
    {
        // Left to themselves, members go in reverse order, which would destroy the styler while
        // the view still held a raw pointer to it.
        scene->view.reset();
        styler.reset();
    }
};

TEST(CodeEditorHighlighting, ColoursAYamlLineByItsParts)
{
    HighlightedEditor editor("key: 'v' # c\n", CodeLanguage::Yaml);
    // In order, leaving out the colon's punctuation.
    std::vector<std::pair<QString, TokenClass>> parts;
    for (const code_editor::HighlightToken& token : editor.styler->tokensOf(0)) {
        if (token.cls != TokenClass::Punctuation)
            parts.emplace_back(QStringLiteral("key: 'v' # c").mid(token.start, token.length),
                               token.cls);
    }
    EXPECT_EQ(parts, (std::vector<std::pair<QString, TokenClass>>{{"key", TokenClass::Attr},
                                                                  {"'v'", TokenClass::String},
                                                                  {"# c", TokenClass::Comment}}));
    // The styled line carries the palette's colours.
    const toolkit::TextSpan span =
        editor.styler->styledLine(0, "key: 'v' # c", code_editor_test::codeStyle());
    ASSERT_FALSE(span.children.empty());
    EXPECT_EQ(span.children.front().text, "key");
    EXPECT_EQ(span.children.front().style.color,
              widgets::defaultHighlightStyles(false).value("attr").color);
}

TEST(CodeEditorHighlighting, RehighlightsABlockCommentOnlyUntilTheStatesAgree)
{
    QString text;
    for (int line = 0; line < 200; ++line) {
        if (line == 2)
            text += "/* opened\n";
        else if (line == 39)
            text += "closed */\n";
        else
            text += QStringLiteral("let v%1 = %1;\n").arg(line);
    }
    HighlightedEditor editor(text, CodeLanguage::JavaScript);
    for (int line = 2; line <= 39; ++line)
        EXPECT_TRUE(isAllComment(*editor.styler, line)) << line;
    EXPECT_FALSE(isAllComment(*editor.styler, 1));
    EXPECT_FALSE(isAllComment(*editor.styler, 40));

    // Closing the comment on line 10 through the editor.
    EditorScene& scene = *editor.scene;
    scene.focus();
    scene.caretAt(scene.controller.document().buffer().lineStart(9));
    // Every line's state is known before the edit.
    (void)editor.styler->tokensOf(199);
    const std::uint64_t before = editor.styler->highlightedLines();
    scene.type("*/");
    EXPECT_FALSE(isAllComment(*editor.styler, 10));
    EXPECT_EQ(classesOf(*editor.styler, 9).count(TokenClass::Comment), 1u);
    // Lines 10 to 39 change; from line 40 on the states agree again, so nothing past it runs.
    for (int line = 45; line < 200; ++line)
        (void)editor.styler->tokensOf(line);
    const std::uint64_t rerun = editor.styler->highlightedLines() - before;
    EXPECT_GE(rerun, 30u);
    EXPECT_LE(rerun, 40u);
}

TEST(CodeEditorFindTarget, SelectsShowsAndReplacesThroughTheEditor)
{
    EditorScene scene("one two one\n");
    widgets::CodeEditorFindTarget target(scene.controller);
    // The list is flat, with a start and an end for each match: 0 to 3 and 8 to 11. The index
    // counts matches, so 1 means the second pair.
    target.showMatches({0, 3, 8, 11}, 1);
    target.selectMatch(8, 11);
    EXPECT_EQ(target.selectionStart(), 8u);
    EXPECT_EQ(scene.controller.findMatches(), (std::vector<std::uint64_t>{0, 3, 8, 11}));
    EXPECT_EQ(scene.controller.currentFindMatch(), 1);
    const QImage withMatches = scene.view->render();
    target.showMatches({}, -1);
    // Clearing the matches must change the picture, which shows that they were really drawn and
    // not just stored.
    EXPECT_NE(scene.view->render(), withMatches);

    target.replaceRange(8, 11, "1");
    EXPECT_EQ(scene.text(), "one two 1\n");
    EXPECT_EQ(target.findVersion(), 1u);
    target.replaceWholeText(core::RopeBridge::fromText("all new\n"));
    EXPECT_EQ(scene.text(), "all new\n");
    // Each replacement is one step back.
    scene.controller.undo();
    EXPECT_EQ(scene.text(), "one two 1\n");
    scene.controller.undo();
    EXPECT_EQ(scene.text(), "one two one\n");
    // Both replacements are undone, so the text equals the loaded one again and the document
    // counts as unmodified.
    EXPECT_FALSE(scene.controller.isModified());
}

} // namespace
