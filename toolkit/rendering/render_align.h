#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/rendering/render_shifted_box.h"

#include <optional>

namespace toolkit {

// Places its child by an alignment. It is as large as allowed in a bounded dimension, unless a
// size factor is given, which makes it that multiple of the child's size (and it shrinks to the
// child in an unbounded dimension).
class RenderAlign final : public RenderShiftedBox {
public:
    explicit RenderAlign(Alignment alignment = Alignment::center,
                         std::optional<double> widthFactor = std::nullopt,
                         std::optional<double> heightFactor = std::nullopt)
        : m_alignment(alignment), m_widthFactor(widthFactor), m_heightFactor(heightFactor)
    {}

    void setAlignment(Alignment alignment);
    void setFactors(std::optional<double> widthFactor, std::optional<double> heightFactor);

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;

private:
    [[nodiscard]] QSizeF sizeFor(const BoxConstraints& constraints, QSizeF childSize) const;

    Alignment m_alignment;
    std::optional<double> m_widthFactor;
    std::optional<double> m_heightFactor;
};

} // namespace toolkit
