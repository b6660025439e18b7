/*
 * Paints a popup growing out of the control that opened it and folding back into it. While the
 * animation isn't reversing, its value becomes a time on a set of springs, and the rectangle,
 * corner radius and droplet computed from that time drive the glass, shadows, source picture and
 * child. When the status turns to reverse, the current moment is captured once, and the closing
 * paint starts from that capture instead of the live value. With a source picture holder the close
 * is a fold, in which body and droplet flow back to the source; without one the popup shrinks and
 * fades. The widget at the end only creates the render box and hands it new values.
 */
#include "lumiq_ui/popup/popup_morph.h"

#include "lumiq_ui/glass/liquid_glass_fade_layer.h"
#include "lumiq_ui/glass/liquid_glass_pane.h"
#include "lumiq_ui/goo/goo_morph.h"
#include "lumiq_ui/popup/popup_look.h"

#include "toolkit/animation/curves.h"
#include "toolkit/animation/interval.h"
#include "toolkit/foundation/listenable.h"
#include "toolkit/painting/blur_layer.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_proxy_box.h"

#include <algorithm>
#include <cmath>

namespace lumiq {

namespace {

using toolkit::PaintingContext;

// Spring time covered by the animation's whole run from 0 to 1, not a wall-clock duration: a value
// of 0.5 paints the moment 0.225 s into the springs. The fold maps its own progress onto the
// dismiss length in the same way.
constexpr double kOpenSeconds = 0.45;
constexpr double kDismissSeconds = 0.5;
constexpr double kNeck = 28;
constexpr double kSettledRadius = 24;
// How small the source shrinks before the body grows out of it: its short side to this share.
constexpr double kSeedShare = 0.41;

// The springs run in simulated seconds; they are process-wide constants.
const toolkit::SpringSimulation& openSpring()
{
    // The damping ratio is 30.16 / (2 * sqrt(400)), about 0.75, so the value passes 1 before it
    // settles. Code that needs a share between 0 and 1 has to clamp it.
    static const toolkit::SpringSimulation spring({1, 400, 30.16}, 0, 1, 0);
    return spring;
}
const toolkit::SpringSimulation& cornerSpring()
{
    // Runs from 1 down to 0 and is also underdamped (27 / 36 = 0.75), so it dips slightly below 0
    // on the way.
    static const toolkit::SpringSimulation spring({1, 324, 27}, 1, 0, 0);
    return spring;
}
// Damping ratio 0.8.
const toolkit::SpringSimulation& dropletSpring()
{
    static const toolkit::SpringSimulation spring({1, 165, 20.55237212586421}, 0, 1, 0);
    return spring;
}
const toolkit::CubicBezier& standardEase()
{
    static const toolkit::CubicBezier curve(0.25, 0.1, 0.25, 1.0);
    return curve;
}

// Rises from 0, peaks at exactly 1 when u is 1, and decays after.
double pulse(double u, double k)
{
    return u <= 0 ? 0.0 : std::pow(u, k) * std::exp(k * (1 - u));
}

double lerp(double a, double b, double t)
{
    // Not clamped: a t beyond 0 to 1 extrapolates, which is how spring overshoot carries into
    // positions and sizes.
    return a + (b - a) * t;
}

QPointF lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

toolkit::Color lerp(toolkit::Color a, toolkit::Color b, double t)
{
    // Each channel is rounded and then clamped, since an overshooting t can push it outside 0 to
    // 255.
    auto channel = [t](int x, int y) { return int(std::lround(lerp(x, y, t))); };
    return toolkit::Color::fromArgb(std::clamp(channel(a.alpha(), b.alpha()), 0, 255),
                                    std::clamp(channel(qRed(a.argb()), qRed(b.argb())), 0, 255),
                                    std::clamp(channel(qGreen(a.argb()), qGreen(b.argb())), 0, 255),
                                    std::clamp(channel(qBlue(a.argb()), qBlue(b.argb())), 0, 255));
}

double sign(double value)
{
    return value > 0 ? 1.0 : value < 0 ? -1.0 : 0.0;
}

double shortestSide(const QRectF& rect)
{
    return std::min(rect.width(), rect.height());
}

double longestSide(const QRectF& rect)
{
    return std::max(rect.width(), rect.height());
}

// How much a rectangle's long side exceeds its short side.
QPointF excess(const QRectF& rect)
{
    // A 100 by 40 rectangle gives (60, 0). Adding this to a square core turns it into a shape with
    // the proportions of a long source; at most one component is non-zero.
    return {std::max(0.0, rect.width() - rect.height()),
            std::max(0.0, rect.height() - rect.width())};
}

QRectF centred(QPointF centre, double width, double height)
{
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

QPainterPath bodyPath(const QRectF& body, double radius)
{
    return toolkit::roundedPath(body, toolkit::BorderRadius::circular(radius),
                                toolkit::CornerStyle::Superellipse);
}

toolkit::Color withAlphaScaled(toolkit::Color color, double factor)
{
    // The factor is clamped, so scaling can lower a colour's own opacity but never raise it.
    return color.withAlpha(color.opacity() * std::clamp(factor, 0.0, 1.0));
}

int alphaOf(double opacity)
{
    // Callers compare the rounded result with 0 and 255 to skip work, so an opacity within about
    // 0.002 of either end counts as fully hidden or fully opaque.
    return int(std::lround(255 * std::clamp(opacity, 0.0, 1.0)));
}

// The moment the popup was at: whether the morph still painted its surface, and the opening
// time in simulated seconds.
struct Frame {
    bool platter = true;
    double time = 0;
};

// One moment of the opening in the morph's own coordinates. The droplet is set only when there is
// a source picture holder; progress is the raw opening spring and may exceed 1.
struct OpenGeometry {
    std::optional<QRectF> droplet;
    QRectF body;
    double progress = 0;
    double radius = 0;
};

} // namespace

class RenderPopupMorph final : public toolkit::RenderProxyBox {
public:
    RenderPopupMorph(PopupMorphLook look, toolkit::Animation<double>& animation,
                     toolkit::ValueNotifier<bool>& platter, PopupSurface& surface,
                     std::shared_ptr<SourcePicture> sourceImage)
        : m_look(std::move(look)), m_animation(animation), m_surface(&surface)
    {
        m_animationSubscription =
            toolkit::ListenerSubscription(animation, [this] { markNeedsPaint(); });
        // The status listener is held by id rather than by a subscription object, so the
        // destructor has to remove it. The animation must therefore outlive this render box.
        m_statusListener = animation.addStatusListener([this] { handleStatusChanged(); });
        setPlatter(platter);
        setSourceImage(std::move(sourceImage));
    }

