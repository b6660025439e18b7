/*
 * Builds label and icon buttons from a chain of three styles: the button's own, the one from the
 * theme above, and the default for its kind. One state template serves both kinds: overloads turn
 * the button and the cached scope values into a config, the config and the live interaction states
 * resolve to a look, and the look fills the options of a press surface. The surface writes hover,
 * focus and press into the state's controller, whose listener asks for a rebuild, so the look is
 * resolved again for the new states. Default styles, and looks that come from a default alone, are
 * kept in per-thread caches tied to the theme. The scopes must have been read once before the
 * first build, because the build dereferences the theme taken from them.
 */
#include "lumiq_ui/controls/common_button.h"

#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/press/interaction_states.h"
#include "lumiq_ui/press/press_surface_core.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/theme_cache.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/alignment.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/render_shifted_box.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stateful_component.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

// Alphas as fractions of 255, so each lands on a whole 8-bit step: 97 is about 0.38 and 31 about
// 0.12.
constexpr double kDisabledForeground = 97 / 255.0;
constexpr double kDisabledBackground = 31 / 255.0;
// The font size at which the padding scale equals the plain text scale; it also stands in wherever
// a text style gives no size.
constexpr double kBaseFontSize = 14.0;

using ColorValue = StateValue<toolkit::Color>;

// One border object shared by the default styles. The radius of 1000 far exceeds half the height
// of an ordinary button, so the ends come out fully round whatever the button's size.
const std::shared_ptr<const toolkit::ShapeBorder>& capsule()
{
    static const std::shared_ptr<const toolkit::ShapeBorder> kCapsule =
        std::make_shared<toolkit::RoundedSuperellipseBorder>(toolkit::BorderRadius::circular(1000));
    return kCapsule;
}

toolkit::Color role(Argb argb)
{
    return toolkit::Color(argb);
}

// A button's content inset by its padding and centred in what is left, at its own size: one box
// doing what a padding around a centring box would.
class RenderButtonContent final : public toolkit::RenderShiftedBox {
public:
    explicit RenderButtonContent(toolkit::EdgeInsets padding) : m_padding(padding) {}

    // Runs on every component update, so equal padding returns early and costs no new layout.
    void setPadding(toolkit::EdgeInsets padding)
    {
        if (padding == m_padding)
            return;
        m_padding = padding;
        markNeedsLayout();
    }

protected:
    // Repeats the arithmetic of performLayout without placing the child. The two must change
    // together, or the measured size would differ from the laid-out one.
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        const toolkit::BoxConstraints inner = constraints.deflate(m_padding);
        const QSizeF childSize = child() ? child()->dryLayout(inner.loosen()) : QSizeF(0, 0);
        return outerSize(constraints, inner.constrain(childSize));
    }

    // The child is laid out loosely, so it keeps its own size, while the content box still honours
    // the minimum. With a minimum of 64x40, side padding of 24 and a 10x20 child, the content box
    // is 16x40, the button 64x40, and the child sits at x = 24 + 3 and y = 10.
    void performLayout() override
    {
        const toolkit::BoxConstraints inner = constraints().deflate(m_padding);
        QSizeF childSize(0, 0);
        if (child()) {
            // The size of this box follows from the child's, so the child's layout has to be
            // declared as one its parent depends on.
            child()->layout(inner.loosen(), toolkit::ParentUsesSize::Yes);
            childSize = child()->size();
        }
        const QSizeF content = inner.constrain(childSize);
        setSize(outerSize(constraints(), content));
        setChildOffset(QPointF(m_padding.left, m_padding.top) +
                       toolkit::Alignment::center.inscribe(content, childSize));
    }

    // The four intrinsic queries share one pattern: the given extent loses the padding of its own
    // axis before the child is asked, and the answer gains the padding of the other axis. Without
    // a child the padding alone remains.
    double computeMinIntrinsicWidth(double height) override
    {
        return m_padding.horizontal() +
               (child() ? child()->minIntrinsicWidth(across(height, m_padding.vertical())) : 0.0);
    }
    double computeMaxIntrinsicWidth(double height) override
    {
        return m_padding.horizontal() +
               (child() ? child()->maxIntrinsicWidth(across(height, m_padding.vertical())) : 0.0);
    }
    double computeMinIntrinsicHeight(double width) override
    {
        return m_padding.vertical() +
               (child() ? child()->minIntrinsicHeight(across(width, m_padding.horizontal())) : 0.0);
    }
    double computeMaxIntrinsicHeight(double width) override
    {
        return m_padding.vertical() +
               (child() ? child()->maxIntrinsicHeight(across(width, m_padding.horizontal())) : 0.0);
    }

