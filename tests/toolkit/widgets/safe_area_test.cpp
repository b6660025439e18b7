/*
 * Builds a SafeArea over a probe for each case in a table and compares three results with it:
 * where the child lands, what padding the child still sees, and what insetsFor computes. One view
 * serves the whole table, its media padding set once before the first case.
 */
#include "toolkit/widgets/safe_area.h"

#include "tests/support/build_probe.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(SafeArea, PadsTheChosenEdgesAndClearsThemForTheChild)
{
    struct Case {
        const char* name;
        SafeEdges edges;
        EdgeInsets minimum;
        EdgeInsets insets;
        EdgeInsets seen;
    };
    const EdgeInsets padding{10, 32, 6, 20};
    // The second number is the top and the fourth the bottom. On a chosen edge the larger of
    // padding and minimum wins: 10, 32, 6, 20 against 12, 4, 0, 24 gives 12, 32, 6, 24.
    const Case cases[] = {
        {"every edge", {}, {}, padding, {}},
        {"all but the bottom", {.bottom = false}, {}, {10, 32, 6, 0}, {0, 0, 0, 20}},
        {"the minimum wins where it is larger", {}, {12, 4, 0, 24}, {12, 32, 6, 24}, {}},
        {"a minimum on an edge left alone counts nothing",
         {.top = false},
         {0, 40, 0, 0},
         {10, 0, 6, 20},
         {0, 32, 0, 0}},
    };
    HeadlessView view({200, 200});
    MediaFacts facts = view.root().mediaFacts();
    facts.padding = padding;
    view.setMediaFacts(facts);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        GlobalKey box;
        // No row expects -1, so a probe that was not built fails the comparison.
        EdgeInsets seen{-1, -1, -1, -1};
        view.setContent(
            std::make_shared<SafeArea>(std::make_shared<ConstrainedBox>(
                                           BoxConstraints{0, kInfinity, 0, kInfinity},
                                           pelaxon::testing::probe([&seen](BuildContext& context) {
                                               seen = MediaScope::paddingOf(context);
                                           }),
                                           box.key()),
                                       row.edges, row.minimum));
        view.pump();
        RenderBox* render = box.currentRenderBox();
        ASSERT_NE(render, nullptr);
        const QRectF rect = render->transformTo(nullptr).mapRect(QRectF(QPointF(), render->size()));
        EXPECT_EQ(rect, row.insets.deflate(QRectF(0, 0, 200, 200)));
        EXPECT_EQ(seen, row.seen);
        EXPECT_EQ(SafeArea::insetsFor(padding, row.edges, row.minimum), row.insets);
    }
}

} // namespace
} // namespace toolkit
