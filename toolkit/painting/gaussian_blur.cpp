#include "toolkit/painting/gaussian_blur.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Sums of a box up to this wide fit 16 bits, and `Highpart` divides them exactly: its
// multiplier and shift were checked against the division for every sum of every odd width up
// to here (at 203 they first miss). Half-width lanes do twice the work of one instruction.
constexpr int kWidestHighpartBox = 201;

// floor(sum ÷ width) as the high half of a 16-bit multiplication and a shift.
struct Highpart {
    using Sum = std::uint16_t;
    explicit Highpart(int width)
    {
        while ((((1u << (17 + shift)) + unsigned(width) - 1) / unsigned(width)) < 65536u)
            ++shift;
        multiplier = std::uint16_t(((1u << (16 + shift)) + unsigned(width) - 1) / unsigned(width));
    }
    [[nodiscard]] std::uint8_t operator()(Sum sum) const
    {
        return std::uint8_t(std::uint16_t((std::uint32_t(sum) * multiplier) >> 16) >> shift);
    }
    std::uint16_t multiplier = 0;
    int shift = 0;
};

// The widest box whose sums `Reciprocal` divides exactly. (sum + ½) ÷ width lies at least
// ½ ÷ width away from the integers around it; a float multiplication strays less than a
// 30,000th from it for sums of up to 255 × width, so for boxes this narrow it truncates to
// the quotient. Every odd width up to here was checked against the division.
constexpr int kWidestReciprocalBox = 4097;

// floor(sum ÷ width) as one multiplication, which vectorises where a division does not.
struct Reciprocal {
    using Sum = std::int32_t;
    explicit Reciprocal(int width) : inverse(1.0f / float(width)) {}
    [[nodiscard]] std::uint8_t operator()(Sum sum) const
    {
        return std::uint8_t(std::int32_t((float(sum) + 0.5f) * inverse));
    }
    float inverse;
};

// The division itself, for boxes too wide for the reciprocal.
struct Quotient {
    using Sum = std::int32_t;
    explicit Quotient(int width) : width(width) {}
    [[nodiscard]] std::uint8_t operator()(Sum sum) const { return std::uint8_t(sum / width); }
    std::int32_t width;
};

// Box sums of `lanes` bytes side by side: each output row is the quotient of the sums, which
// then take in the row entering the box and give up the row leaving it. The lanes are
// independent, so a row of them advances as one vector operation.
template <typename Divide>
void advanceSums(std::uint8_t* out, typename Divide::Sum* sums, const std::uint8_t* enter,
                 const std::uint8_t* leave, std::size_t lanes, Divide divide)
{
    for (std::size_t x = 0; x < lanes; ++x) {
        out[x] = divide(sums[x]);
        sums[x] = typename Divide::Sum(sums[x] + enter[x] - leave[x]);
    }
}

// The 16-bit sums with the high half of the multiplication done by the instruction for it,
// sixteen lanes at a time, where there is one.
void advanceSums(std::uint8_t* out, std::uint16_t* sums, const std::uint8_t* enter,
                 const std::uint8_t* leave, std::size_t lanes, Highpart divide)
{
    std::size_t x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i multiplier = _mm_set1_epi16(short(divide.multiplier));
    const __m128i shift = _mm_cvtsi32_si128(divide.shift);
    for (; x + 16 <= lanes; x += 16) {
        auto* low = reinterpret_cast<__m128i*>(sums + x);
        auto* high = reinterpret_cast<__m128i*>(sums + x + 8);
        const __m128i lowSums = _mm_loadu_si128(low);
        const __m128i highSums = _mm_loadu_si128(high);
        const __m128i lowQuotients = _mm_srl_epi16(_mm_mulhi_epu16(lowSums, multiplier), shift);
        const __m128i highQuotients = _mm_srl_epi16(_mm_mulhi_epu16(highSums, multiplier), shift);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_packus_epi16(lowQuotients, highQuotients));
        const __m128i entering = _mm_loadu_si128(reinterpret_cast<const __m128i*>(enter + x));
        const __m128i leaving = _mm_loadu_si128(reinterpret_cast<const __m128i*>(leave + x));
        _mm_storeu_si128(low,
                         _mm_add_epi16(lowSums, _mm_sub_epi16(_mm_unpacklo_epi8(entering, zero),
                                                              _mm_unpacklo_epi8(leaving, zero))));
        _mm_storeu_si128(high,
                         _mm_add_epi16(highSums, _mm_sub_epi16(_mm_unpackhi_epi8(entering, zero),
                                                               _mm_unpackhi_epi8(leaving, zero))));
    }
