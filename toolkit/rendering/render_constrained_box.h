#pragma once

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

// Adds constraints of its own to those of its parent (clamped into the parent's). Sized boxes
// are tight constraints in one or both dimensions.
class RenderConstrainedBox final : public RenderProxyBox {
public:
    explicit RenderConstrainedBox(BoxConstraints additional) : m_additional(additional) {}

    [[nodiscard]] const BoxConstraints& additionalConstraints() const { return m_additional; }
    void setAdditionalConstraints(BoxConstraints additional);

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;

private:
    BoxConstraints m_additional;
};

} // namespace toolkit
