/*
 * Describes overlapping children and where each one goes. Stack keeps the settings of its render
 * box, whereas Positioned makes no box and instead stores its edges in the parent data of its
 * child's box.
 */
#pragma once

#include "toolkit/rendering/render_stack.h"
#include "toolkit/rendering/stack_parent_data.h"
#include "toolkit/widgets/parent_data_component.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

// Children laid over each other, the last on top.
class Stack final : public RenderComponent {
public:
    Stack(std::vector<ComponentPtr> children, Alignment alignment = Alignment::topLeft,
          StackFit fit = StackFit::Loose, Key key = {})
        : RenderComponent(std::move(children), std::move(key)), m_alignment(alignment), m_fit(fit)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    Alignment m_alignment;
    StackFit m_fit;
};

// Places a child of a stack by its edges and size.
class Positioned final : public ParentDataComponent {
public:
    struct Edges {
        std::optional<double> left;
        std::optional<double> top;
        std::optional<double> right;
        std::optional<double> bottom;
        std::optional<double> width;
        std::optional<double> height;

        // Optionals compare by presence first, so an unset edge is unequal to one of 0.0.
        bool operator==(const Edges&) const = default;
    };

    Positioned(Edges edges, ComponentPtr child, Key key = {})
        : ParentDataComponent(std::move(child), std::move(key)), m_edges(edges)
    {}

    // A child that covers the whole stack.
    [[nodiscard]] static ComponentPtr fill(ComponentPtr child)
    {
        Edges edges;
        // Width and height stay unset, so the four zero edges alone place the child.
        edges.left = edges.top = edges.right = edges.bottom = 0.0;
        return std::make_shared<Positioned>(edges, std::move(child));
    }

    // Returns true only when the stored edges differed and were overwritten; applying the same
    // edges twice gives false the second time.
    bool applyParentData(RenderBox& box) const override;

private:
    Edges m_edges;
};

} // namespace toolkit
