/*
 * Settles how a text input's decoration looks before the decorator lays it out. applyDefaults
 * first merges theme data into a copy of the decoration; effectiveInputBorder then picks the
 * border for the current state, and defaultInputPadding supplies insets that depend on the kind of
 * that border. The order matters, as the later two read the merged values and do not look at the
 * theme themselves.
 */
#include "lumiq_ui/inputs/input_decoration.h"

#include "lumiq_ui/hct/color_scheme.h"
#include "lumiq_ui/inputs/input_decoration_theme.h"

namespace lumiq {
namespace {

// A set value wins even when it is false; an empty fallback leaves the field empty.
template <typename T>
void fill(std::optional<T>& field, const std::optional<T>& fallback)
{
    if (!field)
        field = fallback;
}

} // namespace

toolkit::EdgeInsets resolveInputPadding(const InputPadding& padding,
                                        toolkit::TextDirection direction)
{
    if (const auto* directional = std::get_if<DirectionalInsets>(&padding))
        return directional->resolve(direction);
    return std::get<toolkit::EdgeInsets>(padding);
}

InputDecoration InputDecoration::applyDefaults(const InputDecorationThemeData& theme) const
{
    InputDecoration result = *this;
    // Handled apart from fill() because the theme holds plain EdgeInsets while the decoration
    // holds an InputPadding variant.
    if (!result.contentPadding && theme.contentPadding)
        result.contentPadding = *theme.contentPadding;
    fill(result.filled, std::optional<bool>(theme.filled));
    fill(result.fillColor, theme.fillColor);
    fill(result.hoverColor, theme.hoverColor);
    if (!result.border)
        result.border = theme.border;
    fill(result.enabledBorder, theme.enabledBorder);
    fill(result.disabledBorder, theme.disabledBorder);
    fill(result.focusedBorder, theme.focusedBorder);
    fill(result.errorBorder, theme.errorBorder);
    fill(result.focusedErrorBorder, theme.focusedErrorBorder);
    fill(result.isDense, std::optional<bool>(false));
    fill(result.isCollapsed, std::optional<bool>(false));
    return result;
}

// Disabled outranks focus, and focus outranks hover. The result is never null, which the decorator
// relies on when it dereferences it.
std::shared_ptr<const InputBorder> effectiveInputBorder(const InputDecoration& decoration,
                                                        const ColorScheme& scheme, InputState state)
{
    const bool enabled = decoration.enabled;
    const bool focused = enabled && state.focused;
    const std::optional<AppInputBorder>& override =
        !enabled      ? (state.error ? decoration.errorBorder : decoration.disabledBorder)
        : focused     ? (state.error ? decoration.focusedErrorBorder : decoration.focusedBorder)
        : state.error ? decoration.errorBorder
                      : decoration.enabledBorder;
    // A state border is copied as it is, so hovering does not alter it.
    if (override)
        return std::make_shared<AppInputBorder>(*override);

    std::shared_ptr<const InputBorder> base = decoration.border;
    if (!base)
        base = std::make_shared<AppInputBorder>(AppInputBorder::kitDefault());
    // A base without a visible side, such as one scaled to t <= 0, stays so in each state that has
    // no border of its own.
    if (base->borderSide().style == toolkit::BorderStyle::None)
        return base;
    const auto* app = dynamic_cast<const AppInputBorder*>(base.get());
    if (!app)
        return NoInputBorder::instance();

    const bool filled = decoration.filled.value_or(false);
    const auto side = [](Argb color, double width) {
        return toolkit::BorderSide{toolkit::Color(color), width};
    };
    toolkit::BorderSide result;
    if (!enabled) {
        result = toolkit::BorderSide{
            toolkit::Color(scheme.onSurface).withAlpha(filled ? 0.38 : 0.12), 1.0};
    } else if (state.error) {
        result = focused         ? side(scheme.error, 2)
                 : state.hovered ? side(scheme.onErrorContainer, 1)
                                 : side(scheme.error, 1);
    } else {
        result = focused         ? side(scheme.primary, 2)
                 : state.hovered ? side(scheme.onSurface, 1)
                                 : side(filled ? scheme.onSurfaceVariant : scheme.outline, 1);
    }
    // Only the radii of the base survive; its side width and colour are replaced.
    return std::make_shared<AppInputBorder>(app->copyWith(std::nullopt, result));
}

DirectionalInsets defaultInputPadding(const InputDecoration& decoration, const InputBorder& border)
{
    if (decoration.isCollapsed.value_or(false))
        return {};
    const bool dense = decoration.isDense.value_or(false);
    // The test is on the type alone, so an AppInputBorder without a visible side still gets these
    // insets.
    if (dynamic_cast<const AppInputBorder*>(&border))
        return dense ? DirectionalInsets{12, 16, 12, 8} : DirectionalInsets{12, 20, 12, 12};
    const double horizontal = decoration.filled.value_or(false) ? 12 : 0;
    const double vertical = dense ? 4 : 8;
    return DirectionalInsets::symmetric(horizontal, vertical);
}

} // namespace lumiq
