/*
 * Builds the scrolling list of proxy groups: build watches the page state and passes one shared
 * snapshot to a layout builder, and lanes turns it, once the width is known, into lanes of headers
 * and cards under a single scrollable. lanes also keeps the snapshot, geometry, pitches and
 * offsets in members. toggle, scrollToSelected and the header callback read those members later,
 * so they work with the figures of the last layout. A tap changes no widget directly: toggle
 * stores a new unfold set through the proxies action, and the watched state leads to the next
 * layout.
 */
#include "app/views/proxies/proxies_list_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/providers/selected_proxy.h"
#include "app/providers/settings_holders.h"
#include "app/providers/view_mode.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/screen_state.h"
#include "app/views/proxies/group_body.h"
#include "app/views/proxies/group_header.h"
#include "app/views/proxies/proxies_lane.h"
#include "app/views/proxies/proxies_list_geometry.h"
#include "app/views/proxies/proxy_card.h"

#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure.h"
#include "reactive/container.h"
#include "toolkit/animation/curves.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/sliver_components.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace views::proxies {
namespace {

using toolkit::ComponentPtr;

// What a header needs for its icon, a short name and both labelled actions.
constexpr double kLabelledActionsWidth = 480;

// Blank space as a sliver. A negative height counts as 0, so callers may pass a plain difference.
ComponentPtr gap(double height)
{
    return std::make_shared<toolkit::SliverToBoxAdapter>(
        toolkit::ConstrainedBox::sized(std::nullopt, std::max(0.0, height)));
}

class ProxiesListViewState final : public ui::ScreenState<ProxiesListView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // Narrows the query to a yes or no, so typing more letters into a running search does not
        // change the watched value. A query of spaces alone trims to nothing and counts as no
        // search.
        const auto searching = providers::queryProvider(models::QueryTag::Proxies)
                                   .select([](const std::string& query) {
                                       return !QString::fromStdString(query).trimmed().isEmpty();
                                   });
        // Shared and const because the layout callback below runs after build has returned and may
        // run again for a new width. Only the layout field of the style is selected here, so a
        // change of another style field does not come through this watch.
        auto shown = std::make_shared<const Shown>(
            Shown{.state = watch(providers::proxiesListStateProvider),
                  .mode = watch(providers::viewModeProvider),
                  .layout = watch(providers::proxiesStyleSettingProvider.select(
                      [](const models::ProxiesStyleProps& style) { return style.layout; }))});
        const bool empty = shown->state.groups.empty();
        lumiq::NullStatusSwitcherOptions status;
        status.isEmpty = empty;
        status.filtered = watch(searching);
        status.illustrationSeed = component().illustrationSeed();
        lumiq::NullStatusOptions placeholder;
        placeholder.message = QString::fromStdString(words.nullTip(words.proxies()));
        placeholder.illustrationSeed = component().illustrationSeed();
        status.emptyStatus = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Proxies),
            std::move(placeholder));
        // Stays null when there are no groups, and the switcher then gets only the empty status.
        ComponentPtr content;
        if (!empty)
            content = std::make_shared<toolkit::LayoutBuilder>(
                [this, shown](toolkit::BuildContext& inner,
                              const toolkit::BoxConstraints& constraints) {
                    return lanes(inner, constraints.maxWidth, shown);
                });
        return std::make_shared<lumiq::NullStatusSwitcher>(std::move(status), std::move(content));
    }

