#pragma once

#include "toolkit/widgets/focus_scope_node.h"

namespace toolkit {

// What a key combination means, apart from the keys: actions are found by the intent's type.
class Intent {
public:
    virtual ~Intent() = default;
};

// Press the focused control (Enter, Space).
class ActivateIntent final : public Intent {};
// Close the nearest thing that can be closed (Escape).
class DismissIntent final : public Intent {};
class NextFocusIntent final : public Intent {};
class PreviousFocusIntent final : public Intent {};

class DirectionalFocusIntent final : public Intent {
public:
    explicit DirectionalFocusIntent(TraversalDirection direction) : m_direction(direction) {}
    [[nodiscard]] TraversalDirection direction() const { return m_direction; }

private:
    TraversalDirection m_direction;
};

} // namespace toolkit
