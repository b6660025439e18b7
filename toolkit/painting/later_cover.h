#pragma once

#include "toolkit/painting/display_list.h"

#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <cstddef>
#include <optional>
#include <vector>

namespace toolkit {

class Layer;

// The whole device pixels that the commands of `list` from `begin` to the end of the level
// they start in paint over with an opaque colour, whatever lay beneath: each lies wholly
// inside an opaque solid source-over fill that nothing clips but what clips the level already.
// A fill drawn just before them need not write those pixels, which are written again. `device`
// is the device transform at `begin`; only fills under translations and scales count, and only
// among the next `lookahead` commands. The painter must draw at full opacity. Where `within` is
// given, only the cover inside it: a caller asking about a small area need not unite the covers
// of far fills.
[[nodiscard]] QRegion laterCover(const DisplayList& list, std::size_t begin,
                                 const QTransform& device, std::size_t lookahead,
                                 std::optional<QRect> within = std::nullopt);

// Whether the fill writes its colour wherever it covers a pixel whole, whatever lay beneath: an
// opaque solid colour, source-over or source.
[[nodiscard]] bool coversOpaquely(const DisplayList::FillPath& fill);

// Rectangles, in the path's coordinates, that lie wholly inside the path: the path itself when
// it is a rectangle, else a band across and a band down where its corners are rounded (either
// may be missing).
[[nodiscard]] std::vector<QRectF> rectanglesInside(const QPainterPath& path);

// The device pixels wholly inside `rect`; empty when it holds none.
[[nodiscard]] QRect wholePixelsIn(const QRectF& rect);

// The whole device pixels that composing the layer paints over opaquely, united with `known`:
// the covers of its pictures, reached through offsets, plain groups, scales and rectangular
// clips (which keep what lies inside them), under the device transform `device`. A group
// clipped to pixels that `known` holds adds nothing and is not searched.
[[nodiscard]] QRegion layerCover(const Layer& layer, const QTransform& device,
                                 const QRegion& known = {});

} // namespace toolkit
