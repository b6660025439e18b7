/*
 * Builds the alert dialog's card and its action buttons, with liquid glass behind the card when
 * glass is enabled. AlertDialog::build puts title, scrolling content and actions in a column at
 * its natural width, then wraps it from the inside out in the surface, the elastic press, the
 * glass and the screen padding. The press and the glass look the surface up below themselves with
 * surfaceRectIn, so the surface has to stay inside both. AlertActions gives each action its button
 * look and leaves the choice between row and column to RenderAlertActions, which decides from the
 * width it gets at layout.
 */
#include "lumiq_ui/controls/alert_dialog.h"

#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass_pane.h"
#include "lumiq_ui/glass/liquid_glass_rim.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/inputs/filled_input_theme.h"
#include "lumiq_ui/popup/popup_look.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/destructive_color.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_container_box.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace lumiq {
namespace {

// Shared by the surface's shape, the glass pane and the rim stroke; if they differed, the glass
// and its rim would no longer follow the card's corners.
constexpr double kCornerRadius = 34;
constexpr double kMinWidth = 280;
// The content area of a default dialog: 348 across less its padding of 30 on each side.
constexpr double kCardWidth = 348;

// The bounds of the first surface box below `box`, depth first, in the box's coordinates.
std::optional<QRectF> surfaceRectIn(const toolkit::RenderBox& box)
{
    // Stays empty when there is no surface box below, or none that has a size yet; callers have to
    // handle that case.
    std::optional<QRectF> found;
    // A std::function rather than auto, because the visitor passes itself on to visitChildren.
    std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& node) {
        // The walk over siblings can't be broken off, so once a surface is found the remaining
        // visits return at once.
        if (found)
            return;
        if (isSurfaceBox(node)) {
            if (const auto* surface = dynamic_cast<const toolkit::RenderBox*>(&node);
                surface && surface->hasSize()) {
                // The transform covers each step between the surface and the box, so a scale or
                // shift applied in between is part of the result. mapRect gives the upright
                // rectangle around the transformed surface.
                found = surface->transformTo(&box).mapRect(QRectF(QPointF(), surface->size()));
            }
            // A surface box ends the descent even when it has no size: surfaces nested inside it
            // are never considered, but the search goes on with its siblings.
            return;
        }
        node.visitChildren(visit);
    };
    // The walk starts at the children, so the box itself is never the match. The cast is there
    // because visitChildren is not const; the visitor only reads.
    const_cast<toolkit::RenderBox&>(box).visitChildren(visit);
    return found;
}

// Sizes its child to the child's widest natural width, within the constraints.
class RenderIntrinsicWidth final : public toolkit::RenderProxyBox {
protected:
    // Pins the child to one width and leaves the height range as it came. Under a width range of
    // 280 to 700, a child that would naturally be 200 wide gets 280, one of 348 keeps 348 and one
    // of 900 gets 700.
    void performLayout() override
    {
        if (!child()) {
            setSize(constraints().smallest());
            return;
        }
        toolkit::BoxConstraints inner = constraints();
        const double width = std::clamp(child()->maxIntrinsicWidth(toolkit::kInfinity),
                                        constraints().minWidth, constraints().maxWidth);
        // With equal minimum and maximum the child can't choose another width, even if it would
        // stretch to the maximum when left free.
        inner.minWidth = inner.maxWidth = width;
        child()->layout(inner, toolkit::ParentUsesSize::Yes);
        setSize(child()->size());
    }
    // Has to work out the width exactly as performLayout does, or a dry measurement would promise
    // a size that the real layout doesn't give.
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        if (!child())
            return constraints.smallest();
        toolkit::BoxConstraints inner = constraints;
        inner.minWidth = inner.maxWidth = std::clamp(child()->maxIntrinsicWidth(toolkit::kInfinity),
                                                     constraints.minWidth, constraints.maxWidth);
        return child()->dryLayout(inner);
    }
};

class IntrinsicWidth final : public toolkit::RenderComponent {
public:
    explicit IntrinsicWidth(toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child)))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        // The box holds no settings of its own, so there is nothing to update on a rebuild.
        return std::make_unique<RenderIntrinsicWidth>();
    }
};