    ~RenderPopupMorph() override { m_animation.removeStatusListener(m_statusListener); }

    void setLook(PopupMorphLook look)
    {
        if (look == m_look)
            return;
        m_look = std::move(look);
        markNeedsPaint();
    }

    void setPlatter(toolkit::ValueNotifier<bool>& platter)
    {
        // Compared by address. During construction the member is still null, so the first call
        // gets past this check and subscribes.
        if (&platter == m_platter)
            return;
        m_platter = &platter;
        m_platterSubscription =
            toolkit::ListenerSubscription(platter, [this] { markNeedsPaint(); });
        markNeedsPaint();
    }

    // Needs no repaint: the surface is read only at the moment a fold begins.
    void setSurface(PopupSurface& surface) { m_surface = &surface; }

    void setSourceImage(std::shared_ptr<SourcePicture> sourceImage)
    {
        if (sourceImage == m_sourceImage)
            return;
        m_sourceImage = std::move(sourceImage);
        m_imageSubscription =
            m_sourceImage
                ? toolkit::ListenerSubscription(*m_sourceImage, [this] { markNeedsPaint(); })
                : toolkit::ListenerSubscription();
        markNeedsPaint();
    }

    void paint(PaintingContext& context, QPointF offset) override
    {
        if (!child())
            return;
        if (m_animation.status() != toolkit::AnimationStatus::Reverse) {
            paintOpen(context, offset, frame());
            return;
        }
        // Progress of the close from 0 to 1, measured from where the reversal began, so an
        // interrupted opening still plays the whole close. Reversing from 0.6 with the value now
        // at 0.3 gives 0.5, which is 0.25 s into the fold. A start at 0 would divide by zero and
        // counts as finished.
        const double p =
            m_foldFrom <= 0 ? 1.0 : std::clamp(1 - m_animation.value() / m_foldFrom, 0.0, 1.0);
        // The holder is tested here, not the picture in it. A holder that is still empty goes to
        // the fold, which then paints nothing.
        if (m_sourceImage) {
            paintFold(context, offset, m_foldFrame, p * kDismissSeconds);
            return;
        }
        paintShrink(context, offset, p);
    }

private:
    [[nodiscard]] std::optional<Frame> frame() const
    {
        // No frame means the popup has settled: it is painted as the plain child when open, and a
        // close starts from the full card.
        if (m_animation.value() >= 1)
            return std::nullopt;
        return Frame{m_platter->value(), m_animation.value() * kOpenSeconds};
    }

