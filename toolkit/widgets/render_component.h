#pragma once

#include "toolkit/widgets/element.h"

#include <vector>

namespace toolkit {

class RenderBox;
class RenderObject;

// A component backed by a render node of any layout protocol. Its element creates the node
// once, updates it from every new component of the same type and places the children's nodes
// in it, in order.
class RenderObjectComponent : public Component {
public:
    explicit RenderObjectComponent(std::vector<ComponentPtr> children = {}, Key key = {});

    [[nodiscard]] const std::vector<ComponentPtr>& children() const { return m_children; }
    [[nodiscard]] std::unique_ptr<Element> createElement() const override;

    [[nodiscard]] virtual std::unique_ptr<RenderObject>
    createRenderObject(BuildContext& context) const = 0;
    // Copies this component's settings onto a node it (or an earlier one of its type) created.
    virtual void updateRenderObject(BuildContext& context, RenderObject& node) const;

private:
    std::vector<ComponentPtr> m_children;
};

// A component backed by a render box.
class RenderComponent : public RenderObjectComponent {
public:
    using RenderObjectComponent::RenderObjectComponent;

    [[nodiscard]] std::unique_ptr<RenderObject>
    createRenderObject(BuildContext& context) const final;
    void updateRenderObject(BuildContext& context, RenderObject& node) const final;

    [[nodiscard]] virtual std::unique_ptr<RenderBox>
    createRenderBox(BuildContext& context) const = 0;
    virtual void updateRenderBox(BuildContext& context, RenderBox& box) const;
};

// The children list of a component with at most one child.
[[nodiscard]] std::vector<ComponentPtr> onlyChild(ComponentPtr child);

class RenderElement : public Element {
public:
    [[nodiscard]] RenderObject& renderObject() const { return *m_node; }
    // The node of an element whose component is a RenderComponent.
    [[nodiscard]] RenderBox& renderBox() const;
    [[nodiscard]] RenderObject* findRenderObject() const override { return m_node.get(); }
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
    [[nodiscard]] const RenderObjectComponent& renderComponent() const
    {
        return static_cast<const RenderObjectComponent&>(component());
    }

    std::unique_ptr<RenderObject> m_node;
    std::vector<std::unique_ptr<Element>> m_children;
    // Children not yet matched while updateChildren runs; a global key may take one away.
    std::vector<std::unique_ptr<Element>> m_unmatched;
    bool m_holdSync = false;
    // Whether a child's render node changed while the sync was held.
    bool m_childNodesChanged = false;
};

} // namespace toolkit
