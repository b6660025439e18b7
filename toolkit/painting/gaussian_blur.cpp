#include "toolkit/painting/gaussian_blur.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// What one box pass of a radius needs: its divisions by the box width, looked up rather than
// computed (a division costs more than the rest of a pixel's work), and a line with its edge
// pixels repeated `radius` times on both sides, so the running sum never tests its bounds.
struct BoxPass {
    explicit BoxPass(int radius) : radius(radius), width(2 * radius + 1)
    {
        quotients.resize(std::size_t(255 * width + 1));
        for (int sum = 0; sum <= 255 * width; ++sum)
            quotients[std::size_t(sum)] = std::uint8_t(sum / width);
    }

    // One running-sum pass over `count` pixels spaced `stride` apart, edges clamped.
    void run(QRgb* line, int count, int stride)
    {
        if (radius <= 0 || count <= 1)
            return;
        padded.resize(std::size_t(count + 2 * radius + 1));
        for (int k = 0; k < radius; ++k)
            padded[std::size_t(k)] = line[0];
        for (int i = 0; i < count; ++i)
            padded[std::size_t(radius + i)] = line[i * stride];
        for (int k = radius + count; k < int(padded.size()); ++k)
            padded[std::size_t(k)] = line[(count - 1) * stride];
        std::uint32_t a = 0, r = 0, g = 0, b = 0;
        for (int k = 0; k < width; ++k) {
            const QRgb p = padded[std::size_t(k)];
            a += qAlpha(p);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
        const std::uint8_t* q = quotients.data();
        const QRgb* enter = padded.data() + width;
        const QRgb* leave = padded.data();
        for (int i = 0; i < count; ++i) {
            line[i * stride] = qRgba(q[r], q[g], q[b], q[a]);
            const QRgb in = enter[i];
            const QRgb out = leave[i];
            a += qAlpha(in) - qAlpha(out);
            r += qRed(in) - qRed(out);
            g += qGreen(in) - qGreen(out);
            b += qBlue(in) - qBlue(out);
        }
    }

    // The same pass down every column at once, row after row: the rows are read in order
    // instead of a pixel from each, which keeps a tall image's columns in the cache. The sums
    // are those of `run`, so the pixels come out the same.
    void runColumns(QRgb* pixels, int columns, int rows, int stride)
    {
        if (radius <= 0 || rows <= 1)
            return;
        source.resize(std::size_t(columns) * std::size_t(rows));
        for (int y = 0; y < rows; ++y)
            std::copy_n(pixels + std::ptrdiff_t(y) * stride, columns,
                        source.data() + std::ptrdiff_t(y) * columns);
        const auto row = [&](int y) {
            return source.data() + std::ptrdiff_t(std::clamp(y, 0, rows - 1)) * columns;
        };
        sums.assign(std::size_t(4 * columns), 0);
        std::uint32_t* a = sums.data();
        std::uint32_t* r = a + columns;
        std::uint32_t* g = r + columns;
        std::uint32_t* b = g + columns;
        for (int k = -radius; k <= radius; ++k) {
            const QRgb* line = row(k);
            for (int x = 0; x < columns; ++x) {
                a[x] += qAlpha(line[x]);
                r[x] += qRed(line[x]);
                g[x] += qGreen(line[x]);
                b[x] += qBlue(line[x]);
            }
        }
        const std::uint8_t* q = quotients.data();
        for (int y = 0; y < rows; ++y) {
            QRgb* out = pixels + std::ptrdiff_t(y) * stride;
            const QRgb* enter = row(y + radius + 1);
            const QRgb* leave = row(y - radius);
            for (int x = 0; x < columns; ++x) {
                out[x] = qRgba(q[r[x]], q[g[x]], q[b[x]], q[a[x]]);
                a[x] += qAlpha(enter[x]) - qAlpha(leave[x]);
                r[x] += qRed(enter[x]) - qRed(leave[x]);
                g[x] += qGreen(enter[x]) - qGreen(leave[x]);
                b[x] += qBlue(enter[x]) - qBlue(leave[x]);
            }
        }
    }

    int radius;
    int width;
    std::vector<std::uint8_t> quotients;
    std::vector<QRgb> padded;
    std::vector<QRgb> source;
    std::vector<std::uint32_t> sums;
};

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
    for (int radius : boxRadii(sigma)) {
        BoxPass pass(radius);
        for (int y = 0; y < height; ++y)
            pass.run(pixels + y * stride, width, 1);
        pass.runColumns(pixels, width, height, stride);
    }
}

} // namespace toolkit