private:
    // The floor at zero keeps the child from being asked about a negative extent: 20 with padding
    // 24 gives 0. An infinite extent stays infinite.
    [[nodiscard]] static double across(double extent, double padding)
    {
        return std::max(0.0, extent - padding);
    }
    // Constrains once more after adding the padding, since the padding alone can exceed the room:
    // 48 of side padding under a maximum width of 30 gives 30.
    [[nodiscard]] QSizeF outerSize(const toolkit::BoxConstraints& constraints, QSizeF content) const
    {
        return constraints.constrain(
            {content.width() + m_padding.horizontal(), content.height() + m_padding.vertical()});
    }

    toolkit::EdgeInsets m_padding;
};

// Applies the padding inside a style's background, so it is used only when there is a background
// builder; otherwise the surface pads the content itself.
class ButtonContent final : public toolkit::RenderComponent {
public:
    ButtonContent(toolkit::EdgeInsets padding, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_padding(padding)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderButtonContent>(m_padding);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        // The cast relies on createRenderBox of this same class having made the box.
        static_cast<RenderButtonContent&>(box).setPadding(m_padding);
    }

private:
    toolkit::EdgeInsets m_padding;
};

// A colour for enabled controls with its disabled form.
ColorValue enabledOr(toolkit::Color enabled, toolkit::Color disabled)
{
    // The first matching entry wins and the empty condition matches any state, so the disabled
    // entry has to come first.
    return ColorValue::firstOf({{{InteractionState::Disabled}, disabled}, {{}, enabled}});
}

// What a styled button reads from the scopes above it. Its dependencies outlive its builds, so
// it is read again only when one of those scopes changes, not on every build.
struct StyledButtonAmbient {
    // Null until the first refresh, so nothing may build from this before then.
    const ThemeData* theme = nullptr;
    toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight;
    double textScale = 1.0;
    // Null without a button theme above.
    std::shared_ptr<const ButtonThemeData> buttons;
    // The kind's default style for the variant it was taken for; none after a change above.
    std::shared_ptr<const ButtonStyle> defaultStyle;
    // The value -1 stands for no variant, so the next request for a default style goes to the
    // cache.
    int defaultVariant = -1;

    // Reading the scopes here also registers the button as their dependent, so a later change in
    // one of them leads back to this method.
    void refresh(toolkit::BuildContext& context)
    {
        theme = &Theme::of(context);
        direction = toolkit::DirectionScope::of(context);
        textScale = toolkit::MediaScope::textScaleOf(context);
        const auto* scope = context.dependOnInherited<ButtonTheme>();
        buttons = scope ? scope->data() : nullptr;
        // The theme or text scale may have changed while the variant stayed the same, so a
        // comparison of variants alone would keep a stale style. Dropping both forces a new
        // lookup.
        defaultStyle.reset();
        defaultVariant = -1;
    }
};

// Borrows what the button and its state hold rather than copying it: every copy of a shared
// pointer is a locked instruction.
struct StyledButtonConfig {
    // The button's own style, first in the chain; null when it has none.
    std::shared_ptr<const ButtonStyle> style;
    std::optional<ButtonStyle> themeStyle;
    // Refers to the field inside the ambient, so a config is good only for the build that made it
    // and must not be kept across a refresh.
    const std::shared_ptr<const ButtonStyle>& defaultStyle;
    std::function<void()> onPressed;
    bool selected = false;
    std::optional<QString> tooltip;
    const ThemeData* theme = nullptr;
    // The button's own content, or `made` when the button puts its parts together.
    const toolkit::ComponentPtr* content = nullptr;
};

// What a button's press surface is built from: the chain of three styles, the callback and the
// content; made from the button and what it reads above on every build, in `made` the content
// it puts together.
StyledButtonConfig styledButtonConfigOf(const LabelButton& button, toolkit::BuildContext& context,
                                        StyledButtonAmbient& ambient, toolkit::ComponentPtr& made);
StyledButtonConfig styledButtonConfigOf(const IconButton& button, toolkit::BuildContext& context,
                                        StyledButtonAmbient& ambient, toolkit::ComponentPtr& made);
// Label buttons have no selected state; this overload lets the shared template ask either kind the
// same question.
bool styledButtonSelected(const LabelButton&)
{
    return false;
}
bool styledButtonSelected(const IconButton& button)
{
    // An unset value counts as not selected.
    return button.options().isSelected.value_or(false);
}

