/*
 * Draws a simplified page from cards, capsules and discs on a grid whose unit the caller chooses.
 * The constructor resolves the colours once; draw() then paints the header and one of four page
 * bodies. The bodies lay shapes out in units, at() turns these into canvas coordinates, and every
 * shape ends in fill(), which alone decides between sharp and blurred. Later shapes cover earlier
 * ones, so a card is drawn before its contents. The canvas and the scheme are held by reference
 * and must outlive the sketch.
 */
#include "app/views/theme/preview/page_sketch.h"

#include "app/widgets/page_hooks/page_sketch_choice.h"

#include "lumiq_ui/theme/surface_level.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"

#include <QPainterPathStroker>

#include <array>
#include <cmath>

namespace views::theme {
namespace {

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    // cardRadius() returns 0 for small cards, which get a plain rectangle here.
    if (radius <= 0) {
        QPainterPath path;
        path.addRect(rect);
        return path;
    }
    return toolkit::roundedPath(rect, toolkit::BorderRadius::circular(radius),
                                toolkit::CornerStyle::Superellipse);
}

} // namespace

// A unit of zero or less gives a width of zero units instead of a division by zero. A page 96 wide
// at unit 4 is 24 units wide.
PageSketch::PageSketch(toolkit::Canvas& canvas, const lumiq::ColorScheme& scheme, double unit,
                       QRectF page, std::optional<double> blurSigma)
    : m_canvas(canvas), m_scheme(scheme), m_u(unit), m_page(page), m_blur(blurSigma),
      m_widthUnits(unit > 0 ? page.width() / unit : 0),
      m_card(lumiq::colorIn(lumiq::SurfaceLevel::Card, scheme)),
      m_inset(lumiq::colorIn(lumiq::SurfaceLevel::Inset, scheme)),
      m_titleInk(toolkit::Color(scheme.onSurface).withAlpha(0.72)),
      m_lineInk(toolkit::Color(scheme.onSurfaceVariant).withAlpha(0.4)),
      m_faintInk(toolkit::Color(scheme.onSurfaceVariant).withAlpha(0.16)),
      m_primary(scheme.primary), m_onPrimary(scheme.onPrimary)
{}

double PageSketch::cardRadius(double unit, double extent)
{
    // At unit 4 an extent of 6 wants 8 and gets 8, an extent of 5 wants 6.67 and gets 4, and an
    // extent of 2.6 wants 3.47 and gets 0. The steps must stay in descending order, as the first
    // one that fits is returned.
    const double wanted = unit * extent / 3;
    for (const double step : {28.0, 24.0, 20.0, 16.0, 8.0, 4.0})
        if (wanted >= step)
            return step;
    return 0;
}

void PageSketch::draw(int pageNumber)
{
    // The remainder of a negative number is negative in C++, so 4 is added before the second
    // remainder: -1 becomes 3, the tools page, and 5 becomes 1.
    const int wrapped = ((pageNumber % 4) + 4) % 4;
    header(page_hooks::pageSketchFor(wrapped).actionDots);
    switch (static_cast<MiniPage>(wrapped)) {
    case MiniPage::Dashboard:
        dashboard();
        break;
    case MiniPage::Proxies:
        proxies();
        break;
    case MiniPage::Profiles:
        profiles();
        break;
    case MiniPage::Tools:
        tools();
        break;
    }
}

QRectF PageSketch::at(double x, double y, double width, double height) const
{
    // Only the position is offset by the page's corner; sizes are just scaled. With unit 4 and a
    // page at (10, 20), at(0, 2.8, 24, 6.2) is a 96 by 24.8 rectangle at (10, 31.2).
    return {m_page.left() + x * m_u, m_page.top() + y * m_u, width * m_u, height * m_u};
}

void PageSketch::fill(const QPainterPath& path, toolkit::Color color)
{
    if (color.isTransparent())
        return;
    // The blurred variant draws the shape's shadow in place of the shape, with the sigma given to
    // the constructor.
    if (m_blur)
        m_canvas.drawShadow(path, color, *m_blur);
    else
        m_canvas.fillPath(path, color);
}

void PageSketch::fillRect(QRectF rect, toolkit::Color color)
{
    QPainterPath path;
    path.addRect(rect);
    fill(path, color);
}

void PageSketch::capsule(QRectF rect, toolkit::Color color)
{
    // Half the shorter side rounds the ends fully, whichever way the capsule lies.
    fill(roundedRect(rect, std::min(rect.width(), rect.height()) / 2), color);
}

void PageSketch::disc(QPointF centre, double radius, toolkit::Color color)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    fill(path, color);
}

void PageSketch::card(QRectF rect, double extent, toolkit::Color color)
{
    // The extent is passed apart from the rectangle, so a card can take the radius of another
    // height: the tools page passes one row's height for a whole group.
    fill(roundedRect(rect, cardRadius(m_u, extent)), color);
}