    [[nodiscard]] const QImage* picture() const
    {
        // Null both when there is no holder and when the holder has no picture yet. Callers that
        // must tell the two apart test the holder as well.
        return m_sourceImage && m_sourceImage->value() ? &*m_sourceImage->value() : nullptr;
    }

    void handleStatusChanged()
    {
        if (m_animation.status() != toolkit::AnimationStatus::Reverse)
            return;
        // These three values are the fixed start of the close. They must be taken as the status
        // flips, because the animation value falls from here on and a later reading would make the
        // start drift.
        m_foldFrom = m_animation.value();
        m_foldFrame = frame();
        m_foldCard.reset();
        // The callback measures against this render box, so it is asked only once there is a size.
        // Without an answer the fold uses the whole box.
        if (hasSize() && m_surface && m_surface->innermostCard)
            m_foldCard = m_surface->innermostCard(*this);
    }

    // The source in the morph's own coordinates, as the picture covers it.
    [[nodiscard]] QRectF plainSource() const { return m_look.source.translated(-layoutOffset()); }
    // The rectangle the body grows from: a bare source's is a little larger than the control.
    [[nodiscard]] QRectF seedSource() const
    {
        const QRectF source = plainSource();
        return m_look.bareSource ? source.adjusted(-12, -6, 12, 6) : source;
    }
    [[nodiscard]] QPointF layoutOffset() const
    {
        // Subtracting the offset given by the parent moves the source rectangle into the
        // coordinates this box paints in.
        return parentData() ? parentData()->offset : QPointF();
    }

    [[nodiscard]] OpenGeometry openGeometry(const QRectF& box, double time) const
    {
        const QRectF source = seedSource();
        const double s = openSpring().x(time);
        const double w = box.width();
        const double h = box.height();
        // Scale of the body relative to the box, going from a seed 0.41 times the source's short
        // side up to 1. For a 100 by 40 source and a box 250 wide it starts at 16.4 / 250, about
        // 0.066.
        const double q = lerp(shortestSide(source) * kSeedShare / w, 1, s);

        double lift = 0;
        if (m_sourceImage) {
            const double dy = box.center().y() - source.center().y();
            const double e = std::abs(dy);
            // A brief extra push towards the box, peaking 0.098 s in. Centres 100 apart give 23 +
            // 12.4 = 35.4 at the peak; below a distance of 30 the first part shrinks in
            // proportion, so a popup centred on its source gets no push.
            lift = sign(dy) * (std::min(e / 30, 1.0) * 23 + e * 0.124) * pulse(time / 0.098, 3.3);
        }
        const double k = std::clamp(1 - s, 0.0, 1.0);
        const QPointF centre = lerp(source.center(), box.center(), s) + QPointF(0, lift);
        const QPointF over = excess(source);
        // The unscaled height starts equal to the width and ends at the box height, so the body
        // grows out of a square core plus the source's excess. With a 100 by 40 source it starts
        // at 76.4 by 16.4, which is 23.6 less than the source each way, and ends at the size of
        // the box.
        const double across = lerp(w, h, s);
        OpenGeometry geometry;
        geometry.body = centred(centre, std::max(0.0, w * q + over.x() * k),
                                std::max(0.0, across * q + over.y() * k));
        // Corners hold their starting value for the first 0.07 s and then relax. Early on the
        // half-width limit wins and the ends are fully round; at rest the spring term is gone and
        // the settled radius remains. The outer maximum keeps the spring's dip from ever producing
        // a negative radius.
        const double c = cornerSpring().x(std::max(0.0, time - 0.07));
        geometry.radius = std::max(0.0, std::min(across / 2, w * 0.48 * c + kSettledRadius) * q);
        geometry.progress = s;
        if (m_sourceImage) {
            const double scale = lerp(1, 0.25, s);
            // The droplet ends at a quarter of the source's size, so an eighth of the long side is
            // half its final extent. The remaining 36 is the margin left between the shrunken
            // droplet and the box edge.
            const double inset = longestSide(source) * 0.125 + 36;
            const QRectF room = box.adjusted(inset, inset, -inset, -inset);
            QPointF target = lerp(source.center(), box.center(), 0.25);
            // A box too small for that margin has no valid range to clamp to, and std::clamp
            // requires its low bound not to exceed the high one, so the centre is used instead.
            if (room.isEmpty())
                target = box.center();
            else
                target = QPointF(std::clamp(target.x(), room.left(), room.right()),
                                 std::clamp(target.y(), room.top(), room.bottom()));
            geometry.droplet = centred(lerp(source.center(), target, s), source.width() * scale,
                                       source.height() * scale);
        }
        return geometry;
    }

