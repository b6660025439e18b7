#pragma once

#include "lumiq_ui/hct/color_scheme.h"
#include "toolkit/painting/color.h"

#include <QPainterPath>
#include <QRectF>

#include <optional>

namespace toolkit {
class Canvas;
}

namespace views::theme {

// The four pages a miniature can show, in the order of the navigation's slots.
enum class MiniPage { Dashboard, Proxies, Profiles, Tools };

// Draws one sketched page into a rectangle on the miniature's grid. Under glass every shape is
// drawn blurred, as the frosted content seen through the bar.
class PageSketch final {
public:
    PageSketch(toolkit::Canvas& canvas, const lumiq::ColorScheme& scheme, double unit, QRectF page,
               std::optional<double> blurSigma = std::nullopt);

    // The page shown for a page number, wrapped to the four pages.
    void draw(int pageNumber);

    // The corner radius of a card `extent` units tall on a grid of `unit`: a third of it,
    // snapped down to the kit's steps, square below the smallest.
    [[nodiscard]] static double cardRadius(double unit, double extent);

private:
    void dashboard();
    void proxies();
    void profiles();
    void tools();
    // The title capsule and `actions` round buttons at the right; the content starts below.
    void header(int actions);

    void fill(const QPainterPath& path, toolkit::Color color);
    void fillRect(QRectF rect, toolkit::Color color);
    void capsule(QRectF rect, toolkit::Color color);
    void disc(QPointF centre, double radius, toolkit::Color color);
    void card(QRectF rect, double extent, toolkit::Color color);
    void waveChart(QRectF tile, double tileRadius, toolkit::Color color, double phase);
    [[nodiscard]] QRectF at(double x, double y, double width, double height) const;

    toolkit::Canvas& m_canvas;
    const lumiq::ColorScheme& m_scheme;
    double m_u;
    QRectF m_page;
    std::optional<double> m_blur;
    double m_widthUnits;
    toolkit::Color m_card;
    toolkit::Color m_inset;
    toolkit::Color m_titleInk;
    toolkit::Color m_lineInk;
    toolkit::Color m_faintInk;
    toolkit::Color m_primary;
    toolkit::Color m_onPrimary;
};

} // namespace views::theme
