#pragma once

#include <array>

class QImage;

namespace toolkit {

// A 4×5 matrix applied to non-premultiplied RGBA with channels in [0, 255]: row by row, each
// output channel is the dot product with (r, g, b, a) plus the fifth column.
struct ColorMatrix {
    std::array<double, 20> values{1, 0, 0, 0, 0, //
                                  0, 1, 0, 0, 0, //
                                  0, 0, 1, 0, 0, //
                                  0, 0, 0, 1, 0};

    [[nodiscard]] static ColorMatrix saturation(double amount);
    void apply(QImage& image) const;

    bool operator==(const ColorMatrix&) const = default;
};

} // namespace toolkit
