/*
 * Turns the panel's small parts into the kit's controls. Each part only carries its arguments
 * until build() copies them into the control's options; state such as the text, the focus and the
 * selected flag is owned by the caller.
 */
#include "app/widgets/code_editor/find_panel_parts.h"

#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/search_field.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/tonal/tonal_button_size.h"

namespace code_editor {

// The text controller and focus node are passed on as plain pointers, so their owner must keep
// them alive as long as the field.
toolkit::ComponentPtr FindField::build(toolkit::BuildContext&) const
{
    // No submit callback: Enter goes up to the panel, which tells Shift+Enter apart.
    return std::make_shared<lumiq::SearchField>(
        lumiq::SearchFieldOptions{.controller = m_controller,
                                  .focusNode = m_focusNode,
                                  .height = lumiq::extentOf(lumiq::TonalButtonSize::Bar),
                                  .glyph = m_glyph,
                                  .hintText = m_hint,
                                  .trailing = m_trailing});
}

toolkit::ComponentPtr FindOptionToggle::build(toolkit::BuildContext& context) const
{
    lumiq::IconButtonOptions options;
    options.onPressed = m_onPressed;
    options.icon = std::make_shared<lumiq::GlyphIcon>(m_glyph);
    options.isSelected = m_selected;
    options.tooltip = m_tooltip;
    options.iconSize = lumiq::iconSizeOf(lumiq::TonalButtonSize::Compact);
    // A style is set only while the option is on; otherwise the button keeps the kit's default
    // look.
    if (m_selected) {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        options.style = std::make_shared<const lumiq::ButtonStyle>(
            lumiq::styleFrom({.foregroundColor = toolkit::Color(scheme.onPrimary),
                              .backgroundColor = toolkit::Color(scheme.primary)}));
    }
    return std::make_shared<lumiq::IconButton>(std::move(options));
}

toolkit::ComponentPtr FindBarButton::build(toolkit::BuildContext&) const
{
    lumiq::IconButtonData data{.glyph = m_glyph, .tooltip = m_tooltip, .isSelected = m_selected};
    // onPressed is filled only from a callable function; left unset, it makes the button disabled,
    // as the arrows are without matches.
    if (m_onPressed)
        data.onPressed = lumiq::sharedCallback(m_onPressed);
    return std::make_shared<lumiq::AppBarActionButton>(std::move(data));
}

} // namespace code_editor
