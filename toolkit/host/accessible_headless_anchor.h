#pragma once

#include <QAccessibleObject>

namespace toolkit {

class AccessibilityBridge;

// A headless view to assistive technology: a client area with no parent, as large as the view.
class AccessibleHeadlessAnchor : public QAccessibleObject {
public:
    AccessibleHeadlessAnchor(QObject& anchor, const AccessibilityBridge& bridge)
        : QAccessibleObject(&anchor), m_viewBridge(bridge)
    {}

    [[nodiscard]] QAccessibleInterface* parent() const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text) const override { return {}; }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Client; }
    [[nodiscard]] QAccessible::State state() const override { return {}; }
    [[nodiscard]] QRect rect() const override;

private:
    const AccessibilityBridge& m_viewBridge;
};

} // namespace toolkit