#endif
    advanceSums<Highpart>(out + x, sums + x, enter + x, leave + x, lanes - x, divide);
}

// Rows blurred along their length at once: their pixels are interleaved so that a pixel of
// every row lies side by side, and the pass along them advances like one down columns. The
// lanes hold eight rows of four-byte pixels or thirty-two of one-byte ones.
constexpr std::size_t kInterleavedLanes = 32;

template <typename Pixel>
constexpr int kRowsAtOnce = int(kInterleavedLanes / sizeof(Pixel));

// The working memory of a blur, kept across its passes.
struct Scratch {
    std::vector<std::uint8_t> interleaved;
    std::vector<std::uint8_t> blurred;
    std::vector<std::uint8_t> source;
    std::vector<std::int32_t> sums;
    std::vector<std::uint16_t> narrowSums;
};

template <typename Sum>
Sum* sumsOf(Scratch& scratch, std::size_t count)
{
    if constexpr (sizeof(Sum) == sizeof(std::uint16_t)) {
        scratch.narrowSums.assign(count, 0);
        return scratch.narrowSums.data();
    } else {
        scratch.sums.assign(count, 0);
        return scratch.sums.data();
    }
}

// One running-sum pass of a box along every row, edges clamped. The channels of a pixel (the
// four of premultiplied ARGB, a mask's one) are summed side by side, so none needs unpacking. Each
// row is laid out with its edge pixels repeated `radius` times on both sides, so the running sum
// never tests its bounds.
template <typename Pixel, typename Divide>
void boxRows(std::uint8_t* pixels, int columns, int rows, std::ptrdiff_t stride, int radius,
             Divide divide, Scratch& scratch)
{
    if (columns <= 1)
        return;
    constexpr int rowsAtOnce = kRowsAtOnce<Pixel>;
    const int width = 2 * radius + 1;
    const int padded = columns + width;
    scratch.interleaved.assign(std::size_t(padded) * kInterleavedLanes, 0);
    scratch.blurred.resize(std::size_t(columns) * kInterleavedLanes);
    auto* interleaved = reinterpret_cast<Pixel*>(scratch.interleaved.data());
    const auto* blurred = reinterpret_cast<const Pixel*>(scratch.blurred.data());
    for (int top = 0; top < rows; top += rowsAtOnce) {
        const int count = std::min(rowsAtOnce, rows - top);
        for (int j = 0; j < count; ++j) {
            const auto* line = reinterpret_cast<const Pixel*>(pixels + (top + j) * stride);
            Pixel* lane = interleaved + j;
            for (int i = 0; i < radius; ++i)
                lane[std::size_t(i) * rowsAtOnce] = line[0];
            for (int i = 0; i < columns; ++i)
                lane[std::size_t(radius + i) * rowsAtOnce] = line[i];
            for (int i = radius + columns; i < padded; ++i)
                lane[std::size_t(i) * rowsAtOnce] = line[columns - 1];
        }
        const std::uint8_t* source = scratch.interleaved.data();
        typename Divide::Sum sums[kInterleavedLanes] = {};
        for (int k = 0; k < width; ++k)
            for (std::size_t x = 0; x < kInterleavedLanes; ++x)
                sums[x] += source[std::size_t(k) * kInterleavedLanes + x];
        std::uint8_t* out = scratch.blurred.data();
        for (int i = 0; i < columns; ++i)
            advanceSums(out + std::size_t(i) * kInterleavedLanes, sums,
                        source + std::size_t(i + width) * kInterleavedLanes,
                        source + std::size_t(i) * kInterleavedLanes, kInterleavedLanes, divide);
        for (int j = 0; j < count; ++j) {
            auto* line = reinterpret_cast<Pixel*>(pixels + (top + j) * stride);
            const Pixel* lane = blurred + j;
            for (int i = 0; i < columns; ++i)
                line[i] = lane[std::size_t(i) * rowsAtOnce];
        }
    }
}

