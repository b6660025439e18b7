/*
 * Combines partial button styles in two ways. ButtonStyle::merge builds a new style by presence
 * alone, before any state is known, while ButtonStyleChain walks borrowed styles at lookup time
 * and, for state-dependent properties, falls through per state set. A merged style therefore holds
 * one map where a chain could still ask the next style. styleFrom turns plain colours into such
 * maps.
 */
#include "lumiq_ui/controls/button_style.h"

namespace lumiq {
namespace {

template <typename T>
std::optional<T> either(const std::optional<T>& first, const std::optional<T>& second)
{
    return first ? first : second;
}

// With a colour but no disabled one, the Disabled entry still matches and holds no value, so a
// disabled button takes its colour from the next style in the chain, not from this one.
std::optional<StateValue<toolkit::Color>> disabledMap(std::optional<toolkit::Color> color,
                                                      std::optional<toolkit::Color> disabled)
{
    // An empty map would count as present and hide the other style's map in merge.
    if (!color && !disabled)
        return std::nullopt;
    // Disabled comes first because the empty set after it matches any states.
    return StateValue<toolkit::Color>::firstOf(
        {{{InteractionState::Disabled}, disabled}, {{}, color}});
}

} // namespace

ButtonStyle ButtonStyle::merge(const std::optional<ButtonStyle>& other) const
{
    if (!other)
        return *this;
    // Positional, in the order ButtonStyle declares its fields, so a new field needs its place
    // here too. A null shape or an empty builder counts as absent.
    return {either(foregroundColor, other->foregroundColor),
            either(backgroundColor, other->backgroundColor),
            either(overlayColor, other->overlayColor),
            either(textStyle, other->textStyle),
            either(side, other->side),
            shape ? shape : other->shape,
            either(padding, other->padding),
            either(minimumSize, other->minimumSize),
            either(fixedSize, other->fixedSize),
            either(maximumSize, other->maximumSize),
            either(iconSize, other->iconSize),
            either(visualDensity, other->visualDensity),
            either(tapTargetSize, other->tapTargetSize),
            backgroundBuilder ? backgroundBuilder : other->backgroundBuilder,
            either(pressLook, other->pressLook),
            either(ringStandsOff, other->ringStandsOff)};
}

ButtonStyle styleFrom(ButtonStyleValues values)
{
    ButtonStyle style;
    style.foregroundColor = disabledMap(values.foregroundColor, values.disabledForegroundColor);
    style.backgroundColor = disabledMap(values.backgroundColor, values.disabledBackgroundColor);
    style.textStyle = std::move(values.textStyle);
    style.padding = values.padding;
    style.minimumSize = values.minimumSize;
    style.fixedSize = values.fixedSize;
    style.iconSize = values.iconSize;
    style.visualDensity = values.visualDensity;
    style.tapTargetSize = values.tapTargetSize;
    style.backgroundBuilder = std::move(values.backgroundBuilder);
    style.pressLook = values.pressLook;
    style.ringStandsOff = values.ringStandsOff;
    return style;
}

std::shared_ptr<const toolkit::ShapeBorder> ButtonStyleChain::shape() const
{
    for (const ButtonStyle* style : m_styles) {
        if (style && style->shape)
            return style->shape;
    }
    return nullptr;
}

// The pointer leads into a borrowed style and is valid no longer than that style.
const ButtonBackgroundBuilder* ButtonStyleChain::backgroundBuilder() const
{
    for (const ButtonStyle* style : m_styles) {
        if (style && style->backgroundBuilder)
            return &style->backgroundBuilder;
    }
    return nullptr;
}

} // namespace lumiq
