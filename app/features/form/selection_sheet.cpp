/*
 * Builds the parts of the selection sheet that do not depend on the value type, so the templated
 * state in the header can stay free of widget details. The state describes rows and sections as
 * plain structs; the rows are built lazily through each section's rowBuilder, the sections become
 * slivers of one scroll view, and the frame wraps the result with a title and an optional search.
 * After a frame, the state may ask for the current row to be scrolled into view, which relies on
 * the same scroll controller, list controller and row key that went into the build.
 */
#include "app/features/form/selection_sheet.h"

#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/animated_entries.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/sheet/sheet_scopes.h"

#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/revealing_viewport.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/text_components.h"

#include <cmath>

namespace features::form::selection_detail {
namespace {

constexpr double kSelectionSideInset = 16;
constexpr double kSelectionBottomSpace = 20;

// The search starts at the parent and stops at the nearest viewport, so the offsets computed from
// it belong to the innermost scrolling area around the object.
const toolkit::RevealingViewport* viewportAbove(const toolkit::RenderObject& object)
{
    for (const toolkit::RenderObject* at = object.parent(); at; at = at->parent())
        if (const auto* viewport = dynamic_cast<const toolkit::RevealingViewport*>(at))
            return viewport;
    return nullptr;
}

// A negative height is raised to 0, since a box cannot be given a negative extent.
toolkit::ComponentPtr spacer(double height)
{
    return std::make_shared<toolkit::SliverToBoxAdapter>(
        toolkit::ConstrainedBox::sized(std::nullopt, std::max(height, 0.0)));
}

toolkit::ComponentPtr inset(toolkit::ComponentPtr sliver)
{
    return std::make_shared<toolkit::SliverPadding>(
        toolkit::EdgeInsets{kSelectionSideInset, 0, kSelectionSideInset, 0}, std::move(sliver));
}

} // namespace

// The key goes on the list item itself, inside the position provider, so for the current value's
// row the key's render box is that item, which scrollToRow then measures.
toolkit::ComponentPtr buildRow(RowParts parts)
{
    toolkit::TextOptions oneLine;
    oneLine.maxLines = 1;
    oneLine.overflow = toolkit::TextOverflow::Ellipsis;
    toolkit::ComponentPtr title = std::make_shared<lumiq::TooltipText>(
        std::make_shared<toolkit::Text>(parts.label, toolkit::TextStyle{}, oneLine));
    // The custom view receives the default title and may wrap it or leave it out; the one-line
    // limit and tooltip belong to that default title.
    if (parts.titleView)
        title = parts.titleView(std::move(title));
    lumiq::DecorationListItemOptions options;
    if (parts.subtitle)
        options.subtitle = std::make_shared<lumiq::TooltipLabel>(*parts.subtitle, std::nullopt, 2);
    if (parts.selected)
        options.trailing = std::make_shared<lumiq::SelectionCheck>();
    options.selected = parts.selected;
    options.onTap = std::move(parts.onTap);
    return std::make_shared<lumiq::ItemPositionProvider>(
        parts.position, std::make_shared<lumiq::DecorationListItem>(
                            std::move(title), std::move(options), std::move(parts.key)));
}

toolkit::ComponentPtr entering(std::shared_ptr<toolkit::AnimationController> animation,
                               bool leaving, toolkit::ComponentPtr child, toolkit::Key key)
{
    return std::make_shared<lumiq::EntryTransition>(std::move(animation), leaving, std::move(child),
                                                    std::move(key));
}

// Consumes parts: builders and callbacks are moved out of each section. The scroll and list
// controllers are raw pointers that stay owned by the caller, so they have to outlive the built
// tree.
toolkit::ComponentPtr buildBody(toolkit::BuildContext& context, BodyParts parts)
{
    // The clearances are slivers of the list, not padding around it, so they scroll away with the
    // rows.
    std::vector<toolkit::ComponentPtr> slivers{spacer(lumiq::headerBelowInsetOf(context))};
    for (SectionParts& section : parts.sections) {
        toolkit::ComponentPtr header =
            section.title
                ? toolkit::ComponentPtr(std::make_shared<lumiq::ListHeader>(*section.title))
                : std::make_shared<lumiq::ListSectionGap>();
        // The wrapper also gets the untitled gap, so in the consuming mode the gap leaves together
        // with its section's last rows.
        if (section.wrapHeader)
            header = section.wrapHeader(std::move(header));
        slivers.push_back(inset(std::make_shared<toolkit::SliverToBoxAdapter>(std::move(header))));
        // Only the section holding the current value has a list controller; for the others it is
        // null.
        slivers.push_back(inset(std::make_shared<lumiq::SliverLumiqList>(
            lumiq::LumiqListItems{.itemCount = section.rowCount,
                                  .itemBuilder = std::move(section.rowBuilder),
                                  .estimatedExtent = kSelectionRowEstimate,
                                  .findChildIndexCallback = std::move(section.findRow)},
            section.listController)));
    }
    slivers.push_back(spacer(lumiq::bottomClearanceOf(context) + kSelectionBottomSpace));
    toolkit::ScrollViewOptions scrolling;
    scrolling.scrollable.controller = parts.controller;
    auto list =
        std::make_shared<toolkit::CustomScrollView>(std::move(scrolling), std::move(slivers));

    // The caller's empty state wins over the default one, which shows a blank label when no text
    // was given. It is built even while rows are showing, because the switcher takes both views.
    std::shared_ptr<const lumiq::NullStatus> empty = parts.emptyState;
    if (!empty)
        empty = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Data),
            lumiq::NullStatusOptions{.label = parts.emptyText.value_or(QString())});
    return std::make_shared<lumiq::NullStatusSwitcher>(
        lumiq::NullStatusSwitcherOptions{.isEmpty = parts.showEmpty,
                                         .filtered = parts.searching,
                                         .emptyStatus = std::move(empty),
                                         .holdArrival = false},
        std::move(list));
}

