/*
 * Turns an optional answer into one of three pictures, each wrapped in a subtree with its own key
 * inside a fade box. The outer and inner boxes share one fixed size, so the row around them keeps
 * its layout when the state changes.
 */
#include "app/views/backup_and_restore/dav_connection_indicator.h"

#include "lumiq_ui/indicators/fade_box.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/stadium_border.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

namespace views::backup_and_restore {

toolkit::ComponentPtr DavConnectionIndicator::build(toolkit::BuildContext& context) const
{
    toolkit::ComponentPtr shown;
    const char* state = "checking";
    // Tests whether there is an answer, not what it is: a stored false goes to the else branch and
    // gives the error dot.
    if (!m_reachable) {
        shown = std::make_shared<lumiq::ActivityIndicator>(
            lumiq::ActivityIndicatorOptions{.size = kSize});
    } else {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        state = *m_reachable ? "reachable" : "unreachable";
        // The decoration has no child to size it, so the box around it sets 12 by 12, on which a
        // stadium shape becomes a circle.
        shown = std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{toolkit::Color(*m_reachable ? scheme.success() : scheme.error),
                                     {},
                                     std::make_shared<toolkit::StadiumBorder>(),
                                     {}},
            nullptr);
    }
    // Keyed by state, so that the dots of either colour fade through rather than recolour.
    return toolkit::ConstrainedBox::sized(
        kSize, kSize,
        std::make_shared<lumiq::FadeThroughBox>(
            std::make_shared<lumiq::KeyedSubtree>(
                toolkit::Key::value(std::string(state)),
                toolkit::ConstrainedBox::sized(kSize, kSize, std::move(shown))),
            toolkit::Alignment::center));
}

} // namespace views::backup_and_restore
