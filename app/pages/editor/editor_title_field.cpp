#include "app/pages/editor/editor_title_field.h"

#include "app/l10n/app_localizations.h"
#include "lumiq_ui/inputs/input_border.h"
#include "lumiq_ui/inputs/input_decoration.h"
#include "lumiq_ui/inputs/text_field.h"
#include "toolkit/widgets/default_text_style.h"

namespace editor_page {

toolkit::ComponentPtr EditorTitleField::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    lumiq::InputDecoration decoration;
    decoration.hintText = QString::fromStdString(words.unnamed());
    decoration.border = lumiq::NoInputBorder::instance();
    decoration.isCollapsed = true;
    decoration.counterText = QString();
    lumiq::TextFieldOptions field;
    field.controller = &m_controller;
    field.decoration = std::move(decoration);
    field.style = toolkit::DefaultTextStyle::of(context).style;
    field.maxLength = kEditorTitleMaxLength;
    field.enabled = m_editable;
    return std::make_shared<lumiq::TextField>(std::move(field));
}

} // namespace editor_page