    void paintOpen(PaintingContext& context, QPointF offset, const std::optional<Frame>& frame)
    {
        const QRectF box(QPointF(), size());
        // Also keeps an empty box away from the division by its width below.
        if (!frame || box.isEmpty()) {
            m_pane.detach();
            context.paintChild(*child(), offset);
            return;
        }
        const OpenGeometry geometry = openGeometry(box, frame->time);
        // While the picture is still awaited nothing is painted, not even the child. The
        // subscription to the holder triggers a repaint when it arrives.
        if (m_sourceImage && !picture()) {
            m_pane.detach();
            return;
        }
        // Content is scaled by width alone and centred on the body. Whatever is taller than the
        // body at that moment is cut off by the clip passed with it.
        const double scale = geometry.body.width() / box.width();
        const QTransform content =
            QTransform::fromTranslate(geometry.body.center().x(), geometry.body.center().y())
                .scale(scale, scale)
                .translate(-box.center().x(), -box.center().y());
        // With the platter flag off, the morph leaves out glass, fill, shadows and picture, and
        // only moves and scales the child.
        if (!frame->platter) {
            m_pane.detach();
            paintContent(context, offset, content, 1, 0, std::nullopt);
            return;
        }

        const double c = std::clamp(geometry.progress, 0.0, 1.0);
        const double r = geometry.radius;
        const QRectF& body = geometry.body;
        const QPainterPath path = bodyPath(body, r);
        // Without a droplet the gap counts as 8, which makes the shape contained and gives the rim
        // its full share. The merge and goo calls that dereference the droplet are then never
        // reached.
        const double gap = geometry.droplet ? gooGap(body, *geometry.droplet, r, kNeck) : 8.0;
        const bool contained = gap >= 0;
        const QPainterPath outline =
            contained ? path : gooMerge(body, *geometry.droplet, GooDetail::Fine, r, kNeck);
        std::optional<LiquidGlassRim> rim;
        // The rim grows with progress and weakens as the droplet nears the body's edge: a gap of 4
        // halves it. It has reached zero by the time the outlines merge, so it doesn't vanish
        // abruptly.
        if (contained && m_look.glass)
            rim = m_look.glass->rim.scaled(c * std::min(gap / 8, 1.0));

        if (m_look.glass) {
            const double g = m_look.bareSource ? std::min(frame->time / 0.1, 1.0) : 1.0;
            const PopupGlass& glass = *m_look.glass;
            LiquidGlassStyle style =
                LiquidGlassStyle::lerp(glass.chrome, glass.popup, c).withBlur(glass.popup.blur);
            // Built from the box and the source rather than the moving body, so it doesn't change
            // with the opening time.
            QRectF hold = box.united(seedSource());
            const double grow = 0.1 * longestSide(box);
            hold = hold.adjusted(-grow, -grow, grow, grow).translated(offset);
            LiquidGlassPaneOptions options;
            options.rim = rim;
            options.hold = hold;
            paintFaded(context, offset, g, [&](PaintingContext& inner, QPointF at) {
                if (contained) {
                    m_pane.paint(inner, body.translated(at),
                                 LiquidGlassCorners{toolkit::BorderRadius::circular(r)}, style,
                                 options);
                } else {
                    paintGoo(inner, at, outline, body, *geometry.droplet, kNeck, style, options);
                }
            });
        } else {
            m_pane.detach();
        }

        toolkit::Canvas& canvas = context.canvas();
        canvas.save();
        canvas.translate(offset);
        paintShadows(canvas, outline, body, r, c);
        canvas.fillPath(outline, m_look.glass ? withAlphaScaled(m_look.sourceColor, 1 - c)
                                              : lerp(m_look.sourceColor, m_look.surfaceColor, c));
        if (rim)
            paintRimStroke(*rim, canvas, body, r);
        if (const QImage* image = picture(); image && geometry.droplet) {
            // The picture is gone by a quarter of the progress, blurring as it fades: at 0.125 it
            // has opacity 0.5 and blur 2.
            const double l = std::min(c / 0.25, 1.0);
            paintSource(canvas, *image, pictureRect(*geometry.droplet), 1 - l, 4 * l);
        }
        canvas.restore();

        if (c > 0) {
            // Two blurs combined: one falls from 4 to 0 as the popup opens, the other is a short
            // burst peaking at 1.9 after 0.069 s. The clip is the body alone, so content doesn't
            // show in the neck or the droplet.
            const double sharpen = (1 - c) * 4;
            const double flash = 1.9 * pulse(frame->time / 0.069, 2.1);
            paintContent(context, offset, content, c, std::hypot(sharpen, flash), path);
        }
    }

