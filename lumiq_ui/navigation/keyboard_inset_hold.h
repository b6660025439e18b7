#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace lumiq {

// Keeps a page that is not in front from laying itself out again when the on-screen keyboard
// or the bottom padding changes for another page: a covered or inactive page keeps its earlier
// bottom inset until the keyboard has gone down to it again. A page whose own text field has the
// focus always follows the keyboard.
class KeyboardInsetHold final : public toolkit::StatefulComponent {
public:
    explicit KeyboardInsetHold(toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
