#pragma once

#include "toolkit/widgets/element.h"

#include <vector>

namespace toolkit {

class RenderBox;

// A component backed by a render box. Its element creates the box once, updates it from every
// new component of the same type and places the children's boxes in it, in order.
class RenderComponent : public Component {
public:
    explicit RenderComponent(std::vector<ComponentPtr> children = {}, Key key = {});

    [[nodiscard]] const std::vector<ComponentPtr>& children() const { return m_children; }
    [[nodiscard]] std::unique_ptr<Element> createElement() const override;

    [[nodiscard]] virtual std::unique_ptr<RenderBox>
    createRenderBox(BuildContext& context) const = 0;
    // Copies this component's settings onto a box it (or an earlier one of its type) created.
    virtual void updateRenderBox(BuildContext& context, RenderBox& box) const;

private:
    std::vector<ComponentPtr> m_children;
};

// The children list of a component with at most one child.
[[nodiscard]] std::vector<ComponentPtr> onlyChild(ComponentPtr child);

class RenderElement : public Element {
public:
    [[nodiscard]] RenderBox& renderBox() const { return *m_box; }
    [[nodiscard]] RenderBox* findRenderBox() const override { return m_box.get(); }
    void visitChildren(const std::function<void(Element&)>& visitor) override;

protected:
    void mount(Element* parent, ComponentPtr component, BuildOwner* owner) override;
    void update(ComponentPtr component) override;
    void performRebuild() override;
    void unmount() override;
    std::unique_ptr<Element> forgetChild(Element& child) override;
    void childRenderBoxChanged() override;

    // Matches the new child components with the current children: in place where type and key
    // agree, else by key, else by type among the unkeyed; the rest are removed.
    void updateChildren(const std::vector<ComponentPtr>& components);
    // The children a component of this element describes; builders that make their own
    // children inside layout describe none.
    virtual bool takesChildrenFromComponent() const { return true; }
    // Sets the single child outside of a component update (builders).
    void setSingleChild(ComponentPtr component);

private:
    void syncRenderChildren();
    [[nodiscard]] const RenderComponent& renderComponent() const
    {
        return static_cast<const RenderComponent&>(component());
    }

    std::unique_ptr<RenderBox> m_box;
    std::vector<std::unique_ptr<Element>> m_children;
    // Children not yet matched while updateChildren runs; a global key may take one away.
    std::vector<std::unique_ptr<Element>> m_unmatched;
    bool m_holdSync = false;
};

} // namespace toolkit
