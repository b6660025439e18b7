#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/stateless_component.h"

#include <chrono>
#include <functional>

namespace lumiq {

// A round check control: a ring that fades as a fill comes in, and a check mark that draws
// itself. It only reports the opposite of its value; the owner decides.
class Checkbox final : public toolkit::StatelessComponent {
public:
    Checkbox(bool value, std::function<void(bool)> onChanged, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_value(value), m_onChanged(std::move(onChanged))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    bool m_value;
    std::function<void(bool)> m_onChanged;
};

inline constexpr std::chrono::milliseconds kCheckDuration{150};

// The checkbox's mark at a progress from 0 (unchecked) to 1 (checked).
class CheckPainter final : public toolkit::CustomPainter {
public:
    CheckPainter(double progress, toolkit::Color fill, toolkit::Color ring, toolkit::Color check)
        : m_progress(progress), m_fill(fill), m_ring(ring), m_check(check)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override;

private:
    double m_progress;
    toolkit::Color m_fill;
    toolkit::Color m_ring;
    toolkit::Color m_check;
};

} // namespace lumiq
