#pragma once

#include "toolkit/foundation/listenable.h"

#include <cstdint>

namespace lumiq {

enum class InteractionState : std::uint8_t {
    Hovered = 1 << 0,
    Focused = 1 << 1,
    Pressed = 1 << 2,
    Disabled = 1 << 3,
    Selected = 1 << 4,
};

// The interaction states of one control as a small set.
class InteractionStateSet final {
public:
    InteractionStateSet() = default;
    InteractionStateSet(std::initializer_list<InteractionState> states)
    {
        for (const InteractionState state : states)
            m_bits |= std::uint8_t(state);
    }

    [[nodiscard]] bool contains(InteractionState state) const
    {
        return (m_bits & std::uint8_t(state)) != 0;
    }
    // Adds or removes the state; says whether the set changed.
    bool set(InteractionState state, bool present)
    {
        const std::uint8_t before = m_bits;
        m_bits = present ? (m_bits | std::uint8_t(state)) : (m_bits & ~std::uint8_t(state));
        return m_bits != before;
    }
    [[nodiscard]] bool isEmpty() const { return m_bits == 0; }

    bool operator==(const InteractionStateSet&) const = default;

private:
    std::uint8_t m_bits = 0;
};

// Where a control reports its interaction states, so that an owner (a styled button) can follow
// them; it notifies only when the set changes.
class InteractionStatesController final : public toolkit::ChangeNotifier {
public:
    [[nodiscard]] const InteractionStateSet& states() const { return m_states; }
    void update(InteractionState state, bool present)
    {
        if (m_states.set(state, present))
            notifyListeners();
    }

private:
    InteractionStateSet m_states;
};

} // namespace lumiq
