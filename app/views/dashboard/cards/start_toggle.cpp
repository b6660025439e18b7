/*
 * Draws the start button, whose outline morphs from a circle to a nine-sided cookie while its icon
 * turns from play to pause. One animation controller runs from 0 for stopped to 1 for running, and
 * two curved views of it drive the outline and the icon. Each tick rebuilds the state, which
 * passes the same outline progress to the painter and, with glass on, to the clipper, so the two
 * edges agree. A tap only calls the owner's callback; the motion starts when the owner rebuilds
 * the button with a changed running option.
 */
#include "app/views/dashboard/cards/start_toggle.h"

#include "app/l10n/app_localizations.h"
#include "app/views/dashboard/cards/dashboard_press_surface.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass.h"
#include "lumiq_ui/glass/liquid_glass_clipper.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/press/focus_border_side.h"
#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/shapes/morph.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/animation/curves.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <numbers>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// The icon's side as a share of the toggle's: a toggle of 100 has an icon of 34.
constexpr double kIconShare = 0.34;
// The turn at a progress of 1. Half way it is 20 degrees, and an overshoot to 1.1 gives 44.
constexpr double kShapeTurnDegrees = 40;

const lumiq::shapes::Morph& startMorph()
{
    // Built on first use and then shared by all toggles, because the painter and the clipper ask
    // for it on each frame of the motion.
    static const lumiq::shapes::Morph morph(lumiq::shapes::material_shapes::circle(),
                                            lumiq::shapes::material_shapes::cookie9Sided());
    return morph;
}

using Quad = std::array<QPointF, 4>;

// Moves each corner along a straight line: from 8.3 to 5.9, a b of 0.5 gives 7.1. Corners are
// paired by index, so both quads have to list theirs in matching order.
Quad blend(const Quad& from, const Quad& to, double b)
{
    Quad mixed;
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed.at(i) = from.at(i) + (to.at(i) - from.at(i)) * b;
    return mixed;
}

// addPolygon leaves an outline open, so the first corner is repeated and the subpath closed. The
// next quad then begins an outline of its own in the same path.
void addQuad(QPainterPath& path, const Quad& quad, const QTransform& turn)
{
    QPolygonF polygon;
    for (const QPointF& point : quad)
        polygon << turn.map(point);
    polygon << polygon.front();
    path.addPolygon(polygon);
    path.closeSubpath();
}

// The toggle's shape at a progress, centred in a square of `size`.
QPainterPath toggleShape(double progress, double size)
{
    // A QTransform applies the call made last first, so read these from the bottom up: the unit
    // square's centre moves to the origin, the shape is scaled, turned, and moved to the middle of
    // the target. At a size of 100, (0.5, 0.5) lands on (50, 50). In another order the shape would
    // turn about a corner.
    QTransform place;
    place.translate(size / 2, size / 2);
    place.rotate(progress * kShapeTurnDegrees);
    place.scale(size, size);
    place.translate(-0.5, -0.5);
    return place.map(startMorph().pathAt(progress));
}

struct ToggleLook {
    toolkit::Color fill;
    toolkit::Color shadow;
    // Set only while the toggle has focus; when empty, no ring is drawn.
    std::optional<toolkit::BorderSide> focus;
    // The fill is the glass's tint then, and the shadow stays outside the shape so that the
    // glass shows what lies behind it.
    bool glass = false;
};

// Cuts the glass to the toggle's shape at the same progress as the painter.
class MorphClipper final : public lumiq::LiquidGlassClipper {
public:
    explicit MorphClipper(double progress) : m_progress(progress) {}

    [[nodiscard]] QPainterPath clip(QSizeF size) const override
    {
        // Takes the width alone, as the painter does, because the toggle is laid out as a square.
        return toggleShape(m_progress, size.width());
    }
    [[nodiscard]] bool shouldReclip(const lumiq::LiquidGlassClipper& old) const override
    {
        // The cast is unchecked and relies on a toggle's glass being given a MorphClipper on every
        // rebuild.
        return static_cast<const MorphClipper&>(old).m_progress != m_progress;
    }

private:
    double m_progress;
};

