/*
 * Draws a shape as a badge: filled, turned, optionally outlined, with an optional child on it.
 * ShapeBadge resolves its polygon to a path once, on construction, and a build hands that path to
 * a new ShapePainter. The painter maps the unit square onto the box and draws fill and border in
 * that space, so border widths have to be divided by the box's width.
 */
#include "lumiq_ui/indicators/shape_badge.h"

#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/shapes/rounded_polygon.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <QPen>
#include <QTransform>

#include <array>
#include <utility>

namespace lumiq {
namespace {

using CatalogueEntry =
    std::pair<const shapes::RoundedPolygon*, std::shared_ptr<const QPainterPath>>;

// Made on first use: every member is built then, and every path once.
const std::array<CatalogueEntry, 5>& cataloguePaths()
{
    static const std::array<CatalogueEntry, 5> kPaths = [] {
        std::array<CatalogueEntry, 5> paths;
        const std::array<const shapes::RoundedPolygon*, 5> members = {
            &shapes::material_shapes::circle(),       &shapes::material_shapes::cookie6Sided(),
            &shapes::material_shapes::cookie9Sided(), &shapes::material_shapes::cookie12Sided(),
            &shapes::material_shapes::clover4Leaf(),
        };
        for (std::size_t i = 0; i < members.size(); ++i)
            paths[i] = {members[i], std::make_shared<const QPainterPath>(members[i]->toPath())};
        return paths;
    }();
    return kPaths;
}

} // namespace

std::shared_ptr<const QPainterPath> shapePathOf(const shapes::RoundedPolygon& shape)
{
    // The match is by address, not by outline. A catalogue shape gets the same path object on each
    // call, which lets shouldRepaint find two badges of it equal; another shape, even a copy of a
    // catalogue one, gets a new path every time.
    for (const auto& [member, path] : cataloguePaths()) {
        if (member == &shape)
            return path;
    }
    return std::make_shared<const QPainterPath>(shape.toPath());
}

void strokeShapeBorder(toolkit::Canvas& canvas, const toolkit::BorderSide& side,
                       const QPainterPath& path, double boxWidth)
{
    if (boxWidth <= 0 || side.width <= 0)
        return;
    // Scaling the outline about its centre moves the line: width 4, alignment 1 and a box of 40
    // give 1.1, which shifts each side out by 2, half the width. An alignment of -1 with a line as
    // wide as the box leaves nothing to draw.
    const double scale = side.strokeAlign * side.width / boxWidth + 1;
    if (scale <= 0)
        return;
    canvas.save();
    canvas.transform(QTransform::fromTranslate(0.5, 0.5).scale(scale, scale).translate(-0.5, -0.5));
    const QColor color =
        side.style == toolkit::BorderStyle::Solid ? side.color.toQColor() : QColor(Qt::transparent);
    // The pen is scaled along with the path, so dividing by the scale keeps the drawn width at 4.
    QPen pen(color, side.width / boxWidth / scale);
    pen.setJoinStyle(Qt::MiterJoin);
    canvas.strokePath(path, pen);
    canvas.restore();
}

void ShapePainter::paint(toolkit::Canvas& canvas, QSizeF size) const
{
    // The border divides by the side, and an empty box shows nothing anyway.
    if (size.width() <= 0 || size.height() <= 0 || !m_path)
        return;
    canvas.save();
    QTransform unit;
    // The last call acts on the points first: the unit square is centred on the origin, stretched
    // to the box, turned, then moved to the middle. Turning after the stretch keeps a box that
    // isn't square from skewing the shape.
    unit.translate(size.width() / 2, size.height() / 2);
    unit.rotateRadians(m_rotation);
    unit.scale(size.width(), size.height());
    unit.translate(-0.5, -0.5);
    canvas.transform(unit);
    canvas.fillPath(*m_path, m_color);
    if (m_border)
        strokeShapeBorder(canvas, *m_border, *m_path, size.width());
    canvas.restore();
}

bool ShapePainter::shouldRepaint(const toolkit::CustomPainter& old) const
{
    const auto* shape = dynamic_cast<const ShapePainter*>(&old);
    return !shape || shape->m_path != m_path || shape->m_color != m_color ||
           shape->m_rotation != m_rotation || shape->m_border != m_border;
}

ShapeBadge::ShapeBadge(const shapes::RoundedPolygon& shape, ShapeBadgeOptions options,
                       toolkit::ComponentPtr child, toolkit::Key key)
    : StatelessComponent(std::move(key)), m_path(shapePathOf(shape)), m_options(options),
      m_child(std::move(child))
{}

toolkit::ComponentPtr ShapeBadge::build(toolkit::BuildContext&) const
{
    auto painter = std::make_shared<ShapePainter>(m_path, m_options.color, m_options.rotation,
                                                  m_options.border);
    return std::make_shared<toolkit::CustomPaint>(
        std::move(painter), toolkit::ConstrainedBox::sized(
                                m_options.size, m_options.size,
                                m_child ? std::make_shared<toolkit::Align>(m_child) : nullptr));
}

} // namespace lumiq
