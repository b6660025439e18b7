/*
 * Checks which factor the text scale section shows, the clamped system one or the stored custom
 * one, and when a dragged value reaches the settings.
 */
#include "app/views/theme/text_scale_section.h"

#include "app/providers/settings_holders.h"

#include "reactive/container.h"

#include <gtest/gtest.h>

namespace views::theme {
namespace {

TEST(TextScaleSection, FollowsTheClampedSystemFactorUntilCustom)
{
    // The shown factor stays between 0.8 and 1.4: 2.0 becomes 140%, 0.5 becomes 80%, and 1.15
    // passes unchanged.
    const struct Case {
        const char* name;
        double system;
        std::string shown;
    } cases[] = {{"large", 2.0, "140%"}, {"small", 0.5, "80%"}, {"within", 1.15, "115%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reactive::Container container;
        TextScaleSection section(container, c.system);
        EXPECT_EQ(textScalePercent(section.shownFactor()), c.shown);
        EXPECT_FALSE(section.sliderEnabled());
        section.setCustom(true);
        EXPECT_EQ(textScalePercent(section.shownFactor()), "100%") << "the stored scale";
    }
}

TEST(TextScaleSection, WritesOnReleaseAndKeepsTheScaleAcrossModes)
{
    reactive::Container container;
    TextScaleSection section(container, 1.0);
    section.setCustom(true);
    // A drag changes only the shown factor. The reset offer follows the stored one, so it stays
    // hidden until the release.
    section.drag(1.2);
    EXPECT_EQ(textScalePercent(section.shownFactor()), "120%");
    EXPECT_EQ(section.stored().scale, 1.0) << "nothing is written while dragging";
    EXPECT_FALSE(section.showsReset());

    // The sum is not exactly 1.2 in floating point, so the stored value is compared with a
    // tolerance.
    section.release(0.8 + 8 * 0.05);
    EXPECT_NEAR(section.stored().scale, 1.2, 1e-9);
    EXPECT_TRUE(section.showsReset());
    section.setCustom(false);
    EXPECT_FALSE(section.showsReset());
    EXPECT_EQ(textScalePercent(section.shownFactor()), "100%") << "the system's factor";
    section.setCustom(true);
    EXPECT_EQ(textScalePercent(section.shownFactor()), "120%") << "the stored scale is back";

    section.reset();
    EXPECT_EQ(section.stored(), (models::TextScale{true, 1.0}));
}

} // namespace
} // namespace views::theme
