#pragma once

#include "app/models/settings/theme_props.h"

#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace views::theme {

inline constexpr double kLeastTextScale = 0.8;
inline constexpr double kGreatestTextScale = 1.4;
inline constexpr int kTextScaleDivisions = 12;

// The platform's factor within the bounds the application applies.
[[nodiscard]] double clampedTextScale(double factor);
// "120%": the factor as a whole percentage.
[[nodiscard]] std::string textScalePercent(double factor);

// The text scaling section: follow the system or a custom factor from 80 % to 140 %. A drag
// moves only the sample; the setting is written when the slider is released, so the whole
// interface rescales at most once per gesture.
class TextScaleSection final {
public:
    // `systemFactor` is the platform's text scale factor.
    TextScaleSection(reactive::Container& container, double systemFactor);

    [[nodiscard]] models::TextScale stored() const;
    // What the sample, the percentage and the slider show.
    [[nodiscard]] double shownFactor() const;
    [[nodiscard]] bool sliderEnabled() const { return stored().enable; }
    // Only a custom factor that was written away from 1.0.
    [[nodiscard]] bool showsReset() const;

    void setCustom(bool enable);
    void drag(double factor) { m_dragFactor = factor; }
    void release(double factor);
    void reset();

private:
    void write(models::TextScale scale);

    reactive::Container& m_container;
    double m_systemFactor;
    std::optional<double> m_dragFactor;
};

} // namespace views::theme