toolkit::ComponentPtr buildFrame(QString title, std::function<void(const QString&)> onSearch,
                                 toolkit::ComponentPtr body)
{
    ui::ScaffoldOptions frame{.body = std::move(body), .title = std::move(title)};
    // Without a callback searchState stays unset, and the frame is given no search.
    if (onSearch)
        frame.searchState = std::make_shared<const ui::AppBarSearchState>(
            ui::AppBarSearchState{std::move(onSearch)});
    return std::make_shared<ui::Scaffold>(std::move(frame));
}

// Needs a finished layout, hence the state's call from a post-frame callback. The index counts
// rows within the section that carries the list controller, not across the whole sheet.
void scrollToRow(toolkit::ScrollController& controller, lumiq::ListController& list,
                 const toolkit::GlobalKey& target, int index)
{
    if (!controller.hasClients())
        return;
    toolkit::ScrollPosition& position = controller.position();
    toolkit::BuildContext* built = target.currentContext();
    // A mounted context means the lazy list has already built the row, so its real place can be
    // measured instead of estimated.
    if (built && built->isMounted()) {
        toolkit::RenderBox* box = target.currentRenderBox();
        const toolkit::RevealingViewport* viewport = box ? viewportAbove(*box) : nullptr;
        if (!box || !box->hasSize() || !viewport)
            return;
        const double pixels = position.pixels();
        // Revealed at the leading edge the row needs at least this offset, at the trailing
        // edge at most that one: between them it shows whole.
        const bool whole = viewport->offsetToReveal(*box, 0.0).offset >= pixels &&
                           viewport->offsetToReveal(*box, 1.0).offset <= pixels;
        // With a 600 high viewport and a 64 high row at 1000, the two offsets are 1000 and 464: a
        // position of 500 leaves the list alone, while 0 moves it to the centred offset 732.
        if (whole)
            return;
        const double centred = viewport->offsetToReveal(*box, 0.5).offset;
        // Rows near either end cannot be centred, so the offset is held to the scroll range: 732
        // with a maximum of 700 becomes 700.
        controller.jumpTo(
            std::clamp(centred, position.minScrollExtent(), position.maxScrollExtent()));
        return;
    }
    if (!list.isAttached())
        return;
    list.jumpToIndex(static_cast<std::size_t>(index), controller);
    // The jump rests on estimated heights for unbuilt rows and can land past the end, so the
    // position is pulled back to the last valid offset.
    if (position.pixels() > position.maxScrollExtent())
        controller.jumpTo(position.maxScrollExtent());
}

// Pops the top route of the nearest navigator, so call it while the sheet is on top; without a
// navigator it does nothing.
void closeSelection(toolkit::BuildContext& context)
{
    if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(context))
        navigator->pop();
}

std::chrono::milliseconds leaveDurationOf(toolkit::BuildContext& context)
{
    return lumiq::motionDurationOf(context, kSelectionLeaveDuration);
}

// The caller owns the controller; the state creates it once in initState and reuses it for every
// build, which keeps the scroll position across rebuilds.
std::unique_ptr<toolkit::ScrollController> scrollControllerFor(toolkit::BuildContext& context)
{
    return lumiq::createPageScrollController(context);
}

} // namespace features::form::selection_detail
