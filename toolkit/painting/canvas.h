#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/painting/display_list.h"

namespace toolkit {

// The painting surface handed to render boxes and painters: every call is recorded into a
// display list.
class Canvas final {
public:
    explicit Canvas(DisplayList& list) : m_list(list) {}

    void save() { m_list.append(DisplayList::Save{}); }
    // Opens a group over `bounds` that restore() composites at `opacity`.
    void saveLayer(const QRectF& bounds, double opacity)
    {
        DisplayList::SaveLayer layer;
        layer.bounds = bounds;
        layer.opacity = opacity;
        m_list.append(std::move(layer));
    }
    void saveLayer(DisplayList::SaveLayer layer) { m_list.append(std::move(layer)); }
    void restore() { m_list.append(DisplayList::Restore{}); }
    void translate(QPointF offset)
    {
        m_list.append(DisplayList::Transform{QTransform::fromTranslate(offset.x(), offset.y())});
    }
    void transform(const QTransform& matrix) { m_list.append(DisplayList::Transform{matrix}); }
    void clipPath(const QPainterPath& path) { m_list.append(DisplayList::ClipPath{path}); }
    void clipRect(const QRectF& rect);

    void fillPath(const QPainterPath& path, const QBrush& brush,
                  QPainter::CompositionMode blend = QPainter::CompositionMode_SourceOver)
    {
        m_list.append(DisplayList::FillPath{path, brush, blend});
    }
    void fillPath(const QPainterPath& path, Color color)
    {
        fillPath(path, QBrush(color.toQColor()));
    }
    void fillRect(const QRectF& rect, Color color);
    void strokePath(const QPainterPath& path, const QPen& pen)
    {
        m_list.append(DisplayList::StrokePath{path, pen});
    }
    void drawImage(const QRectF& target, const QImage& image, double opacity = 1.0,
                   QPainter::CompositionMode blend = QPainter::CompositionMode_SourceOver)
    {
        DisplayList::DrawImage draw;
        draw.target = target;
        draw.image = image;
        draw.opacity = opacity;
        draw.blend = blend;
        m_list.append(std::move(draw));
    }
    void drawImage(DisplayList::DrawImage image) { m_list.append(std::move(image)); }
    void drawPicture(std::shared_ptr<const DisplayList> picture)
    {
        m_list.append(DisplayList::DrawPicture{std::move(picture)});
    }
    // A picture drawn again and again that composes as one group (see DisplayList::DrawPicture).
    void drawRepeatedPicture(std::shared_ptr<const DisplayList> picture)
    {
        m_list.append(DisplayList::DrawPicture{std::move(picture), true});
    }
    // `hidden` is where the opaque fill drawn next covers the shadow (see DrawShadow).
    void drawShadow(const QPainterPath& path, Color color, double sigma, QRectF hidden = {})
    {
        m_list.append(DisplayList::DrawShadow{path, color.toQColor(), sigma, hidden});
    }
    void drawGlyphRun(QPointF origin, const QGlyphRun& glyphs, Color color)
    {
        m_list.append(DisplayList::DrawGlyphRun{origin, glyphs, color.toQColor()});
    }

private:
    DisplayList& m_list;
};

} // namespace toolkit
