#pragma once

#include "toolkit/rendering/render_image.h"
#include "toolkit/widgets/render_component.h"

#include <QString>

namespace toolkit {

// A picture from the assets (a file path or a Qt resource, ":/..."; PNG or SVG) drawn at the
// screen's device pixel ratio. Pictures are decoded once and kept per size and ratio in the
// shared `AssetImageCache`. It adds nothing to the accessibility tree: a picture that says
// something is labelled by its parent.
class Image final : public RenderComponent {
public:
    explicit Image(QString asset, ImageLook look = {}, Key key = {})
        : RenderComponent({}, std::move(key)), m_asset(std::move(asset)), m_look(look)
    {}

    [[nodiscard]] const QString& asset() const { return m_asset; }

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    QString m_asset;
    ImageLook m_look;
};

} // namespace toolkit
