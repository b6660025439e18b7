#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/render_component.h"

#include <optional>

namespace toolkit {

// Insets its child.
class Padding final : public RenderComponent {
public:
    Padding(EdgeInsets padding, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_padding(padding)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    EdgeInsets m_padding;
};

// Places its child by an alignment in the space it gets; with size factors it wraps the child.
class Align final : public RenderComponent {
public:
    explicit Align(ComponentPtr child, Alignment alignment = Alignment::center,
                   std::optional<double> widthFactor = std::nullopt,
                   std::optional<double> heightFactor = std::nullopt, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_alignment(alignment),
          m_widthFactor(widthFactor), m_heightFactor(heightFactor)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    Alignment m_alignment;
    std::optional<double> m_widthFactor;
    std::optional<double> m_heightFactor;
};

// Adds constraints to those of its parent.
class ConstrainedBox final : public RenderComponent {
public:
    ConstrainedBox(BoxConstraints constraints, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_constraints(constraints)
    {}

    // A box of a fixed width and/or height; unset dimensions follow the child.
    [[nodiscard]] static ComponentPtr
    sized(std::optional<double> width, std::optional<double> height, ComponentPtr child = nullptr);

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    BoxConstraints m_constraints;
};

// Gives its child the largest size of a width-to-height ratio its constraints allow.
class AspectRatio final : public RenderComponent {
public:
    AspectRatio(double ratio, ComponentPtr child, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)), m_ratio(ratio)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    double m_ratio;
};

} // namespace toolkit
