/*
 * Builds the rows of one menu card. buildRows stacks the items with dividers and headings, and
 * puts a header row over a submenu's items; itemRow picks an item's action, and buildRow draws the
 * row and tags it with that same action, which the menu's own hit test reads. useList tells
 * whether a level can be shown by buildList, which builds rows of one fixed height on demand and
 * opens near the checked row. Otherwise buildRows marks that row with m_checkedKey, and
 * revealChecked scrolls to it after the rows are mounted.
 */
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/popup/menu_label_widths.h"
#include "lumiq_ui/popup/popup_menu_state.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/transitions.h"

#include <algorithm>
#include <numbers>

namespace lumiq {

namespace {

constexpr double kRowRadius = 16;
constexpr double kRowPadding = 12;
constexpr double kMarkSize = 16;
constexpr double kIconSize = 20;
constexpr double kDividerHeight = 17;
constexpr toolkit::Color kDarkHighlight{0x40CCCCCC};
constexpr toolkit::Color kLightHighlight{0x66BCBCBC};
constexpr double kDisabledAlpha = 0.3;
// A list's rows stop growing at the widest card less its padding.
constexpr double kWidestListRow = 264;
// Where the checked row lands in the card when the menu opens: a little above the middle.
constexpr double kCheckedRowAlignment = 6.0 / 13.0;

// Gives a row a context of its own, which measures the row.
class RowBuilder final : public toolkit::StatelessComponent {
public:
    explicit RowBuilder(std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> build)
        : m_build(std::move(build))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return m_build(context);
    }

private:
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> m_build;
};

toolkit::ComponentPtr gap(double width)
{
    return toolkit::ConstrainedBox::sized(width, std::nullopt);
}

toolkit::ComponentPtr divider(const ColorScheme& scheme)
{
    constexpr double kLine = 1;
    toolkit::EdgeInsets around;
    // The line sits in the middle of the divider: (17 - 1) / 2 = 8 above and 8 below.
    around.top = around.bottom = (kDividerHeight - kLine) / 2;
    return std::make_shared<toolkit::Padding>(
        around, toolkit::ConstrainedBox::sized(
                    std::nullopt, kLine,
                    toolkit::DecoratedBox::colored(toolkit::Color(scheme.outlineVariant))));
}

toolkit::ComponentPtr sectionHeading(toolkit::BuildContext& context, const QString& title)
{
    const ColorScheme& scheme = colorSchemeOf(context);
    toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Footnote, context);
    style.color = toolkit::Color(scheme.onSurfaceVariant);
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::SemanticsData semantics;
    semantics.isHeader = true;
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{kRowPadding, 8, kRowPadding, 2},
        std::make_shared<toolkit::Semantics>(
            semantics, std::make_shared<toolkit::Text>(title, style, options)));
}

// Stretch makes each row as wide as the column, so highlights and pointer areas line up; Min keeps
// the column no taller than its rows.
toolkit::ComponentPtr column(std::vector<toolkit::ComponentPtr> children)
{
    toolkit::FlexOptions options;
    options.direction = toolkit::Axis::Vertical;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return std::make_shared<toolkit::Flex>(options, std::move(children));
}

} // namespace

bool PopupMenuState::effectiveChecked(const PopupMenuItemPtr& item) const
{
    return m_toggled.isShownChecked(item);
}

