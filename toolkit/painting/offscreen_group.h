#pragma once

#include <QPainter>

#include <functional>
#include <optional>

namespace toolkit {

// Draws `draw` into a transparent device-resolution image covering `bounds` (in the painter's
// current coordinates; the painter's clip, or its whole device, without bounds), lets `finish`
// change the image (given the image's top left in device pixels), then
// composites it back at the same place. Groups are how opacity, soft clips and filters apply
// to a subtree as a whole rather than to each of its strokes.
void composeOffscreen(QPainter& painter, const std::optional<QRectF>& bounds,
                      const std::function<void(QPainter&)>& draw,
                      const std::function<void(QImage&, QPoint origin)>& finish);

// Lets go of the images the calling thread keeps for its groups while none is open, and tells
// whether it held one. They serve the frames of a motion; once it has ended they would hold a
// window's worth of memory (the fade of a dialog) until the next one.
bool releaseSpareGroupImages();

} // namespace toolkit
