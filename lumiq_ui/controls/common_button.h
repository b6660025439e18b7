#pragma once

#include "lumiq_ui/controls/button_style.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <optional>

namespace lumiq {

enum class ButtonKind { Text, Filled, Outlined, Icon };

// What a label button is given besides its label.
struct LabelButtonOptions {
    // Placed before the label.
    toolkit::ComponentPtr icon = {};
    // None disables the button.
    std::function<void()> onPressed = {};
    // Shared rather than held: a style is large, and a parent makes its buttons' options anew on
    // every build.
    std::shared_ptr<const ButtonStyle> style = {};
};

// The engine of the text, filled and outlined buttons: a label, or an icon and a label, on a
// press surface styled by the button's own style, its kind's theme style and its kind's default.
class LabelButton : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
    [[nodiscard]] ButtonKind kind() const { return m_kind; }
    [[nodiscard]] const LabelButtonOptions& options() const { return m_options; }
    [[nodiscard]] const toolkit::ComponentPtr& label() const { return m_label; }

protected:
    LabelButton(ButtonKind kind, LabelButtonOptions options, toolkit::ComponentPtr label,
                toolkit::Key key)
        : StatefulComponent(std::move(key)), m_kind(kind), m_options(std::move(options)),
          m_label(std::move(label))
    {}

private:
    ButtonKind m_kind;
    LabelButtonOptions m_options;
    toolkit::ComponentPtr m_label;
};

class TextButton final : public LabelButton {
public:
    TextButton(LabelButtonOptions options, toolkit::ComponentPtr label, toolkit::Key key = {})
        : LabelButton(ButtonKind::Text, std::move(options), std::move(label), std::move(key))
    {}
};

class FilledButton final : public LabelButton {
public:
    FilledButton(LabelButtonOptions options, toolkit::ComponentPtr label, toolkit::Key key = {})
        : LabelButton(ButtonKind::Filled, std::move(options), std::move(label), std::move(key))
    {}
};

class OutlinedButton final : public LabelButton {
public:
    OutlinedButton(LabelButtonOptions options, toolkit::ComponentPtr label, toolkit::Key key = {})
        : LabelButton(ButtonKind::Outlined, std::move(options), std::move(label), std::move(key))
    {}
};

struct IconButtonOptions {
    std::function<void()> onPressed = {};
    toolkit::ComponentPtr icon = {};
    // Shown instead of the icon while selected.
    toolkit::ComponentPtr selectedIcon = {};
    std::optional<bool> isSelected = {};
    std::optional<QString> tooltip = {};
    std::optional<double> iconSize = {};
    std::optional<DirectionalInsets> padding = {};
    std::shared_ptr<const ButtonStyle> style = {};
    // On a primary fill instead of a bare icon.
    bool filled = false;
};

// A round button around an icon, coloured on-surface-variant, primary while selected.
class IconButton final : public toolkit::StatefulComponent {
public:
    explicit IconButton(IconButtonOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
    [[nodiscard]] const IconButtonOptions& options() const { return m_options; }

private:
    IconButtonOptions m_options;
};

// The default style of a button kind under the context's theme; label buttons with an icon pad
// differently.
[[nodiscard]] ButtonStyle defaultButtonStyle(toolkit::BuildContext& context, ButtonKind kind,
                                             bool withIcon = false, bool iconFilled = false);

// A label button's padding at a text scale of its font: s ≤ 1 gives the first value, then it
// moves linearly to the second at 2 and the third at 3, and stays there.
[[nodiscard]] DirectionalInsets scaledPadding(const DirectionalInsets& atOne,
                                              const DirectionalInsets& atTwo,
                                              const DirectionalInsets& atThree, double scale);

} // namespace lumiq
