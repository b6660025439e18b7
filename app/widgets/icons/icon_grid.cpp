/*
 * Lays icons out as rows of equal tiles inside a scroll view. The scroll view measures its
 * viewport and publishes the width through an inherited scope; each grid reads it, derives columns
 * and cell height, and gives a fixed-height list a builder that makes one row at a time. A row
 * builds its tiles with callbacks bound to their own icons. The width has to travel this way
 * because a component's build sees no constraints, yet the row count depends on the column count.
 */
#include "app/widgets/icons/icon_grid.h"

#include "app/l10n/app_localizations.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/selection_badge.h"
#include "lumiq_ui/navigation/route_motion_hold.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace views::profiles {
namespace {

constexpr double kIconTileDrawnIcon = 40;
constexpr double kIconTileRadius = 16;
constexpr double kIconTileBadge = 22;
// How far the badge sticks out past the square's top and right edges.
constexpr double kIconTileBadgeOverlap = 4;

// The width the grids of one scroll view lay themselves out across: the viewport's.
class IconGridWidthScope final : public toolkit::InheritedComponent {
public:
    IconGridWidthScope(double width, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_width(width)
    {}

    // Registers the caller as a dependent, so a resized viewport rebuilds its grids. Outside a
    // scope the width is 0, which yields a single column of zero width.
    [[nodiscard]] static double of(toolkit::BuildContext& context)
    {
        const auto* scope = context.dependOnInherited<IconGridWidthScope>();
        return scope ? scope->m_width : 0;
    }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        // Grids are told of a new width alone; a scope rebuilt at the same width leaves them be.
        // The cast relies on the old component being a scope too.
        return static_cast<const IconGridWidthScope&>(old).m_width != m_width;
    }

private:
    double m_width;
};

// One icon: its square, the check badge on its corner while selected, its label below.
class IconTile final : public toolkit::StatelessComponent {
public:
    IconTile(models::IconSetIcon icon, bool selected, std::function<void()> onTap,
             std::function<void()> onDelete)
        : m_icon(std::move(icon)), m_selected(selected), m_onTap(std::move(onTap)),
          m_onDelete(std::move(onDelete))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const QString label = iconLabel(l10n::AppLocalizations::of(context), m_icon);

        toolkit::ComponentPtr icon = std::make_shared<toolkit::IconThemeScope>(
            toolkit::IconThemeData{.size = kIconTileDrawnIcon},
            toolkit::ConstrainedBox::sized(
                kIconTileDrawnIcon, kIconTileDrawnIcon,
                std::make_shared<widgets::CommonTargetIcon>(QString::fromStdString(m_icon.url))));
        // The square is larger than the drawn icon, 56 against 40, and the Align centres the icon
        // in it, leaving 8 on each side.
        toolkit::ComponentPtr square = toolkit::ConstrainedBox::sized(
            IconGridLayout::kTileSquare, IconGridLayout::kTileSquare,
            std::make_shared<lumiq::PressSurface>(
                lumiq::PressSurfaceOptions{
                    .color = toolkit::Color(
                        lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), scheme)),
                    .shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
                        toolkit::BorderRadius::circular(kIconTileRadius)),
                    .pressLook = lumiq::PressLook::Ink,
                    .onPressed = m_onTap,
                    .tightChild = true},
                std::make_shared<toolkit::Align>(std::move(icon))));
        // The negative edges push the 22-wide badge 4 past the corner, so across it spans 38 to 60
        // of a 56-wide square. Being positioned, it does not add to the stack's size, and
        // selecting an icon does not shift the label.
        if (m_selected) {
            toolkit::Positioned::Edges corner;
            corner.top = -kIconTileBadgeOverlap;
            corner.right = -kIconTileBadgeOverlap;
            square = std::make_shared<toolkit::Stack>(std::vector<toolkit::ComponentPtr>{
                std::move(square), std::make_shared<toolkit::Positioned>(
                                       corner, std::make_shared<lumiq::SelectionBadge>(
                                                   kIconTileBadge, lumiq::checkGlyph()))});
        }

        toolkit::TextStyle labelStyle =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        labelStyle.color = toolkit::Color(scheme.onSurfaceVariant);
        toolkit::TextOptions oneLine;
        oneLine.align = toolkit::TextAlign::Center;
        // One line without wrapping keeps the label within the single footnote line that the cell
        // height reserves.
        oneLine.maxLines = 1;
        oneLine.overflow = toolkit::TextOverflow::Ellipsis;
        oneLine.softWrap = false;

        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        toolkit::ComponentPtr tile = toolkit::Flex::column(
            {std::move(square),
             toolkit::ConstrainedBox::sized(std::nullopt, IconGridLayout::kLabelGap),
             std::make_shared<toolkit::Text>(label, labelStyle, oneLine)},
            column);

        // The square has its own press handler for the ink; this detector covers the whole tile,
        // so the label and the gap respond as well. Callbacks that were not given stay unset.
        toolkit::GestureCallbacks gestures;
        if (m_onTap)
            gestures.onTap = m_onTap;
        if (m_onDelete) {
            // A long press brings tap details that deletion has no use for, so a wrapper drops
            // them; a secondary tap takes the callback as it is.
            gestures.onLongPress = [onDelete = m_onDelete](const toolkit::TapDetails&) {
                onDelete();
            };
            gestures.onSecondaryTap = m_onDelete;
        }
        // The tooltip gives the label in full where the tile cuts it with an ellipsis.
        return std::make_shared<lumiq::Tooltip>(
            label, std::make_shared<toolkit::GestureDetector>(std::move(gestures), std::move(tile),
                                                              toolkit::HitTestBehavior::Opaque));
    }

private:
    models::IconSetIcon m_icon;
    bool m_selected;
    std::function<void()> m_onTap;
    std::function<void()> m_onDelete;
};

} // namespace

