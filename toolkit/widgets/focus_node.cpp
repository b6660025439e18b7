/*
 * Maintains the parent and child links of focus nodes and decides whether a node may take the
 * focus. Nodes hold no pointer to the manager: it is found by walking up to the root, so a node
 * outside the tree has none and its requests do nothing. Changes to flags, links or the rectangle
 * raise the manager's traversal revision, which makes cached traversal orders stale. Links between
 * nodes are plain pointers, so a node cuts its own on destruction.
 */
#include "toolkit/widgets/focus_node.h"

#include "toolkit/widgets/focus_manager.h"

#include <algorithm>

namespace toolkit {

FocusNode::FocusNode(std::string debugLabel) : m_debugLabel(std::move(debugLabel)) {}

FocusNode::~FocusNode()
{
    // Leaving while the subtree is still whole lets the manager move a focus held inside it.
    detach();
    for (FocusNode* child : m_children)
        child->m_parent = nullptr;
}

void FocusNode::traversalChanged() const
{
    if (FocusManager* focus = manager())
        focus->traversalMayHaveChanged();
}

void FocusNode::setCanRequestFocus(bool value)
{
    if (value != m_canRequestFocus)
        traversalChanged();
    m_canRequestFocus = value;
    if (!value && hasPrimaryFocus())
        unfocus();
}

void FocusNode::setSkipTraversal(bool value)
{
    // A node that already has the focus keeps it; only later traversal passes it by.
    if (value != m_skipTraversal)
        traversalChanged();
    m_skipTraversal = value;
}

void FocusNode::setTraversalGroup(bool value)
{
    if (value != m_isTraversalGroup)
        traversalChanged();
    m_isTraversalGroup = value;
}

void FocusNode::setRectProvider(std::function<QRectF()> provider)
{
    m_rect = std::move(provider);
    // Counted on every call, because two std::function values cannot be compared for a change.
    traversalChanged();
}

void FocusNode::setDescendantsAreFocusable(bool value)
{
    if (value != m_descendantsAreFocusable)
        traversalChanged();
    m_descendantsAreFocusable = value;
    FocusManager* focus = manager();
    if (!value && focus && focus->primaryFocus() && focus->primaryFocus() != this &&
        focus->primaryFocus()->isDescendantOf(*this))
        focus->primaryFocus()->unfocus();
}

KeyEventResult FocusNode::handleKeyEvent(const KeyEvent& event)
{
    return m_keyHandler ? m_keyHandler(*this, event) : KeyEventResult::Ignored;
}

void FocusNode::attach(FocusNode& parent)
{
    // Attaching again to the same parent keeps both the focus and the place among the siblings.
    // The parent must not lie inside this node's subtree, or the walks up the tree would never
    // end.
    if (m_parent == &parent)
        return;
    // Read before detach(), which takes the focus away from this node.
    const bool hadFocus = hasPrimaryFocus();
    detach();
    m_parent = &parent;
    parent.m_children.push_back(this);
    traversalChanged();
    if (hadFocus)
        requestFocus();
}

void FocusNode::detach()
{
    // The link is cleared first, so that the manager, when it picks a new focus, no longer counts
    // this subtree as part of the tree. A second call finds no parent and does nothing, which lets
    // both a scope's destructor and the base destructor call it.
    FocusNode* parent = std::exchange(m_parent, nullptr);
    if (!parent)
        return;
    std::erase(parent->m_children, this);
    // Asked of the old parent, as this node can no longer reach a manager itself.
    if (FocusManager* focus = parent->manager()) {
        focus->traversalMayHaveChanged();
        focus->nodeDetached(*this, *parent);
    }
}

bool FocusNode::isDescendantOf(const FocusNode& ancestor) const
{
    for (const FocusNode* node = m_parent; node; node = node->m_parent) {
        if (node == &ancestor)
            return true;
    }
    return false;
}

FocusScopeNode* FocusNode::enclosingScope() const
{
    for (FocusNode* node = m_parent; node; node = node->m_parent) {
        if (node->isScope())
            return static_cast<FocusScopeNode*>(node);
    }
    return nullptr;
}

FocusManager* FocusNode::manager() const
{
    return m_parent ? m_parent->manager() : nullptr;
}

bool FocusNode::isFocusable() const
{
    if (!m_canRequestFocus || m_isTraversalGroup || !isAttached())
        return false;
    // Only descendantsAreFocusable counts on the ancestors: one whose own canRequestFocus is false
    // does not block the nodes below it.
    for (const FocusNode* node = m_parent; node; node = node->m_parent) {
        if (!node->m_descendantsAreFocusable)
            return false;
    }
    return true;
}

bool FocusNode::hasPrimaryFocus() const
{
    const FocusManager* focus = manager();
    return focus && focus->primaryFocus() == this;
}

bool FocusNode::hasFocus() const
{
    const FocusManager* focus = manager();
    const FocusNode* primary = focus ? focus->primaryFocus() : nullptr;
    return primary && (primary == this || primary->isDescendantOf(*this));
}

void FocusNode::requestFocus()
{
    FocusManager* focus = manager();
    if (!focus)
        return;
    if (isScope()) {
        // A scope passes the request on to its most recent member and takes the focus itself only
        // as a fallback.
        static_cast<FocusScopeNode*>(this)->restoreFocus();
        return;
    }
    if (isFocusable())
        focus->setPrimaryFocus(this);
}

void FocusNode::unfocus()
{
    FocusManager* focus = manager();
    if (!focus || !hasFocus())
        return;
    FocusScopeNode* scope = enclosingScope();
    if (!scope) {
        focus->setPrimaryFocus(nullptr);
        return;
    }
    // Forgotten before the scope takes over, so a later restoreFocus() does not bring the focus
    // straight back here.
    scope->forget(*this);
    focus->setPrimaryFocus(scope);
}

} // namespace toolkit
