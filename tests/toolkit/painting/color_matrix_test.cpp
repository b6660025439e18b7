#include "toolkit/painting/color_matrix.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace toolkit {
namespace {

// A pixel through the matrix as the definition reads: unpremultiplied, each channel the dot
// product with (r, g, b, a) plus the fifth column in doubles, clamped, rounded, premultiplied.
QRgb referenceFilter(const ColorMatrix& matrix, QRgb pixel)
{
    const QRgb plain = qUnpremultiply(pixel);
    const double in[4] = {double(qRed(plain)), double(qGreen(plain)), double(qBlue(plain)),
                          double(qAlpha(plain))};
    int out[4];
    for (int row = 0; row < 4; ++row) {
        const double* k = &matrix.values[std::size_t(row * 5)];
        const double v = k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4];
        out[row] = int(std::clamp(v, 0.0, 255.0) + 0.5);
    }
    return qPremultiply(qRgba(out[0], out[1], out[2], out[3]));
}

TEST(ColorMatrix, FiltersEveryPixelAsTheDoublePrecisionDotProductsDo)
{
    // Channels land halfway between two values far more often under simple coefficients, and
    // runs of equal pixels reuse the last result: both must come out as the reference does.
    ColorMatrix brighter = ColorMatrix::saturation(2.84);
    for (int i = 0; i < 15; ++i)
        brighter.values[std::size_t(i)] *= 1.8;
    const ColorMatrix halves{{0.5, 0, 0, 0, 0, 0, 0.5, 0, 0, 0.5, 0, 0, 1.5, 0, 0, 0, 0, 0, 1, 0}};
    const ColorMatrix alphaMixing{{0.3, 0.2, 0.1, 0.4, 12, -0.5, 1.2, 0.3, 0,   -7,
                                   0.1, 0.1, 0.9, 0.2, 3,  0.2,  0.1, 0,   0.6, 20}};
    const struct {
        const char* name;
        ColorMatrix matrix;
    } cases[] = {{"identity", ColorMatrix{}},
                 {"greyscale", ColorMatrix::saturation(0)},
                 {"saturated", ColorMatrix::saturation(2.1)},
                 {"saturated and brightened", brighter},
                 {"halves", halves},
                 {"alpha mixing with offsets", alphaMixing}};
    std::mt19937 random(5);
    QImage source(97, 43, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const int alpha = x % 3 == 0 ? 255 : int(random() % 256);
            source.setPixel(x, y,
                            x % 7 == 1
                                ? source.pixel(x - 1, y)
                                : qPremultiply(qRgba(int(random() % 256), int(random() % 256),
                                                     int(random() % 256), alpha)));
        }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage filtered = source.copy();
        c.matrix.apply(filtered);
        int differing = 0;
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                differing += filtered.pixel(x, y) != referenceFilter(c.matrix, source.pixel(x, y));
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
} // namespace toolkit
