/*
 * Turns presses, drags, arrow keys and semantic actions into values in the owner's range, and
 * paints the track, thumb and value bubble. Pointer positions pass through fractionAt and valueFor
 * before update reports them; keys and semantic actions go through adjust, which moves by one
 * step. The shown fraction comes from the owner's value at each build, so the thumb moves when the
 * owner rebuilds with a new one. SliderState shares its activation controller with SliderPainter,
 * which repaints on its ticks. A press finishes in end(), which reverses that controller and hands
 * the last value reached to onChangeEnd.
 */
#include "lumiq_ui/toggles/slider.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/painting/text_painter.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/focusable_action_detector.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumiq {
namespace {

// Matches the 44 high thumb in GappedSliderShape::paint, which then fills the box from top to
// bottom.
constexpr double kGappedHeight = 44;
constexpr double kOtherHeight = 28;
// Distance from each side of the box to the thumb's centre at the ends of the range. It has to
// agree with the 2 + (w - 4) in GappedSliderShape::paint, or taps and the bubble drift away from
// the thumb.
constexpr double kGappedInset = 2;
// Used with a shape from the options. The shape is not told this inset, so its thumb has to travel
// from 14 to width - 14 to stay under the pointer and the bubble.
constexpr double kOtherInset = 14;

QPainterPath roundedSegment(const QRectF& rect, double left, double right)
{
    toolkit::BorderRadius radius;
    radius.topLeft = radius.bottomLeft = left;
    radius.topRight = radius.bottomRight = right;
    return toolkit::roundedPath(rect, radius, toolkit::CornerStyle::Superellipse);
}

// Carries +1 for a higher value and -1 for a lower one. Mirroring for right-to-left is done where
// the shortcuts are made, not by the action.
class AdjustIntent final : public toolkit::Intent {
public:
    explicit AdjustIntent(int direction) : m_direction(direction) {}
    [[nodiscard]] int direction() const { return m_direction; }

private:
    int m_direction;
};

struct SliderLook {
    // Filled in before the painter is made; paint and shouldRepaint use it without a null check.
    std::shared_ptr<const SliderShape> shape;
    double fraction = 0.0;
    bool enabled = false;
    std::optional<int> divisions;
    toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight;
    std::optional<QString> label;
    toolkit::TextStyle labelStyle;
    toolkit::Color bubble;
    double textScale = 1.0;
    double inset = kGappedInset;
};

class SliderPainter final : public toolkit::CustomPainter {
public:
    // Passing the controller to the base makes its ticks ask for a repaint. It is kept by
    // reference and belongs to SliderState.
    SliderPainter(SliderLook look, toolkit::AnimationController& activation)
        : CustomPainter(&activation), m_look(std::move(look)), m_activation(activation)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const double a = m_activation.value();
        m_look.shape->paint(canvas, size, m_look.divisions, m_look.enabled, m_look.direction, a,
                            m_look.fraction);
        if (!m_look.label || a == 0)
            return;
        toolkit::TextPainter text(toolkit::TextSpan{*m_look.label, m_look.labelStyle, {}});
        text.setDirection(m_look.direction);
        text.setTextScale(m_look.textScale);
        text.layout();
        // Leaves 8 on each side of the text, which the left + 8 further down relies on.
        const double width = text.width() + 16;
        const bool rtl = m_look.direction == toolkit::TextDirection::RightToLeft;
        const double along = rtl ? 1 - m_look.fraction : m_look.fraction;
        // Centres the bubble over the thumb. With a width of 200, an inset of 2 and a fraction of
        // 0.25, left to right, the centre is 2 + 196 * 0.25 = 51, so a bubble 40 wide starts at
        // 31.
        const double left = m_look.inset + (size.width() - 2 * m_look.inset) * along - width / 2;
        // The negative top puts the bubble above the box, from -42 to -10, so an ancestor that
        // clips to the slider's box would cut it off.
        const QRectF bubble(left, -42, width, 32);
        canvas.save();
        QTransform grow;
        // Scales around the middle of the bubble's lower edge, so it grows upwards. At an
        // activation of 0.5 the top, at -42, lands at -10 - 32 * 0.5 = -26 while the bottom stays
        // at -10.
        grow.translate(bubble.center().x(), -10);
        grow.scale(a, a);
        grow.translate(-bubble.center().x(), 10);
        canvas.transform(grow);
        canvas.fillPath(toolkit::roundedPath(bubble, toolkit::BorderRadius::circular(16),
                                             toolkit::CornerStyle::Superellipse),
                        m_look.bubble);
        text.paint(canvas, QPointF(left + 8, bubble.center().y() - text.height() / 2));
        canvas.restore();
    }

    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* slider = dynamic_cast<const SliderPainter*>(&old);
        if (!slider)
            return true;
        const SliderLook& before = slider->m_look;
        return !m_look.shape->equals(*before.shape) || before.fraction != m_look.fraction ||
               before.enabled != m_look.enabled || before.divisions != m_look.divisions ||
               before.direction != m_look.direction || before.label != m_look.label ||
               before.labelStyle != m_look.labelStyle || before.bubble != m_look.bubble;
    }

