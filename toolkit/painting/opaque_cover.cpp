#include "toolkit/painting/opaque_cover.h"

#include "toolkit/painting/display_list.h"
#include "toolkit/painting/later_cover.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/picture_layer.h"

#include <algorithm>
#include <typeinfo>
#include <variant>

namespace toolkit {
namespace {

// Whether the path holds the area: a rectangle around it, or a rounded shape with a band inside
// it that does (a rounded surface filled under a clip of its own shape). The path's own test
// counts an edge on the area's edge as crossing it, and a background's fill is exactly as large
// as the view.
bool shapeHolds(const QPainterPath& path, const QRectF& area)
{
    const QRectF bounds = path.boundingRect();
    if (!bounds.contains(area))
        return false;
    // The bands are kept a hair inside the shape, whose straight sides they reach.
    constexpr double kHair = 1.0 / 512;
    const std::vector<QRectF> inside = rectanglesInside(path);
    return std::any_of(inside.begin(), inside.end(), [&](const QRectF& band) {
        return band.adjusted(-kHair, -kHair, kHair, kHair).contains(area);
    });
}

bool opensWithOpaqueCover(const DisplayList& list, const QRectF& area)
{
    if (list.isEmpty())
        return false;
    const DisplayList::Command& first = list.commands().front();
    if (const auto* nested = std::get_if<DisplayList::DrawPicture>(&first))
        return nested->picture && opensWithOpaqueCover(*nested->picture, area);
    const auto* fill = std::get_if<DisplayList::FillPath>(&first);
    if (!fill)
        return false;
    // Source-over an opaque colour writes the colour itself, whatever lies beneath.
    const bool writesItsColour = fill->blend == QPainter::CompositionMode_SourceOver ||
                                 fill->blend == QPainter::CompositionMode_Source;
    return writesItsColour && fill->brush.style() == Qt::SolidPattern &&
           fill->brush.color().alpha() == 255 && shapeHolds(fill->path, area);
}

} // namespace

bool opensWithOpaqueCover(const Layer& layer, QRectF area)
{
    const Layer* at = &layer;
    while (true) {
        if (const auto* picture = dynamic_cast<const PictureLayer*>(at))
            return opensWithOpaqueCover(picture->displayList(), area);
        // A layer of any other kind may clip, fade or transform what it holds.
        const std::type_info& type = typeid(*at);
        if (type != typeid(ContainerLayer) && type != typeid(OffsetLayer))
            return false;
        if (const auto* offset = dynamic_cast<const OffsetLayer*>(at))
            area.translate(-offset->offset());
        const auto& children = static_cast<const ContainerLayer*>(at)->children();
        if (children.empty())
            return false;
        at = children.front().get();
    }
}

} // namespace toolkit
