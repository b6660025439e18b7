/*
 * Checks how single lines are split into coloured tokens and how an incremental highlighter keeps
 * those colours right as lines change. tokenizeLine takes the state the line before ended in and
 * returns the state for the next, which is how block comments, templates and quoted values span
 * lines. IncrementalHighlighter keeps such states between calls. Its tests change a ListSource,
 * report the same change through linesReplaced and then ask for tokens, in that order, and
 * highlightedLines() shows how many lines had to be run.
 */
#include "app/widgets/code_editor/incremental_highlighter.h"
#include "app/widgets/code_editor/line_tokenizer.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace code_editor {
namespace {

// Keeps its lines public so that a test can edit them in place. The highlighter does not see such
// an edit by itself: linesReplaced has to be told the same range.
class ListSource final : public HighlightLineSource {
public:
    explicit ListSource(QStringList lines) : lines(std::move(lines)) {}
    std::uint64_t lineCount() const override { return std::uint64_t(lines.size()); }
    // Lines are numbered from 0 and the index is not checked, so it must stay below lineCount().
    QString lineText(std::uint64_t line) const override { return lines[qsizetype(line)]; }
    QStringList lines;
};

// The last line's tokens as "class(text)", the lines before it setting up the state.
QStringList colouredLastLine(CodeLanguage language, const QStringList& lines)
{
    // Starts in the default state, as the first line of a document does.
    LineState state;
    HighlightTokens tokens;
    for (const QString& line : lines) {
        // Leaves only the last line's tokens at the end; the earlier lines matter through their
        // state alone.
        tokens.clear();
        state = tokenizeLine(language, line, state, tokens);
    }
    QStringList out;
    // Token positions are offsets into the line itself. Text without a token leaves no trace in
    // the result, so "x = a / b / 2" gives just "number(2)".
    for (const HighlightToken& token : tokens)
        out << highlightClassName(token.cls) + "(" + lines.last().mid(token.start, token.length) +
                   ")";
    return out;
}

// Whether every character of the line that is not a space is inside a comment token.
bool wholeLineIsComment(const HighlightTokens& tokens, const QString& line)
{
    for (int i = 0; i < line.size(); ++i) {
        if (line[i].isSpace())
            continue;
        // A token covers start up to but not including start + length: one at 2 with length 3
        // covers 2, 3 and 4.
        const bool covered = std::any_of(tokens.begin(), tokens.end(), [&](const auto& token) {
            return token.cls == TokenClass::Comment && token.start <= i &&
                   i < token.start + token.length;
        });
        if (!covered)
            return false;
    }
    // A line that is empty or all spaces gets here too and counts as a comment. The documents
    // these tests build have no such line.
    return true;
}

// One comment token is enough, so a line that is partly code counts here though it fails
// wholeLineIsComment.
bool anyComment(const HighlightTokens& tokens)
{
    return std::any_of(tokens.begin(), tokens.end(),
                       [](const auto& token) { return token.cls == TokenClass::Comment; });
}

TEST(CodeHighlight, YamlKeyQuotedValueAndComment)
{
    // The '#' opens a comment because a space comes before it. In the URL case further down,
    // "b#frag" has none and stays part of the string.
    EXPECT_EQ(colouredLastLine(CodeLanguage::Yaml, {"key: 'v' # c"}),
              QStringList({"attr(key)", "punctuation(:)", "string('v')", "comment(# c)"}));
}

struct TrickyCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    CodeLanguage language;
    // Only the last line is compared; those before it set up its starting state.
    QStringList lines;
    // Lists every token of that line in order, so an extra token fails the test as surely as a
    // missing one.
    QStringList expected;
};

class TrickyLines : public testing::TestWithParam<TrickyCase> {};

