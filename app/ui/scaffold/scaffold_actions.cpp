/*
 * Builds the row of controls in the page's app bar. buildActionRow gathers the search button, the
 * sort toggle and the page's own actions, lets splitActions divide them into inline buttons and
 * menu items, then adds the selection buttons, the page's views and the overflow button. When
 * search opens from the bar, the first view in the row holds the search button and is wired to the
 * search motion, while keys on it let computeSearchOrigin measure it later. selectionSlots,
 * buildSelectionButtons and moreButton also serve the open search bar, so a change to them shows
 * in both places.
 */
#include "app/ui/scaffold/scaffold.h"

#include "app/ui/scaffold/scaffold_glyphs.h"
#include "app/ui/scaffold/search_views.h"
#include "app/ui/scaffold/split_actions.h"

#include "lumiq_ui/chrome/app_bar.h"
#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/navigation/bar_item_glyph.h"
#include "lumiq_ui/navigation/bar_item_presence.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/tonal/tonal_button_group.h"
#include "lumiq_ui/tonal/tonal_button_size.h"

#include "toolkit/widgets/layout_components.h"

namespace ui {
namespace {

constexpr double kActionGap = 8;

// The icon is empty except for a lone search button, which passes a glyph that fades on its own.
// The press wrapper sees just a child component, so the enabled state is read from the action and
// given to it separately.
toolkit::ComponentPtr pressable(const lumiq::IconButtonData& action,
                                toolkit::ComponentPtr icon = {})
{
    return std::make_shared<lumiq::ElasticPress>(
        lumiq::ElasticPressOptions{.enabled = isEnabled(action)},
        std::make_shared<lumiq::AppBarActionButton>(action, std::move(icon)));
}

toolkit::ComponentPtr barItem(toolkit::ComponentPtr child)
{
    return std::make_shared<lumiq::BarItemPresence>(lumiq::PresenceKind::Item, std::move(child));
}

// Gaps between the views and the kit's edge gap at the end.
std::vector<toolkit::ComponentPtr> spaced(std::vector<toolkit::ComponentPtr> views)
{
    // Three views come out as view, gap, view, gap, view, edge gap. An empty list still yields the
    // edge gap.
    std::vector<toolkit::ComponentPtr> row;
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (i > 0)
            row.push_back(toolkit::ConstrainedBox::sized(kActionGap, std::nullopt));
        row.push_back(std::move(views[i]));
    }
    row.push_back(std::make_shared<lumiq::ActionEdgeGap>(lumiq::AppBarActionEdge::Container));
    return row;
}

} // namespace

// The first two selection actions share one group and so take one slot; each further action takes
// its own. 0 actions give 0, 1 and 2 give 1, and 5 give 4. Raising the count to at least 2 before
// subtracting keeps the unsigned value from wrapping when there is a single action.
int ScaffoldState::selectionSlots() const
{
    const std::size_t count = component().options().selectionActions.size();
    return count == 0 ? 0 : int(std::max<std::size_t>(count, 2) - 2) + 1;
}

// Returns as many views as selectionSlots() reports for the same list, and the two must change
// together, or splitActions would be told the wrong number of taken slots. A single action still
// gets a group, of one button.
std::vector<toolkit::ComponentPtr>
ScaffoldState::buildSelectionButtons(const std::vector<lumiq::IconButtonData>& actions) const
{
    std::vector<toolkit::ComponentPtr> views;
    if (actions.empty())
        return views;
    std::vector<toolkit::ComponentPtr> group;
    for (std::size_t i = 0; i < std::min<std::size_t>(2, actions.size()); ++i)
        group.push_back(std::make_shared<lumiq::AppBarActionButton>(actions[i]));
    views.push_back(
        std::make_shared<lumiq::TonalButtonGroup>(lumiq::TonalButtonSize::Bar, std::move(group)));
    for (std::size_t i = 2; i < actions.size(); ++i)
        views.push_back(pressable(actions[i]));
    return views;
}

toolkit::ComponentPtr ScaffoldState::moreButton(lumiq::PopupMenuItems items) const
{
    // The label is copied into the builder below, which receives no context of its own to look it
    // up with.
    const QString more = lumiq::UiLocalizations::of(context()).more();
    auto anchor = std::make_shared<lumiq::PopupAnchor>(
        [more](std::function<void()> open) -> toolkit::ComponentPtr {
            return std::make_shared<lumiq::IconButton>(
                lumiq::IconButtonOptions{.onPressed = std::move(open),
                                         .icon = std::make_shared<lumiq::BarItemGlyph>(
                                             std::make_shared<lumiq::GlyphIcon>(moreGlyph())),
                                         .tooltip = more});
        },
        [items](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<lumiq::PopupMenu>(items);
        },
        lumiq::PopupPlacement::OverAnchorEnd);
    return std::make_shared<lumiq::ElasticPress>(lumiq::ElasticPressOptions{}, std::move(anchor));
}

// The same button serves both modes: buildActionRow passes true for the row shown while sorting
// and false for the normal row. The callback captures this state object, so it is valid just as
// long as the state lives.
lumiq::IconButtonData ScaffoldState::sortToggle(bool selected)
{
    return {.glyph = sortGlyph(),
            .onPressed = lumiq::sharedCallback([this] { toggleSorting(); }),
            .tooltip = lumiq::UiLocalizations::of(context()).sort(),
            .isSelected = selected};
}

