/*
 * Builds a bar button's glyph from the animations that the enclosing bar item publishes through
 * its scope. An outer builder follows the outgoing glyph and an inner one the swap, and both sides
 * of the swap are stacked about a common centre. With Ultra glass a further builder follows the
 * item's presence to set the blur. Without a scope the child is shown as it is, under its key.
 */
#include "lumiq_ui/navigation/bar_item_glyph.h"

#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/navigation/bar_item_presence_scope.h"

#include "toolkit/widgets/blur.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/stack_components.h"

#include <algorithm>

namespace lumiq {

namespace {

// The smallest a glyph gets while it swaps.
constexpr double kSwapFloor = 0.2;
// Reached at 0 shown; half shown gives a blur of 5.
constexpr double kMaxBlur = 10.0;

// The clamp keeps the blur from going negative when a bouncing spring passes 1.
toolkit::ComponentPtr blurredBy(double shown, toolkit::ComponentPtr child)
{
    return std::make_shared<toolkit::Blur>(kMaxBlur * std::clamp(1.0 - shown, 0.0, 1.0),
                                           std::move(child));
}

// One side of a swap at `t` (1: fully shown), scaled about its centre and faded.
toolkit::ComponentPtr glyphSwap(double t, toolkit::ComponentPtr content)
{
    // Scale runs from 0.2 at t = 0 to 1 at t = 1, so t = 0.5 gives 0.6. It is not clamped, so an
    // overshooting t shows as a slight swell, while the opacity has to stay within 0 to 1.
    const double scale = (1.0 - kSwapFloor) * t + kSwapFloor;
    return std::make_shared<toolkit::Opacity>(
        std::clamp(t, 0.0, 1.0), std::make_shared<toolkit::Transform>(
                                     QTransform::fromScale(scale, scale), std::move(content)));
}

class BarItemGlyphState final : public toolkit::StateOf<BarItemGlyph> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // The global key lets the child keep its state when the tree around it changes shape, as
        // it does when the scope appears or the blur is switched on or off.
        toolkit::ComponentPtr keyed =
            std::make_shared<KeyedSubtree>(m_key.key(), component().child());
        const BarItemPresenceScope::Values* scope = BarItemPresenceScope::maybeOf(context);
        if (!scope)
            return keyed;
        const bool blur = LiquidGlassScope::isEnabledOf(context) &&
                          LiquidGlassScope::qualityOf(context) == LiquidGlassQuality::Ultra;
        // One shape whether or not a swap runs, so that the glyph never moves in the tree.
        return std::make_shared<toolkit::ListenableBuilder>(
            *scope->outgoingGlyph, [values = *scope, blur, keyed](toolkit::BuildContext&) {
                const toolkit::ComponentPtr outgoing = values.outgoingGlyph->value();
                return std::make_shared<toolkit::ListenableBuilder>(
                    *values.swap, [values, outgoing, blur, keyed](toolkit::BuildContext&) {
                        // Without an outgoing glyph there is no swap, and the glyph stands at full
                        // size and opacity whatever the swap controller holds.
                        const double t = outgoing ? values.swap->value() : 1.0;
                        toolkit::ComponentPtr own = keyed;
                        if (blur) {
                            own = std::make_shared<toolkit::ListenableBuilder>(
                                *values.presence,
                                [values, outgoing, keyed](toolkit::BuildContext&) {
                                    // During a swap the item itself is at full presence at once,
                                    // so the blur has to follow the swap; otherwise it follows the
                                    // item's appearance.
                                    return blurredBy(outgoing ? values.swap->value()
                                                              : values.presence->value(),
                                                     keyed);
                                });
                        }
                        // An empty box stands in for the missing glyph, which keeps the stack at
                        // two children with the own glyph second, drawn on top.
                        toolkit::ComponentPtr old =
                            outgoing
                                ? glyphSwap(1.0 - t, blur ? blurredBy(1.0 - t, outgoing) : outgoing)
                                : toolkit::ConstrainedBox::sized(0, 0);
                        return std::make_shared<toolkit::Stack>(
                            std::vector<toolkit::ComponentPtr>{std::move(old),
                                                               glyphSwap(t, std::move(own))},
                            toolkit::Alignment::center);
                    });
            });
    }

private:
    toolkit::GlobalKey m_key;
};

} // namespace

std::unique_ptr<toolkit::State> BarItemGlyph::createState() const
{
    return std::make_unique<BarItemGlyphState>();
}

} // namespace lumiq
