#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/rendering/render_shifted_box.h"

namespace toolkit {

// Takes the size its parent gives (the smallest it allows) and lays its child out without
// limits, at the child's own size, placed by an alignment: the child may be larger than the
// box and paint past its edges.
class RenderOverflowBox final : public RenderShiftedBox {
public:
    explicit RenderOverflowBox(Alignment alignment = Alignment::center) : m_alignment(alignment) {}

    void setAlignment(Alignment alignment);

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;

private:
    Alignment m_alignment;
};

} // namespace toolkit