TEST_P(TrickyLines, ColourAsTheLanguageReadsThem)
{
    EXPECT_EQ(colouredLastLine(GetParam().language, GetParam().lines), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TrickyLines,
    testing::Values(
        TrickyCase{"yaml_escaped_double_quotes",
                   CodeLanguage::Yaml,
                   {R"(- name: "a\"b # no" # yes)"},
                   {"bullet(-)", "attr(name)", "punctuation(:)", R"(string("a\"b # no"))",
                    "comment(# yes)"}},
        TrickyCase{"yaml_doubled_single_quote",
                   CodeLanguage::Yaml,
                   {"k: 'it''s'"},
                   {"attr(k)", "punctuation(:)", "string('it''s')"}},
        TrickyCase{"yaml_hash_inside_a_url_is_no_comment",
                   CodeLanguage::Yaml,
                   {"url: http://a/b#frag"},
                   {"attr(url)", "punctuation(:)", "string(http://a/b#frag)"}},
        TrickyCase{"yaml_numbers_literals_and_flow",
                   CodeLanguage::Yaml,
                   {"ports: [7890, -1.5, true, ~, {a: b}]"},
                   {"attr(ports)", "punctuation(:)", "punctuation([)", "number(7890)",
                    "punctuation(,)", "number(-1.5)", "punctuation(,)", "literal(true)",
                    "punctuation(,)", "literal(~)", "punctuation(,)", "punctuation({)", "attr(a)",
                    "punctuation(:)", "string(b)", "punctuation(})", "punctuation(])"}},
        TrickyCase{"yaml_block_scalar_content_is_string",
                   CodeLanguage::Yaml,
                   {"script: |", "  a: 1 # not a comment", "", "    deeper"},
                   {"string(deeper)"}},
        TrickyCase{"yaml_block_scalar_ends_at_its_indentation",
                   CodeLanguage::Yaml,
                   {"script: >-", "  text", "next: 1"},
                   {"attr(next)", "punctuation(:)", "number(1)"}},
        TrickyCase{"yaml_quoted_scalar_across_lines",
                   CodeLanguage::Yaml,
                   {"k: \"first", "second\" # c"},
                   {"string(second\")", "comment(# c)"}},
        TrickyCase{"yaml_document_marker_anchor_and_tag",
                   CodeLanguage::Yaml,
                   {"base: &b !!str x"},
                   {"attr(base)", "punctuation(:)", "meta(&b)", "type(!!str)", "string(x)"}},
        TrickyCase{"js_strings_with_escapes",
                   CodeLanguage::JavaScript,
                   {R"(const s = "a\"b" + 'c\'d';)"},
                   {"keyword(const)", R"(string("a\"b"))", R"(string('c\'d'))"}},
        TrickyCase{
            "js_division_is_no_regex", CodeLanguage::JavaScript, {"x = a / b / 2"}, {"number(2)"}},
        TrickyCase{"js_regex_with_slash_in_class",
                   CodeLanguage::JavaScript,
                   {"return /a\\/b[/]/gi.test(s)"},
                   {"keyword(return)", "regexp(/a\\/b[/]/gi)"}},
        TrickyCase{"js_function_title_and_numbers",
                   CodeLanguage::JavaScript,
                   {"function foo() { return 0x1F + 1e3 + 10n + .5; }"},
                   {"keyword(function)", "title(foo)", "keyword(return)", "number(0x1F)",
                    "number(1e3)", "number(10n)", "number(.5)"}},
        TrickyCase{
            "js_template_with_substitution",
            CodeLanguage::JavaScript,
            {"t = `a ${ {b: 1}.b } c` + null"},
            {"string(`a )", "subst(${)", "number(1)", "subst(})", "string( c`)", "literal(null)"}},
        TrickyCase{"js_comment_inside_a_substitution_keeps_it_open",
                   CodeLanguage::JavaScript,
                   {"t = `a ${ /* x */ b } c`"},
                   {"string(`a )", "subst(${)", "comment(/* x */)", "subst(})", "string( c`)"}},
        TrickyCase{"js_comment_opener_is_no_closer",
                   CodeLanguage::JavaScript,
                   {"x = 1 /*/ still */ + 2"},
                   {"number(1)", "comment(/*/ still */)", "number(2)"}},
        TrickyCase{"js_template_across_lines",
                   CodeLanguage::JavaScript,
                   {"t = `one", "two` // done"},
                   {"string(two`)", "comment(// done)"}},
        TrickyCase{"js_property_named_like_a_keyword",
                   CodeLanguage::JavaScript,
                   {"a.default = console.log"},
                   {"built_in(console)"}},
        TrickyCase{"json_keys_numbers_and_literals",
                   CodeLanguage::Json,
                   {R"({"a": -1.5e3, "b": [true, null], "c\"": "x\"y"})"},
                   {"punctuation({)", R"(attr("a"))", "punctuation(:)", "number(-1.5e3)",
                    "punctuation(,)", R"(attr("b"))", "punctuation(:)", "punctuation([)",
                    "literal(true)", "punctuation(,)", "literal(null)", "punctuation(])",
                    "punctuation(,)", R"(attr("c\""))", "punctuation(:)", R"(string("x\"y"))",
                    "punctuation(})"}},
        TrickyCase{
            "json_number_stops_where_json_says",
            CodeLanguage::Json,
            {"[1., 2e]"},
            {"punctuation([)", "number(1)", "punctuation(,)", "number(2)", "punctuation(])"}},
        TrickyCase{"json_comment_across_lines",
                   CodeLanguage::Json,
                   {"/* a", "b */ 1"},
                   {"comment(b */)", "number(1)"}},
        TrickyCase{"ini_section_with_comment",
                   CodeLanguage::Ini,
                   {"[server] ; main"},
                   {"section([server])", "comment(; main)"}},
        TrickyCase{"ini_value_number_and_inline_comment",
                   CodeLanguage::Ini,
                   {"port = 8080 ; c"},
                   {"attr(port)", "punctuation(=)", "number(8080)", "comment(; c)"}},
        TrickyCase{"ini_quoted_value_keeps_its_semicolon",
                   CodeLanguage::Ini,
                   {R"(name = "a;b" # c)"},
                   {"attr(name)", "punctuation(=)", R"(string("a;b"))", "comment(# c)"}},
        TrickyCase{"ini_comment_line_and_truth_value",
                   CodeLanguage::Ini,
                   {"  # note", "debug=On"},
                   {"attr(debug)", "punctuation(=)", "literal(On)"}},
        TrickyCase{"xml_nested_tags_attributes_and_entities",
                   CodeLanguage::Xml,
                   {R"(<a x="1"><b y='2'>t &amp; u</b></a>)"},
                   {"tag(<)", "name(a)", "attr(x)", R"(string("1"))", "tag(>)", "tag(<)", "name(b)",
                    "attr(y)", "string('2')", "tag(>)", "symbol(&amp;)", "tag(</)", "name(b)",
                    "tag(>)", "tag(</)", "name(a)", "tag(>)"}},
        TrickyCase{"xml_comment_across_lines",
                   CodeLanguage::Xml,
                   {"<!-- <a>", "b --><c/>"},
                   {"comment(b -->)", "tag(<)", "name(c)", "tag(/>)"}},
        TrickyCase{"xml_tag_and_value_across_lines",
                   CodeLanguage::Xml,
                   {R"(<a href="x)", R"(y" z='1'>)"},
                   {R"(string(y"))", "attr(z)", "string('1')", "tag(>)"}},
        TrickyCase{"xml_declaration_and_cdata",
                   CodeLanguage::Xml,
                   {R"(<?xml version="1.0"?><![CDATA[<no>]]>)"},
                   {R"(meta(<?xml version="1.0"?>))", "string(<![CDATA[<no>]]>)"}},
        TrickyCase{"plain_text_has_no_colours", CodeLanguage::PlainText, {"key: 'v' # c"}, {}}),
    [](const testing::TestParamInfo<TrickyCase>& info) { return std::string(info.param.name); });

