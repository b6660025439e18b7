/*
 * Draws a country code or a globe on a rotating clover that also acts as a retry button. One
 * controller holds the angle in whole turns; its ticks call setState, and build converts the value
 * to radians. turn() decides what the controller does, first once dependencies are available and
 * then when busy flips: a full spin, a short run to the next quarter, or a stop. While busy lasts,
 * the status listener chains one spin to the next.
 */
#include "app/views/dashboard/cards/country_badge.h"

#include "app/l10n/app_localizations.h"
#include "app/views/dashboard/cards/dashboard_press_surface.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/shape_badge.h"
#include "lumiq_ui/press/focus_border_side.h"
#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <cmath>
#include <numbers>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

class CountryBadgeState final : public toolkit::StateOf<CountryBadge> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const CountryBadgeOptions& options = component().options();
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const toolkit::Color foreground =
            toolkit::Color(options.running ? scheme.onSurface : scheme.onSurfaceVariant);
        const bool enabled = !options.busy;
        lumiq::ShapeBadgeOptions look;
        // The hover tint needs both the pointer and an enabled badge, so it disappears as soon as
        // busy sets in, even if m_hovered is still true.
        look.color =
            toolkit::Color::alphaBlend(foreground.withAlpha(enabled && m_hovered ? 0.08 : 0.0),
                                       DashboardColors::of(context).inset);
        look.size = options.size;
        // A value of 0.25 gives a quarter circle, pi / 2 radians.
        look.rotation = m_turns->value() * 2 * std::numbers::pi;
        if (m_focused)
            look.border = lumiq::focusBorderSide(scheme);
        ComponentPtr content;
        if (!options.countryCode.isEmpty()) {
            toolkit::TextStyle code =
                lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context, true);
            code.letterSpacing = 0.52;
            code.color = foreground;
            content = std::make_shared<toolkit::Text>(
                toolkit::TextSpan{options.countryCode.toUpper(), code, {}}, oneEllipsizedLine());
        } else {
            content = std::make_shared<lumiq::GlyphIcon>(
                globeGlyph(),
                lumiq::GlyphIconOptions{.size = options.size * 0.42, .color = foreground});
        }
        const QString label = QString::fromStdString(Words::of(context).retry());
        return dashboardPressSurface(
            {.label = label,
             .enabled = enabled,
             .onTap = options.onRetry,
             .onHover = [this](bool on) { setState([&] { m_hovered = on; }); },
             .onFocusChange = [this](bool on) { setState([&] { m_focused = on; }); }},
            std::make_shared<lumiq::ShapeBadge>(lumiq::shapes::material_shapes::clover4Leaf(), look,
                                                std::move(content)));
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions motion;
        motion.duration = CountryBadge::kTurn;
        // One turn and whatever of the next is needed to reach a resting quarter.
        motion.upperBound = 2;
        // The listeners capture this, so the controller must not outlive the state; dispose()
        // drops it.
        m_turns = toolkit::TickerMode::createAnimationController(context(), motion);
        (void)m_turns->addListener([this] { setState(); });
        (void)m_turns->addStatusListener([this] {
            // The run to the resting quarter ends here too; keepTurning() then finds busy false
            // and lets the badge rest.
            if (m_turns->status() == toolkit::AnimationStatus::Completed ||
                m_turns->status() == toolkit::AnimationStatus::Dismissed)
                keepTurning();
        });
        m_started = false;
    }
    void didChangeDependencies() override
    {
        // Later dependency changes don't restart the motion. A spin under way runs to its end,
        // where keepTurning() reads the animation setting again.
        if (m_started)
            return;
        m_started = true;
        turn();
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        // Only a flip of busy touches the motion; a new country code or size must not restart a
        // spin.
        if (static_cast<const CountryBadge&>(old).options().busy != component().options().busy)
            turn();
    }
    void dispose() override { m_turns.reset(); }

private:
    void turn()
    {
        // With animations disabled the badge stands upright at 0, busy or not.
        if (toolkit::MediaScope::disableAnimationsOf(context())) {
            m_turns->stop();
            m_turns->setValue(0);
            return;
        }
        if (component().options().busy) {
            spinOnce();
            return;
        }
        const double now = m_turns->value();
        const double target = CountryBadge::restingTurn(now);
        // An exact quarter is its own resting turn, so there is no distance left to animate.
        if (target == now) {
            m_turns->stop();
            return;
        }
        // The time is scaled to the distance to keep the spin's speed: from 1.3 the target is 1.5,
        // and 0.2 of 1500 ms gives 300 ms.
        m_turns->animateTo(target, std::chrono::milliseconds(std::llround(
                                       double(CountryBadge::kTurn.count()) * (target - now))));
    }

    // A whole turn from where the badge stands; only the angle's fraction counts.
    void spinOnce()
    {
        // Dropping the whole turns keeps the target below the controller's upper bound of 2: a
        // badge at 1.75 jumps to 0.75, which looks the same, and runs to 1.75.
        const double from = std::fmod(m_turns->value(), 1.0);
        m_turns->setValue(from);
        m_turns->animateTo(from + 1, CountryBadge::kTurn);
    }
    void keepTurning()
    {
        if (component().options().busy && !toolkit::MediaScope::disableAnimationsOf(context()))
            spinOnce();
    }

    std::unique_ptr<toolkit::AnimationController> m_turns;
    bool m_hovered = false;
    bool m_focused = false;
    bool m_started = false;
};

} // namespace

double CountryBadge::restingTurn(double turns)
{
    // Rounds up, so the badge never turns back: 0.3 * 4 = 1.2 becomes 2, hence 0.5, while 0.25
    // stays 0.25.
    return std::ceil(turns * 4) / 4;
}

std::unique_ptr<toolkit::State> CountryBadge::createState() const
{
    return std::make_unique<CountryBadgeState>();
}

} // namespace views::dashboard
