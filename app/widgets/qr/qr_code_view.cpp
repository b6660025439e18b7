#include "app/widgets/qr/qr_code_view.h"

#include "app/common/qr/qr_dark_squares.h"
#include "app/common/qr/qr_encoder.h"
#include "app/common/qr/qr_matrix.h"
#include "lumiq_ui/inputs/selectable_text.h"
#include "lumiq_ui/shapes/superellipse_shape.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"

#include <QPainterPath>

#include <algorithm>

namespace widgets {
namespace {

constexpr double kQrCardRadius = 16;

// Fills every dark module in one path and one draw; the white is the card's, so the code is
// black on white in both themes.
class QrPainter final : public toolkit::CustomPainter {
public:
    QrPainter(std::vector<qr::QrSquare> squares, int modules)
        : m_squares(std::move(squares)), m_modules(modules)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const double side = std::min(size.width(), size.height());
        const double module = side / double(m_modules + 2 * qr::kQrQuietZone);
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (const qr::QrSquare& square : m_squares)
            path.addRect(square.x * module, square.y * module, module, module);
        canvas.fillPath(path, toolkit::Color(0xFF000000));
    }

    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* previous = dynamic_cast<const QrPainter*>(&old);
        return !previous || previous->m_modules != m_modules || previous->m_squares != m_squares;
    }

private:
    std::vector<qr::QrSquare> m_squares;
    int m_modules;
};

} // namespace

toolkit::ComponentPtr QrCodeView::build(toolkit::BuildContext&) const
{
    const std::optional<qr::QrMatrix> matrix = qr::encodeQrMatrix(m_data.toStdString());
    if (!matrix) {
        lumiq::SelectableTextOptions text;
        text.text = m_data;
        text.textAlign = toolkit::TextAlign::Center;
        return std::make_shared<toolkit::Align>(std::make_shared<lumiq::SelectableText>(text));
    }
    toolkit::SemanticsData semantics;
    semantics.label = m_data;
    semantics.isImage = true;
    toolkit::ShapeDecoration card;
    card.color = toolkit::Color(0xFFFFFFFF);
    card.shape = lumiq::superellipseShape(kQrCardRadius);
    return std::make_shared<toolkit::Semantics>(
        semantics,
        std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{0, m_width, 0, toolkit::kInfinity},
            std::make_shared<toolkit::AspectRatio>(
                1.0, std::make_shared<toolkit::DecoratedBox>(
                         card, std::make_shared<toolkit::CustomPaint>(std::make_shared<QrPainter>(
                                   qr::qrDarkSquares(*matrix), matrix->size))))));
}

} // namespace widgets