// Turns a button's chain of three styles and the live interaction states into one press surface,
// which the button shows itself rather than through a PressSurface under it. The surface reports
// its states into this button's controller, so every state-dependent value follows hover, focus
// and presses.
template <typename Button>
class StyledButtonState final : public toolkit::StateOf<Button> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Owns content put together during this build. The config may point at it, so it must live
        // until the surface has been built.
        toolkit::ComponentPtr content;
        StyledButtonConfig config =
            styledButtonConfigOf(this->component(), context, m_ambient, content);
        const InteractionStateSet& states = m_states.states();
        const toolkit::TextDirection direction = m_ambient.direction;
        const ResolvedLook& look = lookFor(config, states, direction, *config.theme);

        // The surface pads and centres the content itself unless a background sits between the
        // two, which then covers the padding too.
        const bool surfacePads = !look.background;
        if (!surfacePads) {
            // The config's content may point at this very variable. The wrapper takes its own copy
            // of the pointer before the assignment replaces it, and the config is pointed at the
            // wrapped result below.
            content = std::make_shared<ButtonContent>(look.padding, *config.content);
            content = (*look.background)(context, states, std::move(content));
            config.content = &content;
        }

        // The surface's options are changed in place: most builds keep the look.
        InteractionStatesController* const statesBefore = m_surface.statesController;
        // Compares pointers, not values. The old look is still held here, so a new one cannot turn
        // up at the same address. A look resolved afresh is a new object and is copied in even if
        // its values are equal.
        if (m_surfaceLook != m_look) {
            m_surfaceLook = m_look;
            m_surface.color = look.color;
            m_surface.shape = look.shape;
            m_surface.pressLook = look.pressLook;
            m_surface.side = look.side;
            m_surface.ringStandsOff = look.ringStandsOff;
            m_surface.foregroundColor = look.foreground;
            m_surface.iconSize = look.iconSize;
            m_surface.textStyle = look.textStyle;
            m_surface.constraints = look.constraints;
            m_surface.minTapSize = look.minTapSize;
            m_surface.showHoverTint = look.showHoverTint;
        }
        // From here on the values come from the button or this build rather than from the look, so
        // they are set even when the look has not changed.
        m_surface.onPressed = std::move(config.onPressed);
        m_surface.selected = config.selected;
        m_surface.statesController = &m_states;
        m_surface.reportsHover = true;
        // With a background the padding is already inside the content; giving it to the surface
        // too would apply it twice.
        m_surface.padding = surfacePads ? look.padding : toolkit::EdgeInsets{};
        m_surface.tightChild = !surfacePads;
        m_surface.clipChild = look.background != nullptr;
        m_surface.focusOnShape = true;
        // The core gets the new options together with the controller they held before, and must
        // have them before it builds.
        m_core.update(m_surface, statesBefore);
        toolkit::ComponentPtr surface =
            m_core.build(context, {*config.theme, direction}, m_surface, *config.content);
        // Around the surface, not inside it: the surface leaves a press to any pointer target
        // within, and the tooltip's own detectors would take every press from the button.
        if (config.tooltip)
            return std::make_shared<Tooltip>(*config.tooltip, std::move(surface));
        return surface;
    }

protected:
    // The controller is filled before the subscription exists, so the starting states do not call
    // setState. The core starts with just the callback and the controller: the look depends on
    // scopes that have not been read yet, and the first build supplies the rest.
    void initState() override
    {
        sync();
        m_surface.onPressed = this->component().options().onPressed;
        m_surface.statesController = &m_states;
        m_core.init(m_surface);
        m_subscription = toolkit::ListenerSubscription(m_states, [this] { this->setState(); });
    }
    void didChangeDependencies() override
    {
        // The ambient is refreshed first, so the next build finds the new theme, direction and
        // text scale.
        m_ambient.refresh(this->context());
        m_core.didChangeDependencies();
    }
    void didUpdateComponent(const toolkit::Component&) override { sync(); }
    void dispose() override
    {
        m_core.dispose();
        m_subscription.reset();
    }

