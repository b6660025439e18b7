/*
 * Pins the arithmetic of packed ARGB colours and of border sides as they are interpolated. A table
 * pairs results already computed by the colour operations with the values expected, and one loop
 * compares them as packed integers. The border check lerps from an absent side to a visible one.
 */
#include "toolkit/painting/border_side.h"
#include "toolkit/painting/color.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(Color, MixesChannelsAsExpected)
{
    struct Case {
        const char* name;
        Color actual;
        Color expected;
    };
    // Overshoot saturates instead of wrapping: a channel going from 0 to 100 at 3.0 reaches 300
    // and is held at 255.
    const Case cases[] = {
        {"lerp halfway", Color::lerp(Color(0xFF000000), Color(0xFFFFFFFF), 0.5), Color(0xFF808080)},
        {"lerp clamps overshoot", Color::lerp(Color(0xFF000000), Color(0xFF646464), 3.0),
         Color(0xFFFFFFFF)},
        {"with alpha", Color(0xFF123456).withAlpha(0.5), Color(0x80123456)},
        {"scale alpha", Color(0x80123456).scaleAlpha(0.5), Color(0x40123456)},
        {"blend over opaque", Color::alphaBlend(Color(0x80FFFFFF), Color(0xFF000000)),
         Color(0xFF808080)},
        {"blend transparent foreground", Color::alphaBlend(Color(0x00FF0000), Color(0xFF0000FF)),
         Color(0xFF0000FF)},
        {"blend over translucent", Color::alphaBlend(Color(0x80FF0000), Color(0x800000FF)),
         Color(0xBFAA0055)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual.argb(), c.expected.argb());
    }
}

TEST(BorderSide, LerpFadesANoneSideAsATransparentStroke)
{
    const BorderSide visible{Color(0xFF0000FF), 4.0, BorderStyle::Solid,
                             BorderSide::kStrokeAlignOutside};
    const BorderSide half = BorderSide::lerp(BorderSide::none(), visible, 0.5);
    EXPECT_EQ(half.style, BorderStyle::Solid);
    EXPECT_DOUBLE_EQ(half.width, 2.0);
    // Only alpha is halved, from 0xFF to 0x80, while blue stays at 0xFF. Mixing from transparent
    // black would halve the blue too and darken the stroke as it fades in.
    EXPECT_EQ(half.color.argb(), 0x800000FFu);
    EXPECT_DOUBLE_EQ(half.strokeAlign, BorderSide::kStrokeAlignOutside);
    EXPECT_EQ(BorderSide::lerp(BorderSide::none(), visible, 1.0), visible);
}

} // namespace
} // namespace toolkit
