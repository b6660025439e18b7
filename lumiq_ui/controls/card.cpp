/*
 * Shows a card as a press surface, handles the Right key for a card's inner actions, and lays out
 * a header row with a title and optional actions. When a scope above changes, CardState rereads
 * its ambient values and drops the content look; build then picks the colours, wraps the child in
 * a CardContentScope, fills the surface options and passes them to the press core. The content
 * look and the rounded shape are kept between builds, so an unchanged rebuild hands on the same
 * objects.
 */
#include "lumiq_ui/controls/card.h"

#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/press/press_surface_core.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/ancestor_components.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/focus_traversal_policy.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <array>

namespace lumiq {
namespace {

constexpr double kDefaultRadius = 16;
constexpr double kDisabledContent = 0.38;
constexpr double kCardIconSize = 20;

struct CardLook {
    toolkit::Color background;
    toolkit::Color icon;
    toolkit::Color text;
};

// Background and content colours are chosen separately. For the background, error beats a selected
// fill, which beats the raised level. For the content, a card with neither a tap action nor
// readOnly is dimmed first, whatever its background: an error card of that kind has errorContainer
// behind onSurface at 0.38. A read-only card without a tap action keeps full colours.
CardLook lookOf(const CardOptions& options, SurfaceLevel raised, const ColorScheme& scheme)
{
    const bool filled = options.selected && options.fillSelected;
    CardLook look;
    look.background = toolkit::Color(options.error ? scheme.errorContainer
                                     : filled      ? scheme.primary
                                                   : colorIn(raised, scheme));
    if (!options.onTap && !options.readOnly) {
        look.icon = look.text = toolkit::Color(scheme.onSurface).withAlpha(kDisabledContent);
    } else if (options.error) {
        look.icon = look.text = toolkit::Color(scheme.onErrorContainer);
    } else if (filled) {
        look.icon = look.text = toolkit::Color(scheme.onPrimary);
    } else {
        look.icon = toolkit::Color(scheme.primary);
        look.text = toolkit::Color(scheme.onSurfaceVariant);
    }
    return look;
}

// Depth first, children before their parent.
toolkit::FocusNode* firstSkippedFocusable(toolkit::FocusNode& node)
{
    // The starting node itself is not tested; otherwise a focused action that is skipped by
    // traversal would find itself again.
    for (toolkit::FocusNode* child : node.children()) {
        if (toolkit::FocusNode* found = firstSkippedFocusable(*child))
            return found;
        // Skipped by ordinary traversal yet able to take focus: such a node is reached through
        // enterActionOnRight instead.
        if (child->skipTraversal() && child->canRequestFocus())
            return child;
    }
    return nullptr;
}

// The text style, icon theme and surface level a card gives its content, kept by the card while
// they stay, so that a rebuild hands the same object again.
class CardContentLook final {
public:
    // The three scopes get a null child because they serve as values to publish, not as components
    // placed in the tree. CardContentScope holds the real child.
    CardContentLook(toolkit::TextStyle text, toolkit::IconThemeData icons, SurfaceLevel level)
        : m_text(toolkit::DefaultTextStyle::Data::withStyle(std::move(text)), nullptr),
          m_icons(icons, nullptr), m_level(level, nullptr)
    {}