private:
    // Writes the two states that come from the button itself; the surface supplies the others. It
    // runs at the start and whenever the component is replaced, so a button that loses its
    // callback turns disabled at the next update.
    void sync()
    {
        m_states.update(InteractionState::Disabled, !this->component().options().onPressed);
        m_states.update(InteractionState::Selected, styledButtonSelected(this->component()));
    }

    // What the chain of styles gives for some states and a text direction.
    struct ResolvedLook {
        toolkit::EdgeInsets padding;
        std::optional<toolkit::Color> color;
        std::shared_ptr<const toolkit::ShapeBorder> shape;
        PressLook pressLook = PressLook::Tint;
        toolkit::BorderSide side = toolkit::BorderSide::none();
        RingStandsOff ringStandsOff = RingStandsOff::No;
        std::optional<toolkit::Color> foreground;
        std::optional<double> iconSize;
        std::shared_ptr<const toolkit::TextStyle> textStyle;
        toolkit::BoxConstraints constraints;
        QSizeF minTapSize;
        bool showHoverTint = true;
        const ButtonBackgroundBuilder* background = nullptr;
    };

    // The default style a look was resolved from, by identity, and what it was resolved for.
    struct SharedLookKey {
        // Weak, so a cached look does not keep its default style alive. The weak pointer does keep
        // the style's control block, so a later style cannot pass for one that is gone.
        std::weak_ptr<const ButtonStyle> style;
        InteractionStateSet states;
        toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight;

        bool operator==(const SharedLookKey& other) const
        {
            // Two pointers match when neither orders before the other by owner. Unlike locking and
            // comparing addresses, this also works for a style that has expired.
            return !style.owner_before(other.style) && !other.style.owner_before(style) &&
                   states == other.states && direction == other.direction;
        }
    };

    // One cache per thread needs no lock, and each button type has its own because this is a
    // static member of the template.
    static ThemeCache<SharedLookKey, ResolvedLook>& sharedLooks()
    {
        thread_local ThemeCache<SharedLookKey, ResolvedLook> cache;
        return cache;
    }

    // A button styled by its kind's default alone, the common case, resolves the same look for
    // the same states on every build, and so does every other such button: that look is kept
    // and shared. Styles of its own or of a theme are resolved every time.
    const ResolvedLook& lookFor(const StyledButtonConfig& config, const InteractionStateSet& states,
                                toolkit::TextDirection direction, const ThemeData& theme)
    {
        // Only a look that comes from nothing but the default can be shared, since the cache key
        // names no other style.
        const bool defaultOnly = !config.style && !config.themeStyle;
        // The quick path skips even the cache lookup. After a build with other styles m_lookStyle
        // is null, which cannot equal a default style, so a leftover look is not reused by
        // mistake.
        if (defaultOnly && m_lookStyle == config.defaultStyle && m_lookStates == states &&
            m_lookDirection == direction)
            return *m_look;
        const auto resolve = [&] {
            // The order is the order of precedence: the button's own style, the theme's, then the
            // kind's default, which is passed by reference because it must exist.
            const ButtonStyleChain chain(config.style.get(),
                                         config.themeStyle ? &*config.themeStyle : nullptr,
                                         *config.defaultStyle);
            return resolveLook(chain, states, direction);
        };
        m_look = defaultOnly
                     ? sharedLooks().get(theme, {config.defaultStyle, states, direction}, resolve)
                     : std::make_shared<const ResolvedLook>(resolve());
        m_lookStyle = defaultOnly ? config.defaultStyle : nullptr;
        m_lookStates = states;
        m_lookDirection = direction;
        return *m_look;
    }

    // Flattens the chain into plain values for one set of states and one direction. Values that
    // depend on the states go through resolve, the rest through plain.
    static ResolvedLook resolveLook(const ButtonStyleChain& chain,
                                    const InteractionStateSet& states,
                                    toolkit::TextDirection direction)
    {
        const auto density = chain.plain(&ButtonStyle::visualDensity);
        const auto padding = chain.plain(&ButtonStyle::padding);
        const auto tapTargetSize = chain.plain(&ButtonStyle::tapTargetSize);
        const auto pressLook = chain.plain(&ButtonStyle::pressLook);
        const auto ringStandsOff = chain.plain(&ButtonStyle::ringStandsOff);
        const auto shape = chain.shape();
        // These six are dereferenced below without further checks. Both default styles set them
        // all, and a new default style must do the same.
        Q_ASSERT(density && padding && tapTargetSize && pressLook && ringStandsOff && shape);
        const VisualDensity::Offset adjustment = density->baseSizeAdjustment();

        // Asks what the overlay would be under the pointer, whether or not the pointer is there
        // now. The answer therefore stays the same as the pointer comes and goes.
        InteractionStateSet hovered = states;
        hovered.set(InteractionState::Hovered, true);
        const auto hoverOverlay = chain.resolve(&ButtonStyle::overlayColor, hovered);

        ResolvedLook look;
        look.padding = densityPadding(padding->resolve(direction), *density);
        look.color = backgroundColor(chain, states);
        look.shape = shape;
        look.pressLook = *pressLook;
        look.side = chain.resolve(&ButtonStyle::side, states).value_or(toolkit::BorderSide::none());
        look.ringStandsOff = *ringStandsOff;
        look.foreground = chain.resolve(&ButtonStyle::foregroundColor, states);
        look.iconSize = chain.plain(&ButtonStyle::iconSize);
        if (auto textStyle = chain.plain(&ButtonStyle::textStyle))
            look.textStyle = std::make_shared<const toolkit::TextStyle>(std::move(*textStyle));
        look.constraints = constraints(chain, *density);
        // Unless the style shrink-wraps, the tap area starts at 48 on each axis and moves with the
        // density: an adjustment of -8 gives 40.
        look.minTapSize = *tapTargetSize == TapTargetSize::ShrinkWrap
                              ? QSizeF()
                              : QSizeF(48 + adjustment.dx, 48 + adjustment.dy);
        // A style with a visible hover overlay has it mixed into the surface colour already, so
        // the surface's own tint is switched off to avoid colouring the hover twice.
        look.showHoverTint = !(hoverOverlay && hoverOverlay->alpha() > 0);
        look.background = chain.backgroundBuilder();
        return look;
    }

    // Lays the overlay for the current states over the background. An overlay of alpha 0.1 on an
    // opaque colour gives a tenth of the overlay and nine tenths of the background. Without a
    // background colour the base is fully transparent.
    static toolkit::Color backgroundColor(const ButtonStyleChain& chain,
                                          const InteractionStateSet& states)
    {
        const toolkit::Color background =
            chain.resolve(&ButtonStyle::backgroundColor, states).value_or(toolkit::Color(0));
        const auto overlay = chain.resolve(&ButtonStyle::overlayColor, states);
        if (overlay && overlay->alpha() > 0)
            return toolkit::Color::alphaBlend(*overlay, background);
        return background;
    }

    // Starts from the minimum and maximum adjusted for density, then pins each axis that has a
    // finite fixed size. An infinite extent leaves its axis free: with a range from 64x40 up and
    // no density change, a fixed size of 200 by infinity gives width 200 and height from 40 up.
    static toolkit::BoxConstraints constraints(const ButtonStyleChain& chain,
                                               const VisualDensity& density)
    {
        const QSizeF minimum = chain.plain(&ButtonStyle::minimumSize).value_or(QSizeF());
        const QSizeF maximum = chain.plain(&ButtonStyle::maximumSize)
                                   .value_or(QSizeF(toolkit::kInfinity, toolkit::kInfinity));
        toolkit::BoxConstraints constraints = effectiveConstraints(
            {minimum.width(), maximum.width(), minimum.height(), maximum.height()}, density);
        if (const auto fixed = chain.plain(&ButtonStyle::fixedSize)) {
            // The limits win over the fixed size: a fixed width of 50 under a minimum of 64
            // becomes 64. Both axes are clamped before either is pinned.
            const QSizeF size = constraints.constrain(*fixed);
            if (std::isfinite(fixed->width()))
                constraints.minWidth = constraints.maxWidth = size.width();
            if (std::isfinite(fixed->height()))
                constraints.minHeight = constraints.maxHeight = size.height();
        }
        return constraints;
    }

    // Declared before the subscription and the core, so it is destroyed after both of them.
    InteractionStatesController m_states;
    toolkit::ListenerSubscription m_subscription;
    StyledButtonAmbient m_ambient;
    std::shared_ptr<const ResolvedLook> m_look;
    // What m_look was resolved for; no style while it was resolved from more than the default.
    std::shared_ptr<const ButtonStyle> m_lookStyle;
    InteractionStateSet m_lookStates;
    toolkit::TextDirection m_lookDirection = toolkit::TextDirection::LeftToRight;
    // The look the surface's options were last given.
    std::shared_ptr<const ResolvedLook> m_surfaceLook;
    // The options of the last build, which the core reads until the next.
    PressSurfaceOptions m_surface;
    // Declared last and so destroyed first, while the options and the controller it works with
    // still exist.
    PressSurfaceCore m_core{*this};
};

