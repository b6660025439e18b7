/*
 * Drives a CodeDocument built from a rope through replace, undo and redo, and checks its text,
 * version, modified flag, undo steps and reported line changes. The helpers below send one replace
 * per character with the selections before and after it, so the tests can see which edits the
 * history joins into a step. Offsets count UTF-16 units and lines count from 0. Each test builds
 * its own document, so no state passes between them.
 */
#include "app/widgets/code_editor/code_document.h"

#include "app/core/native/rope_bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using widgets::CodeDocument;
using widgets::EditKind;
using widgets::EditSelection;
using widgets::LineSplice;

CodeDocument documentOf(const QString& text)
{
    return CodeDocument(core::RopeBridge::fromText(text));
}

QString textOf(const CodeDocument& document)
{
    return document.buffer().slice(0, document.length());
}

// Types one character at a time at the offset, as the keyboard does.
void type(CodeDocument& document, std::uint64_t at, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::uint64_t offset = at + std::uint64_t(i);
        // Typing "xy" at 3 gives two replaces, at 3 and at 4, each starting where the last one
        // left the caret. That continuity is what lets the history join them.
        document.replace(offset, 0, text.mid(i, 1), EditKind::Typing, {offset, offset},
                         {offset + 1, offset + 1});
    }
}

// The caret stands after the character to remove and steps back with each round: caret 5 and two
// times remove offsets 4 and 3. The caret must be at least the number of times, or the unsigned
// offset wraps around.
void backspace(CodeDocument& document, std::uint64_t caret, int times)
{
    for (int i = 0; i < times; ++i, --caret)
        document.replace(caret - 1, 1, {}, EditKind::Deleting, {caret, caret},
                         {caret - 1, caret - 1});
}

struct ModifiedCase {
    const char* name;
    std::function<void(CodeDocument&)> edits;
    bool modified;
    const char* text;
};

TEST(CodeDocument, TellsModifiedByContentNotByHistory)
{
    const std::vector<ModifiedCase> cases = {
        {"typing", [](CodeDocument& d) { type(d, 3, "xyz"); }, true, "keyxyz: v\n"},
        {"typing then deleting it",
         [](CodeDocument& d) {
             type(d, 3, "xy");
             backspace(d, 5, 2);
         },
         false, "key: v\n"},
        {"undo of typing",
         [](CodeDocument& d) {
             type(d, 3, "xy");
             d.undo();
         },
         false, "key: v\n"},
        {"undo and redo",
         [](CodeDocument& d) {
             type(d, 3, "xy");
             d.undo();
             d.redo();
         },
         true, "keyxy: v\n"},
        {"delete and retype the same",
         [](CodeDocument& d) {
             // Caret 6 removes the "v" at offset 5, and retyping it there restores the loaded
             // text. Two steps stay in the history, yet the document counts as unmodified.
             backspace(d, 6, 1);
             type(d, 5, "v");
         },
         false, "key: v\n"},
        {"same length, other text",
         [](CodeDocument& d) { d.replace(0, 3, "KEY", EditKind::Other, {}, {}); }, true,
         "KEY: v\n"},
        {"undo of everything after a break",
         [](CodeDocument& d) {
             type(d, 0, "a");
             d.breakUndoStep();
             backspace(d, 7, 2);
             d.undo();
             d.undo();
         },
         false, "key: v\n"},
    };
    for (const ModifiedCase& c : cases) {
        SCOPED_TRACE(c.name);
        CodeDocument document = documentOf("key: v\n");
        EXPECT_FALSE(document.isModified());
        c.edits(document);
        EXPECT_EQ(document.isModified(), c.modified);
        EXPECT_EQ(textOf(document), c.text);
    }
}

TEST(CodeDocument, AdvancesTheVersionWithEveryAppliedEditOnly)
{
    CodeDocument document = documentOf("abc");
    // Neither call changes the text: one removes and inserts nothing, the other puts "a" over "a".
    // Both report that no edit was applied and leave the version at 0.
    EXPECT_FALSE(document.replace(1, 0, {}, EditKind::Other, {}, {}));
    EXPECT_FALSE(document.replace(0, 1, "a", EditKind::Other, {}, {}));
    EXPECT_EQ(document.version(), 0u);
    type(document, 3, "de");
    EXPECT_EQ(document.version(), 2u);
    document.undo();
    // Two typed characters raised the version twice, but their undo is one applied edit, so it
    // goes up to 3 and not back to 0.
    EXPECT_EQ(document.version(), 3u);
    // The text is "abc" again, so a range from 2 to 7 runs past its end at 3.
    EXPECT_THROW(document.replace(2, 5, {}, EditKind::Other, {}, {}), std::out_of_range);
}

TEST(CodeDocument, MergesContinuedTypingAndDeletingIntoOneStepEach)
{
    CodeDocument document = documentOf("one\n");
    type(document, 3, " two");
    backspace(document, 7, 3);
    document.breakUndoStep();
    type(document, 4, "en");
    EXPECT_EQ(textOf(document), "one en\n");
    EXPECT_EQ(document.history().undoCount(), 3u);
    // Undo hands back the selection from before the first edit of the joined step: 4 before "en",
    // 7 before the three deletions, 3 before " two".
    EXPECT_EQ(document.undo(), (EditSelection{4, 4}));
    EXPECT_EQ(textOf(document), "one \n");
    EXPECT_EQ(document.undo(), (EditSelection{7, 7}));
    EXPECT_EQ(textOf(document), "one two\n");
    EXPECT_EQ(document.undo(), (EditSelection{3, 3}));
    EXPECT_EQ(textOf(document), "one\n");
    EXPECT_FALSE(document.undo());
    // Redo hands back the selection after the step's last edit, here 7, behind the fourth
    // character of " two".
    EXPECT_EQ(document.redo(), (EditSelection{7, 7}));
    EXPECT_EQ(textOf(document), "one two\n");
}