// A document of let-lines with a block comment opened on line 3 and closed on line 40 (one-based).
QStringList commentedDocument()
{
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("let v%1 = %1;").arg(i);
    lines[2] = "let a = 1; /* opened";
    lines[39] = "closed */ let b = 2;";
    return lines;
}

TEST(IncrementalHighlighter, BlockCommentColoursTheLinesItSpans)
{
    ListSource source(commentedDocument());
    IncrementalHighlighter highlighter(CodeLanguage::JavaScript);
    for (std::uint64_t line = 0; line < source.lineCount(); ++line) {
        const HighlightTokens tokens = highlighter.tokens(source, line);
        const bool inside = line >= 3 && line <= 38;
        EXPECT_EQ(wholeLineIsComment(tokens, source.lineText(line)), inside) << line;
        EXPECT_EQ(anyComment(tokens), line >= 2 && line <= 39) << line;
    }
    EXPECT_EQ(highlighter.highlightedLines(), source.lineCount() - 1);
}

TEST(IncrementalHighlighter, ClosingTheCommentEarlierRerunsOnlyUntilStatesAgree)
{
    ListSource source(commentedDocument());
    IncrementalHighlighter highlighter(CodeLanguage::JavaScript);
    (void)highlighter.tokens(source, source.lineCount() - 1);
    // The call above worked out the states of all lines before the last. Resetting here leaves
    // only the work caused by the edit in the count.
    highlighter.resetCount();

    source.lines[9] += " */";
    // The arguments are the first changed line, the number of lines removed and the number put in
    // their place.
    highlighter.linesReplaced(9, 1, 1);
    for (std::uint64_t line = 0; line < source.lineCount(); ++line)
        EXPECT_EQ(anyComment(highlighter.tokens(source, line)), line >= 2 && line <= 9) << line;
    // Lines 10 to 40 (one-based 10..40) were run; line 41 started as before and stopped it.
    EXPECT_EQ(highlighter.highlightedLines(), 31u);
}

