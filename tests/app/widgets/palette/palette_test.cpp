#include "app/widgets/palette/color_palette.h"
#include "app/widgets/palette/hex_color_field.h"

#include <gtest/gtest.h>

#include <vector>

namespace widgets {
namespace {

TEST(ColorModels, RoundTripAndGiveGreysHueZero)
{
    const struct Case {
        const char* name;
        lumiq::Argb color;
        double hue;
    } cases[] = {
        {"black", 0xFF000000, 0},     {"white", 0xFFFFFFFF, 0},   {"grey", 0xFF808080, 0},
        {"red", 0xFFFF0000, 0},       {"green", 0xFF00FF00, 120}, {"blue", 0xFF0000FF, 240},
        {"magenta", 0xFFFF00FF, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(HsvColor::fromArgb(c.color).hue, c.hue);
        EXPECT_DOUBLE_EQ(HslColor::fromArgb(c.color).hue, c.hue);
        EXPECT_EQ(HsvColor::fromArgb(c.color).toArgb(), c.color);
        EXPECT_EQ(HslColor::fromArgb(c.color).toArgb(), c.color);
    }
    EXPECT_EQ(HsvColor::fromArgb(0xFF1A2B3C).toArgb(), 0xFF1A2B3Cu) << "an uneven colour";
    EXPECT_EQ(HslColor::fromArgb(0x801A2B3C).toArgb(), 0x801A2B3Cu) << "alpha is kept";
}

TEST(ColorPalette, KeepsTheSlidersHueWhileTheColourStaysBlack)
{
    ColorPalette palette(0xFF000000);
    palette.pickHsv({1, 200, 0.5, 0});

    EXPECT_EQ(palette.color(), 0xFF000000u);
    EXPECT_DOUBLE_EQ(palette.hsv().hue, 200);
    palette.pick(0xFF000000);
    EXPECT_DOUBLE_EQ(palette.hsv().hue, 200) << "the same colour again keeps the hue";
    palette.pick(0xFFFF0000);
    EXPECT_DOUBLE_EQ(palette.hsv().hue, 0);
    EXPECT_DOUBLE_EQ(palette.hsv().value, 1);
}

TEST(ColorPicks, SpectrumEdgesAndTheGridCorners)
{
    const SpectrumPick right = spectrumPick(340, 125, 300, 250);
    EXPECT_DOUBLE_EQ(right.hue, 359.99) << "the right edge does not wrap to red's 0";
    EXPECT_EQ(right.position, (PickFraction{1, 0.5}));
    EXPECT_EQ(spectrumPick(150, -20, 300, 250).color, 0xFFFFFFFFu) << "the top is white";
    EXPECT_EQ(spectrumPick(150, 250, 300, 250).color, 0xFF000000u) << "the bottom is black";

    ColorPalette palette(0xFF000000);
    palette.pickSpectrum(150, 0, 300, 250);
    EXPECT_EQ(palette.spectrumMarker(), (PickFraction{0.5, 0}))
        << "white marks where it was picked";
    palette.pick(0xFF00FF00);
    EXPECT_EQ(palette.spectrumMarker(), (PickFraction{120.0 / 360, 0.5}));

    EXPECT_EQ(colorGridRows().size(), 10u);
    EXPECT_EQ(colorGridPick(0, 0, 120, 100), 0xFFFFFFFFu);
    EXPECT_EQ(colorGridPick(119, 0, 120, 100), 0xFF000000u);
    EXPECT_EQ(colorGridPick(0, 500, 120, 100), colorGridRows().back().front())
        << "below the grid picks the last row";
}

TEST(HexColorField, ReportsOnlyAWholeOpaqueColour)
{
    std::vector<lumiq::Argb> reported;
    HexColorField field(0x80FF0000, [&](lumiq::Argb color) { reported.push_back(color); });
    EXPECT_EQ(field.text(), "FF0000") << "alpha is not shown";

    field.edit("1a2b3");
    EXPECT_TRUE(reported.empty());
    field.edit("1a2b3c");
    EXPECT_EQ(field.text(), "1A2B3C");
    ASSERT_EQ(reported, std::vector<lumiq::Argb>{0xFF1A2B3C});

    field.edit("#a0b1c2d3");
    EXPECT_EQ(field.text(), "A0B1C2") << "the # is filtered and the rest cut at six";
    field.edit("12g4");
    EXPECT_EQ(field.text(), "124");

    field.setColor(0xFF00FF00);
    EXPECT_EQ(field.text(), "00FF00");
    field.edit("00ff0");
    field.setColor(0xFF00FF00);
    EXPECT_EQ(field.text(), "00FF0") << "the same colour again leaves the typing alone";
    EXPECT_EQ(parseHexColor("00FF0"), std::nullopt);
}

} // namespace
} // namespace widgets
