/*
 * Works out how far a layer tree may draw, with layerReach and layersReach calling each other down
 * the tree. One layer that cannot tell makes the answer none for everything above it, so none must
 * be kept apart from an empty rectangle, which means that nothing is drawn.
 */
#include "toolkit/painting/layer_reach.h"

#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/rasterised_layer.h"
#include "toolkit/painting/transform_layer.h"

#include <typeinfo>

namespace toolkit {

bool isPlainContainer(const Layer& layer)
{
    // Exact types are compared, since a class derived from one of these may draw more than its
    // children; a dynamic_cast would accept it.
    const std::type_info& type = typeid(layer);
    return type == typeid(ContainerLayer) || type == typeid(OffsetLayer) ||
           type == typeid(TransformLayer) || type == typeid(OpacityLayer) ||
           type == typeid(ClipPathLayer) || type == typeid(RasterisedLayer);
}

std::optional<QRectF> layerReach(const Layer& layer)
{
    if (const auto* picture = dynamic_cast<const PictureLayer*>(&layer))
        return picture->displayList().bounds();
    if (!isPlainContainer(layer))
        return std::nullopt;
    std::optional<QRectF> reach = layersReach(static_cast<const ContainerLayer&>(layer).children());
    if (!reach)
        return std::nullopt;
    if (const std::optional<QTransform> transform = layer.ownTransform()) {
        if (!transform->isAffine())
            return std::nullopt;
        reach = transform->mapRect(*reach);
    }
    if (const std::optional<LayerClip> shape = layer.clip();
        shape && shape->behavior != ClipBehavior::None)
        reach = *reach & shape->path.boundingRect();
    return reach;
}

std::optional<QRectF> layersReach(const std::vector<std::shared_ptr<Layer>>& layers)
{
    QRectF all;
    for (const std::shared_ptr<Layer>& layer : layers) {
        const std::optional<QRectF> reach = layerReach(*layer);
        if (!reach)
            return std::nullopt;
        // An empty but placed rectangle, say one of no width at x = 500, would stretch the union
        // out to it.
        if (!reach->isEmpty())
            all = all.isEmpty() ? *reach : all | *reach;
    }
    return all;
}

} // namespace toolkit
