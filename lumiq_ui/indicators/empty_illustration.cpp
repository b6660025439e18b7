/*
 * Draws status artwork and animates it into place. The state picks an entrance, a backdrop and an
 * accent arrangement once, then runs a controller from 0 to 1; the painter works out the whole
 * picture from that one progress value and keeps nothing between frames. Backdrops and
 * arrangements come from tables shared by the process, whose row numbers are what the picks stand
 * for. Measures are fractions of the shorter side, so the artwork scales as one, and progress 1 is
 * the resting picture.
 */
#include "lumiq_ui/indicators/empty_illustration.h"

#include "lumiq_ui/icons/glyph_painter.h"
#include "lumiq_ui/indicators/entrance_gate.h"
#include "lumiq_ui/indicators/illustration_seed_scope.h"
#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/shapes/morph.h"
#include "lumiq_ui/shapes/rounded_polygon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <QPainterPath>
#include <QPen>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace lumiq {
namespace {

constexpr double kIllustrationPi = std::numbers::pi;

enum class Accent { Dot, Ring, Tile, Plus, Dash, Wave };

// One accent's resting place, measured from the centre with y downwards. On a side of 160, {Dot,
// -0.42, -0.2, 0.05, 0} sits 67.2 left of and 32 above the centre and is 8 across.
struct AccentPlace {
    Accent kind;
    double x;
    double y;
    double size;
    // In radians, positive turning clockwise on screen.
    double rotation;
};

// The order inside a row matters, because paint() delays an accent by its index. Rows hold at most
// four accents: with a fifth, the staggered windows would run past progress 1 and that accent
// would never reach its resting state.
const std::array<std::vector<AccentPlace>, kIllustrationArrangements>& arrangements()
{
    using enum Accent;
    static const std::array<std::vector<AccentPlace>, kIllustrationArrangements> kArrangements{{
        {{Dot, -0.42, -0.2, 0.05, 0},
         {Ring, 0.43, 0.12, 0.075, 0},
         {Tile, -0.33, 0.35, 0.12, 0.26}},
        {{Plus, 0.38, -0.36, 0.09, 0},
         {Dot, 0.46, -0.1, 0.04, 0},
         {Dash, -0.4, 0.3, 0.12, -0.8},
         {Ring, -0.38, -0.36, 0.06, 0}},
        {{Wave, -0.38, -0.38, 0.15, 0},
         {Dot, 0.4, 0.34, 0.06, 0},
         {Dot, 0.46, 0.18, 0.035, 0},
         {Plus, -0.43, 0.2, 0.09, 0.4}},
        {{Ring, 0.37, -0.37, 0.1, 0},
         {Dash, 0.42, 0.28, 0.1, 1.1},
         {Dot, -0.44, -0.05, 0.045, 0},
         {Tile, -0.38, 0.36, 0.08, -0.4}},
        {{Tile, 0.38, -0.36, 0.11, 0.4},
         {Wave, -0.36, 0.4, 0.16, -0.2},
         {Dot, -0.42, -0.28, 0.05, 0}},
        {{Dot, -0.33, -0.4, 0.07, 0},
         {Dot, -0.46, -0.22, 0.035, 0},
         {Plus, 0.42, 0.3, 0.09, 0.3},
         {Dash, 0.38, -0.38, 0.11, 0.8}},
        {{Plus, -0.4, -0.33, 0.1, 0},
         {Ring, 0.42, 0.33, 0.085, 0},
         {Wave, 0.36, -0.4, 0.14, 0.2},
         {Dot, -0.44, 0.26, 0.04, 0}},
        {{Ring, -0.36, 0.38, 0.11, 0},
         {Dot, 0.4, -0.34, 0.06, 0},
         {Tile, 0.46, -0.12, 0.06, 0.3},
         {Dash, -0.44, -0.2, 0.1, 1.4}},
    }};
    return kArrangements;
}

// The backdrops, each with its resting outline and its morph from the catalogue circle; all are
// made once for the process and never freed.
struct Backdrop {
    const shapes::RoundedPolygon* shape;
    QPainterPath rest;
    std::unique_ptr<shapes::Morph> fromCircle;
};

// Built on first use. The order of the shapes gives the backdrop numbers, so changing it changes
// what a given seed shows.
const std::array<Backdrop, kIllustrationBackdrops>& backdrops()
{
    static const std::array<Backdrop, kIllustrationBackdrops> kBackdrops = [] {
        // Static because the table keeps a pointer to it after the lambda has returned.
        static const shapes::RoundedPolygon kRoundedSquare = shapes::RoundedPolygon::fromVertices(
            std::vector<double>{0.95, 0.95, 0.05, 0.95, 0.05, 0.05, 0.95, 0.05},
            shapes::CornerRounding{0.28, 1.0}, std::nullopt, shapes::Point{0.5, 0.5});
        const std::array<const shapes::RoundedPolygon*, kIllustrationBackdrops> shapesInOrder = {
            &shapes::material_shapes::circle(), &shapes::material_shapes::cookie9Sided(),
            &shapes::material_shapes::cookie12Sided(), &kRoundedSquare};
        std::array<Backdrop, kIllustrationBackdrops> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            made[i].shape = shapesInOrder[i];
            made[i].rest = shapesInOrder[i]->toPath();
            made[i].fromCircle = std::make_unique<shapes::Morph>(shapes::material_shapes::circle(),
                                                                 *shapesInOrder[i]);
        }
        return made;
    }();
    return kBackdrops;
}

