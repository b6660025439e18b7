#include "toolkit/painting/gaussian_blur.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace toolkit {
namespace {

// Three box passes per axis, summed pixel by pixel and divided as integers: the blur as its
// definition reads, against which the vectorised passes must agree to the last bit.
void referenceBlur(QImage& image, double sigma)
{
    const double ideal = std::sqrt(4.0 * sigma * sigma + 1.0);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const double m = std::round((12.0 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9.0) /
                                (-4.0 * lower - 4.0));
    const int w = image.width();
    const int h = image.height();
    for (int pass = 0; pass < 3; ++pass) {
        const int radius = ((pass < m ? lower : lower + 2) - 1) / 2;
        const int width = 2 * radius + 1;
        for (const bool across : {true, false}) {
            const QImage source = image.copy();
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    int sum[4] = {0, 0, 0, 0};
                    for (int k = -radius; k <= radius; ++k) {
                        const QRgb p = across ? source.pixel(std::clamp(x + k, 0, w - 1), y)
                                              : source.pixel(x, std::clamp(y + k, 0, h - 1));
                        sum[0] += qAlpha(p);
                        sum[1] += qRed(p);
                        sum[2] += qGreen(p);
                        sum[3] += qBlue(p);
                    }
                    image.setPixel(
                        x, y,
                        qRgba(sum[1] / width, sum[2] / width, sum[3] / width, sum[0] / width));
                }
            }
        }
    }
}

QImage noise(QSize size, std::mt19937& random)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qPremultiply(qRgba(int(random() % 256), int(random() % 256),
                                              int(random() % 256), int(random() % 256))));
    return image;
}

TEST(GaussianBlur, MatchesBoxPassesDividedExactlyAtEverySizeAndWidth)
{
    // Narrow, wide and huge boxes take different divisions; sizes off the multiples of the
    // vector widths and of the rows blurred together leave remainders at the ends.
    const struct {
        double sigma;
        QSize size;
    } cases[] = {
        {0.8, {97, 61}},   {1.94, {97, 61}}, {2.45, {13, 5}}, {7, {37, 19}},
        {2, {1, 9}},       {2, {9, 1}},      {2, {1, 1}},     {100, {21, 11}},
        {101.5, {21, 11}}, {120, {7, 5}},    {1500, {5, 3}},  {2500, {5, 3}},
    };
    std::mt19937 random(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sigma " << c.sigma << " on " << c.size.width()
                                          << " x " << c.size.height());
        QImage blurred = noise(c.size, random);
        QImage expected = blurred.copy();
        gaussianBlur(blurred, c.sigma);
        referenceBlur(expected, c.sigma);
        EXPECT_EQ(blurred, expected);
    }
}

TEST(GaussianBlur, BlursEachStripOfAnImageSharingItsRows)
{
    // A view on some of an image's rows is blurred where it lies, its stride that of the image,
    // and the rows outside it keep their pixels.
    std::mt19937 random(11);
    QImage image = noise({40, 30}, random);
    const QImage before = image.copy();
    QImage strip(image.scanLine(10), 24, 12, image.bytesPerLine(),
                 QImage::Format_ARGB32_Premultiplied);
    gaussianBlur(strip, 1.5);
    QImage expected = before.copy(0, 10, 24, 12);
    referenceBlur(expected, 1.5);
    EXPECT_EQ(image.copy(0, 10, 24, 12), expected);
    EXPECT_EQ(image.copy(0, 0, 40, 10), before.copy(0, 0, 40, 10));
    EXPECT_EQ(image.copy(24, 10, 16, 12), before.copy(24, 10, 16, 12));
}

TEST(GaussianBlur, BlursAnAlphaMaskAsTheAlphaOfTheSameImage)
{
    // The one-byte passes interleave more rows at once than the four-byte ones; heights off a
    // multiple of them leave a remainder of rows.
    const struct {
        double sigma;
        QSize size;
    } cases[] = {{0.8, {97, 61}}, {7, {37, 45}}, {2, {1, 9}}, {2, {9, 1}}, {120, {7, 5}}};
    std::mt19937 random(13);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sigma " << c.sigma << " on " << c.size.width()
                                          << " x " << c.size.height());
        QImage coloured = noise(c.size, random);
        QImage mask = coloured.convertToFormat(QImage::Format_Alpha8);
        gaussianBlur(coloured, c.sigma);
        gaussianBlur(mask, c.sigma);
        ASSERT_EQ(mask.format(), QImage::Format_Alpha8);
        EXPECT_EQ(mask, coloured.convertToFormat(QImage::Format_Alpha8));
    }
}

} // namespace
} // namespace toolkit
