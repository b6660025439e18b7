/*
 * Lays out an optional closing button and a main button that takes the rest of the row. The
 * loading flag changes the main button in two places, its icon and its handler, while the closing
 * button stays usable throughout.
 */
#include "app/xboard/widgets/xb_bottom_action_bar.h"

#include "app/xboard/widgets/xb_spinner.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

toolkit::ComponentPtr XbBottomActionBar::build(toolkit::BuildContext& context) const
{
    std::vector<toolkit::ComponentPtr> children;
    if (m_options.secondaryLabel) {
        // The navigator is looked up during the build and captured as a plain pointer, so the
        // handler needs no context when it runs later. It may be null, in which case a press does
        // nothing.
        toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
        children.push_back(std::make_shared<lumiq::OutlinedButton>(
            lumiq::LabelButtonOptions{.onPressed =
                                          [navigator] {
                                              if (navigator)
                                                  navigator->maybePop();
                                          }},
            std::make_shared<toolkit::Text>(*m_options.secondaryLabel)));
        children.push_back(toolkit::ConstrainedBox::sized(12, std::nullopt));
    }
    toolkit::ComponentPtr icon;
    if (m_options.loading) {
        // Loading is tested first, so the spinner shows even when the options give no icon.
        icon = std::make_shared<XbSpinner>(toolkit::Color(0xFFFFFFFF), 18, 2.2);
    } else if (m_options.icon) {
        icon =
            std::make_shared<lumiq::GlyphIcon>(m_options.icon, lumiq::GlyphIconOptions{.size = 20});
    }
    // While loading, the button gets an empty handler, the same value that disables it when the
    // page supplies none.
    children.push_back(toolkit::Flexible::expanded(std::make_shared<lumiq::FilledButton>(
        lumiq::LabelButtonOptions{.icon = std::move(icon),
                                  .onPressed = m_options.loading ? std::function<void()>()
                                                                 : m_options.onPressed},
        std::make_shared<toolkit::Text>(m_options.label))));
    return std::make_shared<toolkit::SafeArea>(
        std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{16, 8, 16, 12},
                                           toolkit::Flex::row(std::move(children))),
        toolkit::SafeEdges{.top = false});
}

} // namespace xbpanel
