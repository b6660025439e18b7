#include "toolkit/painting/turned_image.h"

#include "toolkit/painting/same_thread_blending.h"

#include <QPainter>

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace toolkit {
namespace {

// How far, in device pixels, a sample may land from where the exact turn puts it.
constexpr double kMostSampleError = 0.2;

// Columns of the result that read the image at the same whole offset: moved by the same number
// of rows, or reading the columns the same number along.
struct Run {
    int from;
    int to;
    int rows;
};

// Per-thread buffers, kept between frames: a sway turns the same cards every frame, and fresh
// buffers of their size would fault their pages in each time.
struct Scratch {
    std::vector<quint32> sheared;
    std::vector<quint32> band;
    std::vector<quint32> clearRow;
    std::vector<Run> runs;
    std::vector<quint16> weights;
};

Scratch& scratch()
{
    thread_local Scratch kept;
    return kept;
}

// Weights are in 128ths: the difference of two channels times a weight then fits in 16 signed
// bits, and a mix is one multiply a channel.
constexpr int kWeightBits = 7;
constexpr quint32 kWholeWeight = 1u << kWeightBits;

// `a` towards `b` by `weight` of 128, channel by channel; premultiplied pixels stay valid.
inline quint32 mix(quint32 a, quint32 b, quint32 weight)
{
    const quint32 keep = kWholeWeight - weight;
    const quint32 redBlue =
        (((a & 0x00ff00ffu) * keep + (b & 0x00ff00ffu) * weight) >> kWeightBits) & 0x00ff00ffu;
    const quint32 alphaGreen =
        ((((a >> 8) & 0x00ff00ffu) * keep + ((b >> 8) & 0x00ff00ffu) * weight)
         << (8 - kWeightBits)) &
        0xff00ff00u;
    return redBlue | alphaGreen;
}

quint32 weightOf(double fraction)
{
    return quint32(std::lround(fraction * kWholeWeight));
}

// Four pixels of `a` towards `b`, the first two by the weights in `first`, the others by those in
// `second` (each repeated across a pixel's four channels).
inline __m128i mixFour(__m128i a, __m128i b, __m128i first, __m128i second)
{
    const __m128i zero = _mm_setzero_si128();
    const auto towards = [](__m128i from, __m128i to, __m128i weight) {
        return _mm_add_epi16(
            from, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(to, from), weight), kWeightBits));
    };
    return _mm_packus_epi16(
        towards(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), first),
        towards(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), second));
}

// `count` pixels of `a` towards `b`, pixel by pixel by `weights` (four lanes a pixel).
void mixRow(quint32* out, const quint32* a, const quint32* b, const quint16* weights, int count)
{
    int at = 0;
    for (; at + 4 <= count; at += 4) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * at));
        const __m128i second =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + 4 * at + 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at),
                         mixFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at)), first,
                                 second));
    }
    for (; at < count; ++at)
        out[at] = mix(a[at], b[at], weights[4 * at]);
}

// `count` pixels of `a` towards `b`, all by one weight.
void mixRow(quint32* out, const quint32* a, const quint32* b, quint32 weight, int count)
{
    const __m128i both = _mm_set1_epi16(short(weight));
    int at = 0;
    for (; at + 4 <= count; at += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at),
                         mixFour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at)), both,
                                 both));
    for (; at < count; ++at)
        out[at] = mix(a[at], b[at], weight);
}

// Row `row` of `source` in `image`, or the clear row `clear` (as wide) outside it.
const quint32* rowOf(const QImage& image, const QRect& source, int row,
                     const std::vector<quint32>& clear)
{
    return row < 0 || row >= source.height()
               ? clear.data()
               : reinterpret_cast<const quint32*>(image.constScanLine(source.top() + row)) +
                     source.left();
}

// Works the result out a band of rows at a time, `fill(row, pixels)` giving each of its `width`
// pixels, and draws each band while it is still in cache, with its top left at device pixel
// `at`, in bands the engine blends on the painting thread.
template <typename Fill>
void drawInBands(QPainter& painter, QPoint at, int width, int firstRow, int endRow, Fill fill)
{
    std::vector<quint32>& band = scratch().band;
    band.resize(std::size_t(width) * std::size_t(kSameThreadBandRows));
    painter.save();
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.setWorldTransform(QTransform::fromTranslate(at.x(), at.y()) *
                              QTransform::fromScale(1 / dpr, 1 / dpr));
    for (int bandTop = firstRow; bandTop < endRow; bandTop += kSameThreadBandRows) {
        const int bandEnd = std::min(endRow, bandTop + kSameThreadBandRows);
        for (int row = bandTop; row < bandEnd; ++row)
            fill(row, band.data() + std::size_t(row - bandTop) * std::size_t(width));
        painter.drawImage(QPointF(0, bandTop), QImage(reinterpret_cast<const uchar*>(band.data()),
                                                      width, bandEnd - bandTop, width * 4,
                                                      QImage::Format_ARGB32_Premultiplied));
    }
    painter.restore();
}

} // namespace

