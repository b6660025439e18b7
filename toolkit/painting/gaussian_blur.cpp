#include "toolkit/painting/gaussian_blur.h"

#include <QImage>

#include <cmath>
#include <vector>

namespace toolkit {

namespace {

// Box widths whose three passes have the variance of the Gaussian.
std::vector<int> boxRadii(double sigma)
{
    const int passes = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / passes + 1.0);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double m = std::round(
        (12.0 * sigma * sigma - passes * lower * lower - 4.0 * passes * lower - 3.0 * passes) /
        (-4.0 * lower - 4.0));
    std::vector<int> radii;
    for (int i = 0; i < passes; ++i)
        radii.push_back(((i < m ? lower : upper) - 1) / 2);
    return radii;
}

// One running-sum box pass over `count` pixels spaced `stride` apart, edges clamped.
void boxPass(QRgb* line, int count, int stride, int radius, std::vector<QRgb>& scratch)
{
    if (radius <= 0 || count <= 1)
        return;
    scratch.resize(count);
    for (int i = 0; i < count; ++i)
        scratch[i] = line[i * stride];
    const auto at = [&](int i) { return scratch[std::clamp(i, 0, count - 1)]; };
    long sum[4] = {0, 0, 0, 0};
    const auto add = [&](QRgb p, int sign) {
        sum[0] += sign * long(qAlpha(p));
        sum[1] += sign * long(qRed(p));
        sum[2] += sign * long(qGreen(p));
        sum[3] += sign * long(qBlue(p));
    };
    for (int i = -radius; i <= radius; ++i)
        add(at(i), 1);
    const long width = 2L * radius + 1;
    for (int i = 0; i < count; ++i) {
        line[i * stride] = qRgba(int(sum[1] / width), int(sum[2] / width), int(sum[3] / width),
                                 int(sum[0] / width));
        add(at(i + radius + 1), 1);
        add(at(i - radius), -1);
    }
}

} // namespace

void gaussianBlur(QImage& image, double sigma)
{
    if (sigma <= 0.0 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    const int stride = int(image.bytesPerLine() / sizeof(QRgb));
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::vector<QRgb> scratch;
    for (int radius : boxRadii(sigma)) {
        for (int y = 0; y < height; ++y)
            boxPass(pixels + y * stride, width, 1, radius, scratch);
        for (int x = 0; x < width; ++x)
            boxPass(pixels + x, height, stride, radius, scratch);
    }
}

} // namespace toolkit