private:
    SliderLook m_look;
    toolkit::AnimationController& m_activation;
};

// Keeps no copy of the value to show: that stays in the options, and the state adds the press
// animation and the value waiting for onChangeEnd.
class SliderState final : public toolkit::StateOf<Slider> {
protected:
    void initState() override
    {
        // The press keeps its duration under reduced motion: the bubble must still show.
        toolkit::AnimationControllerOptions activation;
        activation.duration = kSliderActivation;
        m_activation = toolkit::TickerMode::createAnimationController(context(), activation);
    }

    void dispose() override { m_activation.reset(); }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const SliderOptions& options = component().options();
        const ColorScheme& scheme = colorSchemeOf(context);
        const bool enabled = static_cast<bool>(options.onChanged);
        const toolkit::TextDirection direction = toolkit::DirectionScope::of(context);
        const bool rtl = direction == toolkit::TextDirection::RightToLeft;
        std::shared_ptr<const SliderShape> shape = options.shape;
        // Read before the default is filled in, since afterwards the two cases look alike; it
        // picks the height and the inset.
        const bool gapped = !shape;
        if (!shape)
            shape = std::make_shared<GappedSliderShape>(scheme);
        const double inset = gapped ? kGappedInset : kOtherInset;
        // An owner's value that lies between two steps is shown where it is; snapping happens in
        // valueFor, on the way out.
        const double fraction = fractionOf(options.value);

        toolkit::SemanticsData semantics;
        semantics.isSlider = true;
        semantics.isEnabled = enabled;
        semantics.value = percent(fraction);
        // Clamped so that a step past an end is announced as the end: from 95% with a step of 0.1
        // this reads 100%, not 105%.
        semantics.increasedValue = percent(std::clamp(fraction + step(), 0.0, 1.0));
        semantics.decreasedValue = percent(std::clamp(fraction - step(), 0.0, 1.0));
        if (enabled) {
            semantics.onIncrease = [this] { adjust(1); };
            semantics.onDecrease = [this] { adjust(-1); };
        }

        toolkit::FocusableActionOptions focus;
        focus.enabled = enabled;
        focus.cursor = enabled ? toolkit::MouseCursor::Click : toolkit::MouseCursor::Defer;
        focus.actions.insert(
            {typeid(AdjustIntent),
             std::make_shared<toolkit::CallbackAction>([this](const toolkit::Intent& intent) {
                 // The cast relies on the map key: this action is registered under AdjustIntent's
                 // type.
                 adjust(static_cast<const AdjustIntent&>(intent).direction());
             })});
        toolkit::ShortcutMap shortcuts;
        // Right raises the value when reading left to right and lowers it otherwise, so the thumb
        // follows the arrow on screen.
        shortcuts.entries.push_back({toolkit::SingleActivator{Qt::Key_Right, {}, true},
                                     std::make_shared<AdjustIntent>(rtl ? -1 : 1)});
        shortcuts.entries.push_back({toolkit::SingleActivator{Qt::Key_Left, {}, true},
                                     std::make_shared<AdjustIntent>(rtl ? 1 : -1)});
        focus.shortcuts = std::move(shortcuts);

        toolkit::GestureCallbacks gestures;
        if (enabled) {
            // Captures the inset and direction of this build; the width is looked up at each event
            // instead.
            const auto at = [this, inset, rtl](QPointF local) {
                return fractionAt(local.x(), inset, rtl);
            };
            // The value changes on the way down, not on release, so a plain tap already moves to
            // the finger.
            gestures.onTapDown = [this, at](const toolkit::TapDetails& details) {
                m_activation->forward();
                update(at(details.localPosition));
            };
            gestures.onTapUp = [this](const toolkit::TapDetails&) { end(); };
            // A cancelled press ends like a released one: it keeps the value it reported and still
            // tells onChangeEnd.
            gestures.onTapCancel = [this] { end(); };
            gestures.onHorizontalDragStart = [this, at](const toolkit::DragStartDetails& details) {
                m_activation->forward();
                update(at(details.localPosition));
            };
            gestures.onHorizontalDragUpdate = [this,
                                               at](const toolkit::DragUpdateDetails& details) {
                update(at(details.localPosition));
            };
            gestures.onHorizontalDragEnd = [this](const toolkit::DragEndDetails&) { end(); };
        }

