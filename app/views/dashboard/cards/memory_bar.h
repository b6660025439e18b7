#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <vector>

namespace views::dashboard {

struct MemoryBarPart {
    std::int64_t bytes = 0;
    toolkit::Color color;
};

// An 8-high bar with round ends split into the parts' shares. A new reading glides each
// segment and the 2 px gaps between shown parts to their new widths; with nothing to show it
// is one stretch of the dashboard's inset colour.
class MemoryBar final : public toolkit::StatefulComponent {
public:
    static constexpr double kHeight = 8;

    explicit MemoryBar(std::vector<MemoryBarPart> parts) : m_parts(std::move(parts)) {}

    [[nodiscard]] const std::vector<MemoryBarPart>& parts() const { return m_parts; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // Each part's whole-percent share of the parts above 0 (below 0 counts as 0); all 0 when
    // none is.
    [[nodiscard]] static std::vector<double> sharesOf(const std::vector<MemoryBarPart>& parts);

private:
    std::vector<MemoryBarPart> m_parts;
};

} // namespace views::dashboard
