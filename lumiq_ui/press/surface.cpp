/*
 * Draws a surface in a fixed order: shadow, fill, content within the clip, then the shape's own
 * painting on top. Surface::build turns the options and the inherited scheme and direction into
 * one plain value, which SurfaceBox passes to the render object. That object compares each new
 * value with the one it holds and repaints only on a difference.
 */
#include "lumiq_ui/press/surface.h"

#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/render_component.h"

namespace lumiq {
namespace {

// Holds resolved values only, so painting needs no build context. A new field must also join the
// comparison below, or a change to it would not repaint.
struct SurfacePaint {
    std::optional<toolkit::Color> color;
    std::shared_ptr<const toolkit::ShapeBorder> shape;
    toolkit::ClipBehavior clipBehavior = toolkit::ClipBehavior::None;
    double elevation = 0.0;
    toolkit::Color shadowColor;
    toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight;

    bool operator==(const SurfacePaint& other) const
    {
        // The pointer test comes first and also covers two missing shapes. Separate objects are
        // compared by content, so a rebuild that creates an equal shape costs no repaint.
        const bool sameShape =
            shape == other.shape || (shape && other.shape && shape->equals(*other.shape));
        return sameShape && color == other.color && clipBehavior == other.clipBehavior &&
               elevation == other.elevation && shadowColor == other.shadowColor &&
               direction == other.direction;
    }
};

// How strong the one shadow of a surface is against its shadow colour, and how its blur and
// drop grow with the elevation.
constexpr double kShadowOpacity = 0.3;
constexpr double kShadowSigmaPerElevation = 0.75;
// An elevation of 4 gives a blur sigma of 4 * 0.75 = 3 and a drop of 4 * 0.5 = 2.
constexpr double kShadowDropPerElevation = 0.5;

class RenderSurface final : public toolkit::RenderProxyBox {
public:
    explicit RenderSurface(SurfacePaint look) : m_look(std::move(look)) {}

    void setLook(SurfacePaint look)
    {
        if (look == m_look)
            return;
        m_look = std::move(look);
        // Nothing in the look affects the size, so a repaint is enough and no layout is asked for.
        markNeedsPaint();
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        const QRectF rect(offset, size());
        const QPainterPath outline = outlineIn(rect);
        if (m_look.color) {
            if (m_look.elevation > 0) {
                context.canvas().drawShadow(
                    outline.translated(0, m_look.elevation * kShadowDropPerElevation),
                    m_look.shadowColor.scaleAlpha(kShadowOpacity),
                    m_look.elevation * kShadowSigmaPerElevation);
            }
            // A fully transparent colour skips the fill but not the shadow, and it still counts as
            // a colour in hitTestSelf.
            if (!m_look.color->isTransparent())
                context.canvas().fillPath(outline, *m_look.color);
        }
        // The clip outline is built at the origin because the offset is passed separately; using
        // the outline from above would count the offset twice.
        context.pushClipPath(offset, outlineIn(QRectF(QPointF(), size())), m_look.clipBehavior,
                             [this](toolkit::PaintingContext& inner, QPointF at) {
                                 RenderProxyBox::paint(inner, at);
                             });
        // Painted after the clipped content, so the clip does not cut the shape's side and the
        // content does not cover it.
        if (m_look.shape)
            m_look.shape->paint(context.canvas(), rect, m_look.direction);
    }

protected:
    // Only a coloured surface holds the pointer; a bare one lets it through to what lies behind.
    bool hitTestSelf(QPointF) override { return m_look.color.has_value(); }

private:
    [[nodiscard]] QPainterPath outlineIn(const QRectF& rect) const
    {
        if (m_look.shape)
            return m_look.shape->outerPath(rect, m_look.direction);
        QPainterPath path;
        path.addRect(rect);
        return path;
    }

    SurfacePaint m_look;
};

class SurfaceBox final : public toolkit::RenderComponent {
public:
    SurfaceBox(SurfacePaint look, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_look(std::move(look))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderSurface>(m_look);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        static_cast<RenderSurface&>(box).setLook(m_look);
    }

private:
    SurfacePaint m_look;
};

} // namespace

toolkit::ComponentPtr Surface::build(toolkit::BuildContext& context) const
{
    toolkit::DefaultTextStyle::Data text;
    text.style = m_options.textStyle ? *m_options.textStyle
                                     : resolveTextStyle(AppTextStyle::Subheadline, context);
    // Scheme and direction are read here, where a context is at hand. The scheme is looked up even
    // when a shadow colour is given, since the argument of value_or is evaluated either way.
    SurfacePaint look{m_options.color,
                      m_options.shape,
                      m_options.clipBehavior,
                      m_options.elevation,
                      m_options.shadowColor.value_or(toolkit::Color(colorSchemeOf(context).shadow)),
                      toolkit::DirectionScope::of(context)};
    return std::make_shared<SurfaceBox>(
        std::move(look), std::make_shared<toolkit::DefaultTextStyle>(std::move(text), m_child));
}

bool isSurfaceBox(const toolkit::RenderObject& node)
{
    // RenderSurface is local to this namespace block, so outside callers need this function to
    // recognise it.
    return dynamic_cast<const RenderSurface*>(&node) != nullptr;
}

} // namespace lumiq
