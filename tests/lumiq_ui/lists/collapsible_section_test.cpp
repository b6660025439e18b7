/*
 * Exercises collapsible lists by laying them out in a headless view, sending taps and keys, and
 * reading the outcome back from the render tree. `GroupsScene` hands the view its groups, and a
 * test then has to pump a frame before it can find a header to tap. From there it advances the
 * time and compares the built rows, the chevron angles and the distance between headers. The
 * places of the rows travel another way: a probe inside each row writes them to a map in the scene
 * while the row is built. The last test sets up a single section by itself, because it counts
 * calls to that section's content builder.
 */
#include "lumiq_ui/lists/collapsible_section.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/lumiq_ui/lists/list_scene.h"
#include "tests/lumiq_ui/lists/row_tag.h"
#include "tests/support/build_probe.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/rendering/render_transform.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace lumiq {
namespace {

using namespace std::chrono_literals;
using testing::renderNodesOf;
using testing::RowTag;
using testing::rowTagsUnder;

// Groups of rows 40 high, named "g<group>r<row>", that record their place in the group.
class GroupsScene {
public:
    GroupsScene(std::vector<int> counts, Collapsible collapsible, QSizeF size = {300, 600})
        : view(size), m_counts(std::move(counts))
    {
        show(collapsible);
    }

    // May be called again on a scene that is already showing. The view then gets new components
    // with the same group keys, which lets a test change `collapsible` and watch the groups move
    // from their present state.
    void show(Collapsible collapsible)
    {
        std::vector<CollapsibleGroup> groups;
        for (std::size_t i = 0; i < m_counts.size(); ++i) {
            CollapsibleGroup group;
            // The key is the group's index, so a later `show` hands in the same keys for the same
            // groups.
            group.id = toolkit::Key::value(static_cast<long long>(i));
            group.title = QStringLiteral("Group %1").arg(i);
            group.itemCount = m_counts[i];
            groups.push_back(std::move(group));
        }
        auto sliver = std::make_shared<SliverCollapsibleGroups>(
            std::move(groups),
            [this](toolkit::BuildContext&, int group, int row) -> toolkit::ComponentPtr {
                // The name is captured by value in the probe, since the probe runs after this
                // builder has returned.
                const std::string name = "g" + std::to_string(group) + "r" + std::to_string(row);
                return std::make_shared<RowTag>(
                    name, toolkit::ConstrainedBox::sized(
                              std::nullopt, 40,
                              pelaxon::testing::probe([this, name](toolkit::BuildContext& context) {
                                  // A row without a provider above it leaves no entry, so
                                  // `positions.at` in a test throws instead of returning a default
                                  // place.
                                  if (const auto position = ItemPositionProvider::maybeOf(context))
                                      positions[name] = *position;
                              })));
            },
            collapsible, 40.0);
        view.setContent(std::make_shared<Theme>(
            testing::kitTheme(), std::make_shared<toolkit::CustomScrollView>(
                                     toolkit::ScrollViewOptions{},
                                     std::vector<toolkit::ComponentPtr>{std::move(sliver)})));
    }

    // The rows built, by name.
    std::map<std::string, toolkit::RenderBox*> rows()
    {
        // Keyed by name, so two rows with the same name would count once in `size()`.
        std::map<std::string, toolkit::RenderBox*> found;
        for (const auto& [name, tag] : rowTagsUnder(view.root().renderView()))
            found[name] = tag;
        return found;
    }

    // The turn of every chevron, in quarter turns (−1 points right, 0 down).
    std::vector<double> chevrons()
    {
        std::vector<double> turns;
        for (toolkit::RenderTransform* turn :
             renderNodesOf<toolkit::RenderTransform>(view.root().renderView())) {
            // The angle comes from the first row of the matrix: a quarter turn to the left has m11
            // = 0 and m12 = −1, so atan2 gives −π/2 and the division makes it −1. Every transform
            // in the tree is collected, so anything else that added one would show up here as a
            // chevron.
            const QTransform t = turn->effectiveTransform();
            turns.push_back(std::atan2(t.m12(), t.m11()) / (M_PI / 2));
        }
        return turns;
    }

