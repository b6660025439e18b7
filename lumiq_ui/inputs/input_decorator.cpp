/*
 * Builds the visible chrome of a text input around the editable child. InputDecorator::build
 * merges the theme into the decoration, derives the border and insets, then wraps the child from
 * the inside out: hint, affix texts, icons, filled and outlined container, and finally the line
 * with error and counter. The build itself keeps no state; InputContainer and ErrorFadeIn hold the
 * animation controllers for the border change and the error reveal. Their states create a
 * controller in initState and redraw through a ListenableBuilder, so a tick rebuilds just the
 * builder's part.
 */
#include "lumiq_ui/inputs/input_decorator.h"

#include "lumiq_ui/inputs/input_decoration_theme.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/animated_opacity.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/transitions.h"

namespace lumiq {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kChromeDuration{167};
constexpr milliseconds kHintFade{20};

// The easing of input chrome.
const toolkit::Curve& chromeCurve()
{
    return toolkit::curves::fastOutSlowIn();
}

// Fills the border's interior and strokes it.
class InputContainerPainter final : public toolkit::CustomPainter {
public:
    InputContainerPainter(std::shared_ptr<const InputBorder> border,
                          std::optional<toolkit::Color> fill, std::optional<toolkit::Color> hover,
                          toolkit::TextDirection direction)
        : m_border(std::move(border)), m_fill(fill), m_hover(hover), m_direction(direction)
    {}

    // Fills first and strokes second, so that the line lies over the edge of the fill. Hover tints
    // the fill and has no effect without one.
    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        if (!m_border)
            return;
        const QRectF rect(QPointF(), size);
        if (m_fill) {
            const toolkit::Color color =
                m_hover ? toolkit::Color::alphaBlend(*m_hover, *m_fill) : *m_fill;
            m_border->paintInterior(canvas, rect, color, m_direction);
        }
        m_border->paint(canvas, rect, m_direction);
    }

    // Borders are compared by value, as each animated frame and each build can produce a new but
    // equal object.
    [[nodiscard]] bool shouldRepaint(const CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const InputContainerPainter*>(&old);
        return !before || before->m_fill != m_fill || before->m_hover != m_hover ||
               before->m_direction != m_direction || !sameBorder(before->m_border, m_border);
    }

    [[nodiscard]] static bool sameBorder(const std::shared_ptr<const InputBorder>& a,
                                         const std::shared_ptr<const InputBorder>& b)
    {
        return a == b || (a && b && a->equals(*b));
    }

private:
    std::shared_ptr<const InputBorder> m_border;
    std::optional<toolkit::Color> m_fill;
    std::optional<toolkit::Color> m_hover;
    toolkit::TextDirection m_direction;
};

// Paints the fill and the border behind its child; a new border is reached over the chrome
// duration from the one shown at the moment.
class InputContainer final : public toolkit::StatefulComponent {
public:
    InputContainer(std::shared_ptr<const InputBorder> border, std::optional<toolkit::Color> fill,
                   std::optional<toolkit::Color> hover, toolkit::ComponentPtr child)
        : m_border(std::move(border)), m_fill(fill), m_hover(hover), m_child(std::move(child))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    std::shared_ptr<const InputBorder> m_border;
    std::optional<toolkit::Color> m_fill;
    std::optional<toolkit::Color> m_hover;
    toolkit::ComponentPtr m_child;
};

// Keeps the border animation across rebuilds: m_from and m_to are the ends of the blend, and the
// controller holds the progress between them. Fill and hover are not animated; the painter takes
// them straight from the component.
class InputContainerState final : public toolkit::StateOf<InputContainer> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Taken again on each build, so that the duration follows the context and not just the
        // fixed value from initState.
        m_controller->setDuration(motionDurationOf(context, kChromeDuration));
        const toolkit::TextDirection direction = toolkit::DirectionScope::of(context);
        // The callback reads component() when it runs, so frames of a running animation use the
        // latest fill, hover and child.
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_controller, [this, direction](toolkit::BuildContext&) {
                return std::make_shared<toolkit::CustomPaint>(
                    std::make_shared<InputContainerPainter>(current(), component().m_fill,
                                                            component().m_hover, direction),
                    component().m_child);
            });
    }

