/*
 * Compares the HCT conversions with a table of reference values, in both directions: colour to
 * hue, chroma and tone, and a requested triple back to a colour. The table is read afresh by each
 * of the two reference tests. The remaining tests need no table and cover the limits: black,
 * white, greys and chroma beyond what sRGB can show.
 */
#include "lumiq_ui/hct/hct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lumiq {
namespace {

// Rows of fixtures/hct_reference.csv, made by make_hct_reference.mjs with an independent
// implementation.
struct ForwardRow {
    Argb argb;
    double hue;
    double chroma;
    double tone;
};

// The first three fields are the request and argb is the colour it should solve to; the chroma
// asked for need not be reachable.
struct InverseRow {
    double hue;
    double chroma;
    double tone;
    Argb argb;
};

struct Reference {
    std::vector<ForwardRow> forward;
    std::vector<InverseRow> inverse;
};

// Splits each line into five fields, the first naming its kind. Forward rows hold a hexadecimal
// colour and then three numbers; inverse rows hold the numbers first. Lines of another kind, such
// as a header, are skipped. A file that can't be opened gives two empty lists, which the size
// checks in the tests turn into a failure.
Reference loadReference()
{
    Reference reference;
    std::ifstream file(HCT_REFERENCE_CSV);
    std::string line;
    while (std::getline(file, line)) {
        std::stringstream row(line);
        std::string kind, a, b, c, d;
        std::getline(row, kind, ',');
        std::getline(row, a, ',');
        std::getline(row, b, ',');
        std::getline(row, c, ',');
        std::getline(row, d, ',');
        if (kind == "forward")
            reference.forward.push_back(
                {Argb(std::stoul(a, nullptr, 16)), std::stod(b), std::stod(c), std::stod(d)});
        else if (kind == "inverse")
            reference.inverse.push_back(
                {std::stod(a), std::stod(b), std::stod(c), Argb(std::stoul(d, nullptr, 16))});
    }
    return reference;
}

// Measures the shorter way round the circle: 359.95 and 0.02 are 359.93 apart, which becomes 0.07.
double hueDistance(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

TEST(HctReference, ColoursConvertToTheReferenceHueChromaAndTone)
{
    const Reference reference = loadReference();
    ASSERT_GE(reference.forward.size(), 200u);
    for (const ForwardRow& row : reference.forward) {
        SCOPED_TRACE(::testing::Message() << std::hex << row.argb);
        const Hct hct = Hct::fromInt(row.argb);
        // Near grey the hue is hardly defined and swings with tiny rounding differences, so it is
        // compared from a chroma of 1 upwards.
        if (row.chroma >= 1.0) {
            EXPECT_LE(hueDistance(hct.hue(), row.hue), 0.1);
        }
        EXPECT_NEAR(hct.chroma(), row.chroma, 0.05);
        EXPECT_NEAR(hct.tone(), row.tone, 0.01);
    }
}

TEST(HctReference, RequestsSolveToTheReferenceColours)
{
    const Reference reference = loadReference();
    ASSERT_GE(reference.inverse.size(), 200u);
    for (const InverseRow& row : reference.inverse) {
        SCOPED_TRACE(::testing::Message()
                     << "hct " << row.hue << " " << row.chroma << " " << row.tone);
        const Argb argb = Hct::from(row.hue, row.chroma, row.tone).toInt();
        // At the ends of the tone scale a single colour is possible whatever the hue and chroma,
        // so the match must be exact.
        if (row.tone == 0.0 || row.tone == 100.0) {
            EXPECT_EQ(argb, row.tone == 0.0 ? 0xFF000000u : 0xFFFFFFFFu);
            continue;
        }
        // Rows this close to black or white, other than the ends themselves, are solved but not
        // compared.
        if (row.tone < 5.0 || row.tone > 95.0)
            continue;
        EXPECT_EQ(alphaOf(argb), 0xFF);
        // One step per channel is allowed, as two implementations may round a channel to
        // neighbouring values.
        EXPECT_LE(std::abs(redOf(argb) - redOf(row.argb)), 1);
        EXPECT_LE(std::abs(greenOf(argb) - greenOf(row.argb)), 1);
        EXPECT_LE(std::abs(blueOf(argb) - blueOf(row.argb)), 1);
    }
}

TEST(Hct, BlackAndWhiteSitAtTheEndsOfTone)
{
    EXPECT_EQ(Hct::fromInt(0xFF000000).tone(), 0.0);
    EXPECT_EQ(Hct::fromInt(0xFF000000).chroma(), 0.0);
    EXPECT_NEAR(Hct::fromInt(0xFFFFFFFF).tone(), 100.0, 1e-9);
}

TEST(Hct, GreyRequestsGiveTheGreyOfTheirTone)
{
    struct Case {
        const char* name;
        double chroma;
        double tone;
    };
    // Each row has one value just off its limit. Near tone 0 or 100 even a requested chroma of 80
    // must yield three equal channels.
    const Case cases[] = {
        {"no chroma", 0.00005, 50},
        {"tone near 0", 80, 0.00005},
        {"tone near 100", 80, 99.99995},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Argb argb = Hct::from(120, c.chroma, c.tone).toInt();
        EXPECT_EQ(redOf(argb), greenOf(argb));
        EXPECT_EQ(greenOf(argb), blueOf(argb));
    }
}

TEST(Hct, ChromaBeyondTheGamutReportsTheChromaReached)
{
    // No sRGB colour has a chroma of 200 here. Chroma is what gives way, while tone and hue stay
    // close to the request.
    const Hct hct = Hct::from(270, 200, 50);
    EXPECT_LT(hct.chroma(), 200);
    EXPECT_GT(hct.chroma(), 50);
    EXPECT_NEAR(hct.tone(), 50, 0.5);
    EXPECT_LE(std::abs(hct.hue() - 270), 2.0);
}

} // namespace
} // namespace lumiq
