/*
 * Hands the asset, the look and the device pixel ratio to a render image when it is created and
 * again at each update; the shared cache is passed at creation alone.
 */
#include "toolkit/widgets/image.h"

#include "toolkit/painting/asset_image_cache.h"
#include "toolkit/widgets/media_scope.h"

namespace toolkit {

std::unique_ptr<RenderBox> Image::createRenderBox(BuildContext& context) const
{
    return std::make_unique<RenderImage>(m_asset, m_look, MediaScope::devicePixelRatioOf(context),
                                         AssetImageCache::shared());
}

void Image::updateRenderBox(BuildContext& context, RenderBox& box) const
{
    auto& image = static_cast<RenderImage&>(box);
    image.setAsset(m_asset);
    image.setLook(m_look);
    image.setDevicePixelRatio(MediaScope::devicePixelRatioOf(context));
}

} // namespace toolkit