        SliderLook look;
        look.shape = std::move(shape);
        look.fraction = fraction;
        look.enabled = enabled;
        look.divisions = options.divisions;
        look.direction = direction;
        if (options.divisions)
            look.label = options.label;
        look.labelStyle = Theme::of(context).textStyle(AppTextStyle::Subheadline, true);
        look.labelStyle.color = toolkit::Color(scheme.inverseOnSurface);
        look.bubble = toolkit::Color(scheme.inverseSurface);
        look.textScale = toolkit::MediaScope::textScaleOf(context);
        look.inset = inset;

        return std::make_shared<toolkit::Semantics>(
            std::move(semantics),
            std::make_shared<toolkit::FocusableActionDetector>(
                std::move(focus),
                toolkit::ConstrainedBox::sized(
                    std::nullopt, gapped ? kGappedHeight : kOtherHeight,
                    std::make_shared<toolkit::GestureDetector>(
                        std::move(gestures),
                        std::make_shared<toolkit::RepaintBoundary>(toolkit::ConstrainedBox::sized(
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::infinity(),
                            std::make_shared<toolkit::CustomPaint>(
                                std::make_shared<SliderPainter>(std::move(look), *m_activation)))),
                        toolkit::HitTestBehavior::Opaque))));
    }

private:
    // Places a value in the range: 12.5 between 10 and 20 gives 0.25. An empty range gives 0
    // instead of dividing by zero, and a value outside the range is shown at the nearer end.
    [[nodiscard]] double fractionOf(double value) const
    {
        const SliderOptions& options = component().options();
        if (options.max == options.min)
            return 0.0;
        return std::clamp((value - options.min) / (options.max - options.min), 0.0, 1.0);
    }

    // The way back from fractionOf, with snapping to the steps. From 0 to 10 with 4 divisions, a
    // fraction of 0.3 becomes 1.2 steps, rounds to 1 and gives 2.5. Zero or negative divisions
    // count as continuous.
    [[nodiscard]] double valueFor(double fraction) const
    {
        const SliderOptions& options = component().options();
        double f = std::clamp(fraction, 0.0, 1.0);
        if (options.divisions && *options.divisions > 0)
            f = std::round(f * *options.divisions) / *options.divisions;
        return options.min + f * (options.max - options.min);
    }

    // One key or semantic step as a fraction of the range: 0.25 with 4 divisions, a tenth when
    // continuous.
    [[nodiscard]] double step() const
    {
        const auto& divisions = component().options().divisions;
        return divisions && *divisions > 0 ? 1.0 / *divisions : 0.1;
    }

    // Undoes the painter's placement: at a width of 200 and an inset of 2, an x of 51 gives 49 /
    // 196 = 0.25, or 0.75 right to left. Without a render object, or in a box no wider than its
    // insets, it gives 0. The result may lie outside 0 to 1; valueFor clamps it.
    [[nodiscard]] double fractionAt(double x, double inset, bool rtl) const
    {
        const toolkit::RenderObject* box = context().findRenderObject();
        const double width = box ? static_cast<const toolkit::RenderBox*>(box)->size().width() : 0;
        const double usable = width - 2 * inset;
        if (usable <= 0)
            return 0.0;
        const double f = (x - inset) / usable;
        return rtl ? 1 - f : f;
    }

    [[nodiscard]] static QString percent(double fraction)
    {
        return QString::number(static_cast<long long>(std::round(fraction * 100))) +
               QStringLiteral("%");
    }

    // The callbacks are copied before they run: an owner that rebuilds at once replaces the
    // options they live in.
    void update(double fraction)
    {
        const double value = valueFor(fraction);
        // Set even when the value equals the owner's, so a press that changes nothing still
        // reaches onChangeEnd.
        m_pending = value;
        const std::function<void(double)> changed = component().options().onChanged;
        // Compares with the owner's value, so moves within one step are not reported again once
        // the owner has taken it; an owner that refuses a value hears it again at the next move.
        if (value != component().options().value && changed)
            changed(value);
    }

    void end()
    {
        m_activation->reverse();
        // Emptied before the callback runs, so a second end without an update in between reports
        // nothing.
        const std::optional<double> pending = std::exchange(m_pending, std::nullopt);
        const std::function<void(double)> ended = component().options().onChangeEnd;
        if (pending && ended)
            ended(*pending);
    }

    void adjust(int direction)
    {
        const std::function<void(double)> changed = component().options().onChanged;
        // Copied together with the first one, because running changed may replace the options
        // before ended is needed.
        const std::function<void(double)> ended = component().options().onChangeEnd;
        if (!changed)
            return;
        // Starts from the owner's value and snaps the result: 0.3 on a range of 0 to 1 with 4
        // divisions goes up to 0.55 and lands on 0.5. A step up from 1 clamps back to 1, and then
        // neither callback runs.
        const double value = valueFor(fractionOf(component().options().value) + direction * step());
        if (value == component().options().value)
            return;
        changed(value);
        if (ended)
            ended(value);
    }

    std::unique_ptr<toolkit::AnimationController> m_activation;
    // The last value reached in the current press or drag; empty between them.
    std::optional<double> m_pending;
};

} // namespace