private:
    // What one build read of the page's state; the layout lays out from it.
    struct Shown {
        // The groups, the unfold set and the card type come from this one value, so indices and
        // names taken from it agree with each other.
        models::ProxiesListState state;
        models::ViewMode mode = models::ViewMode::Desktop;
        models::ProxiesLayout layout = models::ProxiesLayout::Standard;
    };

    // Lays out one snapshot for one width. The order matters: the members are filled first,
    // because isUnfolded, rowsExtent, appendGroup and header all read them while the slivers are
    // being built.
    ComponentPtr lanes(toolkit::BuildContext& context, double width,
                       std::shared_ptr<const Shown> shown)
    {
        m_laidOut = std::move(shown);
        m_geometry = listGeometryFor(width, m_laidOut->mode, m_laidOut->layout,
                                     lumiq::halfTextScaleOf(context));
        lumiq::Measure& measure = lumiq::Measure::of(context);
        // The vertical measures that both the offsets and the slivers are built from. If a header,
        // a card row or the gap between groups were drawn with another height, the scroll targets
        // would miss their groups.
        m_pitches =
            GroupPitches{.header = groupHeaderExtent(context),
                         .row = proxyCardExtentWithGap(measure, m_laidOut->state.proxyCardType),
                         .spacing = m_geometry.spacing};
        // Height of the frame's header, which the content scrolls beneath. It is kept for toggle,
        // which needs it to tell what part of the viewport is covered.
        m_inset = lumiq::headerExtentOf(context);
        const models::GroupsState& groups = m_laidOut->state.groups;
        // One entry per group, in the order of the groups, so the same index serves extents,
        // m_offsets and the groups themselves.
        std::vector<GroupExtent> extents;
        extents.reserve(groups.size());
        for (const models::GroupView group : groups)
            extents.push_back({group.size(), isUnfolded(group.name())});
        // The offsets leave out the inset at the top of each lane; it is added below for the
        // spans, while topOf returns the offsets as they are.
        m_offsets = groupOffsets(extents, m_geometry.lanes, m_geometry.columns, m_pitches);

        // At least one lane, since the count is used as a divisor below and the search for the
        // longest lane needs an element.
        const std::size_t laneCount = std::size_t(std::max(1, m_geometry.lanes));
        std::vector<std::vector<ComponentPtr>> slivers(laneCount);
        std::vector<std::vector<PinnedSpan>> spans(laneCount);
        std::vector<double> laneEnds(laneCount, 0.0);
        // Each lane starts below the frame's header, so that its first group is not covered at
        // scroll position 0.
        for (auto& lane : slivers)
            lane.push_back(gap(m_inset));
        for (std::size_t index = 0; index < groups.size(); ++index) {
            // Groups are dealt in turn: with 2 lanes and 5 groups, lane 0 gets groups 0, 2 and 4
            // and lane 1 gets groups 1 and 3.
            const std::size_t lane = index % laneCount;
            const double rows = rowsExtent(extents[index]);
            appendGroup(slivers[lane], index, extents[index]);
            // A folded or empty group has no rows to scroll beneath its header, so it gets no
            // span. The span starts at the header's top, measured from the start of the lane and
            // thus with the inset.
            if (rows > 0)
                spans[lane].push_back({index, m_inset + m_offsets[index], rows});
            // Overwritten by each later group of the lane, so the last one sets the end. The inset
            // is left out, which does no harm because it is the same in each lane and only
            // differences count.
            laneEnds[lane] = m_offsets[index] + m_pitches.header + rows + m_pitches.spacing;
        }
        // Every lane scrolls as far as the longest, so that the first one, which tells the
        // scroll position its extents, speaks for all.
        const double longest = *std::ranges::max_element(laneEnds);
        // Pads the shorter lanes. With ends at 900 and 600, the second lane gets 300 more than the
        // first, on top of the clearance and padding that both receive. A lane without groups
        // still has its end at 0 and is filled in the same way.
        for (std::size_t lane = 0; lane < laneCount; ++lane)
            slivers[lane].push_back(gap(longest - laneEnds[lane] +
                                        lumiq::bottomClearanceOf(context) + kPageBottomPadding));

        // Held by shared pointers because the viewport callback keeps them and may be called more
        // than once; it therefore copies each lane's list and does not move it out.
        auto laneSlivers =
            std::make_shared<std::vector<std::vector<ComponentPtr>>>(std::move(slivers));
        auto laneSpans = std::make_shared<std::vector<std::vector<PinnedSpan>>>(std::move(spans));
        toolkit::ScrollableOptions scrolling;
        scrolling.controller = &m_controller;
        // One scrollable drives all the lanes: each receives the same offset, so they move
        // together and m_controller has a single position to read and to set.
        return std::make_shared<toolkit::Scrollable>(
            scrolling, [this, laneSlivers, laneSpans](toolkit::BuildContext&,
                                                      toolkit::ViewportOffset& offset) {
                std::vector<ComponentPtr> row;
                // The lane number is the key, so a lane keeps its identity when its groups change.
                // Each lane takes an equal share of the width.
                for (std::size_t lane = 0; lane < laneSlivers->size(); ++lane)
                    row.push_back(toolkit::Flexible::expanded(std::make_shared<ProxiesLane>(
                        ProxiesLane::Options{
                            .offset = &offset,
                            .leads = lane == 0,
                            .slivers = (*laneSlivers)[lane],
                            .spans = (*laneSpans)[lane],
                            .inset = m_inset,
                            .headerExtent = m_pitches.header,
                            .header = [this](std::size_t group) { return header(group); }},
                        toolkit::Key::value(std::to_string(lane)))));
                toolkit::FlexOptions across;
                across.spacing = m_geometry.spacing;
                across.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                return std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets::symmetric(kPageSidePadding, 0),
                    std::make_shared<toolkit::Flex>(across, std::move(row)));
            });
    }

    // Adds one group as header, rows and trailing gap. The heights must add up to what lanes puts
    // into the lane's end, or the padding at the bottom no longer evens out the lanes.
    void appendGroup(std::vector<ComponentPtr>& lane, std::size_t index, const GroupExtent& extent)
    {
        const std::string name = m_laidOut->state.groups[index].name();
        // Keys go by name, not by index, so a group keeps its identity when the order changes. The
        // prefixes keep the header and the rows of one group apart, as they are siblings in the
        // lane.
        lane.push_back(std::make_shared<toolkit::SliverToBoxAdapter>(
            header(index), toolkit::Key::value("header." + name)));
        // A folded group still gets its body, which is told through unfolded that it is closed;
        // only a group without proxies goes without one.
        if (extent.proxies > 0)
            lane.push_back(std::make_shared<GroupBody>(
                component().container(),
                GroupBody::Options{.groups = m_laidOut->state.groups,
                                   .group = index,
                                   .columns = std::max(1, m_geometry.columns),
                                   .cardType = m_laidOut->state.proxyCardType,
                                   .rowPitch = m_pitches.row,
                                   .unfolded = extent.unfolded},
                toolkit::Key::value("rows." + name)));
        lane.push_back(gap(m_pitches.spacing));
    }

    // Serves two callers: appendGroup for the header in the flow of the list, and the lanes
    // through their callback for a pinned one. Both read the same snapshot, so the two show the
    // same fold state. The callbacks hand back a name, which is looked up again on a tap.
    ComponentPtr header(std::size_t index)
    {
        const models::GroupView group = m_laidOut->state.groups[index];
        return std::make_shared<GroupHeader>(
            component().container(),
            GroupHeader::Options{
                .groupName = group.name(),
                .groupType = group.group().type,
                .icon = group.group().icon,
                .unfolded = isUnfolded(group.name()),
                .compactActions = m_geometry.laneInnerWidth < kLabelledActionsWidth,
                .onChange = [this](const std::string& name) { toggle(name); },
                .onScrollToSelected = [this](const std::string& name) { scrollToSelected(name); }},
            toolkit::Key::value(group.name()));
    }

    // Height of the group's cards, 0 when folded or empty. The division rounds up: 7 proxies in 3
    // columns give (7 + 2) / 3 = 3 rows, and 6 give 8 / 3 = 2. The tail is added once per group,
    // not per row.
    [[nodiscard]] double rowsExtent(const GroupExtent& extent) const
    {
        if (!extent.unfolded || extent.proxies == 0)
            return 0;
        const std::size_t columns = std::size_t(std::max(1, m_geometry.columns));
        return double((extent.proxies + columns - 1) / columns) * m_pitches.row + kRowsTail;
    }

    [[nodiscard]] bool isUnfolded(const std::string& name) const
    {
        return m_laidOut->state.currentUnfoldSet.contains(name);
    }

    // Place of the group in the last layout, the first one if a name occurs twice; none when the
    // group is no longer listed.
    [[nodiscard]] std::optional<std::size_t> indexOf(const std::string& name) const
    {
        for (std::size_t index = 0; index < m_laidOut->state.groups.size(); ++index)
            if (m_laidOut->state.groups[index].name() == name)
                return index;
        return std::nullopt;
    }

    // The scroll position that puts the group's top right under the frame's header; 0 while
    // nothing scrolls.
    [[nodiscard]] double topOf(std::size_t index) const
    {
        // The index check keeps the lookup within the offsets of the last layout.
        if (!m_controller.hasClients() || m_controller.position().maxScrollExtent() <= 0 ||
            index >= m_offsets.size())
            return 0;
        return m_offsets[index];
    }

    // Folds or unfolds a group. The scroll position is settled first, while offsets and position
    // still describe the same layout; the new set is stored afterwards.
    void toggle(const std::string& name)
    {
        if (const auto index = indexOf(name); index && m_controller.hasClients()) {
            const toolkit::ScrollPosition& position = m_controller.position();
            const auto target =
                keepHeaderInView(topOf(*index), m_pitches.header,
                                 ScrollView{.position = position.pixels(),
                                            .viewport = position.viewportDimension(),
                                            .headerExtent = m_inset,
                                            .maxScroll = position.maxScrollExtent()});
            if (target)
                m_controller.jumpTo(*target);
        }
        // The set as it stands now: a second tap may come before the first one's layout.
        reactive::Container& container = this->container();
        records::OrderedSet<std::string> names =
            container.read(providers::proxiesListStateProvider).currentUnfoldSet;
        // erase tells whether the name was in the set: with A and B unfolded, a tap on B leaves A,
        // and a tap on C adds C.
        if (!names.erase(name))
            names.insert(name);
        providers::proxiesActionOf(container).updateCurrentUnfoldSet(names);
    }

    // Brings the row of the selected card into view. It does nothing when the group is gone,
    // nothing is attached to the controller, or no row is found for the selection.
    void scrollToSelected(const std::string& name)
    {
        const auto index = indexOf(name);
        if (!index || !m_controller.hasClients())
            return;
        const models::GroupView group = m_laidOut->state.groups[*index];
        // Read at the moment of the tap and not watched, so a new selection does not rebuild the
        // list from here.
        const std::optional<std::string> selected =
            component().container().read(providers::selectedProxyNameProvider(name));
        // Names in the group's own order, since the row is worked out from the place of the
        // selected name and the column count of the last layout.
        std::vector<std::string> names;
        names.reserve(group.size());
        for (const models::Proxy& proxy : group)
            names.push_back(proxy.name);
        const auto row =
            selectedRowOffset(m_geometry.columns, names, selected.value_or(""), m_pitches.row);
        if (!row)
            return;
        const toolkit::ScrollPosition& position = m_controller.position();
        // The row offset counts from the group, so the group's top is added. The clamp keeps the
        // target reachable: a top of 400 and a row at 300 with a maximum of 600 scroll to 600, not
        // 700.
        const double target = std::clamp(topOf(*index) + *row, position.minScrollExtent(),
                                         position.maxScrollExtent());
        m_controller.animateTo(target, kScrollToSelectedMotion, toolkit::curves::easeOutCubic());
    }

    // Of the last layout, for the scroll targets and the headers its lanes pin.
    std::shared_ptr<const Shown> m_laidOut = std::make_shared<const Shown>();
    ListGeometry m_geometry;
    GroupPitches m_pitches;
    double m_inset = 0;
    // One per group, in group order and without the inset; empty before the first layout.
    std::vector<double> m_offsets;
    // Lives in the state and not in a build, so that the scroll position carries over when the
    // list is laid out again.
    toolkit::ScrollController m_controller;
};

} // namespace

std::unique_ptr<toolkit::State> ProxiesListView::createState() const
{
    return std::make_unique<ProxiesListViewState>();
}

} // namespace views::proxies