bool drawSlightlyTurnedImage(QPainter& painter, const QImage& image, const QRect& source,
                             const QTransform& toDevice)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied || source.isEmpty() ||
        !image.rect().contains(source) || !toDevice.isAffine())
        return false;
    bool invertible = false;
    const QTransform fromDevice = toDevice.inverted(&invertible);
    if (!invertible)
        return false;
    const int width = source.width();
    const int height = source.height();
    const QPointF centre = toDevice.map(QPointF(width / 2.0, height / 2.0));
    // The turn as two shears: every row of the result moves sideways by its own fraction of a
    // pixel, every column of the image up or down by its own; each pass mixes two neighbours
    // along one axis, which reads memory in order where a turn's four neighbours each pixel do
    // not. The two shears leave out terms of the turn's square, a fraction of a pixel for a few
    // degrees over a card's size; a larger turn, or a scale, draws the usual way.
    const double across = fromDevice.m21();
    const double along = fromDevice.m12();
    const auto approximate = [&](QPointF at) {
        const double x = (at.x() - centre.x()) + across * (at.y() - centre.y()) + width / 2.0;
        const double y = (at.y() - centre.y()) + along * (x - width / 2.0) + height / 2.0;
        return QPointF(x, y);
    };
    const QRectF bounds = toDevice.mapRect(QRectF(0, 0, width, height));
    const int left = int(std::floor(bounds.left())) - 1;
    const int top = int(std::floor(bounds.top())) - 1;
    const int turnedWidth = int(std::ceil(bounds.right())) + 1 - left;
    const int turnedHeight = int(std::ceil(bounds.bottom())) + 1 - top;
    for (const QPointF corner :
         {QPointF(left, top), QPointF(left + turnedWidth, top), QPointF(left, top + turnedHeight),
          QPointF(left + turnedWidth, top + turnedHeight)}) {
        const QPointF error = approximate(corner) - fromDevice.map(corner);
        if (std::max(std::abs(error.x()), std::abs(error.y())) > kMostSampleError)
            return false;
    }

    // Only the rows the painter can draw on are worked out.
    int firstRow = 0;
    int endRow = turnedHeight;
    if (painter.hasClipping()) {
        const QRectF drawable = painter.deviceTransform().mapRect(painter.clipBoundingRect());
        firstRow = std::max(firstRow, int(std::floor(drawable.top())) - top);
        endRow = std::min(endRow, int(std::ceil(drawable.bottom())) - top);
        if (endRow <= firstRow)
            return true;
    }

    Scratch& kept = scratch();
    // A row of the image's columns moved up or down into one of the result's rows, with a clear
    // column on each side; each is mixed sideways into the result while it is still in cache.
    kept.sheared.resize(std::size_t(width) + 2);
    kept.clearRow.assign(std::size_t(width), 0);
    kept.runs.clear();
    kept.weights.resize(4 * std::size_t(width));
    for (int x = 0; x < width; ++x) {
        const double offset = top - centre.y() + along * (x + 0.5 - width / 2.0) + height / 2.0;
        const double whole = std::floor(offset);
        if (kept.runs.empty() || kept.runs.back().rows != int(whole))
            kept.runs.push_back({x, x + 1, int(whole)});
        else
            kept.runs.back().to = x + 1;
        std::fill_n(kept.weights.begin() + 4 * x, 4, quint16(weightOf(offset - whole)));
    }
    quint32* sheared = kept.sheared.data() + 1;
    sheared[-1] = 0;
    sheared[width] = 0;
    drawInBands(
        painter, QPoint(left, top), turnedWidth, firstRow, endRow, [&](int row, quint32* out) {
            for (const Run& run : kept.runs) {
                const quint32* above = rowOf(image, source, row + run.rows, kept.clearRow);
                const quint32* below = rowOf(image, source, row + run.rows + 1, kept.clearRow);
                if (above == below)
                    std::fill(sheared + run.from, sheared + run.to, 0u);
                else
                    mixRow(sheared + run.from, above + run.from, below + run.from,
                           kept.weights.data() + 4 * run.from, run.to - run.from);
            }
            const double offset =
                left - centre.x() + across * (top + row + 0.5 - centre.y()) + width / 2.0;
            const double whole = std::floor(offset);
            const int shift = int(whole);
            const quint32 weight = weightOf(offset - whole);
            // Result pixel i mixes sheared columns i + shift and the next, padded by a clear one.
            const int first = std::max(0, -1 - shift);
            const int last = std::min(turnedWidth, width - shift);
            const quint32* in = sheared + shift;
            std::fill(out, out + first, 0u);
            if (last > first)
                mixRow(out + first, in + first, in + first + 1, weight, last - first);
            std::fill(out + std::max(first, last), out + turnedWidth, 0u);
        });
    return true;
}

