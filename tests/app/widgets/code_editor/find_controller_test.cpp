/*
 * Drives a FindController against an in-memory editor and checks its matches, its current index
 * and the edits it makes. The controller reads and changes the buffer through FakeTarget; an edit
 * from either side bumps the version and comes back to the controller as documentEdited. Finder
 * ties both to a virtual clock, so the wait before a repeated search passes only when a test
 * advances it. Small texts are searched within the call that asks, while large ones finish on a
 * worker, so those tests process events until busy() clears.
 */
#include "app/widgets/code_editor/find_controller.h"

#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <QThreadPool>

namespace code_editor {
namespace {

using Ranges = std::vector<std::uint64_t>;
using Span = std::pair<std::uint64_t, std::uint64_t>;
using namespace std::chrono_literals;

// An editor stand-in: a buffer it edits like the editor does, telling the controller of each
// edit, and a record of what the controller asked of it.
class FakeTarget final : public FindTarget {
public:
    explicit FakeTarget(const QString& text) : buffer(core::RopeBridge::fromText(text)) {}

    const core::RopeBridge& findDocument() const override { return *buffer; }
    std::uint64_t findVersion() const override { return version; }
    std::uint64_t selectionStart() const override { return selection.first; }
    void selectMatch(std::uint64_t start, std::uint64_t end) override { selection = {start, end}; }
    void showMatches(const std::vector<std::uint64_t>& ranges, int current) override
    {
        shown = ranges;
        shownCurrent = current;
    }
    void replaceRange(std::uint64_t start, std::uint64_t end, const QString& text) override
    {
        edit(start, end, text);
    }
    void replaceWholeText(std::shared_ptr<core::RopeBridge> result) override
    {
        const QString before = buffer->text();
        buffer = std::move(result);
        // Counted before the controller hears of the edit, so a findVersion() call made from
        // inside documentEdited already gets the new version.
        ++version;
        ++wholeTextEdits;
        if (controller)
            controller->documentEdited(0, before, buffer->text());
    }

    // An edit from the user.
    void edit(std::uint64_t start, std::uint64_t end, const QString& text)
    {
        // The removed text has to be read before remove(), because documentEdited reports it next
        // to the inserted text.
        const QString removed = buffer->slice(start, end);
        buffer->remove(start, end);
        buffer->insert(start, text);
        ++version;
        if (controller)
            controller->documentEdited(start, removed, text);
    }