// Glass behind the dialog's surface, painted over the surface's bounds with the rim line.
class RenderAlertGlass final : public toolkit::RenderProxyBox {
public:
    RenderAlertGlass(LiquidGlassStyle style, LiquidGlassRim rim,
                     std::vector<toolkit::BoxShadow> shadows)
        : m_style(std::move(style)), m_rim(rim), m_shadows(std::move(shadows))
    {}
    ~RenderAlertGlass() override = default;

    // None of the three values affects the size, so a change asks for a new paint but no layout.
    // Equal values return early, which keeps a rebuild with the same look from repainting the
    // glass.
    void set(const LiquidGlassStyle& style, const LiquidGlassRim& rim,
             const std::vector<toolkit::BoxShadow>& shadows)
    {
        if (style == m_style && rim == m_rim && shadows == m_shadows)
            return;
        m_style = style;
        m_rim = rim;
        m_shadows = shadows;
        markNeedsPaint();
    }

    // Paints back to front: the pane with its shadows, the rim stroke, then the card. The card's
    // surface has to be transparent for the glass to show through.
    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        // Looked up anew on each paint, so the glass follows the surface's present size and
        // transform without being told of changes.
        const std::optional<QRectF> surface = surfaceRectIn(*this);
        if (!surface) {
            // With no surface there is nowhere to put the glass: a pane left from an earlier paint
            // is detached, and the child is painted alone.
            if (m_pane)
                m_pane->detach();
            RenderProxyBox::paint(context, offset);
            return;
        }
        // Made on the first paint that finds a surface and then kept, also through a detach, so
        // later paints use the same pane.
        if (!m_pane)
            m_pane = std::make_unique<LiquidGlassPane>();
        // surfaceRectIn answers in this box's coordinates; adding the offset brings the rectangle
        // into those of the canvas.
        const QRectF rect = surface->translated(offset);
        LiquidGlassPaneOptions options;
        options.rim = m_rim;
        // 7 larger on each side than the surface: a surface of 348 by 200 gives 362 by 214.
        options.hold = rect.adjusted(-7, -7, 7, 7);
        options.steadyFrost = true;
        options.shadows = m_shadows;
        m_pane->paint(context, rect,
                      LiquidGlassCorners{toolkit::BorderRadius::circular(kCornerRadius)}, m_style,
                      options);
        paintRimStroke(m_rim, context.canvas(), rect, kCornerRadius);
        RenderProxyBox::paint(context, offset);
    }

private:
    LiquidGlassStyle m_style;
    LiquidGlassRim m_rim;
    std::vector<toolkit::BoxShadow> m_shadows;
    // Null until a paint has found a surface.
    std::unique_ptr<LiquidGlassPane> m_pane;
};

class AlertGlass final : public toolkit::RenderComponent {
public:
    AlertGlass(LiquidGlassStyle style, LiquidGlassRim rim, std::vector<toolkit::BoxShadow> shadows,
               toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_style(std::move(style)),
          m_rim(rim), m_shadows(std::move(shadows))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderAlertGlass>(m_style, m_rim, m_shadows);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        // The cast relies on createRenderBox above, which makes just this type of box.
        static_cast<RenderAlertGlass&>(box).set(m_style, m_rim, m_shadows);
    }

private:
    LiquidGlassStyle m_style;
    LiquidGlassRim m_rim;
    std::vector<toolkit::BoxShadow> m_shadows;
};

// The card's placement and surface: kept 40 from the sides and 24 from the top and bottom (and
// above the keyboard), centred, at least 280 wide where the screen allows.
toolkit::ComponentPtr alertFrame(toolkit::BuildContext& context, toolkit::ComponentPtr child)
{
    // The insets are added to the fixed margins: with 300 covered at the bottom, the bottom
    // padding is 324 and the card is centred in what is left. Without insets, a screen 360 wide
    // leaves 360 − 40 − 40 = 280, just the minimum width.
    const toolkit::EdgeInsets keyboard = toolkit::MediaScope::viewInsetsOf(context);
    const toolkit::EdgeInsets padding{keyboard.left + 40, keyboard.top + 24, keyboard.right + 40,
                                      keyboard.bottom + 24};
    return std::make_shared<toolkit::Padding>(
        padding, std::make_shared<toolkit::Align>(std::make_shared<toolkit::ConstrainedBox>(
                     toolkit::BoxConstraints{kMinWidth, toolkit::kInfinity, 0, toolkit::kInfinity},
                     std::move(child))));
}

