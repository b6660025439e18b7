/*
 * Pushes a selection sheet as a page over a bare home page and checks its search, empty state,
 * opening position, picks and exit animations. Constructing a SelectionStage prepares the route
 * without pushing it, so a test can still set `current` before it calls `open()`. Taps reach the
 * sheet through the stage, the sheet reports through `onSelect`, and the reports pile up in
 * `picked`. The helpers look things up in the mounted tree on each call, so a change shows up in
 * them only after frames have run.
 */
#include "app/features/form/selection_sheet.h"

#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/lists/animated_entries.h"
#include "lumiq_ui/lists/list.h"

#include "tests/app/features/form/form_page_stage.h"
#include "tests/support/build_probe.h"

#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/scroll_view.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using std::chrono::milliseconds;
using testing::FormStage;

using Sections = std::vector<SelectionSection<QString>>;

// Counts from zero: numbered("a", 4) gives "a 0" to "a 3", and a count of zero gives an empty
// list.
std::vector<QString> numbered(const QString& prefix, int count)
{
    std::vector<QString> values;
    for (int i = 0; i < count; ++i)
        values.push_back(QStringLiteral("%1 %2").arg(prefix).arg(i));
    return values;
}

// A selection sheet pushed as a page over a home page; `current` and the taps are the test's.
struct SelectionStage {
    explicit SelectionStage(Sections sections, bool consuming = false,
                            std::optional<QString> emptyText = std::nullopt,
                            bool reducedMotion = false, AfterPick afterPick = AfterPick::Stay)
        : stage([this] {
              // `open()` dereferences `home`, so the home page has to be built first; the settling
              // at the end of the constructor sees to that.
              return pelaxon::testing::probe([this](toolkit::BuildContext& at) { home = &at; });
          })
    {
        // Changes one fact in a copy of the current ones, so the other media facts keep their
        // values. It happens before the sheet is pushed, so the sheet's first build already sees
        // it.
        if (reducedMotion) {
            toolkit::MediaFacts facts = stage.view.root().mediaFacts();
            facts.disableAnimations = true;
            stage.view.setMediaFacts(facts);
        }
        // The callbacks capture `this` and read `current` when called, not when the options are
        // made. A stage must therefore stay where it was constructed and outlive the sheet.
        SelectionSheetOptions<QString> options{
            .title = "Pick",
            .sections = std::move(sections),
            .labelOf = [](const QString& value) { return value; },
            .currentValueOf = [this] { return current; },
            .onSelect = [this](const QString& value) { picked.push_back(value); },
            .emptyText = std::move(emptyText),
            .consuming = consuming,
            .afterPick = afterPick};
        // The builder holds its own copy of the options and does not move from it, so it can run
        // more than once and give the same sheet each time.
        route = std::make_shared<toolkit::PageRoute>([options](toolkit::BuildContext&) {
            return std::make_shared<SelectionSheet<QString>>(options);
        });
        stage.tester.pumpAndSettle();
    }

    void open()
    {
        (void)toolkit::Navigator::of(*home)->push(route);
        // Runs the page transition to its end, so that boxes measured afterwards are final
        // positions.
        stage.tester.pumpAndSettle();
    }
    // Use the reference before the next frame runs: a rebuild may replace the component that holds
    // these options.
    [[nodiscard]] const ui::ScaffoldOptions& frame()
    {
        toolkit::Element* element = stage.find<ui::Scaffold>();
        EXPECT_TRUE(element);
        return static_cast<const ui::Scaffold&>(element->component()).options();
    }
    void search(const QString& text)
    {
        // Calls the search handler directly, without typing into a field. A failed assertion here
        // returns from this helper only, not from the test that called it.
        ASSERT_TRUE(frame().searchState);
        frame().searchState->onSearch(text);
        stage.tester.pumpAndSettle();
    }
    [[nodiscard]] bool showsEmptyState() { return stage.find<lumiq::NullStatus>() != nullptr; }
    [[nodiscard]] QRectF listBox()
    {
        return FormStage::boxOf(*stage.find<toolkit::CustomScrollView>());
    }
    // An empty optional means that the label was not found, which is how the tests tell that a row
    // is gone.
    [[nodiscard]] std::optional<QRectF> row(const QString& label) { return stage.textBox(label); }
    // Asks the route and not the tree, so the answer does not depend on which rows are showing.
    [[nodiscard]] bool isOpen() const { return route->isActive(); }

    std::optional<QString> current;
    std::vector<QString> picked;
    toolkit::BuildContext* home = nullptr;
    std::shared_ptr<toolkit::PageRoute> route;
    // Declared last for two reasons: its builder writes to `home`, whose initializer must have run
    // by then, and it is destroyed first, while the members that the sheet's callbacks use still
    // exist.
    FormStage stage;
};

