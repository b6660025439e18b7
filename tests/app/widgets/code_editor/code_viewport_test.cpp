#include "app/widgets/code_editor/code_viewport.h"

#include <gtest/gtest.h>

namespace {

using widgets::CodeViewport;

TEST(CodeViewport, MeasuringLinesAboveTheTopMovesNothingOnScreen)
{
    CodeViewport viewport;
    viewport.reset(1000, 10);
    viewport.jumpTo(5005, 300);
    EXPECT_EQ(viewport.topLine(), 500);
    EXPECT_EQ(viewport.intoTopLine(), 5);
    for (int line = 490; line < 500; ++line)
        viewport.measure(line, 40);
    EXPECT_EQ(viewport.topLine(), 500);
    EXPECT_EQ(viewport.intoTopLine(), 5);
    EXPECT_EQ(viewport.offset(), 5005 + 300);
    EXPECT_EQ(viewport.extent(), 10000 + 300);
    // Scrolling up now walks through the taller lines.
    viewport.scrollBy(-46, 300);
    EXPECT_EQ(viewport.topLine(), 498);
    EXPECT_EQ(viewport.intoTopLine(), 39);
}

TEST(CodeViewport, FindsLinesByOffsetAcrossMixedHeights)
{
    CodeViewport viewport;
    viewport.reset(7, 10);
    viewport.measure(2, 30);
    viewport.measure(5, 25);
    // Tops: 0 10 20 50 60 70 95, end 105.
    const std::vector<std::pair<double, std::int64_t>> cases = {
        {0, 0}, {9.9, 0}, {10, 1}, {49, 2}, {50, 3}, {94, 5}, {95, 6}, {500, 6}};
    for (const auto& [offset, line] : cases)
        EXPECT_EQ(viewport.lineAt(offset), line) << offset;
    EXPECT_EQ(viewport.topOf(6), 95);
    EXPECT_EQ(viewport.extent(), 105);
}

TEST(CodeViewport, FollowsInsertedAndRemovedLines)
{
    CodeViewport viewport;
    viewport.reset(100, 10);
    viewport.jumpTo(503, 100);
    viewport.measure(10, 20);
    // Lines inserted above shift the top line with its text.
    viewport.splice(10, 1, 4);
    EXPECT_EQ(viewport.topLine(), 53);
    EXPECT_EQ(viewport.intoTopLine(), 3);
    EXPECT_FALSE(viewport.isMeasured(10));
    EXPECT_EQ(viewport.extent(), 1030);
    // Removing the top line itself leaves the top at the edit.
    viewport.splice(50, 10, 1);
    EXPECT_EQ(viewport.topLine(), 50);
    EXPECT_EQ(viewport.intoTopLine(), 0);
    // Nothing scrolls past the end.
    viewport.jumpTo(1e9, 100);
    EXPECT_EQ(viewport.offset(), viewport.extent() - 100);
}

} // namespace