    void paintShrink(PaintingContext& context, QPointF offset, double p)
    {
        // Scales from 1 to 0.8 while fading out, around the point of the box nearest the source's
        // centre, so the popup draws back towards its control. What shrinks is the captured frame,
        // so an opening cut short doesn't jump first.
        const double b = toolkit::curves::easeOut().transform(p);
        const double sigma = 1 + (0.8 - 1) * b;
        const QRectF box(QPointF(), size());
        QPointF pivot = plainSource().center();
        pivot = QPointF(std::clamp(pivot.x(), box.left(), box.right()),
                        std::clamp(pivot.y(), box.top(), box.bottom()));
        const QTransform shrink = QTransform::fromTranslate(pivot.x(), pivot.y())
                                      .scale(sigma, sigma)
                                      .translate(-pivot.x(), -pivot.y());
        context.pushTransform(offset, shrink, [&](PaintingContext& inner, QPointF) {
            paintFaded(inner, QPointF(), 1 - b, [&](PaintingContext& faded, QPointF at) {
                paintOpen(faded, at, m_foldFrame);
            });
        });
    }

    void paintFold(PaintingContext& context, QPointF offset, const std::optional<Frame>& frame,
                   double x)
    {
        const QImage* image = picture();
        if (!image) {
            m_pane.detach();
            return;
        }
        const QRectF box(QPointF(), size());
        const QRectF card = m_foldCard.value_or(box);
        if (card.isEmpty()) {
            m_pane.detach();
            return;
        }
        const QRectF source = seedSource();
        std::optional<OpenGeometry> opened;
        if (frame)
            opened = openGeometry(card, frame->time);
        // The fold starts from the body, radius and droplet the opening had reached, or from the
        // full card if it had settled. In that case the droplet seed is a quarter of the source's
        // size, a quarter of the way towards the card.
        const QRectF from = opened ? opened->body : card;
        const double r0 = opened ? opened->radius : kSettledRadius;
        const QRectF seed = opened && opened->droplet
                                ? *opened->droplet
                                : centred(lerp(source.center(), from.center(), 0.25),
                                          source.width() * 0.25, source.height() * 0.25);

        // Over the last 0.1 s this rises to 1 and takes over from the spring. It forces the travel
        // to exactly 1 at 0.5 s and cancels both pulses, so the droplet lands precisely on the
        // source whatever the spring has left.
        const double e = toolkit::curves::easeIn().transform(std::clamp((x - 0.4) / 0.1, 0.0, 1.0));
        const double f = lerp(dropletSpring().x(x), 1, e);
        const double dy = from.center().y() - source.center().y();
        const double sg = sign(dy);
        // Body and droplet are first pushed apart: the body away from the source by up to 22,
        // peaking at 0.072 s, the droplet the other way by up to 19, peaking at 0.176 s. The caps
        // apply from distances of about 105 and 76.
        const double held = std::min(std::abs(dy) * 0.21, 22.0);
        const double heldPulse = pulse(x / 0.072, 2.4);
        const double pushed = std::min(std::abs(dy) * 0.25, 19.0);
        const double pushedPulse = pulse(x / 0.176, 4.9);
        // Mirrors the opening's seed, but divides by the card's longer side. A 250 by 300 card
        // folding into a 100 by 40 source ends as a body of about 73.7 by 13.7, hidden inside the
        // droplet, which by then covers the source.
        const double v = lerp(1, shortestSide(source) * kSeedShare / longestSide(from), f);
        const double fc = std::clamp(f, 0.0, 1.0);
        const QPointF over = excess(source);

        const QRectF body = centred(
            lerp(from.center(), source.center(), f) + QPointF(0, held * heldPulse * sg * (1 - e)),
            std::max(0.0, from.width() * v + over.x() * fc),
            std::max(0.0, lerp(from.height(), from.width(), f) * v + over.y() * fc));
        const double radius = std::max(0.0, lerp(r0, from.width() / 2, f) * v);
        const QRectF droplet =
            centred(lerp(seed.center(), source.center(), f) -
                        QPointF(0, sg * pushed * pushedPulse * (1 - e)),
                    lerp(seed.width(), source.width(), f), lerp(seed.height(), source.height(), f));

        static const toolkit::Interval neckWindow(0.6, 0.9, toolkit::curves::easeInOut());
        const double n = neckWindow.transform(std::clamp(x / kDismissSeconds, 0.0, 1.0));
        // The neck widens over the first 0.05 s, stays full until 0.3 s and has closed by 0.45 s,
        // since the window covers 0.6 to 0.9 of the fold.
        const double neck = std::min(x / 0.05, 1.0) * kNeck * (1 - n);
        const QPainterPath outline = gooMerge(body, droplet, GooDetail::Fine, radius, neck);
        // Content opacity starts from the progress the opening had reached, not from 1, and is
        // gone after 0.1 s.
        const double u = (opened ? std::clamp(opened->progress, 0.0, 1.0) : 1.0) *
                         (1 - toolkit::curves::easeOut().transform(std::clamp(x / 0.1, 0.0, 1.0)));
        const double wf = std::clamp(1 - f, 0.0, 1.0);

        if (m_look.glass) {
            const PopupGlass& glass = *m_look.glass;
            const double openedFor = frame ? std::min(frame->time / 0.1, 1.0) : 1.0;
            // A bare source has no glass of its own to return to, so the glass fades out as the
            // neck closes. The minimum keeps glass that was still fading in from jumping to full
            // opacity.
            const double g = m_look.bareSource ? std::min(openedFor, 1 - n) : 1.0;
            const LiquidGlassStyle style =
                LiquidGlassStyle::lerp(glass.chrome, glass.popup, wf)
                    .withBlur(lerp(glass.popup.blur, glass.chrome.blur, n));
            const double reach = longestSide(source);
            QRectF hold = box.united(from).united(source.adjusted(-reach, -reach, reach, reach));
            const double grow = 0.1 * longestSide(box);
            LiquidGlassPaneOptions options;
            options.hold = hold.adjusted(-grow, -grow, grow, grow).translated(offset);
            if (n > 0)
                options.holdFrost = glass.chrome.blur;
            paintFaded(context, offset, g, [&](PaintingContext& inner, QPointF at) {
                paintGoo(inner, at, outline, body, droplet, neck, style, options);
            });
        } else {
            m_pane.detach();
        }

        toolkit::Canvas& canvas = context.canvas();
        canvas.save();
        canvas.translate(offset);
        paintShadows(canvas, outline, body, radius, wf * (m_look.glass ? 1.0 : 1 - u));
        canvas.fillPath(outline, m_look.glass ? withAlphaScaled(m_look.sourceColor, 1 - wf)
                                              : lerp(m_look.surfaceColor, m_look.sourceColor, f));
        // The picture is already at opacity 0.2 when the fold starts and is fully opaque by 0.47
        // s, just before the end.
        paintSource(canvas, *image, pictureRect(droplet),
                    lerp(0.2, 1, standardEase().transform(std::clamp(x / 0.47, 0.0, 1.0))), 0);
        canvas.restore();

        if (u > 0 && !box.isEmpty()) {
            // The smaller ratio fits the whole card inside the body, because no clip is passed
            // here, unlike while opening. Centring on the card rather than the box keeps the
            // innermost card in place when the popup shows several.
            const double scale =
                std::min(body.width() / card.width(), body.height() / card.height());
            const QTransform content =
                QTransform::fromTranslate(body.center().x(), body.center().y())
                    .scale(scale, scale)
                    .translate(-card.center().x(), -card.center().y());
            paintContent(context, offset, content, u, (1 - u) * 8, std::nullopt);
        }
    }