// Places the actions in a row of two halves or a column with the last on top.
class RenderAlertActions final : public toolkit::RenderContainerBox {
public:
    explicit RenderAlertActions(toolkit::TextDirection direction) : m_direction(direction) {}

    // The direction only decides which side each half of a row goes to, but those offsets are set
    // in performLayout, so a change needs a new layout and not just a paint.
    void setDirection(toolkit::TextDirection direction)
    {
        if (direction == m_direction)
            return;
        m_direction = direction;
        markNeedsLayout();
    }

protected:
    // Lays out all children at one width and then positions them. In a default card 316 is left
    // for the actions, so in a row each gets (316 − 8) / 2 = 154, and in a column each gets the
    // full 316.
    void performLayout() override
    {
        const auto& boxes = children();
        const double width = widthFor(constraints());
        // Decided from natural widths before any child is laid out, since the answer sets the
        // width the children are laid out at.
        const bool row = isRow(width);
        const double childWidth = row ? (width - AlertActions::kGap) / 2 : width;
        // The width is fixed and the height left to the child. The heights are read below, which
        // is why the layout is told that the parent uses the size.
        for (toolkit::RenderBox* child : boxes)
            child->layout(toolkit::BoxConstraints::tightFor(childWidth, std::nullopt),
                          toolkit::ParentUsesSize::Yes);
        double height = 0;
        if (row) {
            for (toolkit::RenderBox* child : boxes)
                height = std::max(height, child->size().height());
            const bool ltr = m_direction == toolkit::TextDirection::LeftToRight;
            // Both indexes exist, because isRow is true only for exactly two children. At 316 wide
            // the first sits at 0 and the second at 162 from left to right, and the other way
            // round from right to left; the lower of the two is centred on the taller.
            toolkit::RenderBox* first = boxes[0];
            toolkit::RenderBox* second = boxes[1];
            first->parentData()->offset = QPointF(ltr ? 0 : width - first->size().width(),
                                                  (height - first->size().height()) / 2);
            second->parentData()->offset = QPointF(ltr ? width - second->size().width() : 0,
                                                   (height - second->size().height()) / 2);
        } else if (!boxes.empty()) {
            // Second to last from the top, then the first at the bottom.
            double y = 0;
            // The remainder wraps the last step round to index 0: three boxes are placed in the
            // order 1, 2, 0, two in the order 1, 0, and a single one at 0.
            for (std::size_t i = 1; i <= boxes.size(); ++i) {
                toolkit::RenderBox* child = boxes[i % boxes.size()];
                child->parentData()->offset = QPointF(0, y);
                y += child->size().height() + AlertActions::kGap;
            }
            // The loop adds a gap after the bottom box too, which is taken off here. Two boxes of
            // 48 end with y at 112 and give a height of 104.
            height = y - AlertActions::kGap;
        }
        setSize(constraints().constrain(QSizeF(width, height)));
    }

    // Measures through the intrinsic heights without laying out a child, using the same width rule
    // as performLayout.
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        const double width = widthFor(constraints);
        return constraints.constrain(QSizeF(width, computeMaxIntrinsicHeight(width)));
    }

    double computeMinIntrinsicWidth(double) override
    {
        double width = 0;
        for (toolkit::RenderBox* child : children())
            width = std::max(width, child->minIntrinsicWidth(toolkit::kInfinity));
        return width;
    }
    // Reports the widest single action, not the sum of two, so the actions never widen the card
    // just to share a row. Two actions of 100 each ask for 100, and still form a row if the card
    // turns out 316 wide for other reasons.
    double computeMaxIntrinsicWidth(double) override
    {
        double width = 0;
        for (toolkit::RenderBox* child : children())
            width = std::max(width, child->maxIntrinsicWidth(toolkit::kInfinity));
        return width;
    }
    double computeMinIntrinsicHeight(double width) override { return heightFor(width, false); }
    double computeMaxIntrinsicHeight(double width) override { return heightFor(width, true); }

