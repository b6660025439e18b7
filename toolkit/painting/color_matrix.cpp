#include "toolkit/painting/color_matrix.h"

#include <QImage>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace toolkit {

ColorMatrix ColorMatrix::saturation(double amount)
{
    // Luminance weights of Rec. 709.
    constexpr double r = 0.2126, g = 0.7152, b = 0.0722;
    const double s = amount, i = 1 - amount;
    return {{r * i + s, g * i,     b * i,     0, 0, //
             r * i,     g * i + s, b * i,     0, 0, //
             r * i,     g * i,     b * i + s, 0, 0, //
             0,         0,         0,         1, 0}};
}

namespace {

// One non-premultiplied pixel through the matrix, in doubles: what every pixel comes out as.
QRgb filtered(const std::array<double, 20>& m, QRgb plain)
{
    const double in[4] = {double(qRed(plain)), double(qGreen(plain)), double(qBlue(plain)),
                          double(qAlpha(plain))};
    int out[4];
    for (int row = 0; row < 4; ++row) {
        const double* k = &m[std::size_t(row * 5)];
        const double v = k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4];
        out[row] = int(std::clamp(v, 0.0, 255.0) + 0.5);
    }
    return qRgba(out[0], out[1], out[2], out[3]);
}

#if defined(__SSE2__)
// The same sums in floats, a pixel's four channels at once, in the order of its bytes (blue,
// green, red, alpha). A float result strays from the double one by less than `margin`; only
// where a channel lies that close to halfway between two values could the two round apart,
// and there the pixel is worked out in doubles instead, so every pixel comes out the same.
class FloatFilter {
public:
    explicit FloatFilter(const std::array<double, 20>& m)
    {
        const auto column = [&m](int c) {
            return _mm_setr_ps(float(m[std::size_t(10 + c)]), float(m[std::size_t(5 + c)]),
                               float(m[std::size_t(c)]), float(m[std::size_t(15 + c)]));
        };
        m_red = column(0);
        m_green = column(1);
        m_blue = column(2);
        m_alpha = column(3);
        m_offset = column(4);
        // Every product and partial sum rounds to within 2⁻²⁴ of its size, the coefficients
        // too; sixteen times the largest sum any channel can reach bounds all of it.
        double largest = 0;
        for (int row = 0; row < 4; ++row) {
            double sum = std::abs(m[std::size_t(row * 5 + 4)]);
            for (int c = 0; c < 4; ++c)
                sum += 255 * std::abs(m[std::size_t(row * 5 + c)]);
            largest = std::max(largest, sum);
        }
        const float margin = float(largest * std::ldexp(1.0, -20));
        m_low = _mm_set1_ps(margin);
        m_high = _mm_set1_ps(1.0f - margin);
    }

    // The filtered pixel, or false where the floats cannot be trusted to round as doubles do.
    bool apply(QRgb plain, QRgb& out) const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i bytes = _mm_cvtsi32_si128(int(plain));
        const __m128 in = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
        const __m128 blue = _mm_shuffle_ps(in, in, _MM_SHUFFLE(0, 0, 0, 0));
        const __m128 green = _mm_shuffle_ps(in, in, _MM_SHUFFLE(1, 1, 1, 1));
        const __m128 red = _mm_shuffle_ps(in, in, _MM_SHUFFLE(2, 2, 2, 2));
        const __m128 alpha = _mm_shuffle_ps(in, in, _MM_SHUFFLE(3, 3, 3, 3));
        __m128 v = _mm_add_ps(_mm_mul_ps(m_red, red), _mm_mul_ps(m_green, green));
        v = _mm_add_ps(v, _mm_mul_ps(m_blue, blue));
        v = _mm_add_ps(v, _mm_mul_ps(m_alpha, alpha));
        v = _mm_add_ps(v, m_offset);
        v = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(255.0f));
        const __m128 rounded = _mm_add_ps(v, _mm_set1_ps(0.5f));
        const __m128i channels = _mm_cvttps_epi32(rounded);
        const __m128 fraction = _mm_sub_ps(rounded, _mm_cvtepi32_ps(channels));
        const __m128 unsure =
            _mm_or_ps(_mm_cmplt_ps(fraction, m_low), _mm_cmpgt_ps(fraction, m_high));
        if (_mm_movemask_ps(unsure) != 0)
            return false;
        const __m128i words = _mm_packs_epi32(channels, zero);
        out = QRgb(_mm_cvtsi128_si32(_mm_packus_epi16(words, zero)));
        return true;
    }

private:
    __m128 m_red, m_green, m_blue, m_alpha, m_offset;
    __m128 m_low, m_high;
};
#endif

} // namespace

void ColorMatrix::apply(QImage& image) const
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
#if defined(__SSE2__)
    const FloatFilter fast(values);
#endif
    // Backdrops and groups hold runs of one colour; a pixel equal to the last one filtered is
    // filtered the same.
    QRgb lastIn = 0;
    QRgb lastOut = qPremultiply(filtered(values, 0));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (pixel != lastIn) {
                const QRgb plain = qUnpremultiply(pixel);
                QRgb out;
#if defined(__SSE2__)
                if (!fast.apply(plain, out))
                    out = filtered(values, plain);
#else
                out = filtered(values, plain);
#endif
                lastIn = pixel;
                lastOut = qPremultiply(out);
            }
            line[x] = lastOut;
        }
    }
}

} // namespace toolkit
