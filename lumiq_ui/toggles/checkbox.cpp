#include "lumiq_ui/toggles/checkbox.h"

#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/stadium_border.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/ticker_mode.h"

#include <QPen>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace lumiq {
namespace {

// A mark at rest, checked or not, drawn from one recorded picture that every checkbox of the
// same look shares, so that a list of checkboxes strokes its rings once rather than once a row
// and a frame.
class RestingCheckPainter final : public toolkit::CustomPainter {
public:
    RestingCheckPainter(bool checked, toolkit::Color fill, toolkit::Color ring,
                        toolkit::Color check)
        : m_checked(checked), m_fill(fill), m_ring(ring), m_check(check)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        canvas.drawRepeatedPicture(pictureAt(size));
    }

    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* resting = dynamic_cast<const RestingCheckPainter*>(&old);
        return !resting || resting->m_checked != m_checked || resting->m_fill != m_fill ||
               resting->m_ring != m_ring || resting->m_check != m_check;
    }

private:
    using Picture = std::shared_ptr<const toolkit::DisplayList>;
    struct Look {
        bool checked;
        QSizeF size;
        std::array<std::uint32_t, 3> colors;
        bool operator==(const Look&) const = default;
    };

    // A few looks are in use at once (a theme's light and dark, checked and not): the oldest
    // gives way past that.
    [[nodiscard]] Picture pictureAt(QSizeF size) const
    {
        static constexpr std::size_t kLooks = 8;
        static std::vector<std::pair<Look, Picture>> recorded;
        const Look look{m_checked, size, {m_fill.argb(), m_ring.argb(), m_check.argb()}};
        for (const auto& [kept, picture] : recorded) {
            if (kept == look)
                return picture;
        }
        auto picture = std::make_shared<toolkit::DisplayList>();
        toolkit::Canvas canvas(*picture);
        CheckPainter(m_checked ? 1.0 : 0.0, m_fill, m_ring, m_check).paint(canvas, size);
        if (recorded.size() == kLooks)
            recorded.erase(recorded.begin());
        recorded.emplace_back(look, picture);
        return picture;
    }

    bool m_checked;
    toolkit::Color m_fill;
    toolkit::Color m_ring;
    toolkit::Color m_check;
};

// The mark, animated towards the value from wherever it stands; a mark built checked shows
// checked at once.
class CheckMark final : public toolkit::StatefulComponent {
public:
    explicit CheckMark(bool value) : m_value(value) {}

    [[nodiscard]] bool value() const { return m_value; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    bool m_value;
};

class CheckMarkState final : public toolkit::StateOf<CheckMark> {
protected:
    // Made at the first change: most marks of a list never change.
    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const CheckMark&>(old).value() == component().value())
            return;
        if (!m_controller) {
            toolkit::AnimationControllerOptions options;
            options.duration = kCheckDuration;
            options.value = component().value() ? 0.0 : 1.0;
            m_controller = toolkit::TickerMode::createAnimationController(context(), options);
            m_listening = m_controller->addListener([this] { setState(); });
        }
        const double target = component().value() ? 1.0 : 0.0;
        m_controller->animateTo(target, motionDurationOf(context(), kCheckDuration),
                                &toolkit::curves::easeOut());
    }

    void dispose() override
    {
        if (m_controller)
            m_controller->removeListener(m_listening);
        m_controller.reset();
    }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const toolkit::Color fill(scheme.primary);
        const toolkit::Color ring(scheme.onSurfaceVariant);
        const toolkit::Color check(scheme.onPrimary);
        const double progress = m_controller ? m_controller->value() : component().value();
        std::shared_ptr<const toolkit::CustomPainter> painter;
        if (progress == 0.0 || progress == 1.0)
            painter = std::make_shared<RestingCheckPainter>(progress == 1.0, fill, ring, check);
        else
            painter = std::make_shared<CheckPainter>(progress, fill, ring, check);
        return toolkit::ConstrainedBox::sized(18, 18,
                                              std::make_shared<toolkit::CustomPaint>(painter));
    }

private:
    std::unique_ptr<toolkit::AnimationController> m_controller;
    toolkit::ListenerId m_listening = 0;
};

std::unique_ptr<toolkit::State> CheckMark::createState() const
{
    return std::make_unique<CheckMarkState>();
}

} // namespace

toolkit::ComponentPtr Checkbox::build(toolkit::BuildContext&) const
{
    // A stadium in a square is a circle.
    static const auto kCircle = std::make_shared<const toolkit::StadiumBorder>();
    toolkit::SemanticsData semantics;
    semantics.isChecked = m_value;
    semantics.isCheckStateMixed = false;
    semantics.isEnabled = true;
    semantics.onTap = [changed = m_onChanged, value = m_value] {
        if (changed)
            changed(!value);
    };
    PressRegionOptions region;
    region.onTap = [changed = m_onChanged, value = m_value] {
        if (changed)
            changed(!value);
    };
    region.shape = kCircle;
    region.overlayColor = StateOverlay{};
    region.excludeFromSemantics = true;
    return std::make_shared<toolkit::Semantics>(
        std::move(semantics),
        toolkit::ConstrainedBox::sized(
            48, 48,
            std::make_shared<toolkit::Align>(toolkit::ConstrainedBox::sized(
                40, 40,
                std::make_shared<PressRegion>(
                    std::move(region),
                    std::make_shared<toolkit::Align>(std::make_shared<CheckMark>(m_value)))))));
}

void CheckPainter::paint(toolkit::Canvas& canvas, QSizeF size) const
{
    const double side = std::min(size.width(), size.height());
    const QPointF centre(size.width() / 2, size.height() / 2);
    const double t = std::clamp(m_progress, 0.0, 1.0);
    if (t < 1) {
        QPainterPath ring;
        ring.addEllipse(centre, side / 2 - 1, side / 2 - 1);
        canvas.strokePath(ring, QPen(m_ring.withAlpha(m_ring.opacity() * (1 - t)).toQColor(), 2));
    }
    if (t == 0)
        return;
    QPainterPath fill;
    fill.addEllipse(centre, side / 2, side / 2);
    canvas.fillPath(fill, m_fill.withAlpha(m_fill.opacity() * t));

    QPainterPath mark;
    mark.moveTo(0.22 * side, 0.52 * side);
    mark.lineTo(0.42 * side, 0.72 * side);
    mark.lineTo(0.78 * side, 0.30 * side);
    const double drawn = mark.length() * t;
    QPainterPath partial;
    partial.moveTo(mark.elementAt(0));
    double travelled = 0;
    for (int i = 1; i < mark.elementCount() && travelled < drawn; ++i) {
        const QPointF from = mark.elementAt(i - 1);
        const QPointF to = mark.elementAt(i);
        const double length = QLineF(from, to).length();
        const double part = std::min(1.0, (drawn - travelled) / length);
        partial.lineTo(from + (to - from) * part);
        travelled += length;
    }
    QPen pen(m_check.toQColor(), 2);
    pen.setCapStyle(Qt::SquareCap);
    canvas.translate(QPointF((size.width() - side) / 2, (size.height() - side) / 2));
    canvas.strokePath(partial, pen);
    canvas.translate(-QPointF((size.width() - side) / 2, (size.height() - side) / 2));
}

bool CheckPainter::shouldRepaint(const toolkit::CustomPainter& old) const
{
    const auto* check = dynamic_cast<const CheckPainter*>(&old);
    return !check || check->m_progress != m_progress || check->m_fill != m_fill ||
           check->m_ring != m_ring || check->m_check != m_check;
}

} // namespace lumiq