private:
    // Without a width limit the widest action sets the width. Two actions then always stack, since
    // half of that width less the gap can't hold the widest one.
    [[nodiscard]] double widthFor(const toolkit::BoxConstraints& constraints)
    {
        return constraints.hasBoundedWidth() ? constraints.maxWidth
                                             : computeMaxIntrinsicWidth(toolkit::kInfinity);
    }
    // Both actions must fit their half at their full natural width, so no label is wrapped to make
    // a row possible. With halves of 154, one action of 155 is enough to stack both; one action,
    // or three and more, never form a row.
    [[nodiscard]] bool isRow(double width) const
    {
        const auto& boxes = children();
        if (boxes.size() != 2)
            return false;
        const double half = (width - AlertActions::kGap) / 2;
        return std::all_of(boxes.begin(), boxes.end(), [half](toolkit::RenderBox* child) {
            return child->maxIntrinsicWidth(toolkit::kInfinity) <= half;
        });
    }
    // Mirrors the two arrangements of performLayout: the taller child for a row, the sum with gaps
    // for a column. A change to one has to be made in the other, or the card is measured at a
    // height it doesn't get.
    [[nodiscard]] double heightFor(double width, bool max) const
    {
        const auto& boxes = children();
        // Has to come before the gap count below: the size is unsigned, and 0 − 1 would wrap to a
        // huge number.
        if (boxes.empty())
            return 0;
        const auto height = [max](toolkit::RenderBox* child, double at) {
            return max ? child->maxIntrinsicHeight(at) : child->minIntrinsicHeight(at);
        };
        if (isRow(width)) {
            const double half = (width - AlertActions::kGap) / 2;
            return std::max(height(boxes[0], half), height(boxes[1], half));
        }
        double total = AlertActions::kGap * double(boxes.size() - 1);
        for (toolkit::RenderBox* child : boxes)
            total += height(child, width);
        return total;
    }

    toolkit::TextDirection m_direction;
};

class AlertActionsBox final : public toolkit::RenderComponent {
public:
    explicit AlertActionsBox(std::vector<toolkit::ComponentPtr> children)
        : RenderComponent(std::move(children))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override
    {
        return std::make_unique<RenderAlertActions>(toolkit::DirectionScope::of(context));
    }
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override
    {
        // Read again on each update, so a change of text direction reaches the existing box.
        static_cast<RenderAlertActions&>(box).setDirection(toolkit::DirectionScope::of(context));
    }
};

// One action under the button look of its role: the filled primary, the red destructive one,
// or a neutral one on the raised surface.
class AlertAction final : public toolkit::StatelessComponent {
public:
    // At most one of primary and destructive is expected; if both were set, primary would win for
    // the foreground as well as the background.
    AlertAction(bool primary, bool destructive, std::optional<toolkit::Color> fill,
                toolkit::ComponentPtr child)
        : m_primary(primary), m_destructive(destructive), m_fill(fill), m_child(std::move(child))
    {}

    // Leaves the child as it is and puts a button theme around it, so only buttons that read their
    // look from that theme are affected.
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        const bool dark = scheme.isDark();
        const toolkit::Color onSurface(scheme.onSurface);
        const toolkit::Color foreground = m_primary       ? toolkit::Color(scheme.onPrimary)
                                          : m_destructive ? destructiveColor(scheme)
                                                          : onSurface;
        // The fill handed in, used on glass, takes precedence; without one the colour is that of
        // the surface level raised above the surroundings. A destructive action has this
        // background too and differs from a neutral one only in its foreground.
        const toolkit::Color neutral =
            m_fill.value_or(toolkit::Color(colorIn(raisedSurfaceLevelOf(context), scheme)));
        const toolkit::Color background = m_primary ? toolkit::Color(scheme.primary) : neutral;
        // A factor on the background's own opacity, not a replacement for it. The glass fill has
        // an alpha of 0x21, about 0.13, which goes to about 0.05 when pressed in the light theme
        // and stays as it is in the dark one.
        const double pressedAlpha = m_primary ? (dark ? 0.5 : 0.4) : (dark ? 1.0 : 0.4);
        // Used for the primary action as well, which therefore loses its filled colour while
        // disabled.
        const toolkit::Color disabledFill = m_fill.value_or(neutral);