double interpolate(double from, double to, double t)
{
    return from + (to - from) * t;
}

DirectionalInsets interpolate(const DirectionalInsets& from, const DirectionalInsets& to, double t)
{
    return {interpolate(from.start, to.start, t), interpolate(from.top, to.top, t),
            interpolate(from.end, to.end, t), interpolate(from.bottom, to.bottom, t)};
}

// Picks the insets for scales 1, 2 and 3 and lets scaledPadding blend them, so side padding
// shrinks as text grows. Braced values run start, top, end, bottom. A filled button without an
// icon has 24 at the sides at scale 1, 18 at 1.5 and 12 at 2.
DirectionalInsets labelPadding(ButtonKind kind, bool withIcon, double scale)
{
    using I = DirectionalInsets;
    if (kind == ButtonKind::Text) {
        return withIcon
                   ? scaledPadding({12, 8, 16, 8}, I::symmetric(4, 0), I::symmetric(4, 0), scale)
                   : scaledPadding(I::symmetric(12, 8), I::symmetric(8, 0), I::symmetric(4, 0),
                                   scale);
    }
    return withIcon
               ? scaledPadding({16, 0, 24, 0}, {8, 0, 12, 0}, {4, 0, 6, 0}, scale)
               : scaledPadding(I::symmetric(24, 0), I::symmetric(12, 0), I::symmetric(6, 0), scale);
}

