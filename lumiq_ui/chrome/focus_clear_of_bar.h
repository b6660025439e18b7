#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace lumiq {

// Keeps a keyboard-focused item of its subtree out from under a floating bar `barExtent` high
// over its top: when the keyboard moves focus onto an item the bar covers, the item's vertical
// scrollable jumps just far enough to show it below the bar. Pointer focus moves nothing.
class FocusClearOfBar final : public toolkit::StatefulComponent {
public:
    FocusClearOfBar(double barExtent, toolkit::ComponentPtr child)
        : m_barExtent(barExtent), m_child(std::move(child))
    {}

    [[nodiscard]] double barExtent() const { return m_barExtent; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    double m_barExtent;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
