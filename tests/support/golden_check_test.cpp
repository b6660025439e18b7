/*
 * Tests the golden comparison at its limits: the channel tolerance, the permitted share of
 * differing pixels and the update mode. Goldens are written to temporary folders, so the
 * repository's own stay untouched, while failure images land in the working directory.
 */
#include "tests/support/golden_check.h"

#include <QFile>
#include <QTemporaryDir>

namespace pelaxon::testing {
namespace {

QImage plain(QSize size, QRgb color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

TEST(GoldenCheck, PixelDiffersOnlyPastTheChannelTolerance)
{
    struct Case {
        const char* name;
        QRgb actual;
        QSize size;
        qsizetype differing;
    };
    const QRgb base = qRgba(100, 100, 100, 255);
    // Each image has one colour, so either no pixel differs or all do: 16 for 4 by 4, 20 for the 4
    // by 5 render. Alpha 246 is 9 below 255, one past the tolerance.
    const Case cases[] = {
        {"same", base, {4, 4}, 0},
        {"eight off", qRgba(108, 92, 100, 255), {4, 4}, 0},
        {"nine off in blue", qRgba(100, 100, 109, 255), {4, 4}, 16},
        {"nine off in alpha", qRgba(100, 100, 100, 246), {4, 4}, 16},
        {"other size", base, {4, 5}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compareImages(plain({4, 4}, base), plain(c.size, c.actual), 8).differingPixels,
                  c.differing);
    }
}

TEST(GoldenCheck, AtMostOnePixelInAThousandMayDifferAndAFailureLeavesItsImages)
{
    QTemporaryDir goldens;
    ASSERT_TRUE(goldens.isValid());
    // 100 by 20 gives 2000 pixels, so the default fraction of 0.001 lets exactly two differ.
    const QImage golden = plain({100, 20}, qRgb(0, 0, 0));
    ASSERT_TRUE(golden.save(goldens.filePath("scene.png")));
    GoldenOptions options;
    options.directory = goldens.path();
    // Must match the name built from suite, test and scene; renaming this test means changing it
    // too.
    const QString stem =
        "GoldenCheck_AtMostOnePixelInAThousandMayDifferAndAFailureLeavesItsImages_scene";
    // Images left by an earlier run would falsify the existence checks below.
    QFile::remove(stem + "_actual.png");
    QFile::remove(stem + "_diff.png");

    QImage twoOff = golden;
    twoOff.setPixel(0, 0, qRgb(255, 255, 255));
    twoOff.setPixel(1, 0, qRgb(255, 255, 255));
    EXPECT_TRUE(matchesGolden(twoOff, "scene", options));
    EXPECT_FALSE(QFile::exists(stem + "_actual.png"));

    QImage threeOff = twoOff;
    threeOff.setPixel(2, 0, qRgb(255, 255, 255));
    EXPECT_FALSE(matchesGolden(threeOff, "scene", options));
    EXPECT_TRUE(QFile::exists(stem + "_actual.png"));
    EXPECT_EQ(QImage(stem + "_diff.png").pixel(2, 0), qRgb(255, 0, 0));
    EXPECT_FALSE(matchesGolden(golden, "missing", options));
}

TEST(GoldenCheck, UpdateModeRewritesOnlyGoldensThatNoLongerMatch)
{
    QTemporaryDir goldens;
    GoldenOptions options;
    options.directory = goldens.path();
    // The variable holds for the whole process, so it is unset after use. The checks are EXPECTs,
    // which let the test reach that line even when one fails.
    qputenv("PELAXON_UPDATE_GOLDENS", "1");
    // The `nested` folder does not exist yet, so this also covers its creation.
    EXPECT_TRUE(matchesGolden(plain({3, 3}, qRgb(1, 2, 3)), "nested/scene", options));
    qunsetenv("PELAXON_UPDATE_GOLDENS");
    EXPECT_EQ(QImage(goldens.filePath("nested/scene.png")).pixel(1, 1), qRgb(1, 2, 3));
    EXPECT_TRUE(matchesGolden(plain({3, 3}, qRgb(1, 2, 3)), "nested/scene", options));

    // Within tolerance the stored golden stays as it was; past it, it is replaced.
    qputenv("PELAXON_UPDATE_GOLDENS", "1");
    // Red 2 against the stored 1 is within 8, so the file must still read 1 afterwards.
    EXPECT_TRUE(matchesGolden(plain({3, 3}, qRgb(2, 2, 3)), "nested/scene", options));
    EXPECT_EQ(QImage(goldens.filePath("nested/scene.png")).pixel(1, 1), qRgb(1, 2, 3));
    // Red is now 199 away in all nine pixels, which forces the rewrite.
    EXPECT_TRUE(matchesGolden(plain({3, 3}, qRgb(200, 2, 3)), "nested/scene", options));
    qunsetenv("PELAXON_UPDATE_GOLDENS");
    EXPECT_EQ(QImage(goldens.filePath("nested/scene.png")).pixel(1, 1), qRgb(200, 2, 3));
}

} // namespace
} // namespace pelaxon::testing