// Reads the theme, the text scale and the text style from the context. Anything else it came to
// depend on would also have to enter the cache key, or buttons would share a style that does not
// fit them.
ButtonStyle labelDefaultStyle(toolkit::BuildContext& context, ButtonKind kind, bool withIcon)
{
    const ThemeData& theme = Theme::of(context);
    const ColorScheme& scheme = theme.colorScheme();
    const toolkit::Color disabledForeground = role(scheme.onSurface).withAlpha(kDisabledForeground);
    const toolkit::Color disabledFill = role(scheme.onSurface).withAlpha(kDisabledBackground);
    const toolkit::TextStyle text = resolveTextStyle(AppTextStyle::Subheadline, context, true);
    // Combines the user's text scale with the font size relative to 14. A scale of 1.5 with a 16
    // font gives about 1.71, which brings side padding of 24 down to about 15.4.
    const double scale = toolkit::MediaScope::textScaleOf(context) *
                         text.fontSize.value_or(kBaseFontSize) / kBaseFontSize;

    ButtonStyle style;
    const bool filled = kind == ButtonKind::Filled;
    style.foregroundColor =
        enabledOr(role(filled ? scheme.onPrimary : scheme.primary), disabledForeground);
    style.backgroundColor =
        filled ? enabledOr(role(scheme.primary), disabledFill) : ColorValue::all(toolkit::Color(0));
    // A disabled outline uses the same faint colour as a disabled fill; the other kinds state
    // explicitly that they have no border.
    style.side = kind == ButtonKind::Outlined
                     ? StateValue<toolkit::BorderSide>::firstOf(
                           {{{InteractionState::Disabled}, toolkit::BorderSide{disabledFill, 1.0}},
                            {{}, toolkit::BorderSide{role(scheme.outline), 1.0}}})
                     : StateValue<toolkit::BorderSide>::all(toolkit::BorderSide::none());
    style.ringStandsOff = filled ? RingStandsOff::Yes : RingStandsOff::No;
    style.textStyle = text;
    style.shape = capsule();
    style.padding = labelPadding(kind, withIcon, scale);
    style.minimumSize = QSizeF(64, 40);
    style.maximumSize = QSizeF(toolkit::kInfinity, toolkit::kInfinity);
    style.iconSize = 18;
    style.visualDensity = theme.visualDensity();
    style.tapTargetSize = theme.tapTargetSize();
    style.pressLook = PressLook::Tint;
    return style;
}

