#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <optional>
#include <vector>

namespace views::dashboard {

// Segments side by side in equal shares of the width, 3 apart. The segment pressed last paints
// over its neighbours, so its swell is never cut by the segment beside it.
class DashboardConnectedGroup final : public toolkit::StatefulComponent {
public:
    // None: the height the group is given, as in a row that stretches it.
    DashboardConnectedGroup(std::vector<toolkit::ComponentPtr> segments,
                            std::optional<double> height = std::nullopt)
        : m_segments(std::move(segments)), m_height(height)
    {}

    [[nodiscard]] const std::vector<toolkit::ComponentPtr>& segments() const { return m_segments; }
    [[nodiscard]] std::optional<double> height() const { return m_height; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr double kSpacing = 3;

private:
    std::vector<toolkit::ComponentPtr> m_segments;
    std::optional<double> m_height;
};

} // namespace views::dashboard
