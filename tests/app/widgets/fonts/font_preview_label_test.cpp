/*
 * Mounts columns of preview labels in a headless view and checks when the shared FontPreviewQueue
 * lets each one use its own font. A probe inside each label writes the font family it was built
 * with into `seen`, while the queue itself is asked which families are released. The tests set
 * content, pump one frame and then advance time in small steps, since releases depend on frames
 * passing. Dragging, a page transition and the removal of a label are each played against that
 * sequence.
 */
#include "app/widgets/fonts/font_preview_label.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"
#include "tests/support/build_probe.h"

#include "lumiq_ui/navigation/card_page_route.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/single_child_scroll_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

namespace widgets {
namespace {

using std::chrono::milliseconds;

// The queue lives in the fixture and not in the labels, so what it has released carries over when
// a test replaces the content of the view.
class FontLabels : public ::testing::Test {
protected:
    // Labels of the families, each 100 high, in a scrolling column; each records the family
    // its entry was last built with ("" for the default font).
    toolkit::ComponentPtr labels(const std::vector<QString>& families)
    {
        // Each entry is keyed by its family name, so a later list that drops or reorders families
        // identifies its labels by font and not by position.
        std::vector<toolkit::ComponentPtr> entries;
        for (const QString& family : families)
            entries.push_back(std::make_shared<FontPreviewLabel>(
                family,
                toolkit::ConstrainedBox::sized(
                    std::nullopt, 100,
                    pelaxon::testing::probe([this, family](toolkit::BuildContext& context) {
                        seen[family] =
                            toolkit::DefaultTextStyle::of(context).style.fontFamily.value_or("");
                    })),
                &queue, toolkit::Key::value(family.toStdString())));
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{}, toolkit::Flex::column(std::move(entries), column));
    }

    // Asks the queue and not `seen`: a family can be released in a frame whose label has yet to be
    // rebuilt in it.
    [[nodiscard]] int releasedCount(const std::vector<QString>& families) const
    {
        return int(std::count_if(families.begin(), families.end(),
                                 [this](const QString& f) { return queue.isReleased(f); }));
    }

    // Declared before the view, whose labels it outlives.
    FontPreviewQueue queue;
    // Holds the latest build of each family, as a rebuild overwrites the entry. Reading with `[]`
    // inserts an empty string for a family that was never built, which looks the same as the
    // default font; use `count` where that difference matters.
    std::map<QString, QString> seen;
    // At 200 high the view shows two labels of 100, so three or more overflow it and the column
    // can scroll.
    toolkit::HeadlessView view{{300, 200}};
};

// The count follows the frames exactly: 1 after the first pump, 2 after one advance of 20 ms, 3
// after the next. The third advance releases nothing more, but gives the last label a frame in
// which to rebuild in its font.
TEST_F(FontLabels, ReleaseOneFamilyAfterEachStillFrame)
{
    const std::vector<QString> families{"Alpha Sans", "Beta Serif", "Gamma Mono"};
    view.setContent(labels(families));
    view.pump();
    EXPECT_EQ(seen["Alpha Sans"], "") << "built in the default font first";
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_EQ(releasedCount(families), frame);
        view.advance(milliseconds(20));
    }
    for (const QString& family : families)
        EXPECT_EQ(seen[family], family);
    // A full second without input must leave no frame pending; a queue that went on requesting
    // frames when empty would keep the view busy.
    view.advance(milliseconds(1000));
    EXPECT_TRUE(view.isIdle()) << "nothing is asked for once the queue is empty";
}

// Four labels make 400 of content in a view of 200, so the drag of 74 from y 150 to 76 stays
// inside the 200 of scroll range.
TEST_F(FontLabels, NothingIsReleasedWhileTheListScrolls)
{
    const std::vector<QString> families{"Alpha Sans", "Beta Serif", "Gamma Mono", "Delta"};
    view.setContent(labels(families));
    view.pump();
    view.pointerDown({150, 150});
    view.pointerMove({150, 120});
    view.pointerMove({150, 90});
    // Taken once the drag is under way, because frames before it may already have released
    // something. The later check that this is below 4 gives the comparison its meaning: with all
    // four released there would be nothing left to hold back.
    const int before = releasedCount(families);
    for (int i = 0; i < 5; ++i) {
        // One more unit per frame, 80 down to 76, keeps the list moving in each frame in which a
        // release could happen.
        view.pointerMove({150, 80.0 - i});
        view.advance(milliseconds(20));
    }
    EXPECT_LT(before, 4);
    EXPECT_EQ(releasedCount(families), before) << "a dragged list holds them back";
    view.pointerUp({150, 75});
    // Leaves time for any motion after the pointer lifts to end and for the remaining families to
    // take their frames one by one.
    view.advance(milliseconds(2000));
    EXPECT_EQ(releasedCount(families), 4);
}

// Runs in the navigator's own view and leaves the fixture's view empty, but shares the fixture's
// queue and `seen`. The navigator is local to the test, so its labels are gone before the queue is
// destroyed.
TEST_F(FontLabels, NothingIsReleasedWhileTheirPageSlidesIn)
{
    // Declared before the navigator because the pushed route's builder captures it by reference
    // and may run for as long as that view exists.
    const std::vector<QString> families{"Alpha Sans", "Beta Serif"};
    lumiq::testing::KitNavigatorView navigator(std::make_shared<lumiq::CardPageRoute>(
        [](toolkit::BuildContext&) { return toolkit::ConstrainedBox::sized(10, 10); }));
    (void)navigator.navigator().push(std::make_shared<lumiq::CardPageRoute>(
        [&](toolkit::BuildContext&) { return labels(families); }));
    // Five frames make 100 ms, which has to stay shorter than the page transition; otherwise the
    // route would be at rest and releases would be due.
    for (int frame = 0; frame < 5; ++frame)
        navigator.view->advance(milliseconds(20));
    EXPECT_EQ(seen.count("Alpha Sans"), 1u) << "the page is built while it slides in";
    EXPECT_EQ(releasedCount(families), 0) << "a moving route holds them back";
    navigator.tester->pumpAndSettle();
    EXPECT_EQ(releasedCount(families), 2);
}

TEST_F(FontLabels, ALabelGoneBeforeItsTurnLeavesTheQueueAndAReleasedFamilyShowsAtOnce)
{
    view.setContent(labels({"Alpha Sans", "Beta Serif", "Gamma Mono"}));
    view.pump();
    ASSERT_TRUE(queue.isReleased("Alpha Sans"));
    // Alpha Sans has had its turn and Beta Serif is next in line. Taking Beta Serif out now shows
    // that its place is given up, and that Gamma Mono behind it is still reached.
    view.setContent(labels({"Alpha Sans", "Gamma Mono"}));
    view.advance(milliseconds(200));
    EXPECT_FALSE(queue.isReleased("Beta Serif")) << "its label went before its turn";
    EXPECT_TRUE(queue.isReleased("Gamma Mono"));
    EXPECT_TRUE(view.isIdle());

    // Drops the records of the earlier builds, so the values checked below can only come from the
    // new content. One pump is enough there: both families are already released and need no turn.
    seen.clear();
    view.setContent(labels({"Gamma Mono", "Alpha Sans"}));
    view.pump();
    EXPECT_EQ(seen["Gamma Mono"], "Gamma Mono") << "built in its font from the first frame";
    EXPECT_EQ(seen["Alpha Sans"], "Alpha Sans");
}

} // namespace
} // namespace widgets