// Does not read the text scale, which is why its cache key can use a constant one. It sets no
// side, so resolveLook falls back to no border.
ButtonStyle iconDefaultStyle(toolkit::BuildContext& context, bool filled)
{
    const ThemeData& theme = Theme::of(context);
    const ColorScheme& scheme = theme.colorScheme();
    const toolkit::Color disabledForeground = role(scheme.onSurface).withAlpha(kDisabledForeground);
    const toolkit::Color disabledFill = role(scheme.onSurface).withAlpha(kDisabledBackground);
    const toolkit::Color primary = role(scheme.primary);
    const toolkit::Color onPrimary = role(scheme.onPrimary);
    const toolkit::Color variant = role(scheme.onSurfaceVariant);

    ButtonStyle style;
    // Captures by value because the style outlives this call in the cache. The order of the tests
    // matters: disabled beats everything, and a filled button keeps one colour whether selected or
    // not.
    style.foregroundColor = ColorValue::from([=](const InteractionStateSet& states) {
        if (states.contains(InteractionState::Disabled))
            return disabledForeground;
        if (filled)
            return onPrimary;
        return states.contains(InteractionState::Selected) ? primary : variant;
    });
    style.backgroundColor =
        filled ? enabledOr(primary, disabledFill) : ColorValue::all(toolkit::Color(0));
    style.shape = capsule();
    style.padding = DirectionalInsets::symmetric(8, 8);
    // Agrees with the padding and icon size: 8 + 24 + 8 = 40.
    style.minimumSize = QSizeF(40, 40);
    style.maximumSize = QSizeF(toolkit::kInfinity, toolkit::kInfinity);
    style.iconSize = 24;
    // A default density instead of the theme's, so the theme's density does not resize icon
    // buttons, unlike label buttons.
    style.visualDensity = VisualDensity{};
    style.tapTargetSize = theme.tapTargetSize();
    style.pressLook = PressLook::Tint;
    style.ringStandsOff = RingStandsOff::No;
    return style;
}

// What a default style depends on besides the theme: the text scale and what kind of button
// asks. Making one costs more than the rest of a button's build, so each is made once.
struct DefaultStyleKey {
    double textScale = 1.0;
    int variant = 0;

    // The text scale is compared exactly, so any difference in scale makes a separate entry.
    bool operator==(const DefaultStyleKey&) const = default;
};

ThemeCache<DefaultStyleKey, ButtonStyle>& defaultStyleCache()
{
    thread_local ThemeCache<DefaultStyleKey, ButtonStyle> cache;
    return cache;
}

// The button keeps the default style it was last handed while its variant and what it reads
// above stay.
const std::shared_ptr<const ButtonStyle>& sharedLabelDefaultStyle(toolkit::BuildContext& context,
                                                                  StyledButtonAmbient& ambient,
                                                                  ButtonKind kind, bool withIcon)
{
    // Packs kind and icon into one number, with the icon in the lowest bit: a kind of value 1 with
    // an icon gives 3.
    const int variant = static_cast<int>(kind) * 2 + int(withIcon);
    if (ambient.defaultVariant != variant) {
        ambient.defaultStyle =
            defaultStyleCache().get(*ambient.theme, {ambient.textScale, variant},
                                    [&] { return labelDefaultStyle(context, kind, withIcon); });
        ambient.defaultVariant = variant;
    }
    return ambient.defaultStyle;
}

const std::shared_ptr<const ButtonStyle>&
sharedIconDefaultStyle(toolkit::BuildContext& context, StyledButtonAmbient& ambient, bool filled)
{
    // An offset that keeps icon buttons apart from the label variants, as both use the same cache.
    constexpr int kIconVariants = 100;
    const int variant = kIconVariants + int(filled);
    if (ambient.defaultVariant != variant) {
        // The constant scale of 1.0 lets icon buttons at different text scales share one style per
        // theme and fill.
        ambient.defaultStyle = defaultStyleCache().get(
            *ambient.theme, {1.0, variant}, [&] { return iconDefaultStyle(context, filled); });
        ambient.defaultVariant = variant;
    }
    return ambient.defaultStyle;
}

// Returns a copy. An empty result for a label button leaves the theme out of the chain, which is
// what lets lookFor share its look.
std::optional<ButtonStyle> themeStyleOf(const ButtonThemeData& theme, ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::Text:
        return theme.text;
    case ButtonKind::Filled:
        return theme.filled;
    case ButtonKind::Outlined:
        return theme.outlined;
    case ButtonKind::Icon:
        return theme.icon;
    }
    return std::nullopt;
}

} // namespace

// Piecewise linear between the three sets and flat outside them. Exactly 2 falls into the third
// branch with t = 0 and gives atTwo; 2.5 between 12 and 6 gives 9; 3 and above give atThree.
DirectionalInsets scaledPadding(const DirectionalInsets& atOne, const DirectionalInsets& atTwo,
                                const DirectionalInsets& atThree, double scale)
{
    if (scale <= 1)
        return atOne;
    if (scale < 2)
        return interpolate(atOne, atTwo, scale - 1);
    if (scale < 3)
        return interpolate(atTwo, atThree, scale - 2);
    return atThree;
}

