#pragma once

#include "toolkit/widgets/inherited_component.h"

#include <QPointF>
#include <QSizeF>

#include <memory>

namespace lumiq {

// The switch's measures and its alphas over the scheme's colours. A thumb rests round at either
// end and stretches most halfway along; pressed, it grows and stretches by `pressedStretch`
// scaled by that same stretch.
struct SwitchThemeData {
    double width = 60;
    // The height with padded tap targets, and with shrink-wrapped ones.
    double paddedHeight = 48;
    double shrinkWrapHeight = 40;
    QSizeF trackSize{52, 32};
    QSizeF thumbSize{24, 24};
    QSizeF stretchedThumbSize{34, 22};
    QSizeF pressedThumbSize{40, 40};
    QSizeF pressedStretch{10, -2};
    // Below this contrast with its track an off thumb can no longer be told from it.
    double offThumbMinContrast = 2.0;
    double disabledTrackAlpha = 0.12;
    double disabledThumbAlpha = 0.38;
    // The shadow of a pressed thumb, its alpha at full press.
    double pressShadowAlpha = 0.2;
    QPointF pressShadowOffset{0, 2};
    double pressShadowBlur = 6;

    // The thumb's travel along the track: the track's width less its height.
    [[nodiscard]] double travel() const { return trackSize.width() - trackSize.height(); }
};

// Publishes switch measures to a subtree. Dependants rebuild when it holds another data object,
// so owners keep their data rather than making equal copies.
class SwitchTheme final : public toolkit::InheritedComponent {
public:
    SwitchTheme(std::shared_ptr<const SwitchThemeData> data, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_data(std::move(data))
    {}

    [[nodiscard]] const std::shared_ptr<const SwitchThemeData>& data() const { return m_data; }
    // The nearest theme's data; without one, the defaults.
    [[nodiscard]] static const SwitchThemeData& of(toolkit::BuildContext& context);
    [[nodiscard]] bool updateShouldNotify(const toolkit::InheritedComponent& old) const override
    {
        return static_cast<const SwitchTheme&>(old).m_data != m_data;
    }

private:
    std::shared_ptr<const SwitchThemeData> m_data;
};

} // namespace lumiq
