#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <chrono>

namespace reactive {
class Container;
}

namespace views::dashboard {

// The program update at the top of the narrow list: a card that grows from the top and fades in
// while an update downloads or is ready, with `gap` below it, and shrinks away when the update
// is gone. A download that starts again while the card shrinks keeps it; with animations
// disabled the card comes and goes at once.
class UpdateStatusSlot final : public toolkit::StatefulComponent {
public:
    UpdateStatusSlot(reactive::Container& container, double gap)
        : m_container(container), m_gap(gap)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] double gap() const { return m_gap; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr std::chrono::milliseconds kMotion{300};

private:
    reactive::Container& m_container;
    double m_gap;
};

} // namespace views::dashboard
