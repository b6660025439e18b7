/*
 * Paints the preset colours as a grid and turns a press on it into the colour of the swatch
 * beneath. The painter and the pick both read the table from colorGridRows, so what is drawn and
 * what is picked stay the same. The outline is drawn in black or white, whichever isDarkColor
 * chooses for the current colour.
 */
#include "app/widgets/palette/color_grid_view.h"

#include "app/widgets/palette/color_picks.h"
#include "app/widgets/palette/pick_area.h"

#include "lumiq_ui/shapes/superellipse_shape.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <QPen>

#include <cmath>

namespace widgets {
namespace {

constexpr double kGridCornerRadius = 8;
constexpr double kGridMarkRadius = 4;
// Half the stroke of 3, so the stroke's inner edge runs along the cell's sides and leaves the
// swatch uncovered.
constexpr double kGridMarkOutset = 1.5;
constexpr double kGridMarkStroke = 3;

using GridRows = std::vector<std::vector<lumiq::Argb>>;

class GridPainter final : public toolkit::CustomPainter {
public:
    // Keeps only the address of the rows, so they must outlive the painter; the static table
    // passed in build does.
    GridPainter(const GridRows& rows, lumiq::Argb color) : m_rows(&rows), m_color(color) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const QRectF box(QPointF(), size);
        canvas.save();
        canvas.clipPath(lumiq::superellipseShape(kGridCornerRadius)->outerPath(box));
        // The first row sets the width for all, so the rows must be non-empty and equally long. At
        // 240 by 200, twelve columns and ten rows give cells of 20 by 20.
        const double cellWidth = size.width() / double((*m_rows)[0].size());
        const double cellHeight = size.height() / double(m_rows->size());
        // Remembered until the loop is over, since cells painted later would cover part of the
        // mark.
        std::optional<QRectF> current;
        for (std::size_t row = 0; row < m_rows->size(); ++row) {
            for (std::size_t column = 0; column < (*m_rows)[row].size(); ++column) {
                const QRectF cell(double(column) * cellWidth, double(row) * cellHeight, cellWidth,
                                  cellHeight);
                // Overlapping by a hair hides the seams antialiasing would leave between cells.
                canvas.fillRect(cell.adjusted(0, 0, 0.5, 0.5),
                                toolkit::Color((*m_rows)[row][column]));
                // If two swatches have the same colour, the later one is marked; a colour outside
                // the grid has no mark.
                if ((*m_rows)[row][column] == m_color)
                    current = cell;
            }
        }
        // Ends the clip first, because the mark of a swatch at the border reaches outside the box.
        canvas.restore();
        if (!current)
            return;
        const QRectF mark =
            current->adjusted(-kGridMarkOutset, -kGridMarkOutset, kGridMarkOutset, kGridMarkOutset);
        QPen pen(toolkit::Color(isDarkColor(m_color) ? 0xFFFFFFFF : 0xFF000000).toQColor(),
                 kGridMarkStroke);
        pen.setJoinStyle(Qt::RoundJoin);
        canvas.strokePath(lumiq::superellipseShape(kGridMarkRadius)->outerPath(mark), pen);
    }

    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* previous = dynamic_cast<const GridPainter*>(&old);
        // Comparing the rows by address is enough while they come from one unchanging table.
        return !previous || previous->m_color != m_color || previous->m_rows != m_rows;
    }

private:
    const GridRows* m_rows;
    lumiq::Argb m_color;
};

// Undoes the sRGB transfer curve, giving linear light from 0 to 1 as the luminance weights
// require; near black the curve is a straight line.
double linearChannel(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

bool isDarkColor(lumiq::Argb color)
{
    const double luminance = 0.2126 * linearChannel(lumiq::redOf(color)) +
                             0.7152 * linearChannel(lumiq::greenOf(color)) +
                             0.0722 * linearChannel(lumiq::blueOf(color));
    // Where black text on the colour starts to have less contrast than white text.
    constexpr double kLightThreshold = 0.15;
    // Holds up to a luminance of about 0.337. Pure red, at 0.2126, gives 0.069 and is dark; pure
    // green, at 0.7152, gives 0.586 and is not.
    return (luminance + 0.05) * (luminance + 0.05) <= kLightThreshold;
}

toolkit::ComponentPtr ColorGridView::build(toolkit::BuildContext&) const
{
    const GridRows& rows = colorGridRows();
    // Columns over rows, 12 / 10 = 1.2, makes the cells square.
    return std::make_shared<toolkit::AspectRatio>(
        double(rows[0].size()) / double(rows.size()),
        std::make_shared<PickArea>(
            [onPick = m_onPick](QPointF at, QSizeF size) {
                // Called without a check, so onPick must hold a function.
                onPick(colorGridPick(at.x(), at.y(), size.width(), size.height()));
            },
            std::make_shared<toolkit::CustomPaint>(std::make_shared<GridPainter>(rows, m_color))));
}

} // namespace widgets
