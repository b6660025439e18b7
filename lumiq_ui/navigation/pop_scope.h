#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <functional>

namespace lumiq {

// Lets a page refuse to be popped until it has asked something (whether unsaved changes may go).
// A layer of the page that back dismisses (its route's local history) still goes first, without
// asking. Without `onPop` it never blocks.
class PopGuard final : public toolkit::StatefulComponent {
public:
    // True lets the pop happen.
    using OnPop = std::function<QCoro::Task<bool>(toolkit::BuildContext& context)>;
    // Runs after a pop that `onPop` allowed.
    using OnPopped = std::function<QCoro::Task<void>()>;

    PopGuard(toolkit::ComponentPtr child, OnPop onPop = {}, OnPopped onPopped = {},
             toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child)), m_onPop(std::move(onPop)),
          m_onPopped(std::move(onPopped))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] const OnPop& onPop() const { return m_onPop; }
    [[nodiscard]] const OnPopped& onPopped() const { return m_onPopped; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ComponentPtr m_child;
    OnPop m_onPop;
    OnPopped m_onPopped;
};

} // namespace lumiq