TEST(SelectionSheet, OffersASearchFromTenValuesAndKeepsItWhileATermIsTyped)
{
    // The threshold counts values over all sections: 4 + 5 = 9 offers no search, 5 + 5 = 10 does.
    const struct {
        const char* name;
        Sections sections;
        bool offered;
    } cases[] = {
        {"nine in two sections", {{"A", numbered("a", 4)}, {"B", numbered("b", 5)}}, false},
        {"ten in two sections", {{"A", numbered("a", 5)}, {"B", numbered("b", 5)}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionStage sheet(c.sections);
        sheet.open();
        EXPECT_EQ(sheet.frame().searchState != nullptr, c.offered);
    }
    SelectionStage sheet({{"A", numbered("a", 10)}});
    sheet.open();
    // The term "a" fits all ten values but "3" fits just one. The list shrinks below the threshold
    // of ten, and the search must stay all the same.
    sheet.search("a 3");
    EXPECT_TRUE(sheet.row("a 3"));
    EXPECT_FALSE(sheet.row("a 4"));
    EXPECT_TRUE(sheet.frame().searchState);
}

TEST(SelectionSheet, SearchesLabelsAndSubtitlesWithEveryTerm)
{
    // Only the first section has subtitles. The eight values of the second bring the total to 11,
    // enough for the search to be offered.
    Sections sections{{"Groups",
                       {"Tokyo", "Osaka", "Paris"},
                       [](toolkit::BuildContext&, const QString& value) -> std::optional<QString> {
                           // With no subtitle, this value cannot match "japan" although it sits in
                           // the same section as the two that do.
                           if (value == "Paris")
                               return std::nullopt;
                           return QStringLiteral("Japan east");
                       }},
                      {"More", numbered("m", 8)}};
    SelectionStage sheet(sections);
    sheet.open();
    // Case is ignored, and each term may match either the label or the subtitle. "JAPAN tok" keeps
    // Tokyo, with "japan" in the subtitle and "tok" in the label, and drops Osaka, which lacks
    // "tok".
    const struct {
        const char* text;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    } cases[] = {
        {"japan", {"Tokyo", "Osaka"}, {"Paris", "m 0"}},
        {"JAPAN tok", {"Tokyo"}, {"Osaka", "Paris"}},
        {"par", {"Paris"}, {"Tokyo"}},
        {"", {"Tokyo", "Paris", "m 7"}, {}},
    };
    // The cases run in order on one sheet, so the empty text at the end also shows that an earlier
    // filter is undone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sheet.search(c.text);
        for (const char* label : c.shown)
            EXPECT_TRUE(sheet.row(label)) << label;
        for (const char* label : c.hidden)
            EXPECT_FALSE(sheet.row(label)) << label;
    }
}

TEST(SelectionSheet, ShowsTheEmptyStateForAFruitlessSearchOrWithAnEmptyText)
{
    {
        SCOPED_TRACE("a search matching nothing");
        SelectionStage sheet({{"A", numbered("a", 12)}});
        sheet.open();
        EXPECT_FALSE(sheet.showsEmptyState());
        sheet.search("zzz");
        EXPECT_TRUE(sheet.showsEmptyState());
        // Without the search the user could not get back from the empty state to the values.
        EXPECT_TRUE(sheet.frame().searchState);
    }
    const struct {
        const char* name;
        std::optional<QString> emptyText;
        bool shown;
    } cases[] = {{"no empty text", std::nullopt, false}, {"an empty text", "Nothing here", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The section exists but holds no values, so the sheet is empty without any search. Only a
        // given text then brings up the empty state.
        SelectionStage sheet({{"A", {}}}, false, c.emptyText);
        sheet.open();
        EXPECT_EQ(sheet.showsEmptyState(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(sheet.row(*c.emptyText));
        }
    }
}

TEST(SelectionSheet, OpensWithAFarCurrentValueCentredAndAVisibleOneWhereItIs)
{
    SelectionStage far({{"Values", numbered("v", 1000)}});
    // Has to be set before `open()`, because the opening position depends on it.
    far.current = "v 800";
    far.open();
    const std::optional<QRectF> row = far.row("v 800");
    ASSERT_TRUE(row);
    EXPECT_NEAR(row->center().y(), far.listBox().center().y(), 1.0);
    EXPECT_TRUE(far.stage.find<lumiq::DecorationListItem>(
        [](const lumiq::DecorationListItem& item) { return item.options().selected; }));

    // A sheet without a current value serves as the reference: if "v 0" has the same box in both,
    // the sheet with "v 2" selected did not scroll.
    SelectionStage plain({{"Values", numbered("v", 1000)}});
    plain.open();
    SelectionStage near({{"Values", numbered("v", 1000)}});
    near.current = "v 2";
    near.open();
    EXPECT_EQ(near.row("v 0"), plain.row("v 0"));
    EXPECT_TRUE(near.stage.view.isIdle());
}

TEST(SelectionSheet, PlainTapsOnlyReport)
{
    SelectionStage sheet({{"A", numbered("a", 3)}});
    sheet.open();
    // The stage leaves `afterPick` at Stay and `consuming` off, so a second tap on the same value
    // is reported again and not merged with the first.
    sheet.stage.tapText("a 1");
    sheet.stage.tapText("a 1");
    EXPECT_EQ(sheet.picked, (std::vector<QString>{"a 1", "a 1"}));
    EXPECT_TRUE(sheet.row("a 1"));
    EXPECT_TRUE(sheet.isOpen());
}

TEST(SelectionSheet, ASingleChoiceReportsThePickAndCloses)
{
    SelectionStage sheet({{"A", numbered("a", 3)}}, false, std::nullopt, false, AfterPick::Close);
    sheet.open();
    sheet.stage.tapText("a 1");
    EXPECT_EQ(sheet.picked, (std::vector<QString>{"a 1"}));
    EXPECT_FALSE(sheet.isOpen());
}

TEST(SelectionSheet, ConsumingTheLastRemainingValueClosesTheSheet)
{
    // Consuming takes each picked value off the list. After "one" a row remains and the sheet
    // stays; after "two" none remains and it closes, even though `afterPick` is Stay.
    SelectionStage sheet({{"A", {"one", "two"}}}, true);
    sheet.open();
    sheet.stage.tapText("one");
    EXPECT_FALSE(sheet.row("one"));
    EXPECT_TRUE(sheet.isOpen());
    sheet.stage.tapText("two");
    EXPECT_EQ(sheet.picked, (std::vector<QString>{"one", "two"}));
    EXPECT_FALSE(sheet.isOpen());
}

TEST(SelectionSheet, ASectionsOnlyRowLeavesWithItsHeaderOverItsDuration)
{
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "motion");
        // "Single" has one value, so picking it empties the section and its header must go too.
        // "Kept" still has rows, which keeps the sheet from closing.
        SelectionStage sheet({{"Kept", {"k 0", "k 1"}}, {"Single", {"only"}}}, true, std::nullopt,
                             reduced);
        sheet.open();
        const std::optional<QRectF> header = sheet.row("Single");
        ASSERT_TRUE(header);
        const std::optional<QRectF> at = sheet.row("only");
        ASSERT_TRUE(at);
        sheet.stage.view.tap(at->center());
        if (!reduced) {
            // Half of the 300 ms exit, hence the value near 0.5 below. The tolerance of 0.07
            // stands for 21 ms, a little more than one frame at 60 Hz.
            sheet.stage.advance(milliseconds(150));
            toolkit::Element* leaving = sheet.stage.find<lumiq::EntryTransition>(
                [](const lumiq::EntryTransition& entry) { return entry.leaving(); });
            ASSERT_TRUE(leaving);
            const auto& entry = static_cast<const lumiq::EntryTransition&>(leaving->component());
            EXPECT_NEAR(entry.animation()->value(), 0.5, 0.07);
            // The header goes with the row, on the row's own animation.
            int leavingEntries = 0;
            (void)sheet.stage.find<lumiq::EntryTransition>(
                [&](const lumiq::EntryTransition& other) {
                    // Counts as a side effect and then returns false, so that the search goes on
                    // through all entries and does not stop at the first match.
                    leavingEntries += other.leaving() && other.animation() == entry.animation();
                    return false;
                });
            EXPECT_EQ(leavingEntries, 2);
            EXPECT_TRUE(sheet.row("Single"));
            // Gone once the exit has ended: the frame after 300 ms drops it.
            sheet.stage.advance(milliseconds(190));
        } else {
            // Far less than the 300 ms exit, so the checks below pass only if reduced motion cuts
            // the animation short.
            sheet.stage.advance(milliseconds(40));
        }
        EXPECT_FALSE(sheet.row("Single"));
        EXPECT_FALSE(sheet.row("only"));
        EXPECT_TRUE(sheet.row("k 1"));
        EXPECT_EQ(sheet.picked, std::vector<QString>{"only"});
        sheet.stage.tester.pumpAndSettle();
        EXPECT_TRUE(sheet.stage.view.isIdle());
    }
}

TEST(SelectionSheet, ALeavingRowIgnoresTaps)
{
    SelectionStage sheet({{"A", {"one", "two", "three"}}}, true);
    sheet.open();
    const std::optional<QRectF> at = sheet.row("one");
    ASSERT_TRUE(at);
    sheet.stage.view.tap(at->center());
    sheet.stage.advance(milliseconds(50));
    // Lands on the old spot 50 ms into a 300 ms exit. A second "one", or a "two", in `picked`
    // would mean that this tap had counted.
    sheet.stage.view.tap(at->center());
    sheet.stage.tester.pumpAndSettle();
    EXPECT_EQ(sheet.picked, std::vector<QString>{"one"});
    EXPECT_TRUE(sheet.row("two"));
}

} // namespace
} // namespace features::form