// Progress of t through the window from a to b, held at 0 before it and 1 after it; b must be
// greater than a. Without a curve, t = 0.2 in the window 0.1 to 0.3 gives 0.5. The clamp comes
// before the curve, so an overshooting curve such as easeOutBack can still return more than 1.
double interval(double t, double a, double b, const toolkit::Curve* curve = nullptr)
{
    const double u = std::clamp((t - a) / (b - a), 0.0, 1.0);
    return curve ? curve->transform(u) : u;
}

// A sine that swings around 1 while its amplitude decays; a smaller period gives more swings.
double elasticOut(double u, double period)
{
    if (u <= 0)
        return 0;
    // The formula only comes close to 1 at the end: with period 0.6 it gives about 1.0005.
    // Returning 1 makes the resting size exact.
    if (u >= 1)
        return 1;
    return std::pow(2.0, -10 * u) * std::sin((u - period / 4) * 2 * kIllustrationPi / period) + 1;
}

double elasticOver(double t, double a, double b, double period)
{
    return elasticOut(std::clamp((t - a) / (b - a), 0.0, 1.0), period);
}

double lerp(double p, double q, double u)
{
    return p + (q - p) * u;
}

// Multiplies the colour's own opacity instead of replacing it, so a translucent colour stays
// translucent in proportion.
toolkit::Color withFactor(toolkit::Color color, double factor)
{
    return color.withAlpha(color.opacity() * std::clamp(factor, 0.0, 1.0));
}

// Draws about the origin at unit size; the caller's canvas transform supplies position, turn and
// scale. Pen widths are in the same units and so grow with the accent.
void drawAccent(toolkit::Canvas& canvas, Accent kind, toolkit::Color color)
{
    const auto stroke = [&](const QPainterPath& path, double width, double alpha) {
        QPen pen(withFactor(color, alpha).toQColor(), width);
        // Round caps add half the pen width at each end, so the Plus arms of 0.37 with a pen of
        // 0.26 reach 0.5.
        pen.setCapStyle(Qt::RoundCap);
        canvas.strokePath(path, pen);
    };
    QPainterPath path;
    switch (kind) {
    case Accent::Dot:
        path.addEllipse(QPointF(), 0.5, 0.5);
        canvas.fillPath(path, color);
        return;
    case Accent::Ring:
        // The radius is that of the stroke's middle: 0.36 plus half of 0.28 puts the outer edge at
        // 0.5, the same as the Dot.
        path.addEllipse(QPointF(), 0.36, 0.36);
        stroke(path, 0.28, 1.0);
        return;
    case Accent::Tile:
        canvas.fillPath(toolkit::roundedPath(QRectF(-0.5, -0.5, 1, 1),
                                             toolkit::BorderRadius::circular(0.3),
                                             toolkit::CornerStyle::Superellipse),
                        withFactor(color, 0.4));
        return;
    case Accent::Plus:
        path.moveTo(-0.37, 0);
        path.lineTo(0.37, 0);
        path.moveTo(0, -0.37);
        path.lineTo(0, 0.37);
        stroke(path, 0.26, 1.0);
        return;
    case Accent::Dash:
        path.moveTo(-0.38, 0);
        path.lineTo(0.38, 0);
        stroke(path, 0.24, 0.4);
        return;
    case Accent::Wave:
        path.moveTo(-0.5, 0);
        path.quadTo(-0.25, -0.5, 0, 0);
        path.quadTo(0.25, 0.5, 0.5, 0);
        stroke(path, 0.2, 0.4);
        return;
    }
}

