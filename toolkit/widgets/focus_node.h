#pragma once

#include "toolkit/foundation/key_event.h"
#include "toolkit/foundation/listenable.h"

#include <QRectF>

#include <functional>
#include <string>
#include <vector>

namespace toolkit {

class BuildContext;
class FocusManager;
class FocusScopeNode;

// A place that can hold the keyboard focus, in a tree that mirrors the components that made it.
// Key events go to the primary focus first and then up through its ancestors. A node notifies
// its listeners when it gains or loses focus (its own or a descendant's).
class FocusNode : public ChangeNotifier {
public:
    explicit FocusNode(std::string debugLabel = {});
    ~FocusNode() override;
    FocusNode(const FocusNode&) = delete;
    FocusNode& operator=(const FocusNode&) = delete;

    using KeyHandler = std::function<KeyEventResult(FocusNode&, const KeyEvent&)>;

    // Whether the node itself may take focus (a click still focuses a node that Tab skips).
    [[nodiscard]] bool canRequestFocus() const { return m_canRequestFocus; }
    void setCanRequestFocus(bool value);
    [[nodiscard]] bool skipTraversal() const { return m_skipTraversal; }
    void setSkipTraversal(bool value);
    [[nodiscard]] bool descendantsAreFocusable() const { return m_descendantsAreFocusable; }
    void setDescendantsAreFocusable(bool value);
    // A traversal group is sorted as one unit among its siblings; it never takes focus itself.
    [[nodiscard]] bool isTraversalGroup() const { return m_isTraversalGroup; }
    void setTraversalGroup(bool value);
    [[nodiscard]] virtual bool isScope() const { return false; }

    void setKeyHandler(KeyHandler handler) { m_keyHandler = std::move(handler); }
    [[nodiscard]] KeyEventResult handleKeyEvent(const KeyEvent& event);

    // Where the node is on screen, in the view's logical pixels, and the place in the tree of
    // components that owns it; both are given by the component that shows the node.
    void setRectProvider(std::function<QRectF()> provider);
    [[nodiscard]] QRectF rect() const { return m_rect ? m_rect() : QRectF(); }
    void setContext(BuildContext* context) { m_context = context; }
    [[nodiscard]] BuildContext* context() const { return m_context; }

    // Tree.
    [[nodiscard]] FocusNode* parent() const { return m_parent; }
    [[nodiscard]] const std::vector<FocusNode*>& children() const { return m_children; }
    // Moves the node (with its subtree) under a parent; its focus, if any, goes with it.
    void attach(FocusNode& parent);
    // Takes the node out of the tree; a focus inside it returns to where it was before.
    void detach();
    [[nodiscard]] bool isAttached() const { return manager() != nullptr; }
    [[nodiscard]] bool isDescendantOf(const FocusNode& ancestor) const;
    [[nodiscard]] FocusScopeNode* enclosingScope() const;
    [[nodiscard]] virtual FocusManager* manager() const;

    // Whether a request would be granted: the node and every ancestor allow it.
    [[nodiscard]] bool isFocusable() const;
    [[nodiscard]] bool isTraversable() const { return isFocusable() && !m_skipTraversal; }
    [[nodiscard]] bool hasPrimaryFocus() const;
    [[nodiscard]] bool hasFocus() const;

    void requestFocus();
    // Gives up focus to the enclosing scope, which then remembers nothing of this node.
    void unfocus();

    [[nodiscard]] const std::string& debugLabel() const { return m_debugLabel; }

protected:
    friend class FocusManager;
    void notifyFocusChange() { notifyListeners(); }
    // Tells the manager, if any, that traversal orders may be out of date.
    void traversalChanged() const;

private:
    std::string m_debugLabel;
    FocusNode* m_parent = nullptr;
    std::vector<FocusNode*> m_children;
    bool m_canRequestFocus = true;
    bool m_skipTraversal = false;
    bool m_descendantsAreFocusable = true;
    bool m_isTraversalGroup = false;
    KeyHandler m_keyHandler;
    std::function<QRectF()> m_rect;
    BuildContext* m_context = nullptr;
};

} // namespace toolkit
