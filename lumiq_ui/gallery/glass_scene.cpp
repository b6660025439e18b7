/*
 * Shows liquid glass in four tiles over a striped backdrop: without a host, side by side in a
 * host, glass overlapping glass, and glass above a half-transparent veil. GlassTiles builds them
 * with two local helpers, one for the backdrop and one for the captioned tile, and sets one
 * quality for all through a LiquidGlassScope at the top. StillVeil supplies the veil, turning a
 * fixed colour into the animation that LiquidGlassVeil takes.
 */
#include "lumiq_ui/gallery/glass_scene.h"

#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass.h"
#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/glass/liquid_glass_veil.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/scheduler/tween.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"

#include <optional>

namespace lumiq::gallery {
namespace {

using toolkit::Color;
using toolkit::ComponentPtr;

// Two tiles, the 16 between them and the margins of 16 make the 520 the scene map gives as width.
// The rectangles passed to placed are chosen for this tile size.
constexpr double kTileWidth = 236;
constexpr double kTileHeight = 112;

// Diagonal bands of two roles with a disc of a third, so that blur, refraction and tint show.
class BackdropStripes final : public toolkit::CustomPainter {
public:
    BackdropStripes(Color band, Color gap, Color disc) : m_band(band), m_gap(gap), m_disc(disc) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        canvas.save();
        // The slanted bands run past both sides, so without the clip they would paint over the
        // neighbouring tiles.
        canvas.clipRect(QRectF(QPointF(), size));
        canvas.fillRect(QRectF(QPointF(), size), m_gap);
        // A band leans right by the full height, so starting at minus the height makes the first
        // one reach the top left corner. In a tile 236 by 112, x goes from -112 to 230 in 20
        // bands, each 9 wide with a gap of 9.
        for (double x = -size.height(); x < size.width(); x += 18) {
            QPainterPath band;
            band.moveTo(x, size.height());
            band.lineTo(x + size.height(), 0);
            band.lineTo(x + size.height() + 9, 0);
            band.lineTo(x + 9, size.height());
            band.closeSubpath();
            canvas.fillPath(band, m_band);
        }
        QPainterPath disc;
        disc.addEllipse(QPointF(size.width() * 0.62, size.height() * 0.55), 26, 26);
        canvas.fillPath(disc, m_disc);
        canvas.restore();
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const BackdropStripes*>(&old);
        return !before || before->m_band != m_band || before->m_gap != m_gap ||
               before->m_disc != m_disc;
    }

private:
    Color m_band;
    Color m_gap;
    Color m_disc;
};

// Fixes the child's place and size within a Stack, in the tile's coordinates. The rectangle is x,
// y, width, height: 20, 26, 196, 60 leaves 20 on both sides and 26 above and below, so that glass
// sits in the middle of its tile.
ComponentPtr placed(QRectF rect, ComponentPtr child)
{
    toolkit::Positioned::Edges edges;
    edges.left = rect.left();
    edges.top = rect.top();
    edges.width = rect.width();
    edges.height = rect.height();
    return std::make_shared<toolkit::Positioned>(edges, std::move(child));
}

// A radius of half the height gives round ends, as 30 does on a glass 60 high; 20 on one 80 high
// only rounds the corners.
ComponentPtr glass(const LiquidGlassStyle& style, double radius, const QString& label,
                   toolkit::BuildContext& context)
{
    LiquidGlassOptions options;
    options.style = style;
    options.borderRadius = toolkit::BorderRadius::circular(radius);
    return std::make_shared<LiquidGlass>(
        options, std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(
                     label, resolveTextStyle(AppTextStyle::Callout, context))));
}

// A veil whose colour stands still: the dimming barrier of a dialog that has finished opening.
class StillVeil final : public toolkit::StatefulComponent {
public:
    StillVeil(Color color, ComponentPtr child) : m_color(color), m_child(std::move(child)) {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // Public because the state reads both through component().
    Color m_color;
    ComponentPtr m_child;
};

class StillVeilState final : public toolkit::StateOf<StillVeil> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        const StillVeil& veil = component();
        // Made once, in the first build, and handed to the veil again in later ones. Both ends of
        // the tween are the same colour, so the value does not depend on where the animation
        // stands.
        if (!m_color)
            m_color.emplace(m_still, toolkit::Tween<Color>{veil.m_color, veil.m_color});
        return std::make_shared<LiquidGlassVeil>(*m_color, veil.m_child);
    }