toolkit::ComponentPtr PopupMenuState::buildRows(toolkit::BuildContext& context,
                                                const MenuLevel& level, bool isTop,
                                                std::optional<int> openIndex)
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const PopupMenuItems& items = *level.items;
    // Just the first checked item of the root level gets m_checkedKey, so the key marks a single
    // row. The item's own `checked` is read rather than the flipped mark, so a flip while the menu
    // is open does not move the key to another row.
    int checkedIndex = -1;
    if (!level.parentItem) {
        const auto checked = std::find_if(items.begin(), items.end(), [](const auto& item) {
            return item->checked.value_or(false);
        });
        if (checked != items.end())
            checkedIndex = int(checked - items.begin());
    }
    std::vector<toolkit::ComponentPtr> rows;
    rows.reserve(items.size() + 1);
    // Separates the submenu's items from the header row, which is put on top at the end.
    if (level.parentItem)
        rows.push_back(divider(scheme));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PopupMenuItemPtr& item = items[i];
        if (item->section) {
            // A section on the first item adds no divider: at the root there is nothing above it,
            // and in a submenu the divider under the header is already there.
            if (i > 0)
                rows.push_back(divider(scheme));
            if (item->section->title)
                rows.push_back(sectionHeading(context, *item->section->title));
        }
        // The row that opened the card above lies hidden under that card's header row.
        rows.push_back(std::make_shared<toolkit::Opacity>(
            openIndex == int(i) ? 0.0 : 1.0, toolkit::SemanticsWhenTransparent::Kept,
            itemRow(item, int(i), isTop),
            int(i) == checkedIndex ? m_checkedKey.key() : toolkit::Key()));
    }
    if (!level.parentItem)
        return column(std::move(rows));

    // The header repeats the parent item under index -1, and choosing it calls toggleTop instead
    // of unfolding. On the top card its chevron follows the unfold; on a covered card it stays
    // turned. While the card folds, a hold does nothing.
    auto header = buildRow(
        context, -1, level.parentItem, [this] { toggleTop(); }, isTop && m_pressedRow == -1,
        isTop ? RowArrow::FollowsUnfold : RowArrow::Turned, !m_folding);
    toolkit::ComponentPtr body = column(std::move(rows));
    // The barrier keeps rows that are folding away from taking pointers. The header stays outside
    // both the fade and the barrier, so it remains visible and can still be pressed during a fold.
    if (isTop) {
        body = std::make_shared<toolkit::FadeTransition>(
            *m_items, std::make_shared<toolkit::PointerBarrier>(
                          m_folding ? toolkit::PointerPolicy::Ignore : toolkit::PointerPolicy::Pass,
                          std::move(body)));
    }
    return column({std::move(header), std::move(body)});
}

toolkit::ComponentPtr PopupMenuState::itemRow(const PopupMenuItemPtr& item, int index, bool isTop)
{
    // m_pressedRow is a bare index without a level, so a covered card with the same index would
    // light up too if isTop were not tested.
    const bool pressed = isTop && m_pressedRow == index;
    if (item->hasChildren()) {
        return std::make_shared<RowBuilder>(
            [this, item, index, pressed](toolkit::BuildContext& rowContext) {
                toolkit::BuildContext* at = &rowContext;
                // unfoldTo gets the row's own context and not the menu's, so that it is this row
                // the submenu starts from.
                return buildRow(
                    rowContext, index, item, [this, at, index] { unfoldTo(*at, index); }, pressed,
                    RowArrow::Still, true);
            });
    }
    // Stays empty for a disabled item; buildRow then dims the row, and the press code finds
    // nothing to run.
    std::function<void()> action;
    if (item->isEnabled()) {
        action = [this, item, alive = alive()] {
            if (!alive.isAlive() || !isMounted())
                return;
            // Liveness is tested again after the choice, because onTap may have removed the menu.
            // Just a flip needs a rebuild here, to show the changed mark.
            if (choosePopupMenuItem(context(), item, m_toggled) == PopupMenuChoice::FlipAndRun &&
                alive.isAlive() && isMounted())
                setState();
        };
    }
    return buildRow(context(), index, item, std::move(action), pressed, RowArrow::Still, false);
}

