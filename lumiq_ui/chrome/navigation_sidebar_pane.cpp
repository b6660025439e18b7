/*
 * Builds the sidebar's pane for one value of t, the share of its expansion. SidebarPane::build
 * derives its measures from the collapsed width and the text scale, then puts a fixed toggle above
 * a scrolling list of buttons. Rows are laid out at their expanded width throughout and clipped by
 * RenderStartAnchored, so the motion uncovers them instead of reflowing them. The selection pill
 * shares a stack with the buttons, scrolls with them and runs an animation of its own, apart from
 * t. It finds its place by arithmetic, so its pitch has to agree with the buttons' height and
 * padding.
 */
#include "lumiq_ui/chrome/navigation_sidebar_pane.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/icons/animated_glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/press/focus_ring.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/scroll/scroll_behavior.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/shape_decoration.h"
#include "toolkit/painting/text_painter.h"
#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_shifted_box.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/scroll_behavior.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>

namespace lumiq {
namespace {

using toolkit::ComponentPtr;

// A button's height at text scale 1; it grows with the label's line.
constexpr double kSidebarButtonHeight = 40.0;
// Padding above and below each button, so neighbours stand 4 apart.
constexpr double kSidebarButtonGap = 2.0;
constexpr double kSidebarGlyphSize = 24.0;
constexpr double kSidebarLabelGap = 12.0;
constexpr double kSidebarPillWidth = 3.0;
constexpr double kSidebarPillHeight = 16.0;
// With the two shares below, a full 320 ms run has the leading edge arrive after 192 ms and the
// trailing edge leave after 112 ms. Both move during the 80 ms between.
constexpr std::chrono::milliseconds kSidebarPillMotion{320};
// The share of the pill's motion its leading edge takes to arrive, and the share its trailing
// edge waits before it follows.
constexpr double kSidebarPillLead = 0.6;
constexpr double kSidebarPillTrailDelay = 0.35;
// Labels stay invisible for this much of the expansion.
constexpr double kSidebarLabelHidden = 0.4;

struct SidebarColors {
    toolkit::Color selectedFill;
    toolkit::Color text;
    toolkit::Color icon;
    toolkit::Color indicator;
    StateColor overlay;

    static SidebarColors of(const ColorScheme& scheme)
    {
        const toolkit::Color onSurface(scheme.onSurface);
        return {
            .selectedFill = onSurface.withAlpha(0.08),
            .text = onSurface,
            .icon = toolkit::Color(scheme.onSurfaceVariant),
            .indicator = toolkit::Color(scheme.primary),
            .overlay =
                [onSurface](const InteractionStateSet& states) -> std::optional<toolkit::Color> {
                // Several states can hold at once and the first match wins: a button both hovered
                // and pressed gets 0.06, not 0.04. With none of the three the answer is an
                // explicit transparent colour rather than no value.
                if (states.contains(InteractionState::Pressed))
                    return onSurface.withAlpha(0.06);
                if (states.contains(InteractionState::Focused))
                    return onSurface.withAlpha(0.1);
                if (states.contains(InteractionState::Hovered))
                    return onSurface.withAlpha(0.04);
                return toolkit::Color(0x00000000);
            },
        };
    }
};

// One shape serves the press region and the focus ring, so that their outlines agree. It is made
// once and shared by the buttons.
const std::shared_ptr<const toolkit::ShapeBorder>& sidebarItemShape()
{
    static const std::shared_ptr<const toolkit::ShapeBorder> kShape = superellipseShape(10);
    return kShape;
}

struct SidebarButtonOptions {
    double height = kSidebarButtonHeight;
    double inset = 0.0;
    // None for the toggle, whose node has no selected state.
    std::optional<bool> selected = {};
    QString tooltip = {};
    bool isToggle = false;
    std::function<void()> onPressed = {};
};

class SidebarButton final : public toolkit::StatelessComponent {
public:
    SidebarButton(const SidebarColors& colors, SidebarButtonOptions options, ComponentPtr child,
                  toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_colors(colors), m_options(std::move(options)),
          m_child(std::move(child))
    {}

    // Wraps the child from the inside out. The padding goes on last, so the gap lies outside the
    // press region, the ring and the semantics node. SelectionIndicator depends on this layout:
    // its pitch is the height set here plus the gap above and below.
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) const override
    {
        const bool selected = m_options.selected.value_or(false);
        ComponentPtr content =
            toolkit::ConstrainedBox::sized(std::nullopt, m_options.height, m_child);
        content = std::make_shared<toolkit::IconThemeScope>(
            toolkit::IconThemeData{.color = m_colors.icon, .size = kSidebarGlyphSize},
            std::move(content));
        content = std::make_shared<Tooltip>(m_options.tooltip, std::move(content), true,
                                            TooltipTrigger::LongPress, !m_options.isToggle);
        PressRegionOptions press;
        press.onTap = m_options.onPressed;
        press.shape = sidebarItemShape();
        if (selected)
            press.color = m_colors.selectedFill;
        press.overlayColor = m_colors.overlay;
        press.cursor = toolkit::MouseCursor::Basic;
        content = std::make_shared<PressRegion>(std::move(press), std::move(content));
        content =
            std::make_shared<FocusRing>(sidebarItemShape(), RingStandsOff::No, std::move(content));
        toolkit::SemanticsData node;
        node.isContainer = true;
        node.isButton = true;
        node.isSelected = m_options.selected;
        content = std::make_shared<toolkit::Semantics>(std::move(node), std::move(content));
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{m_options.inset, kSidebarButtonGap, m_options.inset,
                                kSidebarButtonGap},
            std::move(content));
    }

private:
    SidebarColors m_colors;
    SidebarButtonOptions m_options;
    ComponentPtr m_child;
};

// Lays its child out at a fixed width from the start edge, whatever width it gets itself, and
// clips what does not fit: a row keeps its expanded layout while the pane narrows over it.
class RenderStartAnchored final : public toolkit::RenderShiftedBox {
public:
    RenderStartAnchored(double width, toolkit::TextDirection direction)
        : m_width(width), m_direction(direction)
    {}