    // The height of the opening block of a group: from its header's bottom to the next one.
    double headerTop(int group)
    {
        // Finds the group's title paragraph and maps its top left corner to view coordinates. The
        // space after the number matters: with it, "Group 1 " does not match "Group 10 (3)". The
        // result is the top of the text, and the difference between two groups is the distance
        // between their headers.
        for (toolkit::RenderParagraph* title :
             renderNodesOf<toolkit::RenderParagraph>(view.root().renderView())) {
            if (title->text().toPlainText().startsWith(QStringLiteral("Group %1 ").arg(group)))
                return title->transformTo(nullptr).map(QPointF(0, 0)).y();
        }
        // No such title is in the tree. The value lies just above the view, so it can't be taken
        // for a header on show.
        return -1;
    }

    toolkit::HeadlessView view;
    // Filled by the probes and never cleared: a row that has been folded away keeps its last
    // entry, so use `rows()` to learn whether a row is still there.
    std::map<std::string, ItemPosition> positions;

private:
    std::vector<int> m_counts;
};

TEST(SliverCollapsibleGroups, GroupsStartClosedWithTheirChevronsPointingRight)
{
    GroupsScene scene({3, 2}, Collapsible::Yes);
    scene.view.pump();
    EXPECT_TRUE(scene.rows().empty());
    const std::vector<double> turns = scene.chevrons();
    // Stops the test if the tree holds more or fewer transforms than the two groups have chevrons.
    ASSERT_EQ(turns.size(), 2u);
    for (double turn : turns)
        EXPECT_NEAR(turn, -1.0, 1e-9);

    // The title reads with its count.
    std::vector<QString> titles;
    // With both groups closed no row is built, so the header titles are the only paragraphs to
    // collect.
    for (auto* title : renderNodesOf<toolkit::RenderParagraph>(scene.view.root().renderView()))
        titles.push_back(title->text().toPlainText());
    EXPECT_EQ(titles, (std::vector<QString>{"Group 0 (3)", "Group 1 (2)"}));
    scene.view.advance(100ms);
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(SliverCollapsibleGroups, ATapUnfoldsAGroupAndASecondTapTurnsItBack)
{
    GroupsScene scene({3, 2}, Collapsible::Yes);
    scene.view.pump();
    // The distance between the headers with nothing open between them. Later checks subtract it,
    // which leaves the height of the unfolding block alone.
    const double closedGap = scene.headerTop(1) - scene.headerTop(0);
    scene.view.tap({100, scene.headerTop(0) + 5});
    scene.view.advance(120ms);
    // Half way the block is part open and its rows are built in it.
    const double opening = scene.headerTop(1) - scene.headerTop(0) - closedGap;
    EXPECT_GT(opening, 10);
    // 120 is the full height of the block, three rows of 40.
    EXPECT_LT(opening, 120);
    EXPECT_TRUE(scene.rows().contains("g0r0"));
    EXPECT_GT(scene.chevrons()[0], -1.0);

    // This tap lands while the group is still opening. It has to turn the motion round from the
    // height reached, so 50 ms later the block must be lower than `opening`.
    scene.view.tap({100, scene.headerTop(0) + 5});
    scene.view.advance(50ms);
    EXPECT_LT(scene.headerTop(1) - scene.headerTop(0) - closedGap, opening);
    scene.view.advance(400ms);
    // Once closed, the rows are gone from the tree and not merely squeezed to no height.
    EXPECT_TRUE(scene.rows().empty());
    EXPECT_DOUBLE_EQ(scene.headerTop(1) - scene.headerTop(0), closedGap);
    EXPECT_TRUE(scene.view.isIdle());

    // Opened all the way, the rows are slots of their own with their places in the group.
    scene.view.tap({100, scene.headerTop(0) + 5});
    scene.view.advance(400ms);
    EXPECT_DOUBLE_EQ(scene.headerTop(1) - scene.headerTop(0), closedGap + 120);
    EXPECT_EQ(scene.positions.at("g0r0"), ItemPosition::Start);
    EXPECT_EQ(scene.positions.at("g0r1"), ItemPosition::Middle);
    EXPECT_EQ(scene.positions.at("g0r2"), ItemPosition::End);
    EXPECT_NEAR(scene.chevrons()[0], 0.0, 1e-9);
    EXPECT_TRUE(scene.view.isIdle());
}

TEST(SliverCollapsibleGroups, KeyboardActivationTogglesLikeATap)
{
    GroupsScene scene({1}, Collapsible::Yes);
    scene.view.pump();
    scene.view.pressKey(Qt::Key_Tab);
    scene.view.pump();
    scene.view.pressKey(Qt::Key_Return);
    scene.view.advance(400ms);
    ASSERT_TRUE(scene.rows().contains("g0r0"));
    // A group's only row is both its first and its last.
    EXPECT_EQ(scene.positions.at("g0r0"), ItemPosition::StartAndEnd);
    scene.view.pressKey(Qt::Key_Space);
    scene.view.advance(400ms);
    EXPECT_TRUE(scene.rows().empty());
}

TEST(SliverCollapsibleGroups, AnOpeningGroupBuildsOnlyAWindowOfRows)
{
    // All 100 rows would be 4000 high in a view of 500, so building them all for the motion would
    // be wasted work.
    GroupsScene scene({100}, Collapsible::Yes, {300, 500});
    scene.view.pump();
    scene.view.tap({100, scene.headerTop(0) + 5});
    // The count is taken part way through the opening, while the rows still sit in the unfolding
    // block.
    scene.view.advance(100ms);
    // 500 ÷ 48 is 10, plus one.
    EXPECT_EQ(scene.rows().size(), 11u);
}

TEST(SliverCollapsibleGroups, WithoutCollapsingEveryRowShowsAndHeadersDoNothing)
{
    GroupsScene scene({2, 1}, Collapsible::No);
    scene.view.pump();
    // Two rows from the first group and one from the second, with no tap needed.
    EXPECT_EQ(scene.rows().size(), 3u);
    for (double turn : scene.chevrons())
        EXPECT_NEAR(turn, 0.0, 1e-9);
    scene.view.tap({100, scene.headerTop(0) + 5});
    scene.view.advance(400ms);
    EXPECT_EQ(scene.rows().size(), 3u);
    EXPECT_TRUE(scene.view.isIdle());

    // Collapsing again closes the groups the user never opened, with the motion.
    scene.show(Collapsible::Yes);
    scene.view.advance(100ms);
    // Rows are still there after 100 ms, which shows that the groups fold shut instead of
    // vanishing in one frame.
    EXPECT_FALSE(scene.rows().empty());
    scene.view.advance(400ms);
    EXPECT_TRUE(scene.rows().empty());
}

TEST(SliverCollapsibleSection, ItsContentBuilderWrapsWhatUnfoldsEachTimeItIsBuilt)
{
    // Declared before the view because the content builder holds a reference to it for as long as
    // the view keeps the component.
    int builds = 0;
    toolkit::HeadlessView view({300, 600});
    view.setContent(std::make_shared<Theme>(
        testing::kitTheme(),
        std::make_shared<toolkit::CustomScrollView>(
            toolkit::ScrollViewOptions{},
            std::vector<toolkit::ComponentPtr>{std::make_shared<SliverCollapsibleSection>(
                "Servers", 2,
                [](toolkit::BuildContext&, int row) -> toolkit::ComponentPtr {
                    return std::make_shared<RowTag>(
                        "r" + std::to_string(row),
                        toolkit::ConstrainedBox::sized(std::nullopt, 40));
                },
                Collapsible::Yes,
                [&builds](toolkit::BuildContext&, toolkit::ComponentPtr child) {
                    ++builds;
                    return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{24, 0, 0, 0},
                                                              std::move(child));
                })})));
    view.pump();
    EXPECT_EQ(builds, 0) << "a closed section shows nothing below its header";
    const auto header = renderNodesOf<toolkit::RenderParagraph>(view.root().renderView());
    ASSERT_FALSE(header.empty());
    // The first paragraph in the tree is the section's title; a point just inside it is mapped to
    // view coordinates for the tap.
    view.tap(header.front()->transformTo(nullptr).map(QPointF(5, 5)));
    view.advance(100ms);
    const int opening = builds;
    // Only a lower bound, so the test does not depend on how many frames rebuild the block during
    // the motion.
    EXPECT_GE(opening, 1) << "the unfolding block";
    view.advance(1000ms);
    EXPECT_GT(builds, opening) << "the rows once it stands open";
    for (const auto& [name, tag] : rowTagsUnder(view.root().renderView())) {
        SCOPED_TRACE(name);
        // The rows start at x = 24, the left padding added by the content builder, so they really
        // lie inside its result after opening.
        EXPECT_EQ(tag->transformTo(nullptr).map(QPointF(0, 0)).x(), 24) << "inside what it made";
    }
    EXPECT_EQ(rowTagsUnder(view.root().renderView()).size(), 2u);
}

} // namespace
} // namespace lumiq