    void paintGoo(PaintingContext& context, QPointF at, const QPainterPath& outline,
                  const QRectF& body, const QRectF& droplet, double neck,
                  const LiquidGlassStyle& style, const LiquidGlassPaneOptions& options)
    {
        const QRectF bounds = outline.boundingRect();
        LiquidGlassGoo goo;
        // The goo shape is expressed relative to the top left of its own bounds, and the bounds
        // carry the position. Path and boxes must be shifted by the same amount, or the joins
        // would no longer match the outline.
        goo.path = outline.translated(-bounds.topLeft());
        goo.boxes = {body.translated(-bounds.topLeft()), droplet.translated(-bounds.topLeft())};
        goo.joins = {neck};
        m_pane.paint(context, bounds.translated(at), goo, style, options);
    }

    // Faded as a group inside which glass still sees the whole backdrop; at full opacity
    // straight through.
    static void paintFaded(PaintingContext& context, QPointF offset, double opacity,
                           const std::function<void(PaintingContext&, QPointF)>& paint)
    {
        const int alpha = alphaOf(opacity);
        if (alpha == 255) {
            paint(context, offset);
            return;
        }
        if (alpha == 0)
            return;
        auto layer = std::make_shared<LiquidGlassFadeLayer>();
        layer->setAlpha(alpha);
        layer->setOffset(offset);
        context.pushLayer(
            layer, [&](PaintingContext& inner, QPointF) { paint(inner, QPointF()); }, QPointF());
    }

