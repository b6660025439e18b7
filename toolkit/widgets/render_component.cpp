/*
 * Ties components to render nodes. A RenderElement has its component create the node on mount,
 * lets later components update that node in place, and matches its child elements to the new child
 * components. It then hands the children's render nodes to its own node. That step is held back
 * while children are being matched, so many changes lead to a single hand-over.
 */
#include "toolkit/widgets/render_component.h"

#include "toolkit/rendering/render_box.h"

namespace toolkit {

RenderObjectComponent::RenderObjectComponent(std::vector<ComponentPtr> children, Key key)
    : Component(std::move(key)), m_children(std::move(children))
{}

std::unique_ptr<Element> RenderObjectComponent::createElement() const
{
    return std::make_unique<RenderElement>();
}

void RenderObjectComponent::updateRenderObject(BuildContext&, RenderObject&) const {}

std::unique_ptr<RenderObject> RenderComponent::createRenderObject(BuildContext& context) const
{
    return createRenderBox(context);
}

void RenderComponent::updateRenderObject(BuildContext& context, RenderObject& node) const
{
    // The cast holds because createRenderObject above makes a RenderBox.
    updateRenderBox(context, static_cast<RenderBox&>(node));
}

void RenderComponent::updateRenderBox(BuildContext&, RenderBox&) const {}

// A null child gives an empty list, so the list never holds a null entry.
std::vector<ComponentPtr> onlyChild(ComponentPtr child)
{
    std::vector<ComponentPtr> children;
    if (child)
        children.push_back(std::move(child));
    return children;
}

// Usable only between mount and unmount, while the node exists, and only if the node is a
// RenderBox.
RenderBox& RenderElement::renderBox() const
{
    return static_cast<RenderBox&>(*m_node);
}

void RenderElement::visitChildren(const std::function<void(Element&)>& visitor)
{
    for (const auto& child : m_children)
        visitor(*child);
}

void RenderElement::mount(Element* parent, ComponentPtr component, BuildOwner* owner)
{
    Element::mount(parent, std::move(component), owner);
    // The node must exist before the children are updated, since their render nodes are attached
    // to it.
    m_node = renderComponent().createRenderObject(*this);
    m_dirty = false;
    if (takesChildrenFromComponent())
        updateChildren(renderComponent().children());
}

void RenderElement::update(ComponentPtr component)
{
    Element::update(std::move(component));
    renderComponent().updateRenderObject(*this, *m_node);
    m_dirty = false;
    if (takesChildrenFromComponent())
        updateChildren(renderComponent().children());
}

// Refreshes the node from the same component; the child list is not touched.
void RenderElement::performRebuild()
{
    m_dirty = false;
    renderComponent().updateRenderObject(*this, *m_node);
}

void RenderElement::unmount()
{
    // Children go first and this element's node last, so the node outlives the elements below it.
    for (auto& child : m_children)
        child->unmount();
    m_children.clear();
    Element::unmount();
    m_node.reset();
}

std::unique_ptr<Element> RenderElement::forgetChild(Element& child)
{
    // During updateChildren the wanted child may still wait in the old list. Its slot is left
    // empty there, because the matching goes by index.
    for (auto& entry : m_unmatched) {
        if (entry.get() == &child)
            return std::move(entry);
    }
    for (auto& entry : m_children) {
        if (entry.get() == &child) {
            auto taken = std::move(entry);
            std::erase(m_children, nullptr);
            return taken;
        }
    }
    return nullptr;
}

void RenderElement::childRenderBoxChanged()
{
    // In the middle of an update the child list is incomplete, so the change is only noted and
    // updateChildren syncs at the end.
    if (m_holdSync)
        m_childNodesChanged = true;
    else
        syncRenderChildren();
}

void RenderElement::syncRenderChildren()
{
    std::vector<RenderObject*> nodes;
    nodes.reserve(m_children.size());
    for (const auto& child : m_children) {
        // A child without a render node yet is left out.
        if (RenderObject* node = child->findRenderObject())
            nodes.push_back(node);
    }
    m_node->setChildren(nodes);
}

void RenderElement::updateChildren(const std::vector<ComponentPtr>& components)
{
    m_holdSync = true;
    m_childNodesChanged = components.size() != m_children.size();
    // The two lists trade buffers, so that an update of the same shape allocates nothing.
    std::swap(m_unmatched, m_children);
    m_children.reserve(components.size());
    for (std::size_t i = 0; i < components.size(); ++i) {
        const ComponentPtr& next = components[i];
        std::unique_ptr<Element> match;
        const auto fits = [&](const std::unique_ptr<Element>& old) {
            return old && Component::canUpdate(old->component(), *next);
        };
        // The same index is tried first, then the first old child that fits. Going from A, B, C to
        // A, C keeps A in place, finds C by searching and leaves B to be deactivated.
        const bool inPlace = i < m_unmatched.size() && fits(m_unmatched[i]);
        if (inPlace) {
            match = std::move(m_unmatched[i]);
        } else {
            for (auto& old : m_unmatched) {
                if (fits(old)) {
                    match = std::move(old);
                    break;
                }
            }
        }
        const Element* matched = match.get();
        // The slot of a taken child stays empty so later indices still line up.
        m_children.push_back(updateChild(std::move(match), next));
        // A child that moved, was created or was replaced by another element alters the order or
        // set of nodes, so a sync is due.
        if (!inPlace || m_children.back().get() != matched)
            m_childNodesChanged = true;
    }
    for (auto& old : m_unmatched) {
        if (old) {
            deactivateChild(std::move(old));
            m_childNodesChanged = true;
        }
    }
    m_unmatched.clear();
    std::erase(m_children, nullptr);
    m_holdSync = false;
    // Children kept in place with their nodes leave the render node's children as they are.
    if (m_childNodesChanged)
        syncRenderChildren();
}

// Reuses the current child where updateChild can, and leaves the list empty if that returns none.
// Unlike updateChildren, it always syncs.
void RenderElement::setSingleChild(ComponentPtr component)
{
    std::unique_ptr<Element> current = m_children.empty() ? nullptr : std::move(m_children.front());
    m_children.clear();
    m_holdSync = true;
    if (auto child = updateChild(std::move(current), std::move(component)))
        m_children.push_back(std::move(child));
    m_holdSync = false;
    syncRenderChildren();
}

} // namespace toolkit