toolkit::ComponentPtr PopupMenuState::buildRow(toolkit::BuildContext& context, int index,
                                               const PopupMenuItemPtr& item,
                                               std::function<void()> action, bool pressed,
                                               RowArrow arrow, bool opensOnHold)
{
    const ColorScheme& scheme = colorSchemeOf(context);
    // Read from the action and not from isEnabled(), because a submenu row can be chosen even when
    // its item has no onTap.
    const bool enabled = bool(action);
    toolkit::Color foreground(item->destructive ? scheme.error : scheme.onSurface);
    if (!enabled)
        foreground = foreground.withAlpha(kDisabledAlpha);

    toolkit::ComponentPtr mark;
    // The chevron takes the place of a check mark, so a submenu item shows no mark even if
    // `checked` is set.
    if (item->hasChildren()) {
        mark = std::make_shared<GlyphIcon>(
            chevronForwardGlyph(), GlyphIconOptions{.size = kMarkSize, .color = foreground});
        const auto turned = [](double turns, toolkit::ComponentPtr child) {
            QTransform turn;
            turn.rotate(turns * 360);
            return std::make_shared<toolkit::Transform>(turn, std::move(child));
        };
        if (arrow == RowArrow::Turned) {
            mark = turned(0.25, mark);
        } else if (arrow == RowArrow::FollowsUnfold) {
            // The lambda captures the plain chevron by value before `mark` is replaced by the
            // builder. Just this builder reruns as the value moves: 0.5 gives an eighth of a turn,
            // 45 degrees, and the clamp keeps a bounce from turning the chevron past a quarter.
            mark = std::make_shared<toolkit::ListenableBuilder>(
                *m_unfold, [this, mark, turned](toolkit::BuildContext&) {
                    return turned(0.25 * std::clamp(m_unfold->value(), 0.0, 1.0), mark);
                });
        }
    } else if (effectiveChecked(item)) {
        mark = std::make_shared<GlyphIcon>(
            checkGlyph(), GlyphIconOptions{.size = kMarkSize, .color = foreground});
    }

    std::vector<toolkit::ComponentPtr> texts;
    toolkit::TextStyle labelStyle = resolveTextStyle(AppTextStyle::Subheadline, context);
    labelStyle.color = foreground;
    texts.push_back(
        std::make_shared<EmojiText>(item->label, labelStyle, 1, toolkit::TextOverflow::Ellipsis));
    if (item->subtitle) {
        toolkit::TextStyle subtitleStyle = resolveTextStyle(AppTextStyle::Footnote, context);
        toolkit::Color secondary(scheme.onSurfaceVariant);
        subtitleStyle.color = enabled ? secondary : secondary.withAlpha(kDisabledAlpha);
        texts.push_back(std::make_shared<EmojiText>(*item->subtitle, subtitleStyle, 2,
                                                    toolkit::TextOverflow::Ellipsis));
    }
    toolkit::FlexOptions textColumn;
    textColumn.direction = toolkit::Axis::Vertical;
    textColumn.mainAxisSize = toolkit::MainAxisSize::Min;
    textColumn.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;

    std::vector<toolkit::ComponentPtr> content;
    if (item->icon) {
        content.push_back(std::make_shared<GlyphIcon>(
            item->icon, GlyphIconOptions{.size = kIconSize, .color = foreground}));
        content.push_back(gap(12));
    }
    // The texts take the width that the icon and the mark leave over, which puts the mark at the
    // row's end and makes a long label end in an ellipsis instead of pushing the mark out.
    content.push_back(
        toolkit::Flexible::expanded(std::make_shared<toolkit::Flex>(textColumn, std::move(texts))));
    if (mark) {
        content.push_back(gap(8));
        content.push_back(mark);
    }

    const auto shape = superellipseShape(kRowRadius);
    // The right padding shrinks from 12 to 8 beside a mark. listWidth repeats these paddings, gaps
    // and sizes as plain numbers, so a change here has to be made there too.
    toolkit::ComponentPtr row = std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{kRowPadding, kRowPadding, mark ? 8.0 : kRowPadding, kRowPadding},
        toolkit::Flex::row(std::move(content)));
    if (pressed) {
        row = std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{
                scheme.isDark() ? kDarkHighlight : kLightHighlight, {}, shape, {}},
            std::move(row));
    }
    PressRegionOptions region;
    // The action is copied here and moved into the MenuRow at the end, so a tap and a press found
    // by the menu's hit test run the same function.
    region.onTap = action;
    region.shape = shape;
    // The pressed overlay is off because the highlight above already draws the press; that one
    // follows m_pressedRow and so can move with a sliding finger.
    region.overlayColor = StateOverlay{.hovered = true, .pressed = false};
    if (item->destructive)
        region.hoverColor = toolkit::Color(scheme.error).withAlpha(0.1);
    row = std::make_shared<PressRegion>(std::move(region), std::move(row));

    toolkit::SemanticsData semantics;
    semantics.isButton = true;
    semantics.isEnabled = enabled;
    // Left unset for an item that is not checkable, so it is not reported as an unchecked one.
    if (item->checked)
        semantics.isChecked = effectiveChecked(item);
    row = std::make_shared<toolkit::Semantics>(std::move(semantics), std::move(row));
    // The tag is the outermost layer, so a hit on the row's padding finds the row as well.
    return std::make_shared<MenuRowTag>(MenuRow{index, std::move(action), opensOnHold},
                                        std::move(row));
}

