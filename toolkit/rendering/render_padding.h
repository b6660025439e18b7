/*
 * Declares a box that overrides sizing only and inherits painting, hit testing and the baseline
 * from its shifted base.
 */
#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/rendering/render_shifted_box.h"

namespace toolkit {

// Insets its child by the padding.
class RenderPadding final : public RenderShiftedBox {
public:
    explicit RenderPadding(EdgeInsets padding) : m_padding(padding) {}

    [[nodiscard]] const EdgeInsets& padding() const { return m_padding; }
    void setPadding(EdgeInsets padding);

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;

private:
    // Feeds both the size and the child's offset, so later changes go through setPadding, which
    // requests a new layout.
    EdgeInsets m_padding;
};

} // namespace toolkit