    void update(double width, toolkit::TextDirection direction)
    {
        // The rows are rebuilt on each frame of the expansion with the same width and direction,
        // which by themselves call for no new layout.
        if (width == m_width && direction == m_direction)
            return;
        m_width = width;
        m_direction = direction;
        markNeedsLayout();
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        if (!child())
            return;
        // A box at least as wide as the child has nothing to cut off, so a fully expanded row is
        // painted without a clip.
        if (size().width() >= m_width) {
            RenderShiftedBox::paint(context, offset);
            return;
        }
        QPainterPath clip;
        clip.addRect(QRectF(QPointF(), size()));
        context.pushClipPath(offset, clip, toolkit::ClipBehavior::HardEdge,
                             [this](toolkit::PaintingContext& inner, QPointF at) {
                                 RenderShiftedBox::paint(inner, at);
                             });
    }

protected:
    void performLayout() override
    {
        const toolkit::BoxConstraints& offered = constraints();
        if (!child()) {
            setSize(offered.smallest());
            return;
        }
        // The child's width is forced, and the box then takes what its own constraints allow. With
        // 212 wanted and 40 allowed the box is 40 wide. Left to right the child starts at 0 and
        // runs off the right side; right to left x is 40 - 212 = -172, which keeps its right edge
        // on the box's.
        child()->layout({m_width, m_width, offered.minHeight, offered.maxHeight},
                        toolkit::ParentUsesSize::Yes);
        setSize(offered.constrain({m_width, child()->size().height()}));
        const double x =
            m_direction == toolkit::TextDirection::RightToLeft ? size().width() - m_width : 0.0;
        setChildOffset({x, 0.0});
    }

    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override
    {
        // The child reaches beyond the box while the pane is narrow. Without this test its clipped
        // part could still take the pointer.
        if (!QRectF(QPointF(), size()).contains(position))
            return false;
        return RenderShiftedBox::hitTestChildren(result, position);
    }

private:
    double m_width;
    toolkit::TextDirection m_direction;
};

class StartAnchored final : public toolkit::RenderComponent {
public:
    StartAnchored(double width, ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_width(width)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override
    {
        return std::make_unique<RenderStartAnchored>(m_width, toolkit::DirectionScope::of(context));
    }
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override
    {
        static_cast<RenderStartAnchored&>(box).update(m_width,
                                                      toolkit::DirectionScope::of(context));
    }

private:
    double m_width;
};

// The same for each row of one build. The width is that of the expanded row, whatever t is, and
// leading is the space that centres the glyph in the collapsed strip.
struct DestinationRowLayout {
    double width;
    double leading;
    toolkit::TextStyle style;
    double labelOpacity;
};

// With the standard collapsed width of 48 the row is 212 wide: 8 leading, 24 glyph, 12 gap, 156
// label, 12 gap. The label gets what the fixed parts leave, and labelLimit in SidebarPane::build
// repeats that sum, so a change to the parts has to be made in both places. At opacity 0 the label
// keeps its semantics, so a collapsed button still has its name.
ComponentPtr destinationRow(const SidebarDestination& destination, bool selected,
                            const DestinationRowLayout& layout)
{
    toolkit::TextOptions label;
    label.maxLines = 2;
    label.softWrap = false;
    label.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    return std::make_shared<StartAnchored>(
        layout.width,
        toolkit::Flex::row(
            {toolkit::ConstrainedBox::sized(layout.leading, std::nullopt),
             std::make_shared<AnimatedGlyph>(destination.glyph, selected),
             toolkit::ConstrainedBox::sized(kSidebarLabelGap, std::nullopt),
             toolkit::Flexible::expanded(std::make_shared<toolkit::Opacity>(
                 layout.labelOpacity, toolkit::SemanticsWhenTransparent::Kept,
                 std::make_shared<toolkit::Text>(destination.label, layout.style, label))),
             toolkit::ConstrainedBox::sized(kSidebarLabelGap, std::nullopt)},
            row));
}

// Marks the selected button. The start is the pill's distance from the start edge and the pitch is
// the height of one button with its padding, both measured in the stack that holds the buttons.
class SelectionIndicator final : public toolkit::StatefulComponent {
public:
    SelectionIndicator(toolkit::Color color, int index, double start, double pitch)
        : m_color(color), m_index(index), m_start(start), m_pitch(pitch)
    {}