    std::shared_ptr<core::RopeBridge> buffer;
    std::uint64_t version = 0;
    std::pair<std::uint64_t, std::uint64_t> selection{0, 0};
    Ranges shown;
    int shownCurrent = -1;
    int wholeTextEdits = 0;
    FindController* controller = nullptr;
};

// Members are built in declaration order, and the controller is constructed from the target and
// the clock, so it has to stay last. It is then also destroyed first, before the two it works
// with.
struct Finder {
    explicit Finder(const QString& text) : target(text), controller(target, clock)
    {
        target.controller = &controller;
        controller.open(false);
    }
    reactive::VirtualTimerService clock;
    FakeTarget target;
    FindController controller;
};

// Repeats whole lines until the text reaches the large-document size, overshooting by less than
// one line. The line must not be empty, or the loop would never end.
QString largeText(const QString& line)
{
    QString text;
    while (text.size() < qsizetype(FindController::kLargeDocumentUnits))
        text += line;
    return text;
}

TEST(FindController, NextAndPreviousWrapAround)
{
    Finder f("a b a b a");
    f.controller.setQuery("a");
    ASSERT_EQ(f.controller.matchCount(), 3);
    EXPECT_EQ(f.controller.currentIndex(), 0);
    // Matches are a flat list of start and end pairs: 0-1, 4-5 and 8-9 for the three letters. The
    // match with index i therefore starts at element 2 * i.
    EXPECT_EQ(f.target.shown, Ranges({0, 1, 4, 5, 8, 9}));

    f.controller.previous();
    EXPECT_EQ(f.controller.currentIndex(), 2);
    EXPECT_EQ(f.target.selection, Span(8, 9));
    f.controller.next();
    EXPECT_EQ(f.controller.currentIndex(), 0);
    f.controller.next();
    f.controller.next();
    EXPECT_EQ(f.controller.currentIndex(), 2);
    EXPECT_EQ(f.target.shownCurrent, 2);
}

TEST(FindController, FirstMatchIsTheOneAtOrAfterTheSelection)
{
    // With matches starting at 0, 4 and 8, a selection at 4 takes the match right there (index 1),
    // 5 moves on to the one at 8 (index 2), and 9 lies past every start and wraps to index 0.
    for (const auto& [selection, current] : {std::pair{0u, 0}, {4u, 1}, {5u, 2}, {9u, 0}}) {
        Finder f("a b a b a");
        // Set before the query, since it is the search that picks the current match from the
        // selection.
        f.target.selection = {selection, selection};
        f.controller.setQuery("a");
        EXPECT_EQ(f.controller.currentIndex(), current) << selection;
    }
}

TEST(FindController, QueriesThatMatchNothing)
{
    Finder f("a(b");
    f.controller.setQuery("x");
    EXPECT_EQ(f.controller.matchCount(), 0);
    EXPECT_EQ(f.controller.currentIndex(), -1);

    f.controller.setQuery("(");
    EXPECT_EQ(f.controller.matchCount(), 1);
    // As plain text "(" occurs once; as a regular expression it is an unclosed group, which counts
    // as no match.
    f.controller.toggleRegex();
    EXPECT_EQ(f.controller.matchCount(), 0);
    EXPECT_TRUE(f.target.shown.empty());

    // Without a current match both calls do nothing, and the version still at 0 shows that the
    // buffer was not touched.
    f.controller.next();
    f.controller.replace();
    EXPECT_EQ(f.target.version, 0u);

    // Regex mode is still on here. An empty pattern could match at every position, yet an empty
    // query counts none.
    f.controller.setQuery("");
    EXPECT_EQ(f.controller.matchCount(), 0);
}

TEST(FindController, CountsCodePointsButSelectsUnits)
{
    Finder f("\U0001F600 key");
    f.controller.setQuery("KEY");
    // The emoji is one code point but two UTF-16 units, so "key" spans 2 to 5 in matches() and 3
    // to 6 in the selection the editor gets.
    EXPECT_EQ(f.controller.matches(), Ranges({2, 5}));
    f.controller.next();
    EXPECT_EQ(f.target.selection, Span(3, 6));
    f.controller.toggleCaseSensitive();
    EXPECT_EQ(f.controller.matchCount(), 0);
}

TEST(FindController, ReplaceGoesOnAfterTheInsertedText)
{
    Finder f("a a a");
    f.controller.setQuery("a");
    f.controller.setReplacement("aa");
    f.controller.replace();
    // The search now finds "a" at 0, 1, 3 and 5. Going on from the end of the inserted "aa" makes
    // the one at 3 current, which is index 2; going on from its start would replace the same word
    // again and again.
    EXPECT_EQ(f.target.buffer->text(), QStringLiteral("aa a a"));
    // The matches inside "aa" are not next: the one after it is.
    EXPECT_EQ(f.controller.currentIndex(), 2);
    f.controller.replace();
    EXPECT_EQ(f.target.buffer->text(), QStringLiteral("aa aa a"));
    f.controller.replace();
    EXPECT_EQ(f.target.buffer->text(), QStringLiteral("aa aa aa"));
}

TEST(FindController, ReplacementLineBreaksBecomeLineFeeds)
{
    Finder f("a-b");
    f.controller.setQuery("-");
    f.controller.setReplacement("\r\n");
    f.controller.replace();
    EXPECT_EQ(f.target.buffer->text(), QStringLiteral("a\nb"));
}

TEST(FindController, EmptyReplacementOnAnEmptyMatchMovesOn)
{
    Finder f("ab");
    f.controller.toggleRegex();
    f.controller.setQuery("x*");
    // "x*" matches the empty string before "a", before "b" and at the end.
    ASSERT_EQ(f.controller.matchCount(), 3);
    f.controller.replace();
    // Replacing nothing with nothing makes no edit, so the step to the next match has to happen
    // without one, or replace() would stay at index 0.
    EXPECT_EQ(f.target.version, 0u);
    EXPECT_EQ(f.target.buffer->text(), QStringLiteral("ab"));
    EXPECT_EQ(f.controller.currentIndex(), 1);
}

TEST(FindController, ReplaceAllIsOneEdit)
{
    Finder f("one two one");
    f.controller.setQuery("one");
    f.controller.setReplacement("1");
    f.controller.replaceAll();
    EXPECT_EQ(f.target.buffer->text(), QStringLiteral("1 two 1"));
    // Two matches are replaced, but the version rises by one.
    EXPECT_EQ(f.target.version, 1u);
    EXPECT_EQ(f.controller.matchCount(), 0);
}

TEST(FindController, EditsShiftMatchesAndRerunOnceTypingPauses)
{
    Finder f("key x key");
    f.controller.setQuery("key");
    f.target.edit(4, 5, "yy");
    // Both matches are clear of the edit and keep their text.
    EXPECT_EQ(f.controller.matches(), Ranges({0, 3, 7, 10}));

    // The text now holds a third "key", but edits only shift known matches; a new one appears when
    // the search runs again.
    f.target.edit(5, 5, "key");
    EXPECT_EQ(f.controller.matchCount(), 2);
    f.clock.advance(200ms);
    f.target.edit(4, 4, " ");
    // This is 499 ms after the edit that added "key" but 299 ms after the last one. The count
    // still being 2 shows that each edit restarts the 300 ms wait.
    f.clock.advance(299ms);
    EXPECT_EQ(f.controller.matchCount(), 2);
    f.clock.advance(1ms);
    EXPECT_EQ(f.target.buffer->text(), QStringLiteral("key  ykeyy key"));
    EXPECT_EQ(f.controller.matches(), Ranges({0, 3, 6, 9, 11, 14}));
    EXPECT_EQ(f.clock.pendingCount(), 0u);
}

TEST(FindController, HideDropsMatchesAndOpenSearchesAgain)
{
    Finder f("a a");
    f.controller.setQuery("a");
    f.controller.toggleReplaceMode();
    f.controller.hide();
    EXPECT_FALSE(f.controller.visible());
    EXPECT_FALSE(f.controller.replaceMode());
    EXPECT_EQ(f.controller.matchCount(), 0);
    EXPECT_TRUE(f.target.shown.empty());

    // Hidden, edits schedule nothing.
    f.target.edit(0, 0, "a");
    EXPECT_EQ(f.clock.pendingCount(), 0u);

    const std::uint64_t focusRequests = f.controller.focusRequests();
    f.controller.open(true);
    EXPECT_EQ(f.controller.focusRequests(), focusRequests + 1);
    EXPECT_TRUE(f.controller.replaceMode());
    // The query outlived hide(), and the text is now "aa a", so the new search finds three
    // matches.
    EXPECT_EQ(f.controller.matchCount(), 3);
}

TEST(FindController, LargeDocumentsAreSearchedOnAWorker)
{
    Finder f(largeText("\U0001F600 key\n"));
    f.controller.setQuery("key");
    EXPECT_TRUE(f.controller.busy());
    test_support::processUntil([&] { return !f.controller.busy(); });
    // The text ends with a line break, so the last line is empty and holds no match.
    const int lines = int(f.target.buffer->lineCount()) - 1;
    EXPECT_EQ(f.controller.matchCount(), lines);
    // Element 2 is the start of the second match. A line is 6 code points or 7 units long, so it
    // starts at 6 + 2 = 8 in code points and at 7 + 3 = 10 in the units the editor is shown.
    EXPECT_EQ(f.controller.matches()[2], 8u);
    EXPECT_EQ(f.target.shown[2], 10u);
}

TEST(FindController, LargeReplaceAllAppliesOnlyToTheDocumentItSearched)
{
    {
        Finder f(largeText("abc\n"));
        f.controller.setQuery("b");
        test_support::processUntil([&] { return !f.controller.busy(); });
        f.controller.setReplacement("X");
        f.controller.replaceAll();
        test_support::processUntil([&] { return !f.controller.busy(); });
        EXPECT_EQ(f.target.wholeTextEdits, 1);
        EXPECT_TRUE(f.target.buffer->text().startsWith("aXc\naXc\n"));
        EXPECT_EQ(f.controller.matchCount(), 0);
    }
    {
        Finder f(largeText("abc\n"));
        f.controller.setQuery("b");
        test_support::processUntil([&] { return !f.controller.busy(); });
        f.controller.replaceAll();
        // The edit lands while the replacement is still being worked out. The result belongs to
        // the earlier version and is dropped, leaving just the inserted "x".
        f.target.edit(0, 0, "x");
        test_support::processUntil([&] { return !f.controller.busy(); });
        EXPECT_EQ(f.target.wholeTextEdits, 0);
        EXPECT_TRUE(f.target.buffer->text().startsWith("xabc\nabc\n"));
    }
    {
        Finder f(largeText("abc\n"));
        f.controller.setQuery("b");
        test_support::processUntil([&] { return !f.controller.busy(); });
        f.controller.replaceAll();
        f.controller.hide();
        // Searching again after both workers ended brings every result home.
        f.controller.open(false);
        // Waiting for the pool does not run this thread's events. The two steps below deliver what
        // is still queued, the last one even if the controller was no longer busy.
        QThreadPool::globalInstance()->waitForDone();
        test_support::processUntil([&] { return !f.controller.busy(); });
        QCoreApplication::processEvents();
        EXPECT_EQ(f.target.wholeTextEdits, 0);
    }
}

} // namespace
} // namespace code_editor