protected:
    void initState() override
    {
        m_to = component().m_border;
        toolkit::AnimationControllerOptions options;
        options.duration = kChromeDuration;
        // Starting at the end shows the first border at once, without a transition.
        options.value = 1.0;
        m_controller = toolkit::TickerMode::createAnimationController(context(), options);
    }

    void didUpdateComponent(const toolkit::Component&) override
    {
        // An equal border leaves a running animation alone; without this test each rebuild would
        // restart it.
        if (InputContainerPainter::sameBorder(component().m_border, m_to))
            return;
        // current() depends on m_from, m_to and the controller, so it must run before m_to changes
        // and before forward() resets the value. If a side going from width 1 to 2 is interrupted
        // at eased progress 0.5, the next change starts from 1.5 and does not jump.
        m_from = current();
        m_to = component().m_border;
        m_controller->setDuration(motionDurationOf(context(), kChromeDuration));
        m_controller->forward(0.0);
    }

private:
    [[nodiscard]] std::shared_ptr<const InputBorder> current() const
    {
        // m_from is unset until the first border change, and the controller does not run before
        // then.
        if (!m_controller->isRunning())
            return m_to;
        return lerpInputBorder(m_from, m_to, chromeCurve().transform(m_controller->value()));
    }

    std::shared_ptr<toolkit::AnimationController> m_controller;
    std::shared_ptr<const InputBorder> m_from;
    std::shared_ptr<const InputBorder> m_to;
};

std::unique_ptr<toolkit::State> InputContainer::createState() const
{
    return std::make_unique<InputContainerState>();
}

// Reveals the error text once, when it is first shown: it fades in and slides up a quarter of
// its height.
class ErrorFadeIn final : public toolkit::StatefulComponent {
public:
    explicit ErrorFadeIn(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    toolkit::ComponentPtr m_child;
};

// The controller is started in initState only, so new text passed to the same state appears
// without a second fade.
class ErrorFadeInState final : public toolkit::StateOf<ErrorFadeIn> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_controller, [this](toolkit::BuildContext&) {
                const double v = chromeCurve().transform(m_controller->value());
                return std::make_shared<toolkit::Opacity>(
                    v, std::make_shared<toolkit::FractionalTranslation>(QPointF(0, -(1 - v) / 4),
                                                                        component().m_child));
            });
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions options;
        options.duration = motionDurationOf(context(), kChromeDuration);
        m_controller = toolkit::TickerMode::createAnimationController(context(), options);
        m_controller->forward();
    }

private:
    std::shared_ptr<toolkit::AnimationController> m_controller;
};

std::unique_ptr<toolkit::State> ErrorFadeIn::createState() const
{
    return std::make_unique<ErrorFadeInState>();
}

toolkit::Color withAlpha(Argb color, double alpha)
{
    return toolkit::Color(color).withAlpha(alpha);
}

} // namespace