        using S = InteractionState;
        ButtonStyle style;
        style.foregroundColor = StateValue<toolkit::Color>::firstOf({
            {{S::Disabled}, onSurface.withAlpha(0.38)},
            {{}, foreground},
        });
        style.backgroundColor = StateValue<toolkit::Color>::firstOf({
            {{S::Disabled}, disabledFill},
            {{S::Pressed}, background.withAlpha(background.opacity() * pressedAlpha)},
            {{}, background},
        });
        // Focused stands ahead of Pressed, so a focused button keeps its tint during a press.
        // Pressed stands ahead of Hovered, so without focus the hover tint gives way to a clear
        // overlay while the button is held.
        style.overlayColor = StateValue<toolkit::Color>::firstOf({
            {{S::Focused}, foreground.withAlpha(0.1)},
            {{S::Pressed}, toolkit::Color(0x00000000)},
            {{S::Hovered}, foreground.withAlpha(0.08)},
            {{}, std::nullopt},
        });
        style.textStyle = resolveTextStyle(AppTextStyle::Body, context, m_primary);
        // The dereference relies on the assignment just above having filled the optional. The
        // primary action keeps the weight that the resolved style came with.
        if (!m_primary)
            style.textStyle->fontWeight = 500;
        style.padding = DirectionalInsets::symmetric(16, 0);
        // No minimum width: RenderAlertActions sets the width. The height is at least 48, and the
        // vertical padding of 0 adds nothing to it.
        style.minimumSize = QSizeF(0, 48);
        style.visualDensity = VisualDensity{};
        style.tapTargetSize = TapTargetSize::ShrinkWrap;
        style.pressLook = PressLook::None;
        style.ringStandsOff = m_primary ? RingStandsOff::Yes : RingStandsOff::No;
        // Starts from the surrounding button theme and replaces only the text button style, so the
        // other settings still come through.
        ButtonThemeData data = ButtonTheme::of(context).copyWith({.text = style});
        return std::make_shared<ButtonTheme>(std::make_shared<const ButtonThemeData>(data),
                                             m_child);
    }

private:
    bool m_primary;
    bool m_destructive;
    // None outside glass; the raised surface colour is used then.
    std::optional<toolkit::Color> m_fill;
    toolkit::ComponentPtr m_child;
};

toolkit::ComponentPtr withTextStyle(toolkit::TextStyle style, toolkit::ComponentPtr child)
{
    return std::make_shared<toolkit::DefaultTextStyle>(
        toolkit::DefaultTextStyle::Data::withStyle(std::move(style)), std::move(child));
}

// Marks the child as a semantics container; the title and the content are each wrapped in one.
toolkit::ComponentPtr container(toolkit::ComponentPtr child)
{
    toolkit::SemanticsData data;
    data.isContainer = true;
    return std::make_shared<toolkit::Semantics>(std::move(data), std::move(child));
}

} // namespace

// Only the last action can be primary or destructive; the ones before it are neutral. With Cancel
// and Delete in a destructive dialog, Cancel is neutral and Delete gets the destructive
// foreground; a lone action counts as the last.
toolkit::ComponentPtr AlertActions::build(toolkit::BuildContext&) const
{
    std::vector<toolkit::ComponentPtr> children;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        const bool last = i + 1 == m_actions.size();
        children.push_back(std::make_shared<AlertAction>(
            !m_destructive && last, m_destructive && last, m_fill, m_actions[i]));
    }
    return std::make_shared<AlertActionsBox>(std::move(children));
}

