#pragma once

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/inputs/input_border.h"

#include "toolkit/painting/edge_insets.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/component.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace lumiq {

struct ColorScheme;
struct InputDecorationThemeData;

// Inner insets of a decorated input: fixed sides, or sides that follow the reading direction.
using InputPadding = std::variant<toolkit::EdgeInsets, DirectionalInsets>;

[[nodiscard]] toolkit::EdgeInsets resolveInputPadding(const InputPadding& padding,
                                                      toolkit::TextDirection direction);

// The chrome around a kit text input. Every field is optional; a copy with a field changed is
// made by assigning to it.
struct InputDecoration {
    // Shown in the input area while the text is empty; takes the place of `hintText`.
    toolkit::ComponentPtr hint = {};
    std::optional<QString> hintText = {};
    std::optional<int> hintMaxLines = {};
    // An empty message gives the error look with an empty line under the field.
    std::optional<QString> errorText = {};
    std::optional<int> errorMaxLines = {};
    // Shown at the end of the line under the field; takes the place of `counterText`.
    toolkit::ComponentPtr counter = {};
    std::optional<QString> counterText = {};
    std::optional<toolkit::TextStyle> counterStyle = {};
    std::optional<QString> prefixText = {};
    std::optional<QString> suffixText = {};
    toolkit::ComponentPtr prefixIcon = {};
    toolkit::ComponentPtr suffixIcon = {};
    std::optional<toolkit::BoxConstraints> prefixIconConstraints = {};
    std::optional<toolkit::BoxConstraints> suffixIconConstraints = {};
    // Limits of the whole decorated field.
    std::optional<toolkit::BoxConstraints> constraints = {};
    std::optional<InputPadding> contentPadding = {};
    std::optional<bool> isDense = {};
    std::optional<bool> isCollapsed = {};
    std::optional<bool> filled = {};
    std::optional<toolkit::Color> fillColor = {};
    std::optional<toolkit::Color> hoverColor = {};
    // The shape of every state; its side is replaced by the state's colour.
    std::shared_ptr<const InputBorder> border = {};
    // Used unchanged in their state.
    std::optional<AppInputBorder> enabledBorder = {};
    std::optional<AppInputBorder> disabledBorder = {};
    std::optional<AppInputBorder> focusedBorder = {};
    std::optional<AppInputBorder> errorBorder = {};
    std::optional<AppInputBorder> focusedErrorBorder = {};
    bool enabled = true;

    // The decoration with every missing inset, fill, border and density setting taken from the
    // theme data.
    [[nodiscard]] InputDecoration applyDefaults(const InputDecorationThemeData& theme) const;
};

// What the field is doing, as the decorator draws it.
struct InputState {
    bool focused = false;
    bool hovered = false;
    bool error = false;
};

// The border a decoration (with defaults applied) shows in a state: the state's own border when
// set, else the base border with its side coloured for the state.
[[nodiscard]] std::shared_ptr<const InputBorder>
effectiveInputBorder(const InputDecoration& decoration, const ColorScheme& scheme,
                     InputState state);

// The inner insets of a decoration (with defaults applied) that sets none, for its effective
// border.
[[nodiscard]] DirectionalInsets defaultInputPadding(const InputDecoration& decoration,
                                                    const InputBorder& border);

} // namespace lumiq
