/*
 * Picks the button's content first, a spinner or the icon with its label, and then wraps it in the
 * kit's filled button, stretched to the width on offer. One busy flag decides both the content and
 * whether the press handler is handed on, so the two cannot disagree. Nothing is kept between
 * builds.
 */
#include "app/xboard/widgets/xb_primary_button.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

ComponentPtr XbPrimaryButton::build(toolkit::BuildContext& context) const
{
    const bool busy = m_busy == XbButtonBusy::Yes;
    ComponentPtr content;
    if (busy) {
        lumiq::ActivityIndicatorOptions spinner;
        spinner.size = 22;
        spinner.color = toolkit::Color(lumiq::colorSchemeOf(context).onPrimary);
        content = toolkit::ConstrainedBox::sized(
            22, 22, std::make_shared<lumiq::ActivityIndicator>(spinner));
    } else {
        lumiq::GlyphIconOptions icon;
        icon.size = 20;
        // One line with an ellipsis, inside a Flexible: a long label gives way beside the icon
        // instead of pushing the row past the button's edge.
        toolkit::TextOptions label;
        label.maxLines = 1;
        label.overflow = toolkit::TextOverflow::Ellipsis;
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.spacing = 8;
        content =
            toolkit::Flex::row({std::make_shared<lumiq::GlyphIcon>(m_icon, icon),
                                std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(
                                    m_label, toolkit::TextStyle{}, label))},
                               row);
    }
    lumiq::LabelButtonOptions options;
    // While busy the handler stays empty, which is what disables the button.
    if (!busy)
        options.onPressed = m_onPressed;
    return toolkit::ConstrainedBox::sized(
        toolkit::kInfinity, std::nullopt,
        std::make_shared<lumiq::FilledButton>(std::move(options), std::move(content)));
}

} // namespace xbpanel