class SearchIllustration final : public Illustration {
public:
    [[nodiscard]] GlyphPtr glyph() const override
    {
        // One shared instance, since shouldRepaint() compares glyphs by pointer; a new glyph for
        // each call would force a repaint on every rebuild. The handle starts on the circle: 10.3
        // + 6.9 / √2 is about 15.18.
        static const GlyphPtr kMagnifier = std::make_shared<const Glyph>(Glyph{{
            std::make_shared<GlyphCircle>(GlyphRole::Line, 10.3, 10.3, 6.9),
            std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                            std::vector<GlyphVertex>{{15.18, 15.18}, {20.6, 20.6}}),
        }});
        return kMagnifier;
    }
    [[nodiscard]] bool isError() const override { return false; }
};

// Seeded once and then advanced by each unseeded state, so artworks made one after another draw
// different numbers. The generator does no locking, so draws must not overlap across threads.
std::mt19937& processGenerator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

class EmptyIllustrationState final : public toolkit::StateOf<EmptyIllustration> {
protected:
    void initState() override
    {
        std::mt19937 seeded;
        std::mt19937* generator = &processGenerator();
        // The component's own seed wins over the one from the surrounding scope. A seeded state
        // uses a fresh local generator, so its picks don't depend on how many artworks came before
        // it.
        if (const auto seed = component().options().seed
                                  ? component().options().seed
                                  : IllustrationSeedScope::maybeSeedOf(context())) {
            seeded.seed(*seed);
            generator = &seeded;
        }
        const auto pick = [generator](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(*generator);
        };
        // The draws share one generator, so their order is part of what a seed means: swapping two
        // lines changes the artwork for the same seed. The 3 must match the number of entrances.
        m_choice.entrance = IllustrationEntrance(pick(3));
        m_choice.backdrop = pick(kIllustrationBackdrops);
        m_choice.arrangement = pick(kIllustrationArrangements);
        toolkit::AnimationControllerOptions entrance;
        entrance.duration = kIllustrationEntrance;
        // Begins at rest, so the finished artwork shows if the entrance is skipped.
        entrance.value = 1.0;
        m_controller = toolkit::TickerMode::createAnimationController(context(), entrance);
    }

    void didChangeDependencies() override
    {
        if (m_started)
            return;
        // Set even when the entrance is skipped, so a later change of dependencies can't play it
        // on artwork that is already showing.
        m_started = true;
        if (!skipsEntrance(context()))
            m_controller->forward(0.0);
    }

    void dispose() override { m_controller.reset(); }

    // Colour and glyph are read again on each build while the choice stays fixed, so a theme
    // change recolours the same artwork. The painter holds the controller by reference and must
    // not be used after dispose(). The boundary keeps the entrance's frames from repainting the
    // surroundings.
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const Illustration& illustration = component().illustration();
        const toolkit::Color color(illustration.isError() ? scheme.error : scheme.primary);
        const double size = component().options().size;
        return std::make_shared<toolkit::RepaintBoundary>(toolkit::ConstrainedBox::sized(
            size, size,
            std::make_shared<toolkit::CustomPaint>(std::make_shared<EmptyIllustrationPainter>(
                m_choice, illustration.glyph(), color, *m_controller))));
    }

private:
    EmptyIllustrationPainter::Choice m_choice;
    std::unique_ptr<toolkit::AnimationController> m_controller;
    bool m_started = false;
};

} // namespace

