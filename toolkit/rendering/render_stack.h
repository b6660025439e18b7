#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/rendering/render_container_box.h"

namespace toolkit {

// How a stack constrains its children that are not positioned.
enum class StackFit { Loose, Expand, Passthrough };

// Lays its children over each other. Children that are not positioned size the stack (the
// largest of them, or as large as allowed when there are none) and are placed by the
// alignment; positioned children are placed by their edges within the stack's box.
class RenderStack final : public RenderContainerBox {
public:
    explicit RenderStack(Alignment alignment = Alignment::topLeft, StackFit fit = StackFit::Loose)
        : m_alignment(alignment), m_fit(fit)
    {}

    void setAlignment(Alignment alignment);
    void setFit(StackFit fit);

protected:
    void setupParentData(RenderObject& child) override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;
    std::optional<double> computeDistanceToBaseline() override;

private:
    [[nodiscard]] BoxConstraints
    constraintsForNonPositioned(const BoxConstraints& constraints) const;
    template <typename Measure>
    [[nodiscard]] QSizeF sizeFor(const BoxConstraints& constraints, Measure measure);
    template <typename Query>
    [[nodiscard]] double largest(Query query);

    Alignment m_alignment;
    StackFit m_fit;
};

} // namespace toolkit