void PageSketch::header(int actions)
{
    capsule(at(0, 0.45, 7, 1.1), m_titleInk);
    for (int i = 0; i < actions; ++i) {
        // Buttons run from right to left. The first touches the page's right edge, and a step of
        // 2.4 units leaves 0.4 between discs of radius 1. They end 2 units down, above the content
        // that starts at 2.8.
        const QPointF centre(m_page.right() - (1 + 2.4 * i) * m_u, m_page.top() + 1.0 * m_u);
        disc(centre, 1.0 * m_u, m_card);
        disc(centre, 0.3 * m_u, m_lineInk);
    }
}

void PageSketch::waveChart(QRectF tile, double tileRadius, toolkit::Color color, double phase)
{
    QPainterPath line;
    for (int i = 0; i <= 16; ++i) {
        const QPointF point(tile.left() + tile.width() * i / 16.0,
                            tile.top() + 0.68 * tile.height() +
                                std::sin(0.9 * i + phase) * 0.35 * m_u);
        if (i == 0)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    // The area is the same line closed through the tile's bottom corners. Its square corners would
    // show outside the rounded tile, hence the clip around both fills.
    QPainterPath area = line;
    area.lineTo(tile.bottomRight());
    area.lineTo(tile.bottomLeft());
    area.closeSubpath();
    m_canvas.save();
    m_canvas.clipPath(roundedRect(tile, tileRadius));
    fill(area, color.scaleAlpha(0.2));
    // The stroke is turned into an outline so that it can go through fill() and be blurred like
    // the other shapes.
    QPainterPathStroker stroker;
    stroker.setWidth(0.15 * m_u);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    fill(stroker.createStroke(line), color);
    m_canvas.restore();
}

void PageSketch::dashboard()
{
    const double width = m_widthUnits;
    double top = 2.8;
    // The connection card: the faint halo and the start button at its right.
    const QRectF connection = at(0, top, width, 6.2);
    card(connection, 5, m_card);
    // The offsets come to 3.1 units below the card's top, the middle of its 6.2 units.
    const QPointF button(m_page.right() - 3 * m_u, connection.top() + 5.9 * m_u - 2.8 * m_u);
    // The halo's radius of 4.6 units reaches past the card's top, bottom and right edges, so it is
    // clipped to the card's own rounded shape. The clip must use the same extent of 5 as the card,
    // or the corners would not match.
    m_canvas.save();
    m_canvas.clipPath(roundedRect(connection, cardRadius(m_u, 5)));
    disc(button, 4.6 * m_u, m_primary.scaleAlpha(0.1));
    m_canvas.restore();
    disc(button, 1.8 * m_u, m_primary);
    // Two upright bars, 0.3 units wide and 0.3 apart, centred on the button.
    fillRect(QRectF(button.x() - 0.45 * m_u, button.y() - 0.6 * m_u, 0.3 * m_u, 1.2 * m_u),
             m_onPrimary);
    fillRect(QRectF(button.x() + 0.15 * m_u, button.y() - 0.6 * m_u, 0.3 * m_u, 1.2 * m_u),
             m_onPrimary);
    disc(QPointF(connection.left() + 1.4 * m_u, connection.top() + 1.4 * m_u), 0.6 * m_u, m_inset);
    capsule(at(0.9, top + 3.2, 5, 0.7), m_lineInk);
    capsule(at(0.9, top + 4.4, 3.4, 0.5), m_faintInk);
    // Each block moves `top` on by its own height plus a gap of 0.6, so a changed card height must
    // be changed here too.
    top += 6.2 + 0.6;

    // The speed card with its two charts.
    const QRectF speed = at(0, top, width, 5.8);
    card(speed, 5.8, m_card);
    // Three gaps of 0.8 surround two tiles: a width of 24 units gives tiles of 10.8, starting at
    // 0.8 and 12.4.
    const double tileWidth = (width - 0.8 * 3) / 2;
    for (int i = 0; i < 2; ++i) {
        const QRectF tile = at(0.8 + i * (tileWidth + 0.8), top + 2.1, tileWidth, 2.9);
        const double tileRadius = cardRadius(m_u, 2.9);
        fill(roundedRect(tile, tileRadius), m_inset);
        capsule(at(0.8 + i * (tileWidth + 0.8), top + 0.8, 3, 0.5), m_lineInk);
        waveChart(tile, tileRadius, i == 0 ? m_primary.scaleAlpha(0.5) : m_primary,
                  i == 0 ? 0 : 1.7);
    }
    top += 5.8 + 0.6;

    // The mode card: three segments, the first chosen.
    card(at(0, top, width, 4.4), 4.4, m_card);
    capsule(at(0.8, top + 0.7, 4, 0.5), m_lineInk);
    // Margins of 0.8 at both sides and two gaps of 0.4 are taken off first: 24 units leave
    // segments of 7.2, the last ending at 23.2.
    const double segment = (width - 1.6 - 0.8) / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF rect = at(0.8 + i * (segment + 0.4), top + 2.0, segment, 1.6);
        capsule(rect, i == 0 ? m_primary : m_inset);
        disc(rect.center(), 0.3 * m_u, i == 0 ? m_onPrimary : m_lineInk);
    }
    top += 4.4 + 0.6;

    // The switch card.
    card(at(0, top, width, 3), 3, m_card);
    disc(QPointF(m_page.left() + 1.3 * m_u, m_page.top() + (top + 1.5) * m_u), 0.5 * m_u,
         m_primary);
    capsule(at(2.3, top + 1.25, 5, 0.5), m_lineInk);
    const QRectF track = at(width - 0.8 - 2.6, top + 0.8, 2.6, 1.4);
    capsule(track, m_primary);
    // The knob sits 0.7 units from the track's end, half the track's height, so it shares its
    // centre with the rounded end and keeps a rim of 0.2.
    disc(QPointF(track.right() - 0.7 * m_u, track.center().y()), 0.5 * m_u, m_onPrimary);
    top += 3 + 0.6;

    // Plain cards to the bottom.
    while (m_page.top() + top * m_u < m_page.bottom()) {
        card(at(0, top, width, 4.5), 4.5, m_card);
        capsule(at(0.9, top + 1.0, 6, 0.5), m_lineInk);
        top += 4.5 + 0.6;
    }
}