    [[nodiscard]] const toolkit::DefaultTextStyle& text() const { return m_text; }
    [[nodiscard]] const toolkit::IconThemeScope& icons() const { return m_icons; }
    [[nodiscard]] const SurfaceLevelScope& level() const { return m_level; }

private:
    toolkit::DefaultTextStyle m_text;
    toolkit::IconThemeScope m_icons;
    SurfaceLevelScope m_level;
};

// What a card gives its content, in one element instead of one each on every card.
class CardContentScope final : public toolkit::InheritedComponent {
public:
    // Publishes the look under the keys of the three scope types, so content can look up its text
    // style, icon theme or surface level by the usual type. The published pointers lead into the
    // look, which m_look keeps alive as long as this scope.
    CardContentScope(std::shared_ptr<const CardContentLook> look, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_look(std::move(look))
    {
        static const toolkit::InheritedKey kTextKey =
            toolkit::inheritedKeyOf(typeid(toolkit::DefaultTextStyle));
        static const toolkit::InheritedKey kIconKey =
            toolkit::inheritedKeyOf(typeid(toolkit::IconThemeScope));
        static const toolkit::InheritedKey kLevelKey =
            toolkit::inheritedKeyOf(typeid(SurfaceLevelScope));
        m_published = {{{kTextKey, &m_look->text()},
                        {kIconKey, &m_look->icons()},
                        {kLevelKey, &m_look->level()}}};
    }
    CardContentScope(const CardContentScope&) = delete;
    CardContentScope& operator=(const CardContentScope&) = delete;

    [[nodiscard]] std::span<const Published> alsoPublished() const override { return m_published; }
    [[nodiscard]] bool updateShouldNotify(const toolkit::InheritedComponent& old) const override
    {
        const CardContentLook& previous = *static_cast<const CardContentScope&>(old).m_look;
        // The same look object needs no comparison, which is the usual case on a rebuild. A new
        // object with equal values notifies nobody; a difference in one of the three reports a
        // change for the whole scope.
        return m_look.get() != &previous && (m_look->text().updateShouldNotify(previous.text()) ||
                                             m_look->icons().updateShouldNotify(previous.icons()) ||
                                             m_look->level().updateShouldNotify(previous.level()));
    }

private:
    std::shared_ptr<const CardContentLook> m_look;
    std::array<Published, 3> m_published;
};

// Tells whether an IconButton stands above the context, so that enterActionOnRight leaves the key
// alone there.
bool insideIconButton(toolkit::BuildContext& context)
{
    bool inside = false;
    toolkit::visitAncestorComponents<IconButton>(context, [&inside](const IconButton&) {
        inside = true;
        return false;
    });
    return inside;
}

} // namespace

namespace {

// What a card reads from the scopes above it. Its dependencies outlive its builds, so it is
// read again only when one of those scopes changes, not on every build.
struct CardAmbient {
    // Read by every build.
    const ThemeData* theme = nullptr;
    SurfaceLevel raised = SurfaceLevel::Card;
    toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight;
    // Read when the content's look is made.
    toolkit::TextStyle text;
    toolkit::IconThemeData icons;

    // Must run before the first build, which dereferences the theme pointer, and again when a
    // scope changes, since the pointer is borrowed and the other values are copies.
    void refresh(toolkit::BuildContext& context)
    {
        theme = &Theme::of(context);
        raised = raisedSurfaceLevelOf(context);
        text = resolveTextStyle(AppTextStyle::Subheadline, context, true);
        const auto* scope = context.dependOnInherited<toolkit::IconThemeScope>();
        // Without a scope the data is reset, so icons from an earlier scope do not linger.
        icons = scope ? scope->data() : toolkit::IconThemeData{};
        direction = toolkit::DirectionScope::of(context);
    }
};

// A card shows its press surface itself, for one element less than a PressSurface under it.
class CardState final : public toolkit::StateOf<Card> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const CardOptions& options = component().options();
        const ThemeData& theme = *m_ambient.theme;
        const ColorScheme& scheme = theme.colorScheme();
        const SurfaceLevel raised = m_ambient.raised;
        const CardLook look = lookOf(options, raised, scheme);
        // The same condition as in lookOf; the two must stay in step, or the ink would not match
        // the fill.
        const bool filled = options.selected && options.fillSelected;

        // The scope is new on each build, but the look inside is usually the kept one, so the
        // content is not notified.
        toolkit::ComponentPtr content = std::make_shared<CardContentScope>(
            contentLook(look.text, look.icon, raised), component().child());