// Paints the shadow, then the fill, then the focus ring, each from the one outline computed at the
// start of paint.
class MorphPainter final : public toolkit::CustomPainter {
public:
    MorphPainter(double progress, ToggleLook look) : m_progress(progress), m_look(look) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const QPainterPath shape = toggleShape(m_progress, size.width());
        if (m_look.shadow.alpha() > 0 && m_look.glass) {
            QPainterPath outside;
            // Reaches one full size beyond the toggle on each side, from -100 to 200 for a size of
            // 100, to leave room for the blurred shadow. Subtracting the shape turns it into a
            // clip that keeps the shadow out from under the glass.
            outside.addRect(QRectF(QPointF(-size.width(), -size.height()), size * 3));
            // Save and restore confine the clip to the shadow, so that it does not carry over to
            // what is drawn later.
            canvas.save();
            canvas.clipPath(outside.subtracted(shape));
            canvas.drawShadow(shape.translated(0, 6), m_look.shadow, 7);
            canvas.restore();
        } else if (m_look.shadow.alpha() > 0) {
            canvas.drawShadow(shape.translated(0, 6), m_look.shadow, 7);
        }
        if (!m_look.glass)
            canvas.fillPath(shape, m_look.fill);
        if (m_look.focus) {
            // The ring stands off the shape by its own width and a pixel of gap.
            const double grow = 2 * (m_look.focus->width + 1);
            // Scales the outline about its centre and not about the top left corner. With a ring
            // width of 2 and a size of 100, grow is 6, and an edge 50 from the centre moves out to
            // 53.
            QTransform outset;
            outset.translate(size.width() / 2, size.height() / 2);
            outset.scale((size.width() + grow) / size.width(),
                         (size.height() + grow) / size.height());
            outset.translate(-size.width() / 2, -size.height() / 2);
            canvas.strokePath(outset.map(shape),
                              QPen(m_look.focus->color.toQColor(), m_look.focus->width));
        }
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        // A painter of another type gives null here and counts as a change.
        const auto* before = dynamic_cast<const MorphPainter*>(&old);
        return !before || before->m_progress != m_progress || before->m_look.fill != m_look.fill ||
               before->m_look.shadow != m_look.shadow ||
               before->m_look.focus.has_value() != m_look.focus.has_value() ||
               before->m_look.glass != m_look.glass;
    }

private:
    double m_progress;
    ToggleLook m_look;
};

class PlayPausePainter final : public toolkit::CustomPainter {
public:
    PlayPausePainter(double t, toolkit::Color color) : m_t(t), m_color(color) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        // The icon's path is defined on a 24 by 24 grid, so an icon of 36 is drawn at 1.5 times
        // that size.
        QTransform scale;
        scale.scale(size.width() / 24, size.height() / 24);
        canvas.fillPath(scale.map(StartToggle::playPauseIcon(m_t)), m_color);
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const PlayPausePainter*>(&old);
        return !before || before->m_t != m_t || before->m_color != m_color;
    }

private:
    double m_t;
    toolkit::Color m_color;
};

class StartToggleState final : public toolkit::StateOf<StartToggle> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const StartToggleOptions& options = component().options();
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const bool enabled = options.enabled;
        const toolkit::Color base =
            enabled ? toolkit::Color(scheme.primary) : DashboardColors::of(context).inset;
        const toolkit::Color iconColor =
            toolkit::Color(enabled ? scheme.onPrimary : scheme.onSurfaceVariant);
        // One state wins and the values never add up: disabled comes before focus and focus before
        // hover, so a toggle that is both focused and hovered gets 0.1.
        const double lift = !enabled ? 0 : m_focused ? 0.1 : m_hovered ? 0.08 : 0;
        const ToggleLook look{
            .fill = toolkit::Color::alphaBlend(iconColor.withAlpha(lift), base),
            .shadow = enabled ? toolkit::Color(scheme.primary).withAlpha(0.3) : toolkit::Color(0),
            .focus = m_focused ? std::optional(lumiq::focusBorderSide(scheme)) : std::nullopt,
            .glass = lumiq::LiquidGlassScope::isEnabledOf(context)};
        const QString label = labelOf(Words::of(context));
        const double size = options.size;
        const double iconSize = size * kIconShare;
        ComponentPtr icon;
        // The suspended glyph replaces the animated icon, but the controller goes on following the
        // running option. When the suspension ends, the icon shows the current state.
        if (options.suspended)
            icon = std::make_shared<lumiq::GlyphIcon>(
                signalOffGlyph(), lumiq::GlyphIconOptions{.size = iconSize, .color = iconColor});
        else
            icon = std::make_shared<toolkit::CustomPaint>(
                std::make_shared<PlayPausePainter>(m_icon->value(), iconColor), nullptr, nullptr,
                QSizeF(iconSize, iconSize));
        ComponentPtr content = std::make_shared<toolkit::Align>(icon);
        // With glass, the fill colour becomes the glass's tint and the painter leaves its own fill
        // out. The pressed flag is used only here, so without glass it does not alter the face.
        if (look.glass) {
            lumiq::LiquidGlassOptions glass;
            glass.style = lumiq::tintedGlassStyle(scheme, look.fill);
            glass.clipper = std::make_shared<MorphClipper>(m_progress->value());
            glass.pressed = m_pressed;
            content = std::make_shared<lumiq::LiquidGlass>(std::move(glass), std::move(content));
        }
        ComponentPtr face = std::make_shared<toolkit::CustomPaint>(
            std::make_shared<MorphPainter>(m_progress->value(), look), std::move(content), nullptr,
            QSizeF(size, size));
        // The tap goes straight to the owner and changes nothing here. Hover, press and focus are
        // kept in this state and go through setState, so that the look is computed again.
        return dashboardPressSurface(
            {.label = label,
             .enabled = enabled,
             .onTap = options.onPressed,
             .onHover = [this](bool on) { setState([&] { m_hovered = on; }); },
             .onPressedChanged = [this](bool on) { setState([&] { m_pressed = on; }); },
             .onFocusChange = [this](bool on) { setState([&] { m_focused = on; }); }},
            toolkit::ConstrainedBox::sized(size, size, std::move(face)));
    }