toolkit::ComponentPtr AlertDialog::build(toolkit::BuildContext& context) const
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const bool dark = scheme.isDark();
    // Read once because three choices below depend on it together: the button fill, the
    // transparent surface and the glass wrapper. Were they to disagree, the card could end up with
    // no background at all.
    const bool glass = LiquidGlassScope::isEnabledOf(context);
    const bool compact = m_options.compact;

    // Title.
    toolkit::TextOptions titleOptions;
    if (compact)
        titleOptions.align = toolkit::TextAlign::Center;
    // The text's own style is left empty so that it takes the one set around it by withTextStyle.
    toolkit::ComponentPtr title =
        std::make_shared<toolkit::Text>(m_options.title, toolkit::TextStyle{}, titleOptions);
    title = std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{30, 21, 30, 0},
        withTextStyle(
            resolveTextStyle(compact ? AppTextStyle::Body : AppTextStyle::Headline, context),
            container(std::move(title))));

    // Content.
    const toolkit::EdgeInsets defaultPadding =
        compact ? toolkit::EdgeInsets{16, 16, 16, 20} : toolkit::EdgeInsets{30, 6, 30, 20};
    const toolkit::EdgeInsets contentPadding = m_options.contentPadding.value_or(defaultPadding);
    // Chosen so that width and padding add up: 348 − 30 − 30 = 288 by default and 348 − 16 − 16 =
    // 316 when compact. With the caller's own padding the area is 300, so a padding of 24 on each
    // side comes to 348 again.
    const double contentWidth =
        m_options.contentPadding ? 300 : kCardWidth - defaultPadding.left - defaultPadding.right;
    // Goes to the input theme of a compact dialog as well as to the actions, so fields and buttons
    // get the same fill on glass.
    const std::optional<toolkit::Color> buttonFill =
        glass ? std::optional(toolkit::Color(dark ? 0x21FFFFFF : 0x21000000)) : std::nullopt;
    toolkit::TextStyle contentStyle = resolveTextStyle(AppTextStyle::Subheadline, context);
    contentStyle.color = toolkit::Color(scheme.onSurfaceVariant).withAlpha(dark ? 1.0 : 0.85);
    toolkit::ComponentPtr content = std::make_shared<toolkit::SingleChildScrollView>(
        toolkit::ScrollableOptions{}, m_options.content);
    // The area asks for contentWidth whatever the content measures, so a short message doesn't
    // make the card narrower.
    content = std::make_shared<toolkit::ConstrainedBox>(
        toolkit::BoxConstraints{0, contentWidth, 0, toolkit::kInfinity},
        toolkit::ConstrainedBox::sized(contentWidth, std::nullopt, std::move(content)));
    if (compact) {
        content = std::make_shared<FilledInputTheme>(toolkit::BorderRadius::circular(24),
                                                     toolkit::EdgeInsets::symmetric(10, 12),
                                                     buttonFill, std::move(content));
    }
    // The content is the only flexible child of the column: when height runs short it gives way
    // and scrolls, while the title and the actions keep their full height.
    content = std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Padding>(
        contentPadding, withTextStyle(contentStyle, container(std::move(content)))));

    std::vector<toolkit::ComponentPtr> column{std::move(title), std::move(content)};
    // Without actions their padding is left out too, and the card ends with the content's bottom
    // padding.
    if (!m_options.actions.empty()) {
        column.push_back(std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{16, 0, 16, 16},
            std::make_shared<AlertActions>(m_options.actions, buttonFill, m_options.destructive)));
    }
    toolkit::FlexOptions columnOptions;
    columnOptions.direction = toolkit::Axis::Vertical;
    columnOptions.mainAxisSize = toolkit::MainAxisSize::Min;
    // Stretching gives each child the whole card width, which centres a compact title across the
    // card and lets the actions fill theirs. IntrinsicWidth below keeps the column from stretching
    // to the full width of the screen instead.
    columnOptions.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    toolkit::ComponentPtr card = std::make_shared<IntrinsicWidth>(
        std::make_shared<toolkit::Flex>(columnOptions, std::move(column)));

    // Clear on glass so that the pane painted behind it is seen; otherwise the level is Block in
    // dark and Card in light, the same pair that showAlert sets as the scope of its route.
    const toolkit::Color background =
        glass ? toolkit::Color(0x00000000)
              : toolkit::Color(colorIn(dark ? SurfaceLevel::Block : SurfaceLevel::Card, scheme));
    // A transparent surface still takes every press on the card, so that none reaches the
    // barrier and closes the dialog.
    SurfaceOptions surface;
    surface.color = background;
    surface.shape = superellipseShape(kCornerRadius);
    card = std::make_shared<Surface>(surface, std::move(card));
    // The press swells the card only: around the frame it would take the barrier's taps too.
    ElasticPressOptions press;
    press.pullFromEdges = true;
    press.travel = 4;
    press.maxPull = 3;
    // Takes the bounds of the surface itself and falls back to the whole box when no surface is
    // found below.
    press.surfaceRectOf = [](const toolkit::RenderBox& box) {
        return surfaceRectIn(box).value_or(QRectF(QPointF(), box.size()));
    };
    card = std::make_shared<ElasticPress>(press, std::move(card));
    // Wrapped outside the press, so that the surface rectangle found at paint time includes what
    // the press does to the card's transform. The popup shadows are added here as well, so a card
    // without glass gets none from this step.
    if (glass) {
        const LiquidGlassRim rim =
            dark ? LiquidGlassRim{0.75, 0.1, 0.03, 0.22} : LiquidGlassRim{0.35, 0.22, 0.12, 0.16};
        card = std::make_shared<AlertGlass>(dialogGlassStyle(scheme), rim,
                                            popupShadows(scheme, 1.0), std::move(card));
    }
    return alertFrame(context, std::move(card));
}

} // namespace lumiq
