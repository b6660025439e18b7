#pragma once

#include "toolkit/widgets/element.h"

namespace toolkit {

class RenderBox;

// Sets what a layout keeps on its child (flex factor, stack position) from above the child,
// without a render box of its own.
class ParentDataComponent : public Component {
public:
    explicit ParentDataComponent(ComponentPtr child, Key key = {})
        : Component(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<Element> createElement() const override;

    // Writes the data onto the child's box; returns whether anything changed.
    virtual bool applyParentData(RenderBox& box) const = 0;

private:
    ComponentPtr m_child;
};

class ParentDataElement final : public ComponentElement {
protected:
    void update(ComponentPtr component) override;
    void childRenderBoxChanged() override;
    ComponentPtr build() override
    {
        return static_cast<const ParentDataComponent&>(component()).child();
    }

private:
    void apply();
};

} // namespace toolkit
