#pragma once

#include <QAccessibleInterface>

#include <cstdint>
#include <vector>

namespace toolkit {

class AccessibilityBridge;
struct SemanticsNode;

// One semantics node to assistive technology. It reads the node through the bridge on every
// call, so it answers what the last frame left; once the node is gone it is invalid until the
// bridge deletes it. It tells the bridge when it is deleted, by the bridge or by Qt.
//
// Role: text field, slider, button, check box (checked or toggled), heading, grouping
// (container), else static text. Actions run only while the node is enabled. A slider answers
// its value as a number read from the start of its value text ("40%" is 40 of 0 to 100), one
// step being the distance to the increased value.
class AccessibleSemanticsNode final : public QAccessibleInterface,
                                      public QAccessibleActionInterface,
                                      public QAccessibleTextInterface,
                                      public QAccessibleValueInterface {
public:
    AccessibleSemanticsNode(AccessibilityBridge& bridge, int id) : m_bridge(bridge), m_id(id) {}
    ~AccessibleSemanticsNode() override;
    AccessibleSemanticsNode(const AccessibleSemanticsNode&) = delete;
    AccessibleSemanticsNode& operator=(const AccessibleSemanticsNode&) = delete;

    [[nodiscard]] int nodeId() const { return m_id; }

    // QAccessibleInterface.
    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleActionInterface.
    [[nodiscard]] QStringList actionNames() const override;
    [[nodiscard]] QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // QAccessibleTextInterface, for text fields; selections are the node's to change.
    void selection(int index, int* start, int* end) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int) override {}
    [[nodiscard]] QString text(int start, int end) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    [[nodiscard]] QString attributes(int offset, int* start, int* end) const override;

    // QAccessibleValueInterface, for sliders.
    [[nodiscard]] QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    [[nodiscard]] QVariant maximumValue() const override;
    [[nodiscard]] QVariant minimumValue() const override;
    [[nodiscard]] QVariant minimumStepSize() const override;

private:
    [[nodiscard]] const SemanticsNode* node() const;
    [[nodiscard]] QString shownText() const;

    AccessibilityBridge& m_bridge;
    int m_id;
    // The node as last found, good while the tree's stamp is the one it was found under: a
    // screen reader asks several questions of each node it walks.
    mutable const SemanticsNode* m_node = nullptr;
    mutable std::uint64_t m_nodeStamp = 0;
    // The children's interfaces as last handed out, so that a walk over the tree finds each
    // without a lookup in the bridge. An entry holds while its node is still the child at its
    // index, no node was removed (the tree's stamp) and no interface was deleted.
    struct MadeChild {
        const SemanticsNode* node = nullptr;
        QAccessibleInterface* interface = nullptr;
    };
    mutable std::vector<MadeChild> m_children;
    mutable std::uint64_t m_childrenStamp = 0;
    mutable std::uint64_t m_childrenGone = 0;
};

} // namespace toolkit
