/*
 * Keeps each scope's memory of focus as plain node pointers, oldest first, and uses it to bring
 * the focus back. The manager records entries as focus moves and has them forgotten when a node
 * leaves the tree, so the lists do not outlive their nodes.
 */
#include "toolkit/widgets/focus_scope_node.h"

#include "toolkit/widgets/focus_manager.h"

#include <algorithm>

namespace toolkit {

FocusScopeNode::~FocusScopeNode()
{
    // Leave as a scope, before the node underneath forgets that it was one.
    detach();
}

FocusNode* FocusScopeNode::focusedChild() const
{
    for (auto it = m_history.rbegin(); it != m_history.rend(); ++it) {
        if ((*it)->isDescendantOf(*this))
            return *it;
    }
    return nullptr;
}

void FocusScopeNode::restoreFocus()
{
    FocusManager* focus = manager();
    if (!focus)
        return;
    FocusNode* child = focusedChild();
    if (child && child->isScope()) {
        static_cast<FocusScopeNode*>(child)->restoreFocus();
    } else if (child && child->isFocusable()) {
        // Only the newest member is considered; if it cannot take the focus, the scope itself is
        // tried next.
        focus->setPrimaryFocus(child);
    } else if (canRequestFocus()) {
        focus->setPrimaryFocus(this);
    }
}

void FocusScopeNode::recordFocus(FocusNode& node)
{
    // Erased before being appended, so each node appears once: A, B becomes B, A when A is focused
    // again.
    std::erase(m_history, &node);
    m_history.push_back(&node);
}

void FocusScopeNode::forget(const FocusNode& node)
{
    // Relies on the parent links below the node being intact, so this has to run before its
    // children are cut loose.
    std::erase_if(m_history, [&node](const FocusNode* entry) {
        return entry == &node || entry->isDescendantOf(node);
    });
    std::erase_if(m_directional, [&node](const DirectionalMove& move) {
        return move.from == &node || move.from->isDescendantOf(node);
    });
}

} // namespace toolkit