    // The shadows around the outline only, so that none shows through a translucent surface.
    void paintShadows(toolkit::Canvas& canvas, const QPainterPath& outline, const QRectF& body,
                      double radius, double opacity) const
    {
        double extent = 0;
        // Room for the widest shadow: three sigmas of blur plus the length of its offset. A sigma
        // of 10 with an offset of (0, 8) needs 38.
        for (const toolkit::BoxShadow& shadow : m_look.shadows)
            extent = std::max(extent, 3 * shadow.blurSigma() +
                                          std::hypot(shadow.offset.x(), shadow.offset.y()));
        canvas.save();
        QPainterPath outside;
        outside.addRect(outline.boundingRect().adjusted(-extent, -extent, extent, extent));
        outside.addPath(outline);
        // With the odd-even rule the area inside the outline is covered twice and drops out of the
        // clip, leaving only the surroundings.
        outside.setFillRule(Qt::OddEvenFill);
        canvas.clipPath(outside);
        for (const toolkit::BoxShadow& shadow : m_look.shadows) {
            const toolkit::Color color = withAlphaScaled(shadow.color, opacity);
            if (color.isTransparent())
                continue;
            canvas.drawShadow(bodyPath(body.translated(shadow.offset), radius), color,
                              shadow.blurSigma());
        }
        canvas.restore();
    }

    // A bare source's picture keeps its own size inside the larger droplet.
    [[nodiscard]] QRectF pictureRect(const QRectF& droplet) const
    {
        const QRectF plain = plainSource();
        const QRectF seed = seedSource();
        // For a bare 40 by 40 control the seed is 64 by 52, so the factors are 0.625 and about
        // 0.77 and a droplet of the seed's size shows the picture at 40 by 40. Otherwise both are
        // 1. The checks avoid dividing by an empty seed.
        const double sx = seed.width() > 0 ? plain.width() / seed.width() : 1.0;
        const double sy = seed.height() > 0 ? plain.height() / seed.height() : 1.0;
        return centred(droplet.center(), droplet.width() * sx, droplet.height() * sy);
    }