protected:
    void initState() override
    {
        // The starting value comes from the option, so a toggle created while running shows the
        // pause icon at once, without playing the morph.
        const bool running = component().options().running;
        toolkit::AnimationControllerOptions motion;
        motion.duration = StartToggle::kMorph;
        motion.value = running ? 1 : 0;
        m_controller = toolkit::TickerMode::createAnimationController(context(), motion);
        // On the way in, easeOutBack passes 1 before it settles, so the outline overshoots. On the
        // way back, easeInCubic stays between 0 and 1.
        m_progress = std::make_unique<toolkit::CurvedAnimation>(
            *m_controller, toolkit::curves::easeOutBack(), &toolkit::curves::easeInCubic());
        // Has no separate curve for the way back, so the icon's value can pass 1 in both
        // directions. playPauseIcon allows for that.
        m_icon = std::make_unique<toolkit::CurvedAnimation>(*m_controller,
                                                            toolkit::curves::easeOutBack());
        (void)m_controller->addListener([this] { setState(); });
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        // Only a change of running moves the animation. The other options take effect through the
        // rebuild alone.
        const bool was = static_cast<const StartToggle&>(old).options().running;
        const bool running = component().options().running;
        if (was == running)
            return;
        // A duration of zero means no motion, so the value jumps straight to its end.
        if (lumiq::motionDurationOf(context(), StartToggle::kMorph).count() == 0) {
            m_controller->setValue(running ? 1 : 0);
            return;
        }
        // Both calls continue from the current value, so a change in the middle of the morph turns
        // it round without a jump.
        if (running)
            m_controller->forward();
        else
            m_controller->reverse();
    }
    void dispose() override
    {
        // The curves were built on the controller and refer to it, so they are released first.
        m_icon.reset();
        m_progress.reset();
        m_controller.reset();
    }

private:
    // Suspension comes before running. Otherwise the label names what a tap asks for and not the
    // present state: a running toggle says stop.
    [[nodiscard]] QString labelOf(const Words& words) const
    {
        const StartToggleOptions& options = component().options();
        if (options.suspended)
            return QString::fromStdString(words.suspended());
        return QString::fromStdString(options.running ? words.stop() : words.start());
    }

    // Declared before the two curves, so that member destruction, which runs in reverse, also
    // removes them first.
    std::unique_ptr<toolkit::AnimationController> m_controller;
    std::unique_ptr<toolkit::CurvedAnimation> m_progress;
    std::unique_ptr<toolkit::CurvedAnimation> m_icon;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_focused = false;
};

} // namespace

QPainterPath StartToggle::playPauseIcon(double t)
{
    // The play triangle is cut along y = 12 into two halves. The tip at (18.8, 12.0) is listed
    // twice, which gives each half the four corners it needs to pair with a bar.
    static constexpr Quad kUpperHalf{{{8.3, 5.6}, {18.8, 12.0}, {18.8, 12.0}, {8.3, 12.0}}};
    static constexpr Quad kLowerHalf{{{8.3, 12.0}, {18.8, 12.0}, {18.8, 12.0}, {8.3, 18.4}}};
    // The bars lie flat here, and the quarter turn below stands them up: the upper bar ends on the
    // right, between x = 14.9 and 17.1, and the lower one on the left.
    static constexpr Quad kUpperBar{{{5.9, 6.9}, {18.1, 6.9}, {18.1, 9.1}, {5.9, 9.1}}};
    static constexpr Quad kLowerBar{{{5.9, 14.9}, {18.1, 14.9}, {18.1, 17.1}, {5.9, 17.1}}};
    QTransform turn;
    turn.translate(12, 12);
    turn.rotate(t * 90);
    turn.translate(-12, -12);
    // Only the blend is clamped, while the turn keeps the raw value. At t = 1.05 the icon swings
    // to 94.5 degrees, but the bars keep their final shape.
    const double b = std::clamp(t, 0.0, 1.0);
    QPainterPath path;
    // At rest the triangle is drawn as a single outline, so the play icon has no inner edge along
    // y = 12.
    if (b == 0) {
        QPolygonF triangle;
        triangle << turn.map(QPointF(8.3, 5.6)) << turn.map(QPointF(18.8, 12.0))
                 << turn.map(QPointF(8.3, 18.4)) << turn.map(QPointF(8.3, 5.6));
        path.addPolygon(triangle);
        path.closeSubpath();
        return path;
    }
    addQuad(path, blend(kUpperHalf, kUpperBar, b), turn);
    addQuad(path, blend(kLowerHalf, kLowerBar, b), turn);
    return path;
}

std::unique_ptr<toolkit::State> StartToggle::createState() const
{
    return std::make_unique<StartToggleState>();
}

} // namespace views::dashboard