void GappedSliderShape::paint(toolkit::Canvas& canvas, QSizeF size, std::optional<int> divisions,
                              bool enabled, toolkit::TextDirection direction, double activation,
                              double fraction) const
{
    const double w = size.width();
    const double h = size.height();
    const bool rtl = direction == toolkit::TextDirection::RightToLeft;
    const toolkit::Color onSurface(m_scheme.onSurface);
    const toolkit::Color active =
        enabled ? toolkit::Color(m_scheme.primary) : onSurface.withAlpha(0.38);
    const toolkit::Color inactive =
        enabled ? toolkit::Color(m_scheme.secondaryContainer) : onSurface.withAlpha(0.12);
    const double top = (h - 16) / 2;
    // The thumb's centre, kept 2 away from both sides. With w at 200 and a fraction of 0.5 it is
    // 100; at rest the track then stops at 92 and resumes at 108, which leaves a gap of 6 on each
    // side of a thumb 4 wide.
    const double x = 2 + (w - 4) * (rtl ? 1 - fraction : fraction);
    // Narrows from 4 to 2 as the press comes in. The track ends are measured from it, so they
    // close in with it.
    const double thumb = 4 - 2 * activation;
    const double leftEnd = x - thumb / 2 - 6;
    const double rightStart = x + thumb / 2 + 6;
    // Near an end one piece has no length left: at a fraction of 0, left to right, leftEnd is 2 -
    // 2 - 6 = -6 and the piece is skipped.
    if (leftEnd > 0)
        canvas.fillPath(roundedSegment(QRectF(0, top, leftEnd, 16), 8, 2), rtl ? inactive : active);
    if (w - rightStart > 0)
        canvas.fillPath(roundedSegment(QRectF(rightStart, top, w - rightStart, 16), 2, 8),
                        rtl ? active : inactive);
    if (divisions && *divisions > 0) {
        // Includes both ends, so 4 divisions give 5 dots. The product with k is a double before
        // the division, so no fraction is lost.
        for (int k = 0; k <= *divisions; ++k) {
            const double dot = 2 + (w - 4) * k / *divisions;
            // Skips dots in the gap or within 2, their own radius, of a track end, where they
            // would stick out of the track.
            if (dot > leftEnd - 2 && dot < rightStart + 2)
                continue;
            const bool onActive = rtl ? dot > x : dot < x;
            const toolkit::Color color =
                onActive
                    ? toolkit::Color(enabled ? m_scheme.onPrimary : m_scheme.inverseOnSurface)
                    : toolkit::Color(enabled ? m_scheme.onSecondaryContainer : m_scheme.onSurface);
            QPainterPath circle;
            circle.addEllipse(QPointF(dot, h / 2), 2, 2);
            canvas.fillPath(circle, color);
        }
    }
    // Painted last and 44 high, so it stands out above and below the 16 high track.
    canvas.fillPath(toolkit::roundedPath(QRectF(x - thumb / 2, h / 2 - 22, thumb, 44),
                                         toolkit::BorderRadius::circular(1000),
                                         toolkit::CornerStyle::Superellipse),
                    active);
}

std::unique_ptr<toolkit::State> Slider::createState() const
{
    return std::make_unique<SliderState>();
}

} // namespace lumiq