// Makes a new style on each call, without the cache. The icon flag is ignored for icon buttons,
// and the fill flag for all other kinds.
ButtonStyle defaultButtonStyle(toolkit::BuildContext& context, ButtonKind kind, bool withIcon,
                               bool iconFilled)
{
    return kind == ButtonKind::Icon ? iconDefaultStyle(context, iconFilled)
                                    : labelDefaultStyle(context, kind, withIcon);
}

namespace {

const ButtonThemeData& buttonThemeOf(const StyledButtonAmbient& ambient)
{
    // A static empty theme, so the returned reference stays valid when there is no button theme
    // above.
    static const ButtonThemeData kNone;
    return ambient.buttons ? *ambient.buttons : kNone;
}

StyledButtonConfig styledButtonConfigOf(const LabelButton& button, toolkit::BuildContext& context,
                                        StyledButtonAmbient& ambient, toolkit::ComponentPtr& made)
{
    const LabelButtonOptions& options = button.options();
    const toolkit::ComponentPtr* content = &button.label();
    if (options.icon) {
        // Looks only at the button's own style for a font size, not at the theme's or the
        // default's.
        const double fontSize = options.style && options.style->textStyle
                                    ? options.style->textStyle->fontSize.value_or(kBaseFontSize)
                                    : kBaseFontSize;
        // Clamped so the gap between icon and label stays between 8 and 4: a text scale of 1.5 at
        // font size 14 gives t = 0.5 and a gap of 6, and beyond 2 it stays at 4.
        const double t = std::clamp(ambient.textScale * fontSize / kBaseFontSize, 1.0, 2.0) - 1;
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.spacing = interpolate(8, 4, t);
        // The row takes only the width it needs, so the button does not stretch, and the flexible
        // label gives way when room is short while the icon keeps its size.
        made = toolkit::Flex::row(
            {options.icon, std::make_shared<toolkit::Flexible>(button.label())}, row);
        content = &made;
    }
    return {options.style,
            themeStyleOf(buttonThemeOf(ambient), button.kind()),
            sharedLabelDefaultStyle(context, ambient, button.kind(), options.icon != nullptr),
            options.onPressed,
            false,
            std::nullopt,
            ambient.theme,
            content};
}

StyledButtonConfig styledButtonConfigOf(const IconButton& button, toolkit::BuildContext& context,
                                        StyledButtonAmbient& ambient, toolkit::ComponentPtr&)
{
    const IconButtonOptions& options = button.options();
    std::shared_ptr<const ButtonStyle> own = options.style;
    // A size or padding given directly is folded into a new style, since the button's own style is
    // shared and const. Such a button then has a style of its own even if it was given none.
    if (options.iconSize || options.padding) {
        ButtonStyle sized;
        sized.iconSize = options.iconSize;
        sized.padding = options.padding;
        own = std::make_shared<const ButtonStyle>((own ? *own : ButtonStyle{}).merge(sized));
    }
    const toolkit::IconThemeData icons = explicitIconThemeOf(context);
    ButtonStyle iconTheme;
    if (icons.color)
        iconTheme.foregroundColor = ColorValue::all(*icons.color);
    iconTheme.iconSize = icons.size;
    // Passed on even when neither the theme nor the icon theme sets anything, so icon buttons
    // resolve their look on every build instead of taking the shared one.
    const ButtonStyle themeStyle = themeStyleOf(buttonThemeOf(ambient), ButtonKind::Icon)
                                       .value_or(ButtonStyle{})
                                       .merge(iconTheme);
    const bool selected = styledButtonSelected(button);
    // The selected icon is used only when the button is selected and has one; otherwise the normal
    // icon stays. Either way the pointer leads into the button's options, so the button must
    // outlive the config.
    return {std::move(own),
            themeStyle,
            sharedIconDefaultStyle(context, ambient, options.filled),
            options.onPressed,
            selected,
            options.tooltip,
            ambient.theme,
            selected && options.selectedIcon ? &options.selectedIcon : &options.icon};
}

} // namespace

// The state template has internal linkage, so createState for both button types has to be defined
// where the template is visible.
std::unique_ptr<toolkit::State> LabelButton::createState() const
{
    return std::make_unique<StyledButtonState<LabelButton>>();
}

std::unique_ptr<toolkit::State> IconButton::createState() const
{
    return std::make_unique<StyledButtonState<IconButton>>();
}

} // namespace lumiq
