#pragma once

#include <QRectF>

namespace toolkit {

class Layer;

// Whether composing the layer paints every point of `area` (in the coordinates the layer is
// placed in) opaquely before anything else: its first drawing, reached through offsets and plain
// groups only, is a solid opaque fill holding the area. Nothing that was under the area then
// shows through, so an image the layer is composed into need not be cleared first. False
// wherever that cannot be told cheaply.
[[nodiscard]] bool opensWithOpaqueCover(const Layer& layer, QRectF area);

} // namespace toolkit
