#pragma once

class QImage;

namespace toolkit {

// Blurs a premultiplied ARGB image, or an alpha mask, in place with three box passes per axis,
// which approximate a Gaussian of the given sigma (in pixels) closely enough for shadows and
// frosted backdrops. Other formats are blurred as premultiplied ARGB.
void gaussianBlur(QImage& image, double sigma);

// How many pixels away a blur of `sigma` reaches: a pixel takes in those within it on each side.
[[nodiscard]] int gaussianBlurReach(double sigma);

} // namespace toolkit