TEST(IncrementalHighlighter, EditsThatKeepTheStateRerunOneLine)
{
    ListSource source(commentedDocument());
    IncrementalHighlighter highlighter(CodeLanguage::JavaScript);
    (void)highlighter.tokens(source, source.lineCount() - 1);

    struct Edit {
        // These must describe exactly what apply does to the list, as they are passed on to
        // linesReplaced unchanged.
        std::uint64_t first, removed, inserted;
        std::function<void(QStringList&)> apply;
    };
    const std::vector<Edit> edits{
        {20, 1, 1, [](QStringList& l) { l[20] += " still inside"; }},
        {50, 1, 3, [](QStringList& l) { l.insert(51, "x"), l.insert(51, "y"); }},
        {45, 3, 1, [](QStringList& l) { l.remove(46, 2); }},
    };
    for (const Edit& edit : edits) {
        highlighter.resetCount();
        // The list changes first, because the highlighter reads its lines from there once it is
        // asked again.
        edit.apply(source.lines);
        highlighter.linesReplaced(edit.first, edit.removed, edit.inserted);
        (void)highlighter.tokens(source, source.lineCount() - 1);
        // Only the lines put in are run, 1, 3 and 1 of them. After the last one the state equals
        // the stored one, so the states below it still hold, even where their lines have moved.
        EXPECT_EQ(highlighter.highlightedLines(), edit.inserted) << edit.first;
    }
}

TEST(IncrementalHighlighter, RemovingTheCommentsOpenerUncoloursTheBlock)
{
    ListSource source(commentedDocument());
    IncrementalHighlighter highlighter(CodeLanguage::JavaScript);
    (void)highlighter.tokens(source, 50);

    // Lines 2..4 become one line without the opener; the states after it all change.
    source.lines[2] = "let a = 1;";
    source.lines.remove(3, 2);
    // Every stored state from here to the closer still says "inside a comment". Keeping any of
    // them would leave the lines below it coloured, so the rerun has to go on while the states
    // differ.
    highlighter.linesReplaced(2, 3, 1);
    // The former closing line reads as code now, and nothing is a comment any more.
    for (std::uint64_t line = 0; line < source.lineCount(); ++line)
        EXPECT_FALSE(anyComment(highlighter.tokens(source, line))) << line;
}

TEST(IncrementalHighlighter, WorksOutOnlyTheLinesAskedFor)
{
    ListSource source(commentedDocument());
    IncrementalHighlighter highlighter(CodeLanguage::JavaScript);
    (void)highlighter.tokens(source, 10);
    EXPECT_EQ(highlighter.highlightedLines(), 10u);
    (void)highlighter.tokens(source, 4);
    EXPECT_EQ(highlighter.highlightedLines(), 10u);
}

} // namespace
} // namespace code_editor