std::vector<toolkit::ComponentPtr> ScaffoldState::buildActionRow(toolkit::BuildContext& context,
                                                                 bool barSearch)
{
    const ScaffoldOptions& options = component().options();
    // While sorting, the toggle is the whole row, which leaves the user the button to end it.
    // Search, actions and menu are left out.
    if (m_isSorting) {
        std::vector<toolkit::ComponentPtr> views;
        if (options.sortable)
            views.push_back(barItem(pressable(sortToggle(true))));
        return spaced(std::move(views));
    }

    std::optional<lumiq::IconButtonData> search;
    if (barSearch)
        search =
            lumiq::IconButtonData{.glyph = searchGlyph(),
                                  .onPressed = lumiq::sharedCallback([this] { handleToSearch(); }),
                                  .tooltip = lumiq::UiLocalizations::of(context).search()};
    // The sort toggle goes ahead of the page's actions, so splitActions receives it as the first
    // candidate.
    std::vector<lumiq::IconButtonData> candidates;
    if (options.sortable)
        candidates.push_back(sortToggle(false));
    candidates.insert(candidates.end(), options.actions.begin(), options.actions.end());
    // With form actions placed, the confirmation is withheld from the split and so gets no button
    // in this row.
    const std::optional<lumiq::IconButtonData> confirmation =
        m_placement.formActions ? std::nullopt : options.confirmation;
    // The third argument counts the views added below without passing through the split. Three
    // selection actions and one page view, for example, come to 2 + 1 = 3.
    const SplitActions split = splitActions(
        search ? ReserveSlot::Yes : ReserveSlot::No, candidates,
        selectionSlots() + int(options.actionViews.size()),
        {.confirmation = confirmation, .menuItems = options.menuItems, .primary = options.primary});

    std::vector<lumiq::IconButtonData> inlined;
    if (search)
        inlined.push_back(*search);
    inlined.insert(inlined.end(), split.inlineActions.begin(), split.inlineActions.end());

    // The motion is set exactly when search is, both following barSearch, so the code below may
    // dereference it wherever search holds a value.
    SearchMotion* motion = barSearch ? &searchMotion() : nullptr;
    std::vector<toolkit::ComponentPtr> views;
    std::size_t next = 0;
    // The first two inline actions share a tonal group and the others stand alone: five become a
    // group and three single buttons, while one stays single.
    const bool grouped = inlined.size() >= 2;
    if (grouped) {
        std::vector<toolkit::ComponentPtr> group;
        for (std::size_t i = 0; i < 2; ++i) {
            toolkit::ComponentPtr button = std::make_shared<lumiq::AppBarActionButton>(inlined[i]);
            // Search was put in first, so it can only be at index 0. The key goes on a box around
            // the collapsing lead; computeSearchOrigin takes the lack of this box as the sign that
            // the search button stands alone.
            if (i == 0 && search)
                button = std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{}, searchLead(*motion, std::move(button)),
                    m_searchLeadKey.key());
            group.push_back(std::move(button));
        }
        views.push_back(std::make_shared<lumiq::TonalButtonGroup>(lumiq::TonalButtonSize::Bar,
                                                                  std::move(group)));
        next = 2;
    }
    for (; next < inlined.size(); ++next) {
        toolkit::ComponentPtr icon;
        // A lone search button has no searchLead wrapper to fade its glyph, so the glyph itself is
        // replaced by a fading one.
        if (next == 0 && search)
            icon =
                searchFade(*m_glyphUnderSearch, std::make_shared<lumiq::GlyphIcon>(search->glyph));
        views.push_back(pressable(inlined[next], std::move(icon)));
    }
    const std::vector<toolkit::ComponentPtr> selection =
        buildSelectionButtons(options.selectionActions);
    views.insert(views.end(), selection.begin(), selection.end());
    for (const toolkit::ComponentPtr& view : options.actionViews)
        views.push_back(std::make_shared<lumiq::ElasticPress>(lumiq::ElasticPressOptions{}, view));
    if (!split.menuItems.empty())
        views.push_back(moreButton(split.menuItems));

    const bool searching = isSearching();
    for (std::size_t i = 0; i < views.size(); ++i) {
        toolkit::ComponentPtr view = std::move(views[i]);
        // The first view is either the group that starts with search or the lone search button. A
        // group is two buttons wide and shrinks to one as its lead collapses; a lone button has no
        // collapsing part and is given the origin, which lets it slide and change scale.
        if (i == 0 && search) {
            const double extent = lumiq::extentOf(lumiq::TonalButtonSize::Bar);
            view = searchSwell(*motion,
                               {.width = grouped ? 2 * extent : extent,
                                .collapsingWidth = grouped ? extent : 0,
                                .standalone = !grouped},
                               grouped ? std::nullopt : m_searchOrigin.value(), std::move(view),
                               m_searchAnchorKey.key());
        }
        // The view holding search fades on a different channel from the rest. All of them stop
        // taking input during a search, while staying in the tree.
        if (barSearch) {
            view = underBarSearch(i == 0 && search ? *m_leadUnderSearch : *m_actionsUnderSearch,
                                  std::move(view));
            view = inertWhile(searching, std::move(view));
        }
        views[i] = barItem(std::move(view));
    }
    return spaced(std::move(views));
}

} // namespace ui
