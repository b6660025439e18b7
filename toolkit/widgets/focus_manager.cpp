/*
 * Keeps the single primary focus of a tree of focus nodes and sends key events up from it. A
 * granted focus request ends in setPrimaryFocus, which updates the history of the scopes above and
 * tells the nodes concerned; a node leaving the tree ends in nodeDetached, which lets a remaining
 * scope choose where the focus goes. The primary focus is stored before listeners run, so they
 * read the new state.
 */
#include "toolkit/widgets/focus_manager.h"

#include "toolkit/widgets/focus_traversal_policy.h"

#include <algorithm>

namespace toolkit {

namespace {

// The root knows its manager; every other node asks its parent.
class RootScope final : public FocusScopeNode {
public:
    explicit RootScope(FocusManager& manager) : FocusScopeNode("root"), m_manager(manager) {}
    [[nodiscard]] FocusManager* manager() const override { return &m_manager; }

private:
    FocusManager& m_manager;
};

std::vector<FocusNode*> chainOf(FocusNode* node)
{
    std::vector<FocusNode*> chain;
    for (; node; node = node->parent())
        chain.push_back(node);
    return chain;
}

} // namespace

FocusManager::FocusManager()
    : m_root(std::make_unique<RootScope>(*this)), m_policy(std::make_unique<FocusTraversalPolicy>())
{}

// Defined here because the header only forward declares FocusTraversalPolicy, and the unique_ptr
// needs the complete type to delete it.
FocusManager::~FocusManager() = default;

ListenerId FocusManager::addPrimaryFocusListener(std::function<void()> listener)
{
    return m_primaryListeners.add(std::move(listener));
}

void FocusManager::removePrimaryFocusListener(ListenerId id)
{
    m_primaryListeners.remove(id);
}

void FocusManager::setHighlightMode(FocusHighlightMode mode)
{
    if (mode == m_highlightMode)
        return;
    m_highlightMode = mode;
    m_highlightListeners.notify();
}

ListenerId FocusManager::addHighlightModeListener(std::function<void()> listener)
{
    return m_highlightListeners.add(std::move(listener));
}

void FocusManager::removeHighlightModeListener(ListenerId id)
{
    m_highlightListeners.remove(id);
}

bool FocusManager::handleKeyEvent(const KeyEvent& event)
{
    for (FocusNode* node = m_primary ? m_primary : m_root.get(); node; node = node->parent()) {
        switch (node->handleKeyEvent(event)) {
        case KeyEventResult::Handled:
            return true;
        case KeyEventResult::SkipRemainingHandlers:
            // Ancestors do not see the event, yet the caller is told that no node handled it.
            return false;
        case KeyEventResult::Ignored:
            break;
        }
    }
    return false;
}

void FocusManager::setTraversalPolicy(std::unique_ptr<FocusTraversalPolicy> policy)
{
    // Must not be null, since traversalPolicy() dereferences it unchecked.
    m_policy = std::move(policy);
}

void FocusManager::setPrimaryFocus(FocusNode* node)
{
    if (node == m_primary)
        return;
    const std::vector<FocusNode*> before = chainOf(m_primary);
    const std::vector<FocusNode*> after = chainOf(node);
    m_primary = node;
    // Each scope on the way up remembers which of its members led to the focus.
    FocusNode* member = node;
    for (FocusScopeNode* scope = node ? node->enclosingScope() : nullptr; scope;
         member = scope, scope = scope->enclosingScope()) {
        scope->recordFocus(*member);
        if (!m_movingInDirection)
            scope->m_directional.clear();
    }
    std::vector<FocusNode*> changed;
    for (FocusNode* entry : before) {
        // The old and the new primary node are told even when they are in both chains. If focus
        // goes from B up to its parent A, then A already had focus through B but now holds it
        // itself. Other shared ancestors see no change in hasFocus() and are left out.
        if (entry == before.front() || std::find(after.begin(), after.end(), entry) == after.end())
            changed.push_back(entry);
    }
    for (FocusNode* entry : after) {
        if (entry == after.front() ||
            std::find(before.begin(), before.end(), entry) == before.end())
            changed.push_back(entry);
    }
    for (FocusNode* entry : changed)
        entry->notifyFocusChange();
    m_primaryListeners.notify();
}

void FocusManager::nodeDetached(FocusNode& node, FocusNode& formerParent)
{
    // The node's own parent link is already cleared, so the search for a scope has to start at the
    // former parent.
    FocusScopeNode* scope = formerParent.isScope() ? static_cast<FocusScopeNode*>(&formerParent)
                                                   : formerParent.enclosingScope();
    for (FocusScopeNode* each = scope; each; each = each->enclosingScope())
        each->forget(node);
    if (m_primary != &node && !(m_primary && m_primary->isDescendantOf(node)))
        return;
    // Cleared before restoreFocus(), so setPrimaryFocus finds no old chain and tells the whole new
    // one up to the root.
    m_primary = nullptr;
    // The focus goes back to where it was before inside the nearest scope still here.
    if (scope)
        scope->restoreFocus();
    m_primaryListeners.notify();
}

} // namespace toolkit
