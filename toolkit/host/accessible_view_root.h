#pragma once

#include "toolkit/host/accessibility_bridge.h"

#include <QAccessibleInterface>

#include <utility>

namespace toolkit {

// The interface of a view's anchor, with the view's top-level semantics nodes as its children.
// Base answers everything else: QAccessibleWidget for the host widget, AccessibleHeadlessAnchor
// for a headless view. It starts the bridge when made and tells it when Qt drops it.
template <typename Base>
class AccessibleViewRoot final : public Base {
public:
    template <typename... BaseArguments>
    explicit AccessibleViewRoot(AccessibilityBridge& bridge, BaseArguments&&... arguments)
        : Base(std::forward<BaseArguments>(arguments)...), m_bridge(bridge)
    {
        m_bridge.rootInterfaceMade(*this);
    }
    ~AccessibleViewRoot() override { m_bridge.rootInterfaceGone(); }

    [[nodiscard]] int childCount() const override { return int(m_bridge.topLevelNodes().size()); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        return m_bridge.child(m_bridge.topLevelNodes(), index);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        return m_bridge.indexOf(m_bridge.topLevelNodes(), child);
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        return m_bridge.childAt(m_bridge.topLevelNodes(), QPoint(x, y));
    }

private:
    AccessibilityBridge& m_bridge;
};

} // namespace toolkit
