#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/painting/box_fit.h"
#include "toolkit/rendering/render_box.h"

#include <QString>

#include <optional>

namespace toolkit {

class AssetImageCache;

// How an image is sized and drawn.
struct ImageLook {
    // Either side unset follows the picture's own size, proportions kept.
    std::optional<double> width;
    std::optional<double> height;
    BoxFit fit = BoxFit::Contain;
    Alignment alignment = Alignment::center;

    bool operator==(const ImageLook&) const = default;
};

// A picture from the assets drawn into its box by the look's fit and alignment, at the device
// pixels of the screen it is drawn for, so that it stays sharp at any scale. What overflows the
// box is not drawn. An asset that cannot be read draws nothing and takes the size it would have
// had without a picture.
class RenderImage final : public RenderBox {
public:
    RenderImage(QString asset, ImageLook look, double devicePixelRatio, AssetImageCache& cache);

    [[nodiscard]] const QString& asset() const { return m_asset; }
    void setAsset(const QString& asset);
    void setLook(const ImageLook& look);
    void setDevicePixelRatio(double devicePixelRatio);

    void paint(PaintingContext& context, QPointF offset) override;

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;
    bool hitTestSelf(QPointF position) override;

private:
    [[nodiscard]] QSizeF sizeFor(const BoxConstraints& constraints);

    QString m_asset;
    ImageLook m_look;
    double m_devicePixelRatio;
    AssetImageCache& m_cache;
};

} // namespace toolkit
