#pragma once

#include "toolkit/painting/layer.h"

#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

// The rectangle, in the coordinates the layer is composed in, outside which composing it
// changes no pixel; none where a layer beneath cannot tell (an effect of its own, a layer that
// draws as it likes). A layer with a reach draws nothing but its pictures and plain containers,
// so it draws the same while it and every layer below it stay the same objects, placed alike.
[[nodiscard]] std::optional<QRectF> layerReach(const Layer& layer);
// The union of the layers' reaches; none when one of them has none.
[[nodiscard]] std::optional<QRectF> layersReach(const std::vector<std::shared_ptr<Layer>>& layers);

// Whether the layer is one of the containers that compose their children as they are, apart
// from a transform, a clip or an opacity of their own.
[[nodiscard]] bool isPlainContainer(const Layer& layer);

} // namespace toolkit
