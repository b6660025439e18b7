#pragma once

#include "lumiq_ui/hct/argb.h"

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace widgets {

// The preset swatches, ten rows of twelve, with the swatch of the current colour outlined.
class ColorGridView final : public toolkit::StatelessComponent {
public:
    ColorGridView(lumiq::Argb color, std::function<void(lumiq::Argb)> onPick)
        : m_color(color), m_onPick(std::move(onPick))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::Argb m_color;
    std::function<void(lumiq::Argb)> m_onPick;
};

// Whether white reads better than black over the colour: its relative luminance is low.
[[nodiscard]] bool isDarkColor(lumiq::Argb color);

} // namespace widgets