const Illustration& searchIllustration()
{
    static const SearchIllustration kSearch;
    return kSearch;
}

// Paints the backdrop, then the glyph, then the accents, so later layers lie on top.
void EmptyIllustrationPainter::paint(toolkit::Canvas& canvas, QSizeF size) const
{
    const double side = std::min(size.width(), size.height());
    if (side <= 0)
        return;
    const double t = std::clamp(m_animation.value(), 0.0, 1.0);
    const QPointF centre(size.width() / 2, size.height() / 2);
    const toolkit::Curve& backOut = toolkit::curves::easeOutBack();
    const toolkit::Curve& inOutCubic = toolkit::curves::easeInOutCubic();
    const toolkit::Curve& outCubic = toolkit::curves::easeOutCubic();

    // These defaults are the resting picture. Each entrance replaces some of them and has to bring
    // them back to these values at progress 1, or the artwork would rest distorted.
    double morph = 1;
    double scale = 1;
    double rotation = 0;
    double glyphOpacity = 1;
    double glyphFill = 1;
    double glyphOffset = 0;
    double glyphScale = 1;
    switch (m_choice.entrance) {
    case IllustrationEntrance::Spin: {
        // Unwinds from 60 degrees anticlockwise while growing from 0.6. Because the curve
        // overshoots, the backdrop briefly turns and grows past its rest before settling.
        const double a = interval(t, 0, 0.65, &backOut);
        scale = lerp(0.6, 1, a);
        rotation = (1 - a) * (-kIllustrationPi / 3);
        glyphOpacity = interval(t, 0.1, 0.3);
        glyphFill = interval(t, 0.2, 0.6, &inOutCubic);
        // The added half sine is a single pulse after the glyph has grown: at t = 0.7 the scale
        // peaks at 1.08, and by 0.85 it is back at 1.
        glyphScale = lerp(0.5, 1, interval(t, 0.1, 0.55, &backOut)) +
                     0.08 * std::sin(kIllustrationPi * interval(t, 0.55, 0.85));
        break;
    }
    case IllustrationEntrance::Morph: {
        // The quarter turn unwinds with the same eased value as the outline, so both finish
        // together at 0.65.
        morph = interval(t, 0.05, 0.65, &inOutCubic);
        scale = lerp(0.5, 1, interval(t, 0.05, 0.55, &backOut));
        rotation = (1 - morph) * kIllustrationPi / 2;
        glyphOpacity = interval(t, 0.2, 0.35);
        glyphFill = interval(t, 0.3, 0.7, &inOutCubic);
        const double b = interval(t, 0.2, 0.6, &backOut);
        // The glyph rises into place from 0.14 of the side below the centre, which is 22.4 on a
        // side of 160.
        glyphOffset = (1 - b) * 0.14;
        glyphScale = lerp(0.8, 1, b);
        break;
    }
    case IllustrationEntrance::Orbit:
        scale = lerp(0.3, 1, elasticOver(t, 0, 0.6, 0.6));
        glyphOpacity = interval(t, 0.15, 0.25);
        glyphFill = interval(t, 0.3, 0.7, &inOutCubic);
        // Starts from nothing, unlike the other two entrances, and swings around full size before
        // settling.
        glyphScale = elasticOver(t, 0.15, 0.7, 0.5);
        break;
    }

    const Backdrop& backdrop = backdrops()[std::size_t(m_choice.backdrop)];
    // The stored outline serves the resting picture and the entrances that don't morph, with no
    // path to compute.
    const QPainterPath outline = morph >= 1 ? backdrop.rest : backdrop.fromCircle->pathAt(morph);
    // The calls apply to the outline in reverse: its middle at (0.5, 0.5) moves to the origin,
    // then it is scaled, turned and carried to the centre. Any other order would turn it about a
    // corner. At rest it spans up to 0.72 of the side.
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotateRadians(rotation);
    place.scale(0.72 * side * scale, 0.72 * side * scale);
    place.translate(-0.5, -0.5);
    canvas.fillPath(place.map(outline), withFactor(m_color, 0.15));

    if (glyphScale > 0 && m_glyph) {
        const double glyphSide = 0.4 * side * glyphScale;
        canvas.save();
        // Half the current glyph size is taken off on both axes, so the glyph grows about its
        // middle and not from its top left corner.
        canvas.translate(centre + QPointF(-glyphSide / 2, glyphOffset * side - glyphSide / 2));
        GlyphPainter(m_glyph, glyphFill, withFactor(m_color, glyphOpacity))
            .paint(canvas, QSizeF(glyphSide, glyphSide));
        canvas.restore();
    }

    const std::vector<AccentPlace>& accents = arrangements()[std::size_t(m_choice.arrangement)];
    const int count = int(accents.size());
    for (int i = 0; i < count; ++i) {
        const AccentPlace& accent = accents[std::size_t(i)];
        double appear = 0;
        double radius = 1;
        double angleOffset = 0;
        double turn = 0;
        switch (m_choice.entrance) {
        case IllustrationEntrance::Spin: {
            // Accents start 0.08 apart, in table order. The fourth runs from 0.64 to 0.99, just
            // inside the entrance.
            const double c = 0.4 + 0.08 * i;
            appear = interval(t, c, c + 0.35, &backOut);
            radius = lerp(0.7, 1, appear);
            turn = (1 - appear) * (-kIllustrationPi / 4);
            break;
        }
        case IllustrationEntrance::Morph: {
            // Counts backwards, so the last accent in the row appears first. In a row of four,
            // index 3 starts at 0.45 and index 0 at 0.66, ending at 0.96.
            const double c = 0.45 + 0.07 * (count - 1 - i);
            appear = interval(t, c, c + 0.3, &backOut);
            turn = (1 - appear) * (-kIllustrationPi / 2);
            break;
        }
        case IllustrationEntrance::Orbit: {
            const double c = 0.3 + 0.1 * i;
            appear = interval(t, c, c + 0.3, &backOut);
            // Travel takes longer than growth, 0.4 against 0.3, so an accent is full size before
            // it arrives. It starts 126 degrees back along its circle at 0.55 of its distance and
            // sweeps clockwise outwards. The fourth arrives exactly at progress 1.
            const double d = interval(t, c, c + 0.4, &outCubic);
            radius = lerp(0.55, 1, d);
            angleOffset = -0.7 * kIllustrationPi * (1 - d);
            turn = (1 - d) * (-kIllustrationPi / 2);
            break;
        }
        }
        // Before its window opens an accent would be scaled to zero, so it is skipped.
        if (appear <= 0)
            continue;
        // The resting place is split into angle and distance so that an entrance can swing an
        // accent around the centre and move it outwards independently.
        const double angle = std::atan2(accent.y, accent.x) + angleOffset;
        const double distance = std::hypot(accent.x, accent.y);
        canvas.save();
        QTransform at;
        at.translate(centre.x() + std::cos(angle) * distance * side * radius,
                     centre.y() + std::sin(angle) * distance * side * radius);
        at.rotateRadians(accent.rotation + turn);
        // The accent's unit drawing becomes its final size here, times its growth; an overshoot in
        // the growth shows as a brief swell.
        at.scale(side * accent.size * appear, side * accent.size * appear);
        canvas.transform(at);
        drawAccent(canvas, accent.kind, m_color);
        canvas.restore();
    }
}

// Progress is not compared, because the animation handed to the base class drives the repaints
// during the entrance. This only covers a rebuild that changes what is drawn, and a different
// animation object counts as such a change.
bool EmptyIllustrationPainter::shouldRepaint(const toolkit::CustomPainter& old) const
{
    const auto* art = dynamic_cast<const EmptyIllustrationPainter*>(&old);
    return !art || art->m_choice.entrance != m_choice.entrance ||
           art->m_choice.backdrop != m_choice.backdrop ||
           art->m_choice.arrangement != m_choice.arrangement || art->m_glyph != m_glyph ||
           &art->m_animation != &m_animation || art->m_color != m_color;
}

std::unique_ptr<toolkit::State> EmptyIllustration::createState() const
{
    return std::make_unique<EmptyIllustrationState>();
}

} // namespace lumiq