    [[nodiscard]] toolkit::Color color() const { return m_color; }
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] double start() const { return m_start; }
    [[nodiscard]] double pitch() const { return m_pitch; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::Color m_color;
    int m_index;
    double m_start;
    double m_pitch;
};

class SelectionIndicatorState final : public toolkit::StateOf<SelectionIndicator> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const bool rightToLeft =
            toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft;
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_controller, [this, rightToLeft](toolkit::BuildContext&) -> ComponentPtr {
                const SelectionIndicator& indicator = component();
                const auto top = [&indicator](int i) {
                    // Centres the pill in the slot of button i. With a pitch of 44, slot 0 gives
                    // 14 and slot 2 gives 88 + 14 = 102.
                    return i * indicator.pitch() + (indicator.pitch() - kSidebarPillHeight) / 2;
                };
                // Both ends are worked out from indices on each run, so a pitch changed by the
                // text scale moves them along, at rest as well as during a slide.
                const double a = top(m_from);
                const double b = top(indicator.index());
                const double v = m_controller->value();
                // The min holds lead at 1 from v 0.6 on, and the max holds trail at 0 until v
                // 0.35.
                const double lead =
                    toolkit::curves::easeOutCubic().transform(std::min(v / kSidebarPillLead, 1.0));
                const double trail = toolkit::curves::easeInOutCubic().transform(
                    std::max((v - kSidebarPillTrailDelay) / (1 - kSidebarPillTrailDelay), 0.0));
                // The edge in the direction of travel leaves first; the other follows.
                const bool down = a <= b;
                // Both values are tops of a pill 16 high. On the way from slot 0 to slot 2 at v
                // 0.35, upper is still 14 while lower is well on its way; at v 0.6 lower has
                // reached 102 and upper is following. Moving up, the edges swap curves, so upper
                // stays at or above lower and the height does not fall under 16.
                const double upper = a + (b - a) * (down ? trail : lead);
                const double lower = a + (b - a) * (down ? lead : trail);
                toolkit::Positioned::Edges edges;
                (rightToLeft ? edges.right : edges.left) = indicator.start();
                edges.top = upper;
                edges.width = kSidebarPillWidth;
                edges.height = lower - upper + kSidebarPillHeight;
                toolkit::ShapeDecoration pill;
                pill.color = indicator.color();
                pill.shape = superellipseShape(1000);
                // The pill lies over the buttons, so it lets the pointer through to them.
                return std::make_shared<toolkit::Positioned>(
                    edges, std::make_shared<toolkit::PointerBarrier>(
                               toolkit::PointerPolicy::Ignore,
                               std::make_shared<toolkit::DecoratedBox>(std::move(pill))));
            });
    }

