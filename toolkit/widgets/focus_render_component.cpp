#include "toolkit/widgets/focus_render_component.h"

#include "toolkit/rendering/render_box.h"

namespace toolkit {

std::unique_ptr<Element> FocusRenderComponent::createElement() const
{
    return std::make_unique<FocusRenderElement>();
}

QRectF FocusRenderComponent::focusRectIn(const RenderBox& box) const
{
    return {QPointF(), box.size()};
}

void FocusRenderElement::attachToParent()
{
    if (!m_node)
        return;
    if (FocusNode* above = Focus::nodeAtOrAbove(parent()))
        m_node->attach(*above);
}

// The node is in place before the children mount, so that theirs attach below a node that is
// already in the tree.
void FocusRenderElement::mount(Element* parent, ComponentPtr component, BuildOwner* owner)
{
    const FocusOptions* options =
        static_cast<const FocusRenderComponent&>(*component).focusOptions();
    if (options)
        hold(*options, parent);
    RenderElement::mount(parent, std::move(component), owner);
}

void FocusRenderElement::update(ComponentPtr component)
{
    const FocusOptions* options =
        static_cast<const FocusRenderComponent&>(*component).focusOptions();
    if (options && m_node) {
        configure(*options);
    } else if (options) {
        // The nodes below attached to one above; now they attach to this one.
        hold(*options, parent());
        Focus::reattachBelow(*this);
    } else if (m_node) {
        // The nodes below move to the one above while this one still holds them, so that a
        // focus among them moves too.
        m_subscription = {};
        const std::unique_ptr<FocusNode> dropped = std::move(m_node);
        Focus::reattachBelow(*this);
    }
    RenderElement::update(std::move(component));
}

// Moved under another parent (a global key): the focus node follows.
void FocusRenderElement::activate()
{
    RenderElement::activate();
    attachToParent();
}

void FocusRenderElement::unmount()
{
    m_subscription = {};
    RenderElement::unmount();
    m_node.reset();
}

void FocusRenderElement::hold(const FocusOptions& options, Element* parent)
{
    m_node = std::make_unique<FocusNode>(options.debugLabel);
    m_node->setContext(this);
    m_node->setRectProvider([this] {
        const RenderBox& box = renderBox();
        if (!box.hasSize())
            return QRectF();
        return box.transformTo(nullptr).mapRect(focusComponent().focusRectIn(box));
    });
    configure(options);
    m_hadFocus = false;
    m_subscription = ListenerSubscription(*m_node, [this] { focusChanged(); });
    if (FocusNode* above = Focus::nodeAtOrAbove(parent))
        m_node->attach(*above);
}

void FocusRenderElement::configure(const FocusOptions& options)
{
    if (options.canRequestFocus)
        m_node->setCanRequestFocus(*options.canRequestFocus);
    if (options.skipTraversal)
        m_node->setSkipTraversal(*options.skipTraversal);
    if (options.descendantsAreFocusable)
        m_node->setDescendantsAreFocusable(*options.descendantsAreFocusable);
    m_node->setKeyHandler(options.onKeyEvent);
}

void FocusRenderElement::focusChanged()
{
    const bool focused = m_node->hasFocus();
    if (focused == m_hadFocus)
        return;
    m_hadFocus = focused;
    const FocusOptions* options = focusComponent().focusOptions();
    if (options && options->onFocusChange)
        options->onFocusChange(focused);
}

} // namespace toolkit
