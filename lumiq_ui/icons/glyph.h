#pragma once

#include <QPainterPath>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace lumiq {

// How a shape looks as the icon goes from outlined (fill 0) to filled (fill 1).
enum class GlyphRole {
    // The main mass: outlined when empty, filled in from its edge as the fill grows.
    Body,
    // Marks on a body: inked while mostly empty, punched out of the body while mostly full.
    Detail,
    // Strokes that stay strokes, slightly heavier as the fill grows.
    Line,
};

enum class GlyphFill { Outline, Solid };

// One shape of a glyph, in units of the 24 × 24 design grid (origin top left, y down).
class GlyphShape {
public:
    GlyphShape(GlyphRole role, GlyphFill fill) : m_role(role), m_solid(fill == GlyphFill::Solid) {}
    virtual ~GlyphShape() = default;

    [[nodiscard]] GlyphRole role() const { return m_role; }
    // An area to fill rather than an outline to stroke.
    [[nodiscard]] bool solid() const { return m_solid; }
    [[nodiscard]] virtual QPainterPath path() const = 0;

private:
    GlyphRole m_role;
    bool m_solid;
};

using GlyphShapePtr = std::shared_ptr<const GlyphShape>;

// A vector icon. Glyphs are made once and shared; two icons are the same glyph when they hold
// the same object, so comparing them never walks their shapes.
struct Glyph {
    std::vector<GlyphShapePtr> shapes;
    // Points along the reading direction, so it is mirrored in right-to-left text.
    bool directional = false;
};

using GlyphPtr = std::shared_ptr<const Glyph>;

// A polyline corner; radius 0 keeps it sharp.
struct GlyphVertex {
    double x;
    double y;
    double radius = 0.0;
};

enum class GlyphClosure { Open, Closed };

// A polyline whose corners are rounded by quadratic curves, each radius capped at half of the
// shorter adjacent edge; the ends of an open polyline stay sharp.
class GlyphPolyline final : public GlyphShape {
public:
    GlyphPolyline(GlyphRole role, std::vector<GlyphVertex> points,
                  GlyphClosure closure = GlyphClosure::Open, GlyphFill fill = GlyphFill::Outline)
        : GlyphShape(role, fill), m_points(std::move(points)),
          m_closed(closure == GlyphClosure::Closed)
    {}
    [[nodiscard]] QPainterPath path() const override;

private:
    std::vector<GlyphVertex> m_points;
    bool m_closed;
};

class GlyphCircle final : public GlyphShape {
public:
    GlyphCircle(GlyphRole role, double x, double y, double radius,
                GlyphFill fill = GlyphFill::Outline)
        : GlyphShape(role, fill), m_x(x), m_y(y), m_radius(radius)
    {}
    [[nodiscard]] QPainterPath path() const override;

private:
    double m_x;
    double m_y;
    double m_radius;
};

class GlyphOval final : public GlyphShape {
public:
    GlyphOval(GlyphRole role, QRectF bounds, GlyphFill fill = GlyphFill::Outline)
        : GlyphShape(role, fill), m_bounds(bounds)
    {}
    [[nodiscard]] QPainterPath path() const override;

private:
    QRectF m_bounds;
};

// A rectangle with superellipse corners of a circular radius.
class GlyphBox final : public GlyphShape {
public:
    GlyphBox(GlyphRole role, QRectF bounds, double radius, GlyphFill fill = GlyphFill::Outline)
        : GlyphShape(role, fill), m_bounds(bounds), m_radius(radius)
    {}
    [[nodiscard]] QPainterPath path() const override;

private:
    QRectF m_bounds;
    double m_radius;
};

// An open arc of a circle; angles in radians, clockwise on screen from the positive x axis.
class GlyphArc final : public GlyphShape {
public:
    GlyphArc(GlyphRole role, double x, double y, double radius, double startAngle,
             double sweepAngle)
        : GlyphShape(role, GlyphFill::Outline), m_x(x), m_y(y), m_radius(radius),
          m_startAngle(startAngle), m_sweepAngle(sweepAngle)
    {}
    [[nodiscard]] QPainterPath path() const override;

private:
    double m_x;
    double m_y;
    double m_radius;
    double m_startAngle;
    double m_sweepAngle;
};

// A segment between two node circles, stopping 4.2 units short of each centre so that it
// meets a node of radius 2.4 with a gap.
class GlyphLink final : public GlyphShape {
public:
    GlyphLink(GlyphRole role, QPointF from, QPointF to, double nodeRadius = 2.4)
        : GlyphShape(role, GlyphFill::Outline), m_from(from), m_to(to), m_nodeRadius(nodeRadius)
    {}
    [[nodiscard]] QPainterPath path() const override;
    [[nodiscard]] double nodeRadius() const { return m_nodeRadius; }

private:
    QPointF m_from;
    QPointF m_to;
    double m_nodeRadius;
};

// A shape given as SVG path data, read on first use and then kept with the shape.
class GlyphPath final : public GlyphShape {
public:
    GlyphPath(GlyphRole role, QString data, GlyphFill fill = GlyphFill::Outline)
        : GlyphShape(role, fill), m_data(std::move(data))
    {}
    [[nodiscard]] QPainterPath path() const override;
    // How many times the data was read; for tests.
    [[nodiscard]] int parseCount() const { return m_parses; }

private:
    QString m_data;
    mutable std::optional<QPainterPath> m_path;
    mutable int m_parses = 0;
};

// A point turned about the grid centre (12, 12), as a vertex with corner radius 1.2: glyphs
// built at run time turn their outlines with it.
[[nodiscard]] GlyphVertex rotatedVertex(QPointF point, double angle);

// The check mark of selected entries.
[[nodiscard]] const GlyphPtr& checkGlyph();
// The chevron of rows that lead on (a submenu, a page); it points the other way in right-to-left
// text.
[[nodiscard]] const GlyphPtr& chevronForwardGlyph();
// The chevron of a control that drops a menu down.
[[nodiscard]] const GlyphPtr& chevronDownGlyph();

} // namespace lumiq
