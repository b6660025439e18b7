#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/rendering/semantics_node.h"

#include <QAccessible>

#include <cstdint>
#include <unordered_map>

class QAccessibleInterface;
class QObject;

namespace toolkit {

class SemanticsOwner;
struct SemanticsUpdate;
class ViewRoot;

// Shows a view's semantics tree to the platform's assistive technology through Qt's
// accessibility interfaces, which Qt carries to UI Automation and AT-SPI.
//
// The anchor is the object Qt asks about: the host widget, or a plain object for a headless
// view. Its interface is made by a factory installed with Qt when Qt first asks; only then is
// the semantics tree kept, and from then on every frame refreshes it. Each node gets its own
// interface the first time it is asked for (a child of the anchor's or of its parent node's),
// and loses it with the node. Events go out for interfaces that exist: focus on every move of
// the keyboard focus, name, value, caret and state changes, and at most one reorder of the
// anchor per frame when the tree's shape changed.
//
// Accessibility focus is the node a screen reader last asked to focus; moving it tells the node
// that had it.
class AccessibilityBridge final {
public:
    AccessibilityBridge(ViewRoot& root, QObject& anchor);
    ~AccessibilityBridge();
    AccessibilityBridge(const AccessibilityBridge&) = delete;
    AccessibilityBridge& operator=(const AccessibilityBridge&) = delete;

    // The anchor's interface, made on first use.
    [[nodiscard]] QAccessibleInterface* rootInterface() const;
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] std::size_t interfaceCount() const { return m_interfaces.size(); }

    // For the interfaces.
    [[nodiscard]] const SemanticsNode* node(int id) const;
    // The semantics tree's stamp (SemanticsOwner::nodesStamp), 0 while none is kept.
    [[nodiscard]] std::uint64_t nodesStamp() const;
    // A node's interface is being deleted, by the bridge or by Qt.
    void interfaceGone(int id)
    {
        m_interfaces.erase(id);
        ++m_interfacesGone;
    }
    // Counts the interfaces deleted so far: an interface pointer kept from before a change of
    // this count may dangle.
    [[nodiscard]] std::uint64_t interfacesGone() const { return m_interfacesGone; }
    [[nodiscard]] const std::vector<SemanticsNode*>& topLevelNodes() const;
    [[nodiscard]] QAccessibleInterface* interfaceFor(const SemanticsNode& node);
    // Children of the anchor (the top-level nodes) or of a node.
    [[nodiscard]] QAccessibleInterface* child(const std::vector<SemanticsNode*>& nodes, int index);
    [[nodiscard]] int indexOf(const std::vector<SemanticsNode*>& nodes,
                              const QAccessibleInterface* child) const;
    [[nodiscard]] QAccessibleInterface* childAt(const std::vector<SemanticsNode*>& nodes,
                                                QPoint global);
    [[nodiscard]] QRect toGlobal(const QRectF& rect) const;
    [[nodiscard]] bool hasKeyboardFocus(int id) const { return m_focusedId == id; }
    void giveAccessibilityFocus(int id);
    // For the anchor's interface: it starts the bridge, and tells it when Qt drops it.
    void rootInterfaceMade(QAccessibleInterface& root);
    void rootInterfaceGone() { m_rootInterface = nullptr; }
    // The view's bounds on the screen.
    [[nodiscard]] QRect viewRect() const;

private:
    static QAccessibleInterface* makeRootInterface(const QString& className, QObject* object);
    void semanticsChanged(const SemanticsUpdate& update);
    void focusMoved();
    void announceFocus();
    void dropInterface(int id);
    void reportStates(int id);
    [[nodiscard]] QAccessibleInterface* existingInterface(int id) const;
    [[nodiscard]] const SemanticsNode* focusedNode() const;

    ViewRoot& m_root;
    QObject& m_anchor;
    QAccessibleInterface* m_rootInterface = nullptr;
    bool m_active = false;
    ListenerId m_focusListener = 0;
    bool m_focusPending = false;
    int m_focusedId = 0;
    int m_accessibilityFocusId = 0;
    // Node id to the interface, its id with Qt, and the states last reported for it.
    struct Made {
        QAccessibleInterface* interface = nullptr;
        QAccessible::Id id = 0;
        QAccessible::State state;
    };
    std::unordered_map<int, Made> m_interfaces;
    std::uint64_t m_interfacesGone = 0;
};

} // namespace toolkit
