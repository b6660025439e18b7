#pragma once

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Sizes itself to a width-to-height ratio as large as its constraints allow: the full width
// when that is bounded, else the full height, then brought within the constraints with the
// ratio kept as long as they let it. The child gets exactly that size.
class RenderAspectRatio final : public RenderProxyBox {
public:
    // `ratio` is width over height, finite and above 0.
    explicit RenderAspectRatio(double ratio);

    [[nodiscard]] double aspectRatio() const { return m_ratio; }
    void setAspectRatio(double ratio);

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;

private:
    [[nodiscard]] QSizeF sizeFor(const BoxConstraints& constraints) const;

    double m_ratio;
};

} // namespace toolkit