TEST(CodeDocument, TypingAwayFromTheLastTypingStartsAStep)
{
    CodeDocument document = documentOf("ab");
    type(document, 2, "c");
    type(document, 0, "z");
    EXPECT_EQ(document.history().undoCount(), 2u);
    // A new edit after an undo drops what could be redone.
    document.undo();
    type(document, 3, "d");
    EXPECT_FALSE(document.redo());
    EXPECT_EQ(textOf(document), "abcd");
}

TEST(CodeDocument, KeepsAPastedBlockOfTenThousandLinesAsOneStep)
{
    CodeDocument document = documentOf("top\n");
    QString block;
    for (int i = 0; i < 10000; ++i)
        block += QStringLiteral("  - line %1\n").arg(i);
    type(document, 3, "!");
    document.replace(5, 0, block, EditKind::Other, {5, 5},
                     {5 + std::uint64_t(block.size()), 5 + std::uint64_t(block.size())});
    // "top!\n" counts as two lines, because the empty one after the break is included, and the
    // block adds 10000.
    EXPECT_EQ(document.lineCount(), 10002u);
    EXPECT_EQ(document.history().undoCount(), 2u);
    document.undo();
    EXPECT_EQ(textOf(document), "top!\n");
    document.undo();
    EXPECT_FALSE(document.isModified());
}

TEST(CodeDocument, UndoesALargeDeletionByteForByte)
{
    // Emoji, CRLF line ends and a lone surrogate, so that a range cut between the two halves of
    // a pair, or a piece put back in the wrong place, shows in the bytes.
    QString text;
    for (int i = 0; text.size() < 3 * 0x20000; ++i)
        text += QStringLiteral("- name: \"n%1 \U0001F600\"\r\n  port: %1\n").arg(i);
    text.insert(70001, QChar(0xD800));
    CodeDocument document = documentOf(text);
    const QByteArray loaded = text.toUtf8();
    // From the middle of one emoji to the middle of another, over 0x20000 units.
    const std::uint64_t start = std::uint64_t(text.indexOf(QChar(0xDE00), 1000));
    const std::uint64_t end =
        std::uint64_t(text.indexOf(QChar(0xDE00), qsizetype(start) + 0x28000));
    ASSERT_GE(end - start, 0x20000u);

    document.replace(start, end - start, QStringLiteral("x"), EditKind::Other, {start, end},
                     {start + 1, start + 1});
    const QByteArray edited = textOf(document).toUtf8();
    EXPECT_EQ(document.length(), std::uint64_t(text.size()) - (end - start) + 1);
    // Typing next to it, undone first, must not disturb the kept text either.
    type(document, start + 1, "yz");

    document.undo();
    document.undo();
    // The UTF-16 comparison is needed beside the byte one, since toUtf8 replaces a lone surrogate
    // and could hide a changed one.
    EXPECT_TRUE(textOf(document) == text);
    EXPECT_EQ(textOf(document).toUtf8(), loaded);
    EXPECT_EQ(document.lineCount(), std::uint64_t(text.count(u'\n')) + 1);
    EXPECT_FALSE(document.isModified());
    document.redo();
    EXPECT_EQ(textOf(document).toUtf8(), edited);
    document.undo();
    EXPECT_EQ(textOf(document).toUtf8(), loaded);
}

TEST(CodeDocument, ToldListenersSeeTheLinesEachEditChanged)
{
    CodeDocument document = documentOf("a\nb\nc\n");
    std::vector<LineSplice> told;
    const int id = document.addEditListener(
        [&told](const widgets::AppliedEdit& applied) { told.push_back(applied.lines); });
    document.replace(2, 2, "x\ny\nz", EditKind::Other, {}, {});
    document.replace(0, 0, "q", EditKind::Typing, {}, {});
    document.removeEditListener(id);
    // The listener is gone by now, so this edit must not show up in the list.
    document.replace(0, 1, {}, EditKind::Other, {}, {});
    EXPECT_EQ(told, (std::vector<LineSplice>{{1, 2, 3}, {0, 1, 1}}));
}

TEST(CodeDocument, MergesTheChangesSinceAVersion)
{
    CodeDocument document = documentOf("0\n1\n2\n3\n4\n");
    EXPECT_EQ(document.changeSince(0), LineSplice{});
    // Lines 1 and 2 become four lines, then the new line 5 (the old line 3) is typed in.
    document.replace(2, 4, "a\nb\nc\nd\n", EditKind::Other, {}, {});
    document.replace(document.buffer().lineStart(5), 0, "!", EditKind::Typing, {}, {});
    EXPECT_EQ(document.changeSince(1), (LineSplice{5, 1, 1}));
    EXPECT_EQ(document.changeSince(0), (LineSplice{1, 3, 5}));
    // The document is only at version 2, so there is no answer for 7. That differs from the empty
    // splice for an unchanged version.
    EXPECT_FALSE(document.changeSince(7));
    for (int i = 0; i < 600; ++i)
        type(document, 0, "x");
    // After 600 more edits the changes back to version 0 are no longer all kept, so a caller must
    // cope with getting no answer, while recent versions still merge.
    EXPECT_FALSE(document.changeSince(0));
    EXPECT_EQ(document.changeSince(document.version() - 2), (LineSplice{0, 1, 1}));
}

} // namespace
