#include "lumiq_ui/inputs/text_selection_controls.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateless_component.h"

#include <QPainterPath>
#include <QPen>

namespace lumiq {

namespace {

constexpr double kHandleWidth = 16.5;
constexpr double kKnobRadius = kHandleWidth / 2;
// How far the handle reaches past its line, and half of it for the caret's empty box.
constexpr double kHandleOverhang = 13.5;
constexpr double kShadowDrop = 2;
constexpr double kShadowSigma = 4;
constexpr toolkit::Color kShadowColor(0x4D000000);
constexpr double kStemWidth = 2;

// A knob on a stem: the knob at the top as painted, at the bottom when turned half a turn.
class HandlePainter final : public toolkit::CustomPainter {
public:
    HandlePainter(toolkit::Color color, bool turned) : m_color(color), m_turned(turned) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        // Turning half a turn about the centre maps (x, y) to (w - x, h - y).
        const auto at = [this, size](double x, double y) {
            return m_turned ? QPointF(size.width() - x, size.height() - y) : QPointF(x, y);
        };
        const auto disc = [](QPointF centre) {
            QPainterPath path;
            path.addEllipse(centre, kKnobRadius, kKnobRadius);
            return path;
        };
        canvas.drawShadow(disc(at(kKnobRadius, kKnobRadius + kShadowDrop)), kShadowColor,
                          kShadowSigma);
        QPainterPath stem;
        stem.moveTo(at(kKnobRadius, kKnobRadius));
        stem.lineTo(at(kKnobRadius, size.height() - 1));
        QPen pen(m_color.toQColor(), kStemWidth);
        pen.setCapStyle(Qt::RoundCap);
        canvas.strokePath(stem, pen);
        canvas.fillPath(disc(at(kKnobRadius, kKnobRadius)), m_color);
    }

    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const HandlePainter*>(&old);
        return !before || before->m_color != m_color || before->m_turned != m_turned;
    }

private:
    toolkit::Color m_color;
    bool m_turned;
};

class TouchHandle final : public toolkit::StatelessComponent {
public:
    TouchHandle(toolkit::TextSelectionHandleType type, QSizeF size) : m_type(type), m_size(size) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        if (m_type == toolkit::TextSelectionHandleType::Collapsed)
            return toolkit::ConstrainedBox::sized(m_size.width(), m_size.height(), nullptr);
        return toolkit::ConstrainedBox::sized(
            m_size.width(), m_size.height(),
            std::make_shared<toolkit::CustomPaint>(std::make_shared<HandlePainter>(
                toolkit::Color(colorSchemeOf(context).primary),
                m_type == toolkit::TextSelectionHandleType::Right)));
    }

private:
    toolkit::TextSelectionHandleType m_type;
    QSizeF m_size;
};

class TouchTextSelectionControls final : public toolkit::TextSelectionControls {
public:
    [[nodiscard]] QSizeF handleSize(double lineHeight) const override
    {
        return {kHandleWidth, lineHeight + kHandleOverhang};
    }
    [[nodiscard]] QPointF handleAnchor(toolkit::TextSelectionHandleType type,
                                       double lineHeight) const override
    {
        switch (type) {
        case toolkit::TextSelectionHandleType::Left:
            return {kHandleWidth / 2, lineHeight + kHandleOverhang};
        case toolkit::TextSelectionHandleType::Right:
            return {kHandleWidth / 2, lineHeight};
        case toolkit::TextSelectionHandleType::Collapsed:
            break;
        }
        return {kHandleWidth / 2, lineHeight + kHandleOverhang / 2};
    }
    [[nodiscard]] toolkit::ComponentPtr buildHandle(toolkit::TextSelectionHandleType type,
                                                    double lineHeight) const override
    {
        return std::make_shared<TouchHandle>(type, handleSize(lineHeight));
    }
};

class PointerTextSelectionControls final : public toolkit::TextSelectionControls {
public:
    [[nodiscard]] QSizeF handleSize(double) const override { return {}; }
    [[nodiscard]] QPointF handleAnchor(toolkit::TextSelectionHandleType, double) const override
    {
        return {};
    }
    [[nodiscard]] toolkit::ComponentPtr buildHandle(toolkit::TextSelectionHandleType,
                                                    double) const override
    {
        return toolkit::ConstrainedBox::sized(0, 0, nullptr);
    }
};

} // namespace

std::shared_ptr<const toolkit::TextSelectionControls> touchTextSelectionControls()
{
    static const auto kControls = std::make_shared<const TouchTextSelectionControls>();
    return kControls;
}

std::shared_ptr<const toolkit::TextSelectionControls> pointerTextSelectionControls()
{
    static const auto kControls = std::make_shared<const PointerTextSelectionControls>();
    return kControls;
}

std::shared_ptr<const toolkit::TextSelectionControls>
textSelectionControlsFor(TargetPlatform platform)
{
    return isDesktop(platform) ? pointerTextSelectionControls() : touchTextSelectionControls();
}

} // namespace lumiq
