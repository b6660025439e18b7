/*
 * Turns a cell's string and muted flag into one text component, setting at most the colour.
 */
#include "app/widgets/records/record_cell_text.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/text_components.h"

namespace widgets {

toolkit::ComponentPtr RecordCellText::build(toolkit::BuildContext& context) const
{
    toolkit::TextStyle style;
    if (m_muted == Muted::Yes)
        style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    // A null QString is empty too, so buildCells' cell for a column without a builder shows the
    // dash.
    return std::make_shared<toolkit::Text>(m_text.isEmpty() ? QStringLiteral("—") : m_text, style);
}

} // namespace widgets