QString iconLabel(const l10n::AppLocalizations& messages, const models::IconSetIcon& icon)
{
    return QString::fromStdString(icon.name.empty() ? messages.localImage() : icon.label());
}

IconGridLayout IconGridLayout::across(double width, double footnoteLineHeight)
{
    const double inner = std::max(0.0, width - 2 * kSideInset);
    IconGridLayout layout;
    // Each tile but the first brings a gap, so adding one gap to the inner width makes every
    // column count as 96. A width of 400 leaves 368, and 376 / 96 rounds up to 4 columns. The
    // small subtraction guards exact fits: a width of 408 gives exactly 4, which a rounding error
    // could otherwise lift to 5.
    layout.columns =
        std::max(1, int(std::ceil((inner + kSpacing) / (kMaxTileWidth + kSpacing) - 1e-9)));
    // The tiles share what the gaps leave: (368 - 24) / 4 = 86. The clamp keeps the width from
    // going negative when the viewport is narrower than the insets.
    layout.tileWidth = std::max(0.0, (inner - kSpacing * (layout.columns - 1)) / layout.columns);
    layout.cellHeight = kTileSquare + kLabelGap + footnoteLineHeight;
    return layout;
}

toolkit::ComponentPtr SliverIconGrid::build(toolkit::BuildContext& context) const
{
    const IconGridLayout layout = IconGridLayout::across(
        IconGridWidthScope::of(context),
        lumiq::Measure::of(context).lineHeight(lumiq::AppTextStyle::Footnote));
    const int count = int(m_icons.size());
    // Rounds up, so 10 icons in 4 columns take 3 rows, and no icons take none.
    const int rows = (count + layout.columns - 1) / layout.columns;
    // Shared by the rows built later, as the grid scrolls.
    auto icons = std::make_shared<const std::vector<models::IconSetIcon>>(m_icons);
    toolkit::SliverChildBuilderDelegate delegate;
    delegate.childCount = rows;
    // Rows are built after this method has returned, so the builder captures values and holds
    // nothing of the component itself.
    delegate.builder = [icons, layout, selected = m_selected, onSelect = m_onSelect,
                        onDelete = m_onDelete](toolkit::BuildContext&, int row) {
        std::vector<toolkit::ComponentPtr> cells;
        const int first = row * layout.columns;
        for (int column = 0; column < layout.columns; ++column) {
            if (column > 0)
                cells.push_back(toolkit::ConstrainedBox::sized(IconGridLayout::kSpacing, 0));
            const int index = first + column;
            if (index >= int(icons->size())) {
                // Places past the last icon keep a tile's width but no height: with 10 icons in 4
                // columns, the third row has two tiles and two blanks, and is as wide as a full
                // row.
                cells.push_back(toolkit::ConstrainedBox::sized(layout.tileWidth, 0));
                continue;
            }
            const models::IconSetIcon& icon = (*icons)[std::size_t(index)];
            std::function<void()> tap;
            // The icon is copied into the callback, which therefore does not depend on the shared
            // list. An absent handler leaves the tile's callback empty, so the tile attaches no
            // gesture for it.
            if (onSelect)
                tap = [onSelect, icon] { onSelect(icon); };
            std::function<void()> remove;
            if (onDelete)
                remove = [onDelete, icon] { onDelete(icon); };
            // An empty selection means that nothing is selected; without that check an icon with
            // an empty address would carry the badge.
            cells.push_back(toolkit::ConstrainedBox::sized(
                layout.tileWidth, layout.cellHeight,
                std::make_shared<IconTile>(icon, !selected.empty() && icon.url == selected,
                                           std::move(tap), std::move(remove))));
        }
        toolkit::FlexOptions line;
        line.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        // The gap along the grid sits below each row, inside its fixed extent. A row keeps its
        // own picture: scrolled, the grid moves the rows' pictures rather than recording every
        // tile, label and icon it shows again on every frame.
        return std::make_shared<toolkit::RepaintBoundary>(std::make_shared<toolkit::Align>(
            toolkit::Flex::row(std::move(cells), line), toolkit::Alignment::topLeft));
    };
    // The padding must match the side insets subtracted when the columns were worked out, or the
    // rows would not fit. A fixed extent lets the list find the rows in view from the scroll
    // offset without laying out those before them: a footnote line of 16 gives cells of 78 and
    // rows of 86.
    return std::make_shared<toolkit::SliverPadding>(
        toolkit::EdgeInsets::symmetric(IconGridLayout::kSideInset, 0),
        std::make_shared<toolkit::SliverFixedExtentList>(
            layout.cellHeight + IconGridLayout::kSpacing, std::move(delegate)));
}

toolkit::ComponentPtr IconGridScrollView::build(toolkit::BuildContext&) const
{
    // The builder runs during layout, when the viewport's width is known, and again when the
    // constraints change. The scope sits above the scroll view so that the slivers inside can find
    // it.
    return std::make_shared<toolkit::LayoutBuilder>(
        [slivers = m_slivers](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
            return std::make_shared<IconGridWidthScope>(
                constraints.maxWidth,
                std::make_shared<lumiq::ArrivalCacheExtentBuilder>(
                    [slivers](std::optional<double> cacheExtent) -> toolkit::ComponentPtr {
                        toolkit::ScrollViewOptions options;
                        // Passed on as given, empty or not, so the arrival builder alone decides
                        // how far ahead rows are built.
                        options.cacheExtent = cacheExtent;
                        // Lets the view be dragged even when its content is shorter than the
                        // viewport.
                        options.scrollable.physics =
                            std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
                        return std::make_shared<toolkit::CustomScrollView>(options, slivers);
                    }));
        });
}

} // namespace views::profiles
