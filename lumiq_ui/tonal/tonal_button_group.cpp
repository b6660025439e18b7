/*
 * Lays the group's buttons in a row and wraps them, from the inside out, in the hover mark, the
 * tonal theme, the pill or goo pane, and the elastic press. The state owns the clock and the mark,
 * so a slide in progress survives rebuilds.
 */
#include "lumiq_ui/tonal/tonal_button_group.h"

#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/goo/goo_pane.h"
#include "lumiq_ui/goo/goo_surface.h"
#include "lumiq_ui/motion/ticker_frame_clock.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/tonal/hover_mark.h"
#include "lumiq_ui/tonal/tonal_button_theme.h"
#include "lumiq_ui/tonal/tonal_pill.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"

namespace lumiq {
namespace {

class TonalButtonGroupState final : public toolkit::StateOf<TonalButtonGroup> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const TonalButtonGroup& group = component();
        toolkit::FlexOptions options;
        options.mainAxisSize = toolkit::MainAxisSize::Min;
        toolkit::ComponentPtr content = toolkit::Flex::row(group.children(), options);
        // A lone button has nowhere for a mark to slide to, so no scope is added for it.
        if (group.children().size() >= 2) {
            // Created once and then kept; a new mark on each build would lose the position to
            // slide from. The painter is made anew, so it picks up a changed scheme colour.
            if (!m_mark)
                m_mark = std::make_shared<HoverMark>(m_clock);
            auto painter = std::make_shared<const HoverMarkPainter>(
                m_mark, toolkit::Color(colorSchemeOf(context).onSurface));
            // The painter comes first in the stack and so lies beneath the buttons. The mark's key
            // sits on this stack, which gives the mark its coordinates and ends its search for
            // clips.
            content = std::make_shared<HoverMarkScope>(
                m_mark,
                std::make_shared<toolkit::Stack>(
                    std::vector<toolkit::ComponentPtr>{
                        toolkit::Positioned::fill(std::make_shared<toolkit::CustomPaint>(painter)),
                        std::move(content)},
                    toolkit::Alignment::topLeft, toolkit::StackFit::Loose, m_mark->key().key()));
        }
        content = std::make_shared<TonalButtonTheme>(TonalBackground::Bare, TonalMaterial::Surface,
                                                     group.size(), std::move(content));
        content = GooSurface::isInside(context) ? std::make_shared<GooPane>(std::move(content))
                                                : onTonalPill(context, std::move(content));
        return std::make_shared<ElasticPress>(ElasticPressOptions{.travel = 16},
                                              std::move(content));
    }

protected:
    void dispose() override
    {
        // Slots and painters share the mark and may outlive this state, but its springs run on the
        // clock that belongs to the state, so they have to go first.
        if (m_mark)
            m_mark->stop();
    }

private:
    TickerFrameClock m_clock{*this};
    std::shared_ptr<HoverMark> m_mark;
};

} // namespace

std::unique_ptr<toolkit::State> TonalButtonGroup::createState() const
{
    return std::make_unique<TonalButtonGroupState>();
}

} // namespace lumiq
