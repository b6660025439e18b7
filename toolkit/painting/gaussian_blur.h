#pragma once

class QImage;

namespace toolkit {

// Blurs a premultiplied ARGB image, or an alpha mask, in place with three box passes per axis,
// which approximate a Gaussian of the given sigma (in pixels) closely enough for shadows and
// frosted backdrops. Other formats are blurred as premultiplied ARGB.
void gaussianBlur(QImage& image, double sigma);

} // namespace toolkit
