#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace pelaxon::testing {

// How far a render may stray from its golden: a pixel differs when any channel differs by more
// than `channelTolerance`, and at most `maxDifferingFraction` of the pixels may differ. The
// goldens live in `directory` (the repository's tests/goldens unless a test says otherwise).
struct GoldenOptions {
    int channelTolerance = 8;
    double maxDifferingFraction = 0.001;
    QString directory;
};

struct ImageDifference {
    qsizetype differingPixels = 0;
    qsizetype totalPixels = 0;
    // Differing pixels in red over a faded copy of the expected image.
    QImage diff;
};

// Compares two images of the same size pixel by pixel; images of different sizes differ in
// every pixel.
[[nodiscard]] ImageDifference compareImages(const QImage& expected, const QImage& actual,
                                            int channelTolerance);

// Checks a render against the committed PNG `<directory>/<scene>.png`. On failure it writes
// `<test>_<scene>_actual.png` and `<test>_<scene>_diff.png` into the working directory (the
// test's build directory under ctest), named by the running test so that parallel runs do not
// collide. With PELAXON_UPDATE_GOLDENS=1 it rewrites the golden instead and passes.
[[nodiscard]] ::testing::AssertionResult matchesGolden(const QImage& actual, const QString& scene,
                                                       GoldenOptions options = {});

} // namespace pelaxon::testing