    static void paintSource(toolkit::Canvas& canvas, const QImage& image, const QRectF& target,
                            double opacity, double blur)
    {
        if (alphaOf(opacity) == 0)
            return;
        toolkit::DisplayList::DrawImage draw;
        draw.target = target;
        draw.image = image;
        // The whole image in logical units: a picture of 80 by 80 pixels at a device ratio of 2 is
        // 40 by 40 here.
        draw.source = QRectF(QPointF(), image.deviceIndependentSize());
        if (blur <= 0) {
            draw.opacity = std::clamp(opacity, 0.0, 1.0);
            canvas.drawImage(std::move(draw));
            return;
        }
        toolkit::DisplayList::SaveLayer layer;
        // The layer reaches three sigmas beyond the target so that the blurred edge isn't cut off.
        // Opacity goes on the layer, not on the image as well, or it would apply twice.
        layer.bounds = target.adjusted(-3 * blur, -3 * blur, 3 * blur, 3 * blur);
        layer.opacity = std::clamp(opacity, 0.0, 1.0);
        layer.blurSigma = blur;
        canvas.saveLayer(std::move(layer));
        canvas.drawImage(std::move(draw));
        canvas.restore();
    }

    void paintContent(PaintingContext& context, QPointF offset, const QTransform& transform,
                      double opacity, double blur, const std::optional<QPainterPath>& clip)
    {
        // The steps nest from the outside in as opacity, clip, blur and transform. The clip lies
        // outside the blur, so the body's edge stays sharp, and outside the transform, because its
        // path is already in the morph's coordinates.
        const int alpha = alphaOf(opacity);
        auto paintChild = [&](PaintingContext& inner, QPointF at) {
            inner.pushTransform(at, transform, [this](PaintingContext& moved, QPointF origin) {
                moved.paintChild(*child(), origin);
            });
        };
        auto paintBlurred = [&](PaintingContext& inner, QPointF at) {
            // Too small a blur to be worth a layer, so the child is painted directly.
            if (blur < 0.1) {
                paintChild(inner, at);
                return;
            }
            const QRectF bounds = transform.mapRect(QRectF(QPointF(), size())).translated(at);
            inner.pushLayer(
                std::make_shared<toolkit::BlurLayer>(blur, bounds),
                [&](PaintingContext& blurred, QPointF) { paintChild(blurred, at); }, QPointF());
        };
        auto paintClipped = [&](PaintingContext& inner, QPointF at) {
            if (!clip) {
                paintBlurred(inner, at);
                return;
            }
            inner.pushClipPath(
                at, *clip, toolkit::ClipBehavior::AntiAlias,
                [&](PaintingContext& clipped, QPointF origin) { paintBlurred(clipped, origin); });
        };
        if (alpha == 255) {
            paintClipped(context, offset);
            return;
        }
        context.pushOpacity(offset, alpha / 255.0,
                            [&](PaintingContext& faded, QPointF at) { paintClipped(faded, at); });
    }

    PopupMorphLook m_look;
    toolkit::Animation<double>& m_animation;
    toolkit::ValueNotifier<bool>* m_platter = nullptr;
    PopupSurface* m_surface = nullptr;
    std::shared_ptr<SourcePicture> m_sourceImage;
    toolkit::ListenerSubscription m_animationSubscription;
    toolkit::ListenerSubscription m_platterSubscription;
    toolkit::ListenerSubscription m_imageSubscription;
    toolkit::ListenerId m_statusListener = 0;
    LiquidGlassPane m_pane;
    // Captured when the animation starts to reverse and read only while closing. An empty frame
    // means the popup was fully open.
    std::optional<Frame> m_foldFrame;
    double m_foldFrom = 1;
    std::optional<QRectF> m_foldCard;
};

std::unique_ptr<toolkit::RenderBox> PopupMorph::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderPopupMorph>(m_look, m_animation, m_platter, m_surface,
                                              m_sourceImage);
}

void PopupMorph::updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const
{
    // The setters skip values that haven't changed, so rebuilding with the same ones causes no
    // repaint.
    auto& morph = static_cast<RenderPopupMorph&>(box);
    morph.setLook(m_look);
    morph.setPlatter(m_platter);
    morph.setSurface(m_surface);
    morph.setSourceImage(m_sourceImage);
}

} // namespace lumiq
