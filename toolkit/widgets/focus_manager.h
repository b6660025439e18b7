#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/widgets/focus_scope_node.h"

#include <cstdint>
#include <memory>

namespace toolkit {

class FocusTraversalPolicy;

// Whether focus should be drawn: after the keyboard moved it, yes; after a pointer press, no.
enum class FocusHighlightMode { Pointer, Keyboard };

// Owns the root of a view's focus tree and knows the primary focus. Focus changes are applied
// at once and every node whose focus changed is told, deepest first.
class FocusManager final {
public:
    FocusManager();
    ~FocusManager();
    FocusManager(const FocusManager&) = delete;
    FocusManager& operator=(const FocusManager&) = delete;

    [[nodiscard]] FocusScopeNode& rootScope() { return *m_root; }
    [[nodiscard]] FocusNode* primaryFocus() const { return m_primary; }

    // Called whenever the primary focus changes.
    [[nodiscard]] ListenerId addPrimaryFocusListener(std::function<void()> listener);
    void removePrimaryFocusListener(ListenerId id);

    [[nodiscard]] FocusHighlightMode highlightMode() const { return m_highlightMode; }
    void setHighlightMode(FocusHighlightMode mode);
    [[nodiscard]] ListenerId addHighlightModeListener(std::function<void()> listener);
    void removeHighlightModeListener(ListenerId id);

    // Offers a key event to the primary focus and then its ancestors (the root scope when
    // nothing has focus); returns whether a node handled it.
    bool handleKeyEvent(const KeyEvent& event);

    [[nodiscard]] FocusTraversalPolicy& traversalPolicy() { return *m_policy; }
    // Counts what can reorder traversal or move a node on screen: nodes joining or leaving,
    // their traversal flags and where they show. Traversal keeps each scope's order while the
    // count stands still, so whatever moves nodes without the tree knowing (layout, a paint
    // transform) says so here: the view does at every frame and every request for one.
    [[nodiscard]] std::uint64_t traversalRevision() const { return m_traversalRevision; }
    void traversalMayHaveChanged() { ++m_traversalRevision; }
    void setTraversalPolicy(std::unique_ptr<FocusTraversalPolicy> policy);

private:
    friend class FocusNode;
    friend class FocusScopeNode;
    friend class FocusTraversalPolicy;

    void setPrimaryFocus(FocusNode* node);
    void nodeDetached(FocusNode& node, FocusNode& formerParent);
    // Directional moves mark themselves so that their scope keeps its memory of the way back.
    bool m_movingInDirection = false;

    std::unique_ptr<FocusScopeNode> m_root;
    FocusNode* m_primary = nullptr;
    ListenerList m_primaryListeners;
    ListenerList m_highlightListeners;
    FocusHighlightMode m_highlightMode = FocusHighlightMode::Pointer;
    std::unique_ptr<FocusTraversalPolicy> m_policy;
    std::uint64_t m_traversalRevision = 0;
};

} // namespace toolkit