protected:
    void initState() override
    {
        // With the controller at 1 as well, a new pill stands in its place at once instead of
        // sliding in.
        m_from = component().index();
        toolkit::AnimationControllerOptions options;
        options.duration = kSidebarPillMotion;
        options.value = 1.0;
        m_controller = toolkit::TickerMode::createAnimationController(context(), options);
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        const int before = static_cast<const SelectionIndicator&>(old).index();
        // The pane is rebuilt during its expansion with the same index, and that must not restart
        // the slide.
        if (before == component().index())
            return;
        // The slide leaves from the slot of the index shown before this update.
        m_from = before;
        m_controller->setDuration(motionDurationOf(context(), kSidebarPillMotion));
        m_controller->forward(0.0);
    }

    void dispose() override { m_controller.reset(); }

private:
    std::unique_ptr<toolkit::AnimationController> m_controller;
    int m_from = 0;
};

std::unique_ptr<toolkit::State> SelectionIndicator::createState() const
{
    return std::make_unique<SelectionIndicatorState>();
}

// Whether the label shows whole in an expanded row: in at most two lines of its width.
bool labelShowsWhole(const QString& label, const toolkit::TextStyle& style, double limit,
                     toolkit::BuildContext& context)
{
    toolkit::TextPainter painter(toolkit::TextSpan{label, style, {}});
    // Scale, direction and the limit of two lines have to match the way destinationRow shows the
    // text. If they differed, a label that is cut off could lose its tooltip.
    painter.setTextScale(toolkit::MediaScope::textScaleOf(context));
    painter.setDirection(toolkit::DirectionScope::of(context));
    painter.setMaxLines(2);
    painter.layout(0.0, limit);
    return !painter.didExceedMaxLines();
}

} // namespace

GlyphPtr sidebarToggleGlyph(double t)
{
    const double x = 8.5 + 3 * t;
    auto glyph = std::make_shared<Glyph>();
    glyph->directional = true;
    glyph->shapes.push_back(std::make_shared<GlyphBox>(
        GlyphRole::Body, QRectF(QPointF(3.0, 4.5), QPointF(21.0, 19.5)), 3.5));
    glyph->shapes.push_back(std::make_shared<GlyphPolyline>(
        GlyphRole::Detail, std::vector<GlyphVertex>{{x, 4.5}, {x, 19.5}}));
    // The three lines end 2.5 short of the divider and grow with it: from 5.5 to 6 when collapsed,
    // from 5.5 to 9 when expanded.
    for (const double y : {8.5, 11.0, 13.5})
        glyph->shapes.push_back(std::make_shared<GlyphPolyline>(
            GlyphRole::Detail, std::vector<GlyphVertex>{{5.5, y}, {x - 2.5, y}}));
    return glyph;
}

