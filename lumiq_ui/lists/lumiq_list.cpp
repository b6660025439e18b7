/*
 * Builds plain and reorderable scrolling lists from item options. Delegate and estimate must agree
 * on one numbering of children: with spacing above 0 the items sit at even indices and the gaps at
 * odd ones, otherwise children and items match. The plain sliver picks a fixed or an estimating
 * list, the reorderable one gets its estimating list through its state, and the views add padding
 * and a scroll view around them.
 */
#include "lumiq_ui/lists/lumiq_list.h"

#include "lumiq_ui/sliver_list/estimating_sliver_list.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"

namespace lumiq {

// Null means no provider above, which a row takes as not being lifted.
const ProxyDecoratorProvider* ProxyDecoratorProvider::maybeOf(toolkit::BuildContext& context)
{
    return context.dependOnInherited<ProxyDecoratorProvider>();
}

double lumiqListEstimate(const LumiqListItems& items, std::optional<std::size_t> index)
{
    // A fixed extent, where given, takes precedence over the estimate.
    const double base = items.itemExtent.value_or(items.estimatedExtent);
    if (items.spacing <= 0.0)
        return base;
    // With gaps no single value fits all children, so a call without an index gets 0. For items of
    // 56 and a spacing of 8, child 0 gives 56, child 1 gives 8 and child 2 gives 56.
    if (!index)
        return 0.0;
    return *index % 2 == 1 ? items.spacing : base;
}

toolkit::SliverChildBuilderDelegate lumiqListDelegate(const LumiqListItems& items)
{
    const auto wrap = [boundaries = items.addRepaintBoundaries](toolkit::ComponentPtr child) {
        // A null from the builder has to stay null; a boundary around it would turn it into a
        // child.
        if (!boundaries || !child)
            return child;
        return toolkit::ComponentPtr(std::make_shared<toolkit::RepaintBoundary>(std::move(child)));
    };
    if (items.spacing <= 0.0) {
        // The closures here hold copies of the fields they use, since `items` is only a reference
        // and the delegate may outlive it.
        return {[builder = items.itemBuilder, wrap](toolkit::BuildContext& context, int index) {
                    return wrap(builder(context, index));
                },
                items.itemCount, items.findChildIndexCallback};
    }
    std::function<std::optional<int>(const toolkit::Key&)> find;
    if (items.findChildIndexCallback) {
        // The callback answers in item numbers but the list counts children, so item 3 is reported
        // as child 6.
        find = [callback = items.findChildIndexCallback](const toolkit::Key& key) {
            const std::optional<int> index = callback(key);
            return index ? std::optional(*index * 2) : std::nullopt;
        };
    }
    // Three items make five children, as no gap follows the last one; the maximum turns the -1 of
    // an empty list into 0. Child 4 is item 2. Gaps are sized both ways, so they hold along either
    // axis, and get no repaint boundary.
    return {[builder = items.itemBuilder, wrap,
             spacing = items.spacing](toolkit::BuildContext& context, int child) {
                if (child % 2 == 1)
                    return toolkit::ConstrainedBox::sized(spacing, spacing);
                return wrap(builder(context, child / 2));
            },
            std::max(0, 2 * items.itemCount - 1), std::move(find)};
}

toolkit::ComponentPtr SliverLumiqList::build(toolkit::BuildContext&) const
{
    // With spacing the children no longer share one extent, so a list with a fixed item extent
    // then goes to the estimating sliver, which uses that extent as its estimate.
    if (m_items.itemExtent && m_items.spacing <= 0.0) {
        return std::make_shared<toolkit::SliverFixedExtentList>(*m_items.itemExtent,
                                                                lumiqListDelegate(m_items));
    }
    return std::make_shared<EstimatingSliverList>(
        lumiqListDelegate(m_items),
        [items = m_items](std::optional<std::size_t> index, double) {
            return lumiqListEstimate(items, index);
        },
        m_listController);
}

toolkit::ComponentPtr LumiqListView::build(toolkit::BuildContext&) const
{
    toolkit::ComponentPtr sliver = std::make_shared<SliverLumiqList>(m_items);
    if (m_padding != toolkit::EdgeInsets{})
        sliver = std::make_shared<toolkit::SliverPadding>(m_padding, std::move(sliver));
    return std::make_shared<toolkit::CustomScrollView>(m_options,
                                                       std::vector<toolkit::ComponentPtr>{sliver});
}

namespace {

// Supplies the estimating sliver for rows of varying extent, with one estimate for all of them.
class SliverLumiqReorderableListState final : public toolkit::SliverReorderableListState {
protected:
    toolkit::ComponentPtr
    buildVariableExtentSliver(toolkit::SliverChildBuilderDelegate delegate) override
    {
        // The cast holds because this state is created only by SliverLumiqReorderableList. The
        // number is read out here, so the closure below needs no reference to the component.
        const double estimate =
            static_cast<const SliverLumiqReorderableList&>(component()).estimatedExtent();
        return std::make_shared<EstimatingSliverList>(
            std::move(delegate),
            [estimate](std::optional<std::size_t>, double) { return estimate; });
    }
};

} // namespace

std::unique_ptr<toolkit::State> SliverLumiqReorderableList::createState() const
{
    return std::make_unique<SliverLumiqReorderableListState>();
}

toolkit::ComponentPtr LumiqReorderableListView::build(toolkit::BuildContext&) const
{
    toolkit::ReorderableListOptions items = m_items;
    // Set on the copy, replacing whatever scalar the caller's options held.
    items.autoScrollerVelocityScalar = kLumiqReorderAutoScrollVelocityScalar;
    const toolkit::EdgeInsets& padding = m_options.padding;
    const bool header = m_options.header != nullptr;
    const bool footer = m_options.footer != nullptr;
    // The padding goes around header, items and footer together.
    std::vector<toolkit::ComponentPtr> slivers;
    if (header) {
        slivers.push_back(std::make_shared<toolkit::SliverPadding>(
            toolkit::EdgeInsets{padding.left, padding.top, padding.right, 0},
            std::make_shared<toolkit::SliverToBoxAdapter>(m_options.header)));
    }
    // The items take the top inset only without a header and the bottom one only without a footer,
    // so neither is applied twice. With 12 on all sides, a header and no footer, the header has 12
    // above it, the items 0 above and 12 below.
    slivers.push_back(std::make_shared<toolkit::SliverPadding>(
        toolkit::EdgeInsets{padding.left, header ? 0.0 : padding.top, padding.right,
                            footer ? 0.0 : padding.bottom},
        std::make_shared<SliverLumiqReorderableList>(std::move(items), m_options.estimatedExtent)));
    if (footer) {
        slivers.push_back(std::make_shared<toolkit::SliverPadding>(
            toolkit::EdgeInsets{padding.left, 0, padding.right, padding.bottom},
            std::make_shared<toolkit::SliverToBoxAdapter>(m_options.footer)));
    }
    toolkit::ScrollViewOptions scroll;
    scroll.scrollable.controller = m_options.scrollController;
    scroll.cacheExtent = m_options.scrollCacheExtent;
    return std::make_shared<toolkit::CustomScrollView>(scroll, std::move(slivers));
}

} // namespace lumiq
