#pragma once

#include "app/widgets/palette/color_models.h"

#include "lumiq_ui/toggles/slider.h"

#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <vector>

namespace widgets {

// A rounded track filled with a gradient of the colours a slider runs through, and the
// palette's round marker as its thumb, growing while dragged.
class GradientSliderShape final : public lumiq::SliderShape {
public:
    GradientSliderShape(std::vector<lumiq::Argb> trackColors, lumiq::Argb outlineColor,
                        lumiq::Argb thumbColor)
        : m_trackColors(std::move(trackColors)), m_outlineColor(outlineColor),
          m_thumbColor(thumbColor)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size, std::optional<int> divisions, bool enabled,
               toolkit::TextDirection direction, double activation, double fraction) const override;
    [[nodiscard]] bool equals(const lumiq::SliderShape& other) const override;

private:
    std::vector<lumiq::Argb> m_trackColors;
    lumiq::Argb m_outlineColor;
    lumiq::Argb m_thumbColor;
};

// Hue, saturation and brightness, each on a slider whose track shows what it would give.
class HsvSliders final : public toolkit::StatelessComponent {
public:
    HsvSliders(HsvColor hsv, std::function<void(const HsvColor&)> onChanged)
        : m_hsv(hsv), m_onChanged(std::move(onChanged))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    HsvColor m_hsv;
    std::function<void(const HsvColor&)> m_onChanged;
};

} // namespace widgets
