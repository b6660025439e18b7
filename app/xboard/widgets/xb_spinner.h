#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>

namespace xbpanel {

// The panel's progress ring: a faint full circle with a 99° arc over it that turns once every
// 800 ms. The turn follows the ticker mode, so the ring stops in hidden subtrees; under reduced
// motion it stands still.
class XbSpinner final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kPeriod{800};

    XbSpinner(toolkit::Color color, double size, double strokeWidth, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_color(color), m_size(size),
          m_strokeWidth(strokeWidth)
    {}

    [[nodiscard]] toolkit::Color color() const { return m_color; }
    [[nodiscard]] double size() const { return m_size; }
    [[nodiscard]] double strokeWidth() const { return m_strokeWidth; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::Color m_color;
    double m_size;
    double m_strokeWidth;
};

} // namespace xbpanel
