#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace lumiq {

// The chevron of a row that opens and closes: a downward triangle that turns half a turn over
// 200 ms when `expanded` changes, whatever the platform's animation setting (the turn shows
// which way the row went). Created expanded it starts turned, without moving.
class ExpandIcon final : public toolkit::StatefulComponent {
public:
    explicit ExpandIcon(bool expanded, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_expanded(expanded)
    {}

    [[nodiscard]] bool expanded() const { return m_expanded; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The turns shown at an animation value from 0 (closed) to 1 (open).
    [[nodiscard]] static double turnsAt(double value);

private:
    bool m_expanded;
};

} // namespace lumiq
