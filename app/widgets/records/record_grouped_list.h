/*
 * Lays out record groups as collapsible sections in one scroll view. build makes the group
 * headings up front, including their leading and trailing parts, while rows come from a callback
 * that looks up a record by group and row index. The headings and the callback share one immutable
 * group list, which keeps their indexes in step.
 */
#pragma once

#include "app/l10n/app_localizations.h"
#include "app/widgets/records/record_feed_list.h"
#include "app/widgets/records/record_group.h"

#include "lumiq_ui/lists/collapsible_section.h"
#include "lumiq_ui/navigation/route_motion_hold.h"

#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <memory>
#include <vector>

namespace widgets {

template <typename Item>
struct RecordGroupedListOptions {
    using GroupPart =
        std::function<toolkit::ComponentPtr(toolkit::BuildContext&, const RecordGroup<Item>&)>;

    // Before and after a group's title; either may give none.
    GroupPart leading = {};
    GroupPart trailing = {};
    // Borrowed.
    toolkit::ScrollController* controller = nullptr;
    toolkit::EdgeInsets padding;
    // An estimate handed to the sliver for its rows, not a height forced on them.
    double estimatedExtent = kRecordItemExtent;
};

// Records in collapsible groups, each titled with its key ("Other" for records without one)
// and its count; like the feed it builds only what is in view until its page has arrived.
template <typename Item>
class RecordGroupedList final : public toolkit::StatelessComponent {
public:
    using Groups = std::shared_ptr<const std::vector<RecordGroup<Item>>>;
    using ItemBuilder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&, const Item&)>;

    // `groups` must not be null, since build dereferences it; an empty list is fine and gives no
    // sections. The options' scroll controller is not owned and must outlive the list.
    RecordGroupedList(Groups groups, ItemBuilder itemBuilder,
                      RecordGroupedListOptions<Item> options = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_groups(std::move(groups)),
          m_itemBuilder(std::move(itemBuilder)), m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const QString other = QString::fromStdString(l10n::AppLocalizations::of(context).other());
        std::vector<lumiq::CollapsibleGroup> groups;
        groups.reserve(m_groups->size());
        // The headings must keep the order and number of the record groups, because the row
        // callback indexes the records with the heading's position.
        for (const RecordGroup<Item>& group : *m_groups) {
            // The section's identity comes from the raw key and not from the title. A group with
            // an empty key and one whose key is literally "Other" may look alike but stay
            // distinct, and a change of language does not alter the identity.
            groups.push_back({toolkit::Key::value(group.key),
                              group.key.empty() ? other : QString::fromStdString(group.key),
                              int(group.items.size()),
                              m_options.leading ? m_options.leading(context, group) : nullptr,
                              m_options.trailing ? m_options.trailing(context, group) : nullptr});
        }
        // The closure copies everything it needs and does not capture `this`, so it does not
        // depend on this component's lifetime. Copying `records` shares ownership of the list and
        // does not copy the records.
        return std::make_shared<lumiq::ArrivalCacheExtentBuilder>(
            [groups = std::move(groups), records = m_groups, builder = m_itemBuilder,
             options = m_options](std::optional<double> cacheExtent) {
                toolkit::ScrollViewOptions scroll;
                scroll.scrollable.controller = options.controller;
                scroll.cacheExtent = cacheExtent;
                return std::make_shared<toolkit::CustomScrollView>(
                    scroll,
                    std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
                        options.padding,
                        std::make_shared<lumiq::SliverCollapsibleGroups>(
                            groups,
                            [records, builder](toolkit::BuildContext& context, int group, int row) {
                                // Group 1, row 0 reads (*records)[1].items[0]. Neither index is
                                // checked, so both must stay within the headings and counts given
                                // above.
                                return builder(
                                    context,
                                    (*records)[std::size_t(group)].items[std::size_t(row)]);
                            },
                            lumiq::Collapsible::Yes, options.estimatedExtent))});
            });
    }

private:
    Groups m_groups;
    ItemBuilder m_itemBuilder;
    RecordGroupedListOptions<Item> m_options;
};

} // namespace widgets