toolkit::ComponentPtr SidebarPane::build(toolkit::BuildContext& context) const
{
    const SidebarPaneOptions& o = m_options;
    const SidebarColors colors = SidebarColors::of(colorSchemeOf(context));
    // A requested width below the collapsed one gives the collapsed one. That covers a default
    // QSizeF, whose width is -1.
    const double w = std::max(o.size.width(), kCollapsedWidth);
    // Leaves a button 40 wide in the middle of the collapsed strip, with the inset capped at 12. A
    // width of 48 gives 4; a width of 80 would give 20, so it gets 12 and a button 56 wide.
    const double inset = std::min((w - kSidebarButtonHeight) / 2, 12.0);
    const double fontSize = typeMetrics(AppTextStyle::Subheadline).fontSize;
    const double scaled = fontSize * toolkit::MediaScope::textScaleOf(context);
    // Just the growth of the font is added, so the space around the line stays the same. A font of
    // 14 at scale 1.5 gives 21 + 40 - 14 = 47.
    const double h = scaled + kSidebarButtonHeight - fontSize;
    // Puts the glyph's centre in the middle of the collapsed strip: 4 + 8 + 12 = 24, half of 48.
    // None of it depends on t, so the glyphs hold still while the pane widens.
    const double leading = (w - 2 * inset - kSidebarGlyphSize) / 2;
    const double labelLimit =
        kExpandedWidth - 2 * inset - leading - kSidebarGlyphSize - 2 * kSidebarLabelGap;
    // From the standard 48 to 220 this is 48 at t 0, 134 at 0.5 and 220 at 1.
    const double paneWidth = w + (kExpandedWidth - w) * o.t;
    // Stays at 0 up to t 0.4, is 0.5 at 0.7 and reaches 1 at the end. The clamp keeps the early
    // part from going negative.
    const double labelOpacity =
        std::clamp((o.t - kSidebarLabelHidden) / (1 - kSidebarLabelHidden), 0.0, 1.0);
    toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Subheadline, context);
    style.color = colors.text;

    const UiLocalizations& words = UiLocalizations::of(context);
    // The toggle's content is as wide as a collapsed button, 40 at the standard width, whatever t
    // is. Its row places it at the start, so it keeps its place and size as the pane grows.
    auto toggle = std::make_shared<SidebarButton>(
        colors,
        SidebarButtonOptions{.height = h,
                             .inset = inset,
                             .tooltip = o.expanded ? words.showLess() : words.showMore(),
                             .isToggle = true,
                             .onPressed = o.onToggle},
        toolkit::ConstrainedBox::sized(w - 2 * inset, std::nullopt,
                                       std::make_shared<toolkit::Align>(
                                           std::make_shared<GlyphIcon>(sidebarToggleGlyph(o.t)))));

    const int count = int(o.destinations.size());
    // Text is measured only for an expanded pane at rest. While the pane moves or is collapsed,
    // labels can be faded or cut off, so each button keeps its tooltip and the frames are spared
    // the measuring.
    const bool labelsSettled = o.expanded && o.t == 1.0;
    std::vector<ComponentPtr> buttons;
    buttons.reserve(o.destinations.size());
    for (int i = 0; i < count; ++i) {
        const SidebarDestination& destination = o.destinations[std::size_t(i)];
        const bool selected = i == o.selectedIndex;
        const bool showsWhole =
            labelsSettled && labelShowsWhole(destination.label, style, labelLimit, context);
        // The label also serves as the button's key, so labels are expected to differ within one
        // sidebar.
        buttons.push_back(std::make_shared<SidebarButton>(
            colors,
            SidebarButtonOptions{.height = h,
                                 .inset = inset,
                                 .selected = selected,
                                 .tooltip = showsWhole ? QString() : destination.label,
                                 .onPressed =
                                     [onSelected = o.onSelected, i] {
                                         // The callback and the index are held by value, so a tap
                                         // does not reach back into this pane's options. Without a
                                         // callback the tap does nothing.
                                         if (onSelected)
                                             onSelected(i);
                                     }},
            destinationRow(destination, selected,
                           {kExpandedWidth - 2 * inset, leading, style, labelOpacity}),
            toolkit::Key::value(destination.label.toStdString())));
    }
    toolkit::FlexOptions list;
    list.mainAxisSize = toolkit::MainAxisSize::Min;
    list.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    std::vector<ComponentPtr> layers{toolkit::Flex::column(std::move(buttons), list)};
    // An index out of range, such as -1, means no selection and no pill. The pill follows the
    // buttons in the list, so it is painted over them. After a spell without a selection a new
    // state is made, so the pill reappears at rest rather than sliding from its old place.
    if (o.selectedIndex >= 0 && o.selectedIndex < count)
        layers.push_back(std::make_shared<SelectionIndicator>(colors.indicator, o.selectedIndex,
                                                              inset, h + 2 * kSidebarButtonGap));
    // The list gets the height the fixed parts leave and scrolls when its buttons need more. The
    // toggle lies outside it and stays put.
    auto destinations = std::make_shared<toolkit::ScrollConfiguration>(
        std::make_shared<HiddenBarScrollBehavior>(),
        std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{},
            std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                             toolkit::StackFit::Passthrough)));

    toolkit::FlexOptions row;
    row.mainAxisAlignment = toolkit::MainAxisAlignment::Start;
    toolkit::FlexOptions column;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    // This width is the part of the layout that follows t; the rows inside keep their own and are
    // clipped to it.
    return toolkit::ConstrainedBox::sized(
        paneWidth, std::nullopt,
        toolkit::Flex::column({toolkit::ConstrainedBox::sized(std::nullopt, 4),
                               toolkit::Flex::row({std::move(toggle)}, row),
                               toolkit::ConstrainedBox::sized(std::nullopt, 8),
                               toolkit::Flexible::expanded(std::move(destinations)),
                               toolkit::ConstrainedBox::sized(std::nullopt, 4)},
                              column));
}

} // namespace lumiq
