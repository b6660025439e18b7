#pragma once

#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/render_component.h"

#include <memory>

namespace toolkit {

// A render component whose element owns the focus node of its subtree, as a Focus around its
// child would: a control that shows a box of its own anyway saves the Focus element and its
// component on every build.
class FocusRenderComponent : public RenderComponent {
public:
    // `focus` is borrowed from the state that builds the component, which outlives the element;
    // none places no node. Only a plain node is held: no scope, no group, no autofocus.
    FocusRenderComponent(const FocusOptions* focus, std::vector<ComponentPtr> children,
                         Key key = {})
        : RenderComponent(std::move(children), std::move(key)), m_focus(focus)
    {}

    [[nodiscard]] const FocusOptions* focusOptions() const { return m_focus; }
    [[nodiscard]] std::unique_ptr<Element> createElement() const final;

    // The node's area in the coordinates of the box; the whole box unless a component says
    // otherwise.
    [[nodiscard]] virtual QRectF focusRectIn(const RenderBox& box) const;

private:
    const FocusOptions* m_focus;
};

// Found by its type where a focus node is looked for above an element.
class FocusRenderElement final : public RenderElement {
public:
    // The node that focus nodes below attach to; none while the component asks for none.
    [[nodiscard]] FocusNode* node() const { return m_node.get(); }
    // Attaches the node to the nearest focus node above, as it is now.
    void attachToParent();

protected:
    void mount(Element* parent, ComponentPtr component, BuildOwner* owner) override;
    void update(ComponentPtr component) override;
    void activate() override;
    void unmount() override;

private:
    [[nodiscard]] const FocusRenderComponent& focusComponent() const
    {
        return static_cast<const FocusRenderComponent&>(component());
    }
    void hold(const FocusOptions& options, Element* parent);
    void configure(const FocusOptions& options);
    void focusChanged();

    std::unique_ptr<FocusNode> m_node;
    ListenerSubscription m_subscription;
    bool m_hadFocus = false;
};

} // namespace toolkit
