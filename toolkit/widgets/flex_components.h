#pragma once

#include "toolkit/rendering/flex_parent_data.h"
#include "toolkit/rendering/render_flex.h"
#include "toolkit/widgets/parent_data_component.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

// A row or column of children. Rows follow the ambient reading direction.
class Flex final : public RenderComponent {
public:
    Flex(FlexOptions options, std::vector<ComponentPtr> children, Key key = {})
        : RenderComponent(std::move(children), std::move(key)), m_options(options)
    {}

    [[nodiscard]] static ComponentPtr row(std::vector<ComponentPtr> children,
                                          FlexOptions options = {});
    [[nodiscard]] static ComponentPtr column(std::vector<ComponentPtr> children,
                                             FlexOptions options = {});

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    [[nodiscard]] FlexOptions resolved(BuildContext& context) const;

    FlexOptions m_options;
};

// Gives a child of a row or column a share of the free space.
class Flexible final : public ParentDataComponent {
public:
    Flexible(ComponentPtr child, int flex = 1, FlexFit fit = FlexFit::Loose, Key key = {})
        : ParentDataComponent(std::move(child), std::move(key)), m_flex(flex), m_fit(fit)
    {}

    // A flexible child that fills its share.
    [[nodiscard]] static ComponentPtr expanded(ComponentPtr child, int flex = 1)
    {
        return std::make_shared<Flexible>(std::move(child), flex, FlexFit::Tight);
    }

    bool applyParentData(RenderBox& box) const override;

private:
    int m_flex;
    FlexFit m_fit;
};

} // namespace toolkit