toolkit::ComponentPtr InputDecorator::build(toolkit::BuildContext& context) const
{
    using namespace toolkit;
    const ThemeData& theme = Theme::of(context);
    const ColorScheme& scheme = theme.colorScheme();
    const TextDirection direction = DirectionScope::of(context);
    const InputDecoration decoration =
        m_options.decoration.applyDefaults(InputDecorationTheme::of(context));
    const bool enabled = decoration.enabled;
    const bool hasError = m_options.decoration.errorText.has_value();
    const bool collapsed = decoration.isCollapsed.value_or(false);
    const bool dense = decoration.isDense.value_or(false);
    const bool filled = decoration.filled.value_or(false);

    const std::shared_ptr<const InputBorder> border = effectiveInputBorder(
        decoration, scheme, {m_options.isFocused, m_options.isHovering, hasError});
    // Decided by type, not by side: an AppInputBorder with no visible side, as FilledInputTheme
    // sets for resting inputs, still counts as a kit outline.
    const bool kitOutline = dynamic_cast<const AppInputBorder*>(border.get()) != nullptr;
    // Extra space between the insets and the text; collapsed inputs get none, nor do unfilled ones
    // without a kit outline.
    const double affixGap = collapsed || (!kitOutline && !filled) ? 0.0 : 4.0;

    const EdgeInsets insets = decoration.contentPadding
                                  ? resolveInputPadding(*decoration.contentPadding, direction)
                                  : defaultInputPadding(decoration, *border).resolve(direction);
    // The insets are already resolved to left and right, so the start side is picked back out
    // here. With right-to-left text, left 8 and right 12 give leading 12 and trailing 8.
    const double leading = direction == TextDirection::LeftToRight ? insets.left : insets.right;
    const double trailing = direction == TextDirection::LeftToRight ? insets.right : insets.left;
    const double dy = collapsed ? 0.0 : theme.visualDensity().baseSizeAdjustment().dy;
    const double alignment = m_options.textAlignVertical.value_or(kitOutline ? 0.0 : -1.0);
    double top = insets.top + dy / 2;
    double bottom = insets.bottom + dy / 2;
    // Centring shares the total height without changing it: insets of 20 and 12 with dy 0 become
    // 16 and 16.
    if (alignment == 0.0)
        top = bottom = (insets.top + insets.bottom + dy) / 2;
    // A negative density can exceed the insets: top 4 with dy -12 would give -2, which is raised
    // to 0.
    top = std::max(0.0, top);
    bottom = std::max(0.0, bottom);

    // The input area: the hint under the input, and the affix texts beside it.
    const Color foreground =
        enabled ? Color(scheme.onSurfaceVariant) : withAlpha(scheme.onSurface, 0.38);
    TextStyle style = resolveTextStyle(AppTextStyle::Body, context).merge(m_options.baseStyle);
    // Set after the merge, so a colour in baseStyle does not reach the hint or affix texts.
    style.color = foreground;
    ComponentPtr area = m_child;
    ComponentPtr hint = decoration.hint;
    if (!hint && decoration.hintText) {
        TextOptions options;
        options.align = m_options.textAlign;
        options.maxLines = decoration.hintMaxLines;
        options.overflow = TextOverflow::Ellipsis;
        hint = std::make_shared<Text>(*decoration.hintText, style, options);
    }
    // The hint comes first in the stack, so it lies under the input, and it ignores the pointer so
    // that presses reach the input. It stays in the tree at opacity 0 when there is text, which
    // lets it fade both ways.
    if (hint) {
        area = std::make_shared<Stack>(
            std::vector<ComponentPtr>{
                std::make_shared<PointerBarrier>(
                    PointerPolicy::Ignore,
                    std::make_shared<AnimatedOpacity>(m_options.isEmpty ? 1.0 : 0.0, kHintFade,
                                                      curves::linear(), hint)),
                area},
            Alignment::topLeft, StackFit::Passthrough);
    }
    // Wraps the area after the hint was added, so the hint also starts after the prefix text. The
    // affixes fade opposite to the hint: they are at opacity 0 while the input is empty.
    if (decoration.prefixText || decoration.suffixText) {
        const auto affix = [&](const QString& text) -> ComponentPtr {
            return std::make_shared<AnimatedOpacity>(m_options.isEmpty ? 0.0 : 1.0, kChromeDuration,
                                                     chromeCurve(),
                                                     std::make_shared<Text>(text, style));
        };
        std::vector<ComponentPtr> children;
        if (decoration.prefixText)
            children.push_back(affix(*decoration.prefixText));
        children.push_back(std::make_shared<Flexible>(area));
        if (decoration.suffixText)
            children.push_back(affix(*decoration.suffixText));
        area =
            std::make_shared<Flex>(FlexOptions{.crossAxisAlignment = CrossAxisAlignment::Baseline,
                                               .textDirection = direction},
                                   std::move(children));
    }

    // The row of icons and the input area.
    const Color iconColor =
        enabled ? Color(scheme.onSurfaceVariant) : withAlpha(scheme.onSurface, 0.38);
    const VisualDensity::Offset density = theme.visualDensity().baseSizeAdjustment();
    // Given constraints replace the default limits as a whole. The default minimum is 48 plus
    // density, so dx -8 gives a width of 40.
    const auto iconBox = [&](const ComponentPtr& icon,
                             const std::optional<BoxConstraints>& constraints, Color color) {
        BoxConstraints limits = constraints.value_or(
            BoxConstraints{.minWidth = 48 + density.dx, .minHeight = 48 + density.dy});
        return std::make_shared<ConstrainedBox>(
            limits, std::make_shared<MouseRegion>(
                        MouseRegionCallbacks{}, MouseCursor::Basic,
                        std::make_shared<IconThemeScope>(
                            IconThemeData{.color = color, .size = 24.0},
                            std::make_shared<Align>(icon, Alignment::center, 1.0, 1.0))));
    };
    std::vector<ComponentPtr> row;
    if (decoration.prefixIcon)
        row.push_back(iconBox(decoration.prefixIcon, decoration.prefixIconConstraints, iconColor));
    // An icon on a side replaces that side's inset and gap by a fixed 4: leading 12 and gap 4
    // start the text at 16 without an icon, but 4 after the icon box with one.
    const double slotStart = decoration.prefixIcon ? 4.0 : leading + affixGap;
    const double slotEnd = decoration.suffixIcon ? 4.0 : trailing + affixGap;
    row.push_back(std::make_shared<Flexible>(
        std::make_shared<Padding>(
            DirectionalInsets{slotStart, top, slotEnd, bottom}.resolve(direction), area),
        1, FlexFit::Tight));
    // Only this icon turns to the error colour, and not when the input is disabled; the prefix
    // icon keeps its own.
    if (decoration.suffixIcon) {
        row.push_back(iconBox(decoration.suffixIcon, decoration.suffixIconConstraints,
                              hasError && enabled ? Color(scheme.error) : iconColor));
    }
    // The minimum sits inside the container, so the fill and border cover the full 48 even when
    // the content is lower.
    ComponentPtr field = std::make_shared<ConstrainedBox>(
        BoxConstraints{.minHeight = collapsed || dense ? 0.0 : 48.0},
        std::make_shared<Flex>(FlexOptions{.textDirection = direction}, std::move(row)));

    // An unfilled input passes no hover colour, so hovering can show only in its border.
    std::optional<Color> fill;
    std::optional<Color> hover;
    if (filled) {
        fill = decoration.fillColor.value_or(Color(scheme.surfaceContainerHighest));
        if (m_options.isHovering && enabled)
            hover = decoration.hoverColor.value_or(withAlpha(scheme.onSurface, 0.08));
    }
    // Wrapped before the lower line is added, so the fill and border leave the error and counter
    // outside.
    field = std::make_shared<InputContainer>(border, fill, hover, std::move(field));

    // The line under the field: the error text and the counter.
    ComponentPtr counter = decoration.counter;
    // Unlike an empty error, an empty counter text adds no line.
    if (!counter && decoration.counterText && !decoration.counterText->isEmpty()) {
        TextStyle counterStyle = resolveTextStyle(AppTextStyle::Footnote, context);
        counterStyle.color =
            enabled ? Color(scheme.onSurfaceVariant) : withAlpha(scheme.onSurface, 0.38);
        // Merged after the colour is set, so counterStyle can override it, unlike baseStyle above.
        if (decoration.counterStyle)
            counterStyle = counterStyle.merge(*decoration.counterStyle);
        TextOptions options;
        options.align = TextAlign::End;
        options.overflow = TextOverflow::Ellipsis;
        counter = std::make_shared<Text>(*decoration.counterText, counterStyle, options);
    }
    if (decoration.errorText || counter) {
        // The empty box keeps the tight first slot filled when there is no error, so the counter
        // still sits at the end.
        ComponentPtr error = ConstrainedBox::sized(0, 0);
        if (decoration.errorText) {
            TextStyle errorStyle = resolveTextStyle(AppTextStyle::Footnote, context);
            errorStyle.color = Color(scheme.error);
            TextOptions options;
            options.align = m_options.textAlign;
            options.maxLines = decoration.errorMaxLines;
            options.overflow = TextOverflow::Ellipsis;
            error = std::make_shared<ErrorFadeIn>(
                std::make_shared<Text>(*decoration.errorText, errorStyle, options));
        }
        std::vector<ComponentPtr> line{std::make_shared<Flexible>(error, 1, FlexFit::Tight)};
        if (counter) {
            line.push_back(std::make_shared<Padding>(
                DirectionalInsets{16, 0, 0, 0}.resolve(direction), counter));
        }
        // Uses the inset and gap of the field even when there is an icon: with leading 12 and gap
        // 4 the line starts at 16.
        const ComponentPtr under = std::make_shared<Padding>(
            DirectionalInsets{leading + affixGap, 4, trailing + affixGap, 0}.resolve(direction),
            std::make_shared<Flex>(FlexOptions{.crossAxisAlignment = CrossAxisAlignment::Start,
                                               .textDirection = direction},
                                   std::move(line)));
        field =
            std::make_shared<Flex>(FlexOptions{.direction = Axis::Vertical,
                                               .mainAxisSize = MainAxisSize::Min,
                                               .crossAxisAlignment = CrossAxisAlignment::Stretch,
                                               .textDirection = direction},
                                   std::vector<ComponentPtr>{field, under});
    }
    // Applied last, so the limits cover the lower line as well as the field.
    if (decoration.constraints)
        field = std::make_shared<ConstrainedBox>(*decoration.constraints, std::move(field));
    return field;
}

} // namespace lumiq