        const InteractiveSize tapSize = theme.minInteractiveSize();
        PressSurfaceOptions surface;
        surface.color = look.background;
        // A shape of the card's own makes its radius irrelevant.
        surface.shape =
            options.shape ? options.shape : roundedShape(options.radius.value_or(kDefaultRadius));
        surface.pressLook = PressLook::Ink;
        if (options.error)
            surface.focusColor = toolkit::Color(scheme.error);
        // The content colour was chosen to stand on the background, so the ink takes it too:
        // onPrimary on a plain selected fill, onErrorContainer when the card also has an error, as
        // long as it is not dimmed.
        if (filled)
            surface.inkColor = look.text;
        // Missing padding counts as zero but is still adjusted: an adjustment of (4, 4) gives 4 on
        // every side, one of (-4, -4) leaves 0.
        surface.padding =
            densityPadding(options.padding.value_or(toolkit::EdgeInsets{}), theme.visualDensity());
        surface.constraints = buttonConstraints(theme.visualDensity());
        surface.minTapSize = QSizeF(tapSize.width, tapSize.height);
        surface.reportsHover = false;
        if (options.enterActionOnRight)
            surface.onKeyEvent = enterActionOnRight;
        withCallbacks(surface);
        // Read before m_surface is overwritten; afterwards the previous controller would be lost
        // and the core could not compare it with the new one.
        InteractionStatesController* const statesBefore = m_surface.statesController;
        // Stored in the member before the core sees it, because the core goes on reading these
        // options after build returns and a local would be gone.
        m_surface = std::move(surface);
        m_core.update(m_surface, statesBefore);
        return m_core.build(context, {theme, m_ambient.direction}, m_surface, content);
    }

protected:
    void initState() override
    {
        // The ambient values are not read yet, so the look cannot be made here. Callbacks, flags
        // and controller suffice for the core to start with, and the first build then finds the
        // same controller as its previous one.
        withCallbacks(m_surface);
        m_core.init(m_surface);
    }
    void didChangeDependencies() override
    {
        m_ambient.refresh(context());
        // contentLook compares only colours and level. Without this reset, a new ambient font or
        // icon theme with unchanged colours would keep the old look.
        m_contentLook.reset();
        m_core.didChangeDependencies();
    }
    void dispose() override { m_core.dispose(); }

private:
    // What the surface's enabled state and reports follow.
    void withCallbacks(PressSurfaceOptions& surface) const
    {
        const CardOptions& options = component().options();
        surface.onPressed = options.onTap;
        // Read-only disables the surface even when a tap action is set, while lookOf leaves the
        // content undimmed.
        surface.disabled = options.readOnly;
        surface.selected = options.selected;
        surface.statesController = options.statesController;
    }

    // Made anew only when the look's colours or the level change, or a scope above does.
    const std::shared_ptr<const CardContentLook>&
    contentLook(toolkit::Color text, toolkit::Color icon, SurfaceLevel level)
    {
        // The null test covers the first build and the one after a dependency change, when the
        // remembered colours and level may still match.
        if (!m_contentLook || text != m_contentText || icon != m_contentIcon ||
            level != m_contentLevel) {
            // A copy, so that the ambient style keeps its own colour for the next look.
            toolkit::TextStyle style = m_ambient.text;
            style.color = text;
            // The old look is released here but lives on while an earlier CardContentScope still
            // shares it.
            m_contentLook = std::make_shared<const CardContentLook>(
                std::move(style), m_ambient.icons.merge({.color = icon, .size = kCardIconSize}),
                level);
            m_contentText = text;
            m_contentIcon = icon;
            m_contentLevel = level;
        }
        return m_contentLook;
    }

    // The shape of a card without one of its own, kept while its radius stays, so that a rebuild
    // makes no new shape and the surface sees the same one.
    const std::shared_ptr<const toolkit::ShapeBorder>& roundedShape(double radius)
    {
        // The null test is needed because the remembered radius starts at 0: a first card with
        // radius 0 would otherwise match it and get no shape.
        if (!m_roundedShape || radius != m_roundedRadius) {
            m_roundedShape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
                toolkit::BorderRadius::circular(radius));
            m_roundedRadius = radius;
        }
        return m_roundedShape;
    }

    // What every build reads comes first and together, so that a build touches few cache lines.
    std::shared_ptr<const CardContentLook> m_contentLook;
    // This and the next two are the inputs m_contentLook was made from; they mean nothing while it
    // is null.
    toolkit::Color m_contentText;
    toolkit::Color m_contentIcon;
    SurfaceLevel m_contentLevel = SurfaceLevel::Card;
    std::shared_ptr<const toolkit::ShapeBorder> m_roundedShape;
    double m_roundedRadius = 0;
    CardAmbient m_ambient;
    // The options of the last build, which the core reads until the next.
    PressSurfaceOptions m_surface;
    // Declared last, so it is destroyed first, while the options it reads still exist.
    PressSurfaceCore m_core{*this};
};

} // namespace

std::unique_ptr<toolkit::State> Card::createState() const
{
    return std::make_unique<CardState>();
}

