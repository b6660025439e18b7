#pragma once

#include "lumiq_ui/hct/color_scheme.h"

#include "toolkit/foundation/text_direction.h"
#include "toolkit/widgets/stateful_component.h"

#include <QSizeF>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace toolkit {
class Canvas;
}

namespace lumiq {

// The painted look of a slider, for its whole box. `activation` runs from 0 at rest to 1 while
// pressed; `fraction` is the value's place in the range, 0 to 1.
class SliderShape {
public:
    virtual ~SliderShape() = default;

    virtual void paint(toolkit::Canvas& canvas, QSizeF size, std::optional<int> divisions,
                       bool enabled, toolkit::TextDirection direction, double activation,
                       double fraction) const = 0;
    // Whether another shape paints the same; by identity unless a look says otherwise.
    [[nodiscard]] virtual bool equals(const SliderShape& other) const { return this == &other; }
};

// The kit's default look: a thick track cut around a narrow upright thumb, with dots at the
// steps of a stepped slider.
class GappedSliderShape final : public SliderShape {
public:
    explicit GappedSliderShape(ColorScheme scheme) : m_scheme(scheme) {}

    void paint(toolkit::Canvas& canvas, QSizeF size, std::optional<int> divisions, bool enabled,
               toolkit::TextDirection direction, double activation, double fraction) const override;

private:
    ColorScheme m_scheme;
};

struct SliderOptions {
    double value = 0.0;
    // None disables the slider.
    std::function<void(double)> onChanged = {};
    // The final value at the end of a press, drag or key step.
    std::function<void(double)> onChangeEnd = {};
    double min = 0.0;
    double max = 1.0;
    // Equal steps; none is continuous.
    std::optional<int> divisions = {};
    // The value bubble's text, shown while pressed; only with divisions.
    std::optional<QString> label = {};
    // None is the gapped look over the theme's scheme.
    std::shared_ptr<const SliderShape> shape = {};
};

// Picks a number in a range by dragging, tapping or the arrow keys, continuously or in steps.
// It only reports values; the owner passes back the one to show.
class Slider final : public toolkit::StatefulComponent {
public:
    explicit Slider(SliderOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const SliderOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    SliderOptions m_options;
};

inline constexpr std::chrono::milliseconds kSliderActivation{100};

} // namespace lumiq
