#pragma once

#include "app/widgets/palette/color_picks.h"

#include "lumiq_ui/hct/argb.h"

#include "toolkit/widgets/stateless_component.h"

#include <QPointF>
#include <QSizeF>

#include <functional>

namespace toolkit {
class Canvas;
}

namespace widgets {

// Hue across, lightness down, with a marker where the current colour lies. The palette keeps
// the last pick, so the marker stays under the pointer where several places give one colour.
class SpectrumView final : public toolkit::StatelessComponent {
public:
    using OnPick = std::function<void(QPointF position, QSizeF size)>;

    SpectrumView(lumiq::Argb color, PickFraction marker, OnPick onPick)
        : m_color(color), m_marker(marker), m_onPick(std::move(onPick))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::Argb m_color;
    PickFraction m_marker;
    OnPick m_onPick;
};

// The marker of the spectrum and the thumb of the gradient sliders: a soft shadow, a white
// disc, and the colour inside it `inset` smaller.
void paintColorMarker(toolkit::Canvas& canvas, QPointF centre, double radius, double inset,
                      lumiq::Argb color);

} // namespace widgets
