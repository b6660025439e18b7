#include "toolkit/painting/color_matrix.h"

#include <QImage>

#include <algorithm>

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

void ColorMatrix::apply(QImage& image) const
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto& m = values;
    const auto clamp = [](double v) { return std::clamp(v, 0.0, 255.0); };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb plain = qUnpremultiply(line[x]);
            const double in[4] = {double(qRed(plain)), double(qGreen(plain)), double(qBlue(plain)),
                                  double(qAlpha(plain))};
            double out[4];
            for (int row = 0; row < 4; ++row) {
                const double* k = &m[row * 5];
                out[row] = clamp(k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4]);
            }
            line[x] = qPremultiply(
                qRgba(int(out[0] + 0.5), int(out[1] + 0.5), int(out[2] + 0.5), int(out[3] + 0.5)));
        }
    }
}

} // namespace toolkit