// Moves focus from the focused node to its first skipped descendant, or else to the next traversal
// stop. On a card with two skipped buttons, Right focuses the first; a second Right starts from
// that button, finds nothing below it and is ignored, leaving the key to others. The reading
// direction plays no part.
toolkit::KeyEventResult enterActionOnRight(toolkit::FocusNode& node, const toolkit::KeyEvent& event)
{
    using toolkit::KeyEventResult;
    if (event.type != toolkit::KeyEventType::Down || event.logicalKey != Qt::Key_Right)
        return KeyEventResult::Ignored;
    // The given node serves only to reach the manager. The search starts at the primary focus,
    // which may be another node.
    toolkit::FocusManager* manager = node.manager();
    toolkit::FocusNode* primary = manager ? manager->primaryFocus() : nullptr;
    // The context is dereferenced further down for the ancestor check.
    if (!primary || !primary->context())
        return KeyEventResult::Ignored;
    if (toolkit::FocusNode* action = firstSkippedFocusable(*primary)) {
        action->requestFocus();
        return KeyEventResult::Handled;
    }
    // Focus already on an action, or within an icon button, must not jump on to the next stop.
    if (primary->skipTraversal() || insideIconButton(*primary->context()))
        return KeyEventResult::Ignored;
    // Handled only if focus could move, so at the end of the traversal the key stays free for
    // other handlers.
    return manager->traversalPolicy().next(*manager) ? KeyEventResult::Handled
                                                     : KeyEventResult::Ignored;
}

toolkit::ComponentPtr InfoHeader::build(toolkit::BuildContext& context) const
{
    const ColorScheme& scheme = colorSchemeOf(context);
    // Capped at 1, so larger text does not widen the margins while smaller text shrinks them: a
    // factor of 1.3 gives gap 16 and edge 32, one of 0.75 gives 12 and 24.
    const double scale = std::min(halfTextScaleOf(context), 1.0);
    const double gap = 16 * scale;
    const double edge = 32 * scale;
    const bool withActions = !m_actions.empty();
    // With actions, top and bottom give up one gap each, which the action box below takes back
    // through its extra 2 * gap. At scale 1 that is 16 of padding plus 16 inside the box, again
    // 32, and the actions gain room to be taller than the title line.
    const toolkit::EdgeInsets padding{edge, withActions ? edge - gap : edge, edge,
                                      withActions ? edge - gap : edge};

    double actionHeight = Measure::of(context).headlineHeight();
    // The glyph is given no size of its own, so the ambient icon size counts here, or 24 when none
    // is set.
    if (m_info.glyph)
        actionHeight =
            std::max(actionHeight, toolkit::IconThemeScope::of(context).size.value_or(24));

    toolkit::TextStyle headline = resolveTextStyle(AppTextStyle::Headline, context);
    headline.color = toolkit::Color(scheme.onSurfaceVariant).withAlpha(0.8);
    std::vector<toolkit::ComponentPtr> title;
    if (m_info.glyph) {
        title.push_back(std::make_shared<GlyphIcon>(
            m_info.glyph, GlyphIconOptions{.color = toolkit::Color(scheme.onSurfaceVariant)}));
        title.push_back(toolkit::ConstrainedBox::sized(12, std::nullopt));
    }
    toolkit::TextOptions twoLines;
    twoLines.maxLines = 2;
    twoLines.overflow = toolkit::TextOverflow::Ellipsis;
    // Flexible limits the title to the width left beside the glyph, so that it can wrap to two
    // lines and then end in an ellipsis. The title row needs the same in the outer row.
    title.push_back(std::make_shared<toolkit::Flexible>(std::make_shared<TooltipText>(
        std::make_shared<toolkit::Text>(m_info.title, std::move(headline), twoLines))));

    toolkit::FlexOptions titleRow;
    titleRow.mainAxisSize = toolkit::MainAxisSize::Min;
    std::vector<toolkit::ComponentPtr> row{
        std::make_shared<toolkit::Flexible>(toolkit::Flex::row(std::move(title), titleRow)),
        toolkit::ConstrainedBox::sized(8, std::nullopt)};
    if (withActions) {
        toolkit::FlexOptions actions;
        actions.mainAxisSize = toolkit::MainAxisSize::Min;
        actions.mainAxisAlignment = toolkit::MainAxisAlignment::End;
        actions.spacing = 4;
        row.push_back(toolkit::ConstrainedBox::sized(std::nullopt, actionHeight + 2 * gap,
                                                     toolkit::Flex::row(m_actions, actions)));
    }
    toolkit::FlexOptions header;
    // Pushes the actions to the far end; the box of 8 keeps a minimum distance when the title
    // fills its space.
    header.mainAxisAlignment = toolkit::MainAxisAlignment::SpaceBetween;
    return std::make_shared<toolkit::Padding>(padding, toolkit::Flex::row(std::move(row), header));
}

} // namespace lumiq
