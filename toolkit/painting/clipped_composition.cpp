/*
 * Walks a layer tree downwards and accepts it only if every layer reached is of a listed kind,
 * stopping at the first that is not. Pictures are leaves, judged by their display list.
 */
#include "toolkit/painting/clipped_composition.h"

#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/color_filter_layer.h"
#include "toolkit/painting/gradient_mask_layer.h"
#include "toolkit/painting/offset_layer.h"
#include "toolkit/painting/opacity_layer.h"
#include "toolkit/painting/picture_layer.h"
#include "toolkit/painting/transform_layer.h"

#include <algorithm>
#include <typeinfo>

namespace toolkit {

bool composesAlikeWithinClips(const Layer& layer)
{
    // Compares the exact dynamic type, so a class derived from a listed one is refused until it is
    // added here; the match is also what makes the static casts below valid.
    const std::type_info& type = typeid(layer);
    if (type == typeid(PictureLayer))
        return !static_cast<const PictureLayer&>(layer).displayList().blursGroups();
    // Each of these composes a pixel from the same pixels of its children, whatever the clip.
    if (type != typeid(ContainerLayer) && type != typeid(OffsetLayer) &&
        type != typeid(TransformLayer) && type != typeid(OpacityLayer) &&
        type != typeid(ClipPathLayer) && type != typeid(GradientMaskLayer) &&
        type != typeid(ColorFilterLayer))
        return false;
    const auto& children = static_cast<const ContainerLayer&>(layer).children();
    return std::all_of(children.begin(), children.end(),
                       [](const auto& child) { return composesAlikeWithinClips(*child); });
}

} // namespace toolkit
