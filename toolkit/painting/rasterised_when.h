#pragma once

namespace toolkit {

// When a rasterised layer draws its children from an image of them. Turned: only while something
// above turns or skews them. TurnedOrStraight: under any transform that keeps the axes too, for
// children that move and grow as one (a dragged card lifting): the image is taken again only when
// they change or the scale moves a tenth from the one it was taken at, is resampled within that,
// and is drawn on whole device pixels, which a moving copy cannot be told from.
enum class RasterisedWhen { Turned, TurnedOrStraight };

} // namespace toolkit