// The same pass down every column at once, row after row: the rows are read in order instead
// of a pixel from each, which keeps a tall image's columns in the cache and lets the sums of a
// whole row advance together. The sums are those of `boxRows`, so the pixels come out the same.
template <typename Pixel, typename Divide>
void boxColumns(std::uint8_t* pixels, int columns, int rows, std::ptrdiff_t stride, int radius,
                Divide divide, Scratch& scratch)
{
    if (rows <= 1)
        return;
    const std::size_t bytes = std::size_t(columns) * sizeof(Pixel);
    scratch.source.resize(bytes * std::size_t(rows));
    for (int y = 0; y < rows; ++y)
        std::memcpy(scratch.source.data() + bytes * std::size_t(y), pixels + y * stride, bytes);
    const auto row = [&](int y) {
        return scratch.source.data() + bytes * std::size_t(std::clamp(y, 0, rows - 1));
    };
    typename Divide::Sum* sums = sumsOf<typename Divide::Sum>(scratch, bytes);
    for (int k = -radius; k <= radius; ++k) {
        const std::uint8_t* line = row(k);
        for (std::size_t x = 0; x < bytes; ++x)
            sums[x] += line[x];
    }
    for (int y = 0; y < rows; ++y)
        advanceSums(pixels + y * stride, sums, row(y + radius + 1), row(y - radius), bytes, divide);
}

template <typename Pixel, typename Divide>
void boxBlur(std::uint8_t* pixels, int columns, int rows, std::ptrdiff_t stride, int radius,
             Scratch& scratch)
{
    const Divide divide(2 * radius + 1);
    boxRows<Pixel>(pixels, columns, rows, stride, radius, divide, scratch);
    boxColumns<Pixel>(pixels, columns, rows, stride, radius, divide, scratch);
}

template <typename Pixel>
void blurPixels(std::uint8_t* pixels, int columns, int rows, std::ptrdiff_t stride, double sigma)
{
    Scratch scratch;
    for (const int radius : boxRadii(sigma)) {
        if (radius <= 0)
            continue;
        if (2 * radius + 1 <= kWidestHighpartBox)
            boxBlur<Pixel, Highpart>(pixels, columns, rows, stride, radius, scratch);
        else if (2 * radius + 1 <= kWidestReciprocalBox)
            boxBlur<Pixel, Reciprocal>(pixels, columns, rows, stride, radius, scratch);
        else
            boxBlur<Pixel, Quotient>(pixels, columns, rows, stride, radius, scratch);
    }
}

} // namespace

int gaussianBlurReach(double sigma)
{
    if (sigma <= 0.0)
        return 0;
    int reach = 0;
    for (const int radius : boxRadii(sigma))
        reach += std::max(radius, 0);
    return reach;
}

void gaussianBlur(QImage& image, double sigma)
{
    if (sigma <= 0.0 || image.isNull())
        return;
    if (image.format() == QImage::Format_Alpha8) {
        blurPixels<std::uint8_t>(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                                 sigma);
        return;
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    blurPixels<std::uint32_t>(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                              sigma);
}

} // namespace toolkit