// A fixed-extent list needs rows of equal height, which isPlainLevel ensures by ruling out
// subtitles and sections. The limit on visible rows must also be set, as buildList reads it
// without a test.
bool PopupMenuState::useList(const MenuLevel& level) const
{
    return component().visibleRows() && !level.parentItem && isPlainLevel(*level.items);
}

toolkit::ComponentPtr PopupMenuState::buildList(toolkit::BuildContext& context,
                                                const MenuLevel& level)
{
    const PopupMenuItems& items = *level.items;
    const int rows = *component().visibleRows();
    const double extent = rowExtentOf(context);
    const double height = fixedListHeight(items.size(), rows, extent);
    // Created on the first build only, so a later rebuild keeps the user's scroll position instead
    // of jumping back to the checked row.
    if (!m_listController) {
        m_listController =
            std::make_unique<toolkit::ScrollController>(fixedListOffset(items, rows, extent));
    }
    toolkit::ScrollViewOptions options;
    options.scrollable.controller = m_listController.get();
    options.scrollable.physics = scrollPhysics();
    toolkit::SliverChildBuilderDelegate delegate;
    delegate.childCount = int(items.size());
    // Captures a copy of the item pointers, since the builder runs later, as rows scroll into
    // view. The rows count as the top card's, because a plain level has no submenu that could
    // cover it.
    delegate.builder = [this, items](toolkit::BuildContext&, int index) {
        return itemRow(items[std::size_t(index)], index, true);
    };
    return toolkit::ConstrainedBox::sized(
        listWidth(context, items), height,
        std::make_shared<toolkit::ListView>(std::move(options), std::move(delegate), extent));
}

// Works out the width from the labels, since a list that builds rows on demand cannot take it from
// rows that do not exist yet.
double PopupMenuState::listWidth(toolkit::BuildContext& context, const PopupMenuItems& items) const
{
    const toolkit::TextStyle style = toolkit::DefaultTextStyle::of(context).style.merge(
        resolveTextStyle(AppTextStyle::Subheadline, context));
    double widest = 0;
    for (const PopupMenuItemPtr& item : items) {
        const bool checked = item->checked.value_or(false);
        // Adds up what buildRow lays out: 12 + 12 = 24 of padding, or 12 + 8 = 20 beside a mark;
        // 20 + 12 = 32 for an icon and its gap; 16 + 8 = 24 for a mark and its gap. A checked row
        // with an icon and a label of 100 needs 20 + 32 + 100 + 24 = 176.
        const double row = (checked ? 20 : 24) + (item->icon ? 32 : 0) +
                           MenuLabelWidths::widthOf(context, item->label, style) +
                           (checked ? 24 : 0);
        widest = std::max(widest, row);
        // Once a row reaches the limit, measuring the remaining labels would not help. That row's
        // width is returned in full and may exceed 264.
        if (widest >= kWidestListRow)
            break;
    }
    return widest;
}

void PopupMenuState::revealChecked()
{
    if (!isMounted())
        return;
    // Without a checked root item the key sits on no row, so nothing scrolls. Rows from buildList
    // never carry the key either; their controller already starts at the right offset.
    if (toolkit::BuildContext* row = m_checkedKey.currentContext()) {
        toolkit::Scrollable::ensureVisible(*row, toolkit::ScrollAlignmentPolicy::Explicit,
                                           kCheckedRowAlignment);
    }
}

} // namespace lumiq