void PageSketch::proxies()
{
    const double width = m_widthUnits;
    // The number of rows is fixed whatever the page's height: cards of 2.6 with gaps of 0.6, the
    // last ending 31 units down.
    for (int row = 0; row < 9; ++row) {
        const double top = 2.8 + row * 3.2;
        card(at(0, top, width, 2.6), 2.6, m_card);
        disc(QPointF(m_page.left() + 1.3 * m_u, m_page.top() + (top + 1.3) * m_u), 0.8 * m_u,
             m_inset);
        // Name lengths repeat every three rows, so the list looks less uniform.
        const std::array<double, 3> names{3, 4, 5};
        capsule(at(2.6, top + 0.6, names[static_cast<std::size_t>(row % 3)], 0.5), m_lineInk);
        capsule(at(2.6, top + 1.5, 3.5, 0.4), m_faintInk);
        capsule(at(width - 4.4, top + 1.1, 1.6, 0.4), m_faintInk);
        disc(QPointF(m_page.right() - 1.3 * m_u, m_page.top() + (top + 1.3) * m_u), 0.55 * m_u,
             m_inset);
    }
}

void PageSketch::profiles()
{
    const double width = m_widthUnits;
    for (int index = 0; index < 3; ++index) {
        const double top = 2.8 + index * 3.4;
        card(at(0, top, width, 2.8), 2.8, m_card);
        // Titles shrink from 6 to 5.4 to 4.8 units down the list.
        capsule(at(0.8, top + 0.5, 6 - 0.6 * index, 0.55), m_lineInk);
        capsule(at(0.8, top + 1.4, 2.4, 0.7), m_primary.withAlpha(0.16));
        capsule(at(3.6, top + 1.55, 3, 0.4), m_faintInk);
        capsule(at(width - 3.2, top + 1.55, 1.6, 0.4), m_faintInk);
        // Only the first profile carries the primary dot.
        if (index == 0)
            disc(QPointF(m_page.right() - 1.0 * m_u, m_page.top() + (top + 0.8) * m_u), 0.35 * m_u,
                 m_primary);
    }
}

void PageSketch::tools()
{
    const double width = m_widthUnits;
    double top = 2.8;
    // Two groups of rows, each with a caption above one shared card. The second caption lands at
    // 14.1 units, after 0.9 for the first caption, four rows of 2.4 and a gap of 0.8.
    for (const int rows : {4, 7}) {
        capsule(at(0.4, top, 3, 0.5), m_faintInk);
        top += 0.9;
        card(at(0, top, width, rows * 2.4), 2.4, m_card);
        for (int row = 0; row < rows; ++row) {
            const double rowTop = top + row * 2.4;
            disc(QPointF(m_page.left() + 1.3 * m_u, m_page.top() + (rowTop + 1.2) * m_u),
                 0.45 * m_u, m_lineInk);
            // Varies the label between 4 and 7 units without a table: the group of four gets 4, 7,
            // 6 and 5.
            capsule(at(2.6, rowTop + 0.95, 4 + (rows + 3 * row) % 4, 0.5), m_lineInk);
            // The divider lies on the row's top edge, so the first row has none, and it starts
            // where the labels do.
            if (row > 0)
                fillRect(at(2.6, rowTop, width - 2.6, 0.06), m_faintInk);
        }
        top += rows * 2.4 + 0.8;
    }
}

} // namespace views::theme
