/*
 * Checks theme lookups against fixed values: text styles to their metrics, density to a size
 * adjustment, and tap target mode with density to a minimum size.
 */
#include "lumiq_ui/theme/app_text_style.h"
#include "lumiq_ui/theme/tap_target_size.h"
#include "lumiq_ui/theme/visual_density.h"

#include <gtest/gtest.h>

namespace lumiq {
namespace {

TEST(AppTextStyle, EntriesResolveToSizeHeightAndWeight)
{
    struct Case {
        const char* name;
        AppTextStyle style;
        bool emphasized;
        TypeMetrics expected;
        bool display;
    };
    // Line height is given as a multiple of the font size, so a line of 22 at size 17 is 22.0 /
    // 17. Emphasis raises body from 400 to 600, while the display style reaches 700.
    const Case cases[] = {
        {"body", AppTextStyle::Body, false, {17, 22.0 / 17, 400, 0}, false},
        {"body emphasized", AppTextStyle::Body, true, {17, 22.0 / 17, 600, 0}, false},
        {"headline emphasized keeps 600",
         AppTextStyle::Headline,
         true,
         {17, 22.0 / 17, 600, 0},
         false},
        {"page title is 600 regular",
         AppTextStyle::PageTitle,
         false,
         {24, 30.0 / 24, 600, 0},
         true},
        {"title3 uses the display base",
         AppTextStyle::Title3,
         false,
         {20, 25.0 / 20, 400, 0},
         true},
        {"display emphasized", AppTextStyle::Display, true, {40, 44.0 / 40, 700, 0}, true},
        {"caption2", AppTextStyle::Caption2, false, {11, 13.0 / 11, 400, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(typeMetrics(c.style, c.emphasized), c.expected);
        EXPECT_EQ(usesDisplayBase(c.style), c.display);
    }
}

TEST(VisualDensity, EqualityAndAdjustment)
{
    EXPECT_EQ((VisualDensity{-2, -2}), (VisualDensity{-2, -2}));
    EXPECT_NE((VisualDensity{-2, 0}), (VisualDensity{-2, -2}));
    // One step of density is worth 4 on its axis, so −2 gives −8 and 1 gives 4.
    EXPECT_EQ((VisualDensity{-2, 1}.baseSizeAdjustment()), (VisualDensity::Offset{-8, 4}));
}

TEST(TapTargetSize, MinimumInteractiveSizeFollowsDensity)
{
    EXPECT_EQ(minInteractiveSize(TapTargetSize::Padded, {0, 0}), (InteractiveSize{48, 48}));
    // The padded minimum takes in the density adjustment: 48 − 2 × 4 = 40 on both axes. ShrinkWrap
    // asks for no minimum at density 0.
    EXPECT_EQ(minInteractiveSize(TapTargetSize::Padded, {-2, -2}), (InteractiveSize{40, 40}));
    EXPECT_EQ(minInteractiveSize(TapTargetSize::ShrinkWrap, {0, 0}), (InteractiveSize{0, 0}));
}

} // namespace
} // namespace lumiq