private:
    // Declared before m_color, which is built on it, so that it is destroyed after it.
    toolkit::StoppedAnimation m_still{1.0};
    std::optional<toolkit::TweenAnimation<Color>> m_color;
};

// Defined down here because it needs the complete StillVeilState, which in turn needs StillVeil.
std::unique_ptr<toolkit::State> StillVeil::createState() const
{
    return std::make_unique<StillVeilState>();
}

class GlassTiles final : public toolkit::StatelessComponent {
public:
    explicit GlassTiles(LiquidGlassQuality quality) : m_quality(quality) {}

    ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const LiquidGlassStyle chrome = chromeGlassStyle(scheme);
        const LiquidGlassStyle dock = dockGlassStyle(scheme);
        const auto stripes = [&]() -> ComponentPtr {
            return toolkit::Positioned::fill(std::make_shared<toolkit::CustomPaint>(
                std::make_shared<const BackdropStripes>(Color(scheme.primary),
                                                        Color(scheme.secondaryContainer),
                                                        Color(scheme.tertiary))));
        };
        const auto tile = [&](const QString& caption, bool hosted,
                              std::vector<ComponentPtr> layers) -> ComponentPtr {
            // The stripes go in first, so they are painted beneath every layer the caller passes.
            layers.insert(layers.begin(), stripes());
            ComponentPtr content = std::make_shared<toolkit::Stack>(std::move(layers));
            // The host takes in the stripes as well as the glass, and each hosted tile has one of
            // its own.
            if (hosted)
                content = std::make_shared<LiquidGlassHost>(true, std::move(content));
            toolkit::FlexOptions column;
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
            column.spacing = 6;
            return toolkit::Flex::column(
                {std::make_shared<toolkit::Text>(caption,
                                                 resolveTextStyle(AppTextStyle::Caption1, context)),
                 toolkit::ConstrainedBox::sized(kTileWidth, kTileHeight, std::move(content))},
                column);
        };
        const Color halfVeil = Color(scheme.scrim).withAlpha(0.5);
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.spacing = 16;
        toolkit::FlexOptions rows;
        rows.mainAxisSize = toolkit::MainAxisSize::Min;
        rows.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        rows.spacing = 14;
        // In the third tile the chrome glass covers 14 to 138 across and 12 to 72 down, the dock
        // glass 84 to 222 and 44 to 100, so they share a patch 54 by 28 with the dock on top. In
        // the fourth the veil comes before the glass and so lies between it and the stripes; its
        // child is a box without a size, as the fill sets the extent.
        return std::make_shared<LiquidGlassScope>(
            true, m_quality,
            toolkit::Flex::column(
                {
                    toolkit::Flex::row(
                        {tile("No host", false,
                              {placed({20, 26, 196, 60}, glass(chrome, 30, "Chrome", context))}),
                         tile("Over stripes", true,
                              {placed({14, 16, 96, 80}, glass(chrome, 20, "Chrome", context)),
                               placed({126, 16, 96, 80}, glass(dock, 20, "Dock", context))})},
                        row),
                    toolkit::Flex::row(
                        {tile("Glass over glass", true,
                              {placed({14, 12, 124, 60}, glass(chrome, 18, "Chrome", context)),
                               placed({84, 44, 138, 56}, glass(dock, 28, "Dock", context))}),
                         tile("Half veil", true,
                              {toolkit::Positioned::fill(std::make_shared<StillVeil>(
                                   halfVeil,
                                   toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt))),
                               placed({36, 26, 164, 60}, glass(chrome, 30, "Chrome", context))})},
                        row),
                },
                rows));
    }

private:
    LiquidGlassQuality m_quality;
};

} // namespace

toolkit::ComponentPtr glassScene(LiquidGlassQuality quality)
{
    return std::make_shared<GlassTiles>(quality);
}

} // namespace lumiq::gallery