bool drawSlightlyScaledImage(QPainter& painter, const QImage& image, const QRect& source,
                             const QTransform& toDevice)
{
    // A tenth either way: a linear mix of two neighbours then neither blurs nor skips a pixel.
    constexpr double kMostScale = 1.1;
    const double scale = toDevice.m11();
    if (image.format() != QImage::Format_ARGB32_Premultiplied || source.isEmpty() ||
        !image.rect().contains(source) || toDevice.type() > QTransform::TxScale ||
        std::abs(toDevice.m22() - scale) > 1e-9 * scale || scale < 1 / kMostScale ||
        scale > kMostScale)
        return false;
    const int width = source.width();
    const int height = source.height();
    const QRectF bounds = toDevice.mapRect(QRectF(0, 0, width, height));
    const int left = int(std::floor(bounds.left()));
    const int top = int(std::floor(bounds.top()));
    const int scaledWidth = int(std::ceil(bounds.right())) - left;
    int firstRow = 0;
    int endRow = int(std::ceil(bounds.bottom())) - top;
    if (painter.hasClipping()) {
        const QRectF drawable = painter.deviceTransform().mapRect(painter.clipBoundingRect());
        firstRow = std::max(firstRow, int(std::floor(drawable.top())) - top);
        endRow = std::min(endRow, int(std::ceil(drawable.bottom())) - top);
    }
    if (endRow <= firstRow || scaledWidth <= 0)
        return true;
    // Where a result pixel's centre falls in the image, in its pixels: between `whole` and the
    // next, `fraction` of the way.
    const auto sampled = [scale](int at, double origin) {
        const double position = (at + 0.5 - origin) / scale - 0.5;
        const double whole = std::floor(position);
        return std::pair{int(whole), position - whole};
    };
    Scratch& kept = scratch();
    // Each result column mixes two neighbouring columns of a row mixed from two image rows, with
    // a clear column on each side; columns that read the same neighbours' offset form one run.
    kept.sheared.assign(std::size_t(width) + 2, 0);
    kept.runs.clear();
    kept.weights.resize(4 * std::size_t(scaledWidth));
    for (int x = 0; x < scaledWidth; ++x) {
        const auto [column, fraction] = sampled(left + x, toDevice.dx());
        std::fill_n(kept.weights.begin() + 4 * x, 4, quint16(weightOf(fraction)));
        if (column < -1 || column >= width)
            continue;
        const int offset = column - x;
        if (kept.runs.empty() || kept.runs.back().rows != offset || kept.runs.back().to != x)
            kept.runs.push_back({x, x + 1, offset});
        else
            kept.runs.back().to = x + 1;
    }
    kept.clearRow.assign(std::size_t(width), 0);
    quint32* mixed = kept.sheared.data() + 1;
    drawInBands(
        painter, QPoint(left, top), scaledWidth, firstRow, endRow, [&](int row, quint32* out) {
            const auto [imageRow, fraction] = sampled(top + row, toDevice.dy());
            const quint32* above = rowOf(image, source, imageRow, kept.clearRow);
            const quint32* below = rowOf(image, source, imageRow + 1, kept.clearRow);
            if (above == below)
                std::fill(mixed, mixed + width, 0u);
            else
                mixRow(mixed, above, below, weightOf(fraction), width);
            std::fill(out, out + scaledWidth, 0u);
            for (const Run& run : kept.runs)
                mixRow(out + run.from, mixed + run.rows + run.from, mixed + run.rows + run.from + 1,
                       kept.weights.data() + 4 * run.from, run.to - run.from);
        });
    return true;
}

} // namespace toolkit
