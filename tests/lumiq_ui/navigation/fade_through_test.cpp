/*
 * Checks the two opacity curves and the scale curve of the fade-through as plain functions of
 * progress, then drives the switcher through three keyed children in a headless view. The layout
 * callback doubles as the probe: it counts the children it is handed, so the count is as fresh as
 * the last frame in which it ran.
 */
#include "lumiq_ui/navigation/fade_through.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stack_components.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

TEST(FadeThrough, TheOutgoingContentIsGoneBeforeTheIncomingAppears)
{
    // The comparisons at 0 and 0.3 are exact, so the curves must return the limit values
    // themselves there; the two checks at 1.0 allow for rounding.
    EXPECT_EQ(fade_through::fadeOutOpacity(0.0), 1.0);
    EXPECT_EQ(fade_through::fadeOutOpacity(0.3), 0.0);
    EXPECT_EQ(fade_through::fadeInOpacity(0.3), 0.0);
    EXPECT_EQ(fade_through::scaleIn(0.3), 0.92);
    EXPECT_GT(fade_through::fadeInOpacity(0.5), 0.0);
    EXPECT_DOUBLE_EQ(fade_through::fadeInOpacity(1.0), 1.0);
    EXPECT_DOUBLE_EQ(fade_through::scaleIn(1.0), 1.0);
}

TEST(PageTransitionSwitcher, KeepsEveryOutgoingEntryUntilItsOwnFadeEnds)
{
    toolkit::HeadlessView view(QSizeF(100, 100));
    int entries = 0;
    auto switcher = [&](int key) {
        return std::make_shared<PageTransitionSwitcher>(
            std::make_shared<toolkit::Opacity>(1.0, toolkit::ConstrainedBox::sized(10, 10),
                                               toolkit::Key::value(key)),
            milliseconds(300),
            [](toolkit::ComponentPtr child, toolkit::Animation<double>& primary,
               toolkit::Animation<double>& secondary) {
                return toolkit::ComponentPtr(
                    std::make_shared<FadeThroughTransition>(primary, secondary, child));
            },
            [&](std::vector<toolkit::ComponentPtr> children) {
                entries = int(children.size());
                return std::make_shared<toolkit::Stack>(std::move(children));
            });
    };
    view.setContent(switcher(1));
    view.pump();
    EXPECT_EQ(entries, 1);
    // The same key updates in place.
    view.setContent(switcher(1));
    view.pump();
    EXPECT_EQ(entries, 1);
    view.setContent(switcher(2));
    // 100 ms leave the 300 ms fade from 1 to 2 unfinished. Key 3 then arrives, and 1 and 2 are
    // both still leaving: three entries.
    view.advance(milliseconds(100));
    view.setContent(switcher(3));
    view.advance(milliseconds(16));
    EXPECT_EQ(entries, 3);
    view.advance(milliseconds(1000));
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(view.isIdle());
}

} // namespace
} // namespace lumiq
