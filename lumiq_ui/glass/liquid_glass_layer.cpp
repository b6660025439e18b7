/*
 * Draws one glass pane, either from the picture recorded in the host's capture pass or as a plain
 * body. Recording stamps the layer with the pass and draws the glass by the pane's fragment
 * program, or by paintFallback when it has none. Composing replays that picture only while the
 * stamp is current; otherwise it drops the capture state and draws the body. Both pictures are
 * cached against a record of their inputs, so a new input that changes the drawing must join the
 * matching record, or the pane keeps showing an old picture.
 */
#include "lumiq_ui/glass/liquid_glass_layer.h"

#include "lumiq_ui/glass/fragment_program.h"
#include "lumiq_ui/glass/glass_capture_pass.h"
#include "lumiq_ui/glass/glass_suppression.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/color_matrix.h"
#include "toolkit/painting/gradient.h"
#include "toolkit/painting/rounded_path.h"

#include <algorithm>

namespace lumiq {

namespace {

using toolkit::Color;

// Raises a tint that has no backdrop beneath it, so the pane still reads as a surface.
constexpr double kNoBackdropTintBoost = 0.2;
constexpr double kShadeStroke = 0.67;
constexpr double kPathShadeStroke = 1.34;

// The radii shrink along with the rectangle, so that the inset outline follows the pane's corners.
// An inset of 2 on a 100 by 40 pane gives a 96 by 36 outline with radii reduced by 2.
QPainterPath superellipse(const QRectF& rect, const toolkit::BorderRadius& radius, double inset)
{
    return toolkit::roundedPath(rect.adjusted(inset, inset, -inset, -inset),
                                radius.inflated(-inset), toolkit::CornerStyle::Superellipse);
}

// The backdrop's saturation and brightness, as luminance-weighted channel mixing.
toolkit::ColorMatrix backdropFilter(double s, double b)
{
    // The weights of each colour row add up to b, so greys change only in brightness. With s = 0.5
    // the shared parts are 0.1063, 0.3576 and 0.0361, together 0.5, and s adds the other half. At
    // s = 1 only the scaling by b is left; at s = 0 all three channels get the same luminance.
    const double r = 0.2126 * (1 - s);
    const double g = 0.7152 * (1 - s);
    const double u = 0.0722 * (1 - s);
    return {{(r + s) * b, g * b,       u * b,       0, 0, //
             r * b,       (g + s) * b, u * b,       0, 0, //
             r * b,       g * b,       (u + s) * b, 0, 0, //
             0,           0,           0,           1, 0}};
}

void pushColor(std::vector<float>& into, Color color)
{
    for (const int channel : {color.red(), color.green(), color.blue(), color.alpha()})
        into.push_back(float(channel / 255.0));
}

void pushSlot(std::vector<float>& into, const BackdropSlot& slot)
{
    for (const double value : {slot.c, slot.d, slot.e, slot.f, slot.bounds.left(),
                               slot.bounds.top(), slot.bounds.right(), slot.bounds.bottom()})
        into.push_back(float(value));
}

template <std::size_t N>
void pushAll(std::vector<float>& into, const std::array<double, N>& values)
{
    for (const double value : values)
        into.push_back(float(value));
}

toolkit::DisplayList::DrawImage slotImage(const QImage& image, const BackdropSlot& slot,
                                          const QRectF& rect, const toolkit::ColorMatrix& filter)
{
    // The slice is filtered once, as the picture is recorded, rather than each time it is
    // composed: a still pane keeps its picture for frame after frame.
    const QRectF source = slot.sourceFor(rect.size());
    // The smallest whole-pixel piece that covers the source, cut to the image, so only that piece
    // is copied and filtered. The source is then moved into the piece's coordinates: a left edge
    // of 10.3 in a piece that starts at 10 becomes 0.3.
    const QRect pixels = source.toAlignedRect() & image.rect();
    toolkit::DisplayList::DrawImage draw;
    draw.target = rect;
    draw.image = image.copy(pixels);
    filter.apply(draw.image);
    draw.source = source.translated(-pixels.topLeft());
    draw.sampling = toolkit::DisplayList::Sampling::Bilinear;
    return draw;
}

} // namespace

QPainterPath LiquidGlassLayer::shape() const
{
    if (m_pane.kind != ShapeKind::Corners)
        return m_pane.path;
    return superellipse(m_pane.rect, m_pane.radius, 0);
}

void paintGlassBody(toolkit::Canvas& canvas, const LiquidGlassLayer::Pane& pane,
                    OverCapture overCapture)
{
    const LiquidGlassStyle& style = pane.style;
    Color tint = style.tint;
    // An opacity of 0.3 becomes 0.5, and from 0.8 upwards the tint is opaque.
    if (overCapture == OverCapture::No)
        tint = tint.withAlpha(std::min(1.0, tint.opacity() + kNoBackdropTintBoost));
    const Color white(0xFFFFFFFF);
    toolkit::LinearGradient edge{toolkit::Alignment::topLeft,
                                 toolkit::Alignment::bottomRight,
                                 {white.withAlpha(style.edgeLight),
                                  white.withAlpha(0.15 * style.edgeLight),
                                  white.withAlpha(0.5 * style.edgeLight)},
                                 {}};
    QPen highlight(toolkit::gradientBrush(edge, pane.rect), style.edgeWidth);
    // The mean of both shade strengths at 30 percent: 0.4 and 0.2 give an alpha of 0.09.
    const double shadeAlpha = (style.shade + style.effectiveShadeFar()) / 2 * 0.3;
    QPen shade(Color(0xFF000000).withAlpha(shadeAlpha).toQColor());

    // A free path is not inset like a rounded rectangle. Its strokes run along the outline at
    // double width and count on the caller's clip to the pane's shape to cut off the outer half:
    // an edge width of 1 is drawn as 2 and shows as 1.
    if (pane.kind != LiquidGlassLayer::ShapeKind::Corners) {
        canvas.fillPath(pane.path, tint);
        highlight.setWidthF(2 * style.edgeWidth);
        canvas.strokePath(pane.path, highlight);
        shade.setWidthF(kPathShadeStroke);
        canvas.strokePath(pane.path, shade);
        return;
    }
    canvas.fillPath(superellipse(pane.rect, pane.radius, 0), tint);
    // Inset by half its width, the stroke lies inside the pane and the clip takes nothing from it.
    canvas.strokePath(superellipse(pane.rect, pane.radius, style.edgeWidth / 2), highlight);
    shade.setWidthF(kShadeStroke);
    canvas.strokePath(superellipse(pane.rect, pane.radius, kShadeStroke / 2), shade);
    if (pane.rim)
        pane.rim->paintShine(canvas, pane.rect, pane.radius.topLeft);
}

// Flattens the pane and its backdrop into the floats handed to the program. Only its position
// identifies a value, so order and count must match what the program reads. A missing haze or rim
// still pushes a default block, which keeps the values after it in place.
std::vector<float> LiquidGlassLayer::uniformsFor(const GlassBackdrop& backdrop) const
{
    const Pane& p = m_pane;
    const LiquidGlassStyle& s = p.style;
    std::vector<float> u;
    u.reserve(kUniformCount);
    for (const double value : {double(backdrop.image.width()), double(backdrop.image.height()),
                               -p.rect.left(), -p.rect.top(), 1.0, 1.0})
        u.push_back(float(value));
    pushSlot(u, backdrop.main);
    u.push_back(float(backdrop.pixelScale));
    u.push_back(float(backdrop.baseSigma));
    pushSlot(u, backdrop.haze.value_or(BackdropSlot{}));
    u.push_back(float(backdrop.haze ? backdrop.hazeWeight : 0.0));
    pushColor(u, backdrop.veil);
    for (const double value : {p.rect.width(), p.rect.height(), s.bezel, s.blur, p.radius.topLeft,
                               p.radius.topRight, p.radius.bottomRight, p.radius.bottomLeft})
        u.push_back(float(value));
    pushAll(u, cornerJointBlock(p.radius, p.rect.size()));
    for (const double value : {s.refraction, s.saturation, s.brightness})
        u.push_back(float(value));
    pushColor(u, s.tint);
    for (const double value :
         {s.edgeLight, s.edgeWidth, s.glint, p.glow.center.x(), p.glow.center.y(), p.glow.intensity,
          s.tone, p.glow.radius, p.glow.weight, s.shade, s.reach, s.spread, s.sheen, s.sheenSpan,
          s.sheenLevel, s.effectiveShadeFar(), double(int(p.kind))})
        u.push_back(float(value));
    pushAll(u, p.profile);
    pushAll(u, p.rim ? rimLightBlock(*p.rim, p.rect.size(), p.radius.topLeft) : RimLightBlock{});
    pushAll(u, p.goo);
    return u;
}

void LiquidGlassLayer::paintFallback(toolkit::DisplayList& list,
                                     const GlassBackdrop& backdrop) const
{
    toolkit::Canvas canvas(list);
    // Applied to the main and haze slices only; the veil and the body go on top unfiltered.
    const toolkit::ColorMatrix filter =
        backdropFilter(m_pane.style.saturation, m_pane.style.brightness);
    canvas.save();
    canvas.clipPath(shape());
    toolkit::DisplayList::DrawImage main =
        slotImage(backdrop.image, backdrop.main, m_pane.rect, filter);
    // Only the main slice takes the backdrop's blend. With Source it replaces what is already
    // there, which the haze must not do, as it is laid over the main slice.
    main.blend = backdrop.blend;
    canvas.drawImage(std::move(main));
    if (backdrop.haze && backdrop.hazeWeight > 0) {
        toolkit::DisplayList::DrawImage haze =
            slotImage(backdrop.image, *backdrop.haze, m_pane.rect, filter);
        haze.opacity = backdrop.hazeWeight;
        canvas.drawImage(std::move(haze));
    }
    if (!backdrop.veil.isTransparent())
        canvas.fillRect(m_pane.rect, backdrop.veil);
    paintGlassBody(canvas, m_pane, OverCapture::Yes);
    canvas.restore();
}

void LiquidGlassLayer::recordGlassPicture(int pass, const GlassBackdrop& backdrop)
{
    // Stamped before the early return below, because a pane that keeps its picture must count as
    // current in this pass too.
    m_stamp = pass;
    // The cache key changes when the atlas image does, which forces a new recording even if every
    // uniform is equal. The path and the blend are listed because the uniforms do not carry them.
    UniformRecord record{backdrop.image.cacheKey(), m_pane.path, backdrop.blend, m_pane.program,
                         uniformsFor(backdrop)};
    if (m_glassPicture && m_lastRecord == record)
        return;
    auto picture = std::make_shared<toolkit::DisplayList>();
    if (m_pane.program) {
        toolkit::Canvas canvas(*picture);
        canvas.save();
        canvas.clipPath(shape());
        m_pane.program->draw(canvas, m_pane.rect, record.uniforms, {&backdrop.image, 1});
        canvas.restore();
    } else {
        paintFallback(*picture, backdrop);
    }
    m_glassPicture = std::move(picture);
    // Copied before the record is moved from on the next line.
    m_uniforms = record.uniforms;
    m_lastRecord = std::move(record);
    ++m_glassRecordings;
}

// Leaves the stamp alone: the host stamps a pane it cannot see and then drops its state, and
// compose relies on that stamp to draw nothing.
void LiquidGlassLayer::dropCaptureState() const
{
    m_glassPicture.reset();
    m_lastRecord.reset();
    m_uniforms.clear();
}

void LiquidGlassLayer::compose(QPainter& painter) const
{
    if (isGlassSuppressed())
        return;
    if (m_stamp == currentGlassCapturePass()) {
        if (m_glassPicture)
            m_glassPicture->replay(painter);
        return;
    }
    // No current pass has reached this pane, so a picture it still holds would show an outdated
    // backdrop.
    dropCaptureState();
    // The glow is not part of the key, as the body does not draw it; a moving glow leaves the body
    // picture in place.
    BodyKey key{m_pane.rect, m_pane.radius, m_pane.path, m_pane.style, m_pane.rim};
    if (!m_bodyPicture || m_bodyKey != key) {
        auto body = std::make_shared<toolkit::DisplayList>();
        toolkit::Canvas canvas(*body);
        paintGlassBody(canvas, m_pane, OverCapture::No);
        m_bodyPicture = std::move(body);
        m_bodyKey = std::move(key);
        ++m_bodyRecordings;
    }
    painter.save();
    // Intersecting keeps any clip already set on the painter in force.
    painter.setClipPath(shape(), Qt::IntersectClip);
    m_bodyPicture->replay(painter);
    painter.restore();
}

} // namespace lumiq
