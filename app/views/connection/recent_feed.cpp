#include "app/views/connection/recent_feed.h"

#include "app/features/connection/live_poll_ranking.h"
#include "app/features/connection/record_texts.h"
#include "app/features/connection/views/connection_feed_parts.h"
#include "app/features/connection/views/tracker_info_lists.h"
#include "app/features/mitm/module_editor.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/screen_state.h"
#include "app/widgets/records/record_table_frame.h"

#include "app/common/search_query.h"

#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/scroll/floating_scrollbar.h"
#include "lumiq_ui/scroll/follow_end_scroll_physics.h"
#include "lumiq_ui/scroll/scroll_to_end_box.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"

#include <cmath>
#include <limits>

namespace views::connection {

namespace {

// The place of a scrollbar fraction among n items, 0 being the oldest at the bottom.
std::size_t indexAtFraction(double fraction, std::size_t count)
{
    return std::size_t(std::lround(std::clamp(fraction, 0.0, 1.0) * double(count - 1)));
}

class RecentFeedState final : public ui::ScreenState<RecentFeed> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        const features::connection::TrackerInfoListState& state =
            component().list().state().value();
        TrackerFilterController& filters = component().filters();
        const features::connection::TrackerInfoList shown =
            features::connection::filteredConnections(
                state.trackerInfos, filters.state().value().filters, state.query, m_haystacks);
        const bool narrowed = filters.hasFilters() || !common::SearchQuery(state.query).isEmpty();
        auto empty = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Requests),
            lumiq::NullStatusOptions{
                .message = QString::fromStdString(messages.nullTip(messages.requests()))});
        features::connection::TrackerRowFeed feed{
            false, QString::fromStdString(messages.details(messages.request())), m_actions};
        auto table =
            std::make_shared<widgets::RecordTableFrame<features::connection::TrackerInfoPtr>>(
                component().container(), "requests", shown, widgets::Reverse::Yes,
                features::connection::feedColumns(context, features::connection::Feed::Recent),
                [this, feed](toolkit::BuildContext& context,
                             const features::connection::TrackerTable& table,
                             const features::connection::TrackerInfoList& records) {
                    return body(context, feed, table, records);
                });
        return std::make_shared<lumiq::NullStatusSwitcher>(
            lumiq::NullStatusSwitcherOptions{
                .isEmpty = shown->empty(), .filtered = narrowed, .emptyStatus = std::move(empty)},
            std::move(table));
    }

protected:
    void initState() override
    {
        m_actions = std::make_shared<const features::connection::TrackerRowActions>(
            features::connection::TrackerRowActions{
                .container = &component().container(),
                .openModuleEditor = features::mitm::moduleEditorOpener(component().container())});
        if (!component().scrollController())
            m_ownScroll =
                std::make_unique<toolkit::ScrollController>(std::numeric_limits<double>::max());
        m_physics = std::make_shared<lumiq::FollowEndScrollPhysics>(
            [list = &component().list()] { return list->state().value().autoScrollToEnd; });
        m_listListener = component().list().state().addListener([this] { setState([] {}); });
        m_grouped = isGrouped();
        m_filterListener = component().filters().state().addListener([this] {
            // Grouping on or off puts another list under the controller, which starts it where
            // the controller starts every list; it opens at the newest, as the feed does.
            if (const bool grouped = isGrouped(); grouped != m_grouped) {
                m_grouped = grouped;
                showNewestAfterFrame();
            }
            setState([] {});
        });
        showNewestAfterFrame();
    }
    void dispose() override
    {
        component().list().state().removeListener(m_listListener);
        component().filters().state().removeListener(m_filterListener);
    }

private:
    [[nodiscard]] bool isGrouped() const
    {
        return component().filters().state().value().grouping.has_value();
    }

    // The list's rows are measured only once laid out, so the end is reached after the frame,
    // for a host's controller and for the feed's own. A list that is going may still share the
    // controller while it fades out; each list goes to its own end.
    void showNewestAfterFrame()
    {
        scheduler().addPostFrameCallback([this, alive = this->alive()](auto) {
            if (!alive.isAlive())
                return;
            for (toolkit::ScrollPosition* position : scrollController()->positions())
                if (position->hasContentDimensions())
                    position->jumpTo(position->maxScrollExtent());
        });
        scheduler().scheduleFrame();
    }

    toolkit::ScrollController* scrollController() const
    {
        return component().scrollController() ? component().scrollController() : m_ownScroll.get();
    }

    toolkit::ComponentPtr body(toolkit::BuildContext& context,
                               const features::connection::TrackerRowFeed& feed,
                               const features::connection::TrackerTable& table,
                               const features::connection::TrackerInfoList& records)
    {
        toolkit::ScrollController* scroll = scrollController();
        TrackerFilterController& filters = component().filters();
        if (auto groups = filters.group(*records, widgets::Reverse::Yes)) {
            auto shared = std::make_shared<
                const std::vector<widgets::RecordGroup<features::connection::TrackerInfoPtr>>>(
                std::move(*groups));
            lumiq::FloatingScrollbarOptions bar{
                .controller = scroll, .labelBuilder = [shared](double fraction) {
                    if (shared->empty())
                        return std::optional<QString>();
                    const auto& group = (*shared)[indexAtFraction(fraction, shared->size())];
                    return std::optional<QString>(QString::fromStdString(
                        features::connection::formatTimestamp(group.items.front()->start)));
                }};
            return std::make_shared<lumiq::FloatingScrollbar>(
                std::move(bar),
                std::make_shared<features::connection::TrackerInfoGroupedList>(
                    shared, *filters.state().value().grouping, feed, table,
                    features::connection::TrackerListOptions{
                        scroll, nullptr, features::connection::feedPadding(context)}));
        }
        features::connection::TrackerInfoListController& list = component().list();
        lumiq::ScrollToEndBoxOptions follow{
            .controller = scroll,
            .following = list.state().value().autoScrollToEnd,
            .onEndLeft = [&list] { list.setAutoScrollToEnd(false); },
            .onEndReached = component().onShowLatest()};
        lumiq::FloatingScrollbarOptions bar{
            .controller = scroll, .labelBuilder = [records](double fraction) {
                if (records->empty())
                    return std::optional<QString>();
                return std::optional<QString>(
                    QString::fromStdString(features::connection::formatTimestamp(
                        (*records)[indexAtFraction(fraction, records->size())]->start)));
            }};
        return std::make_shared<lumiq::FloatingScrollbar>(
            std::move(bar),
            std::make_shared<lumiq::ScrollToEndBox>(
                std::move(follow),
                features::connection::trackerInfoList(
                    records, feed, table,
                    features::connection::TrackerListOptions{
                        scroll, m_physics, features::connection::feedPadding(context)})));
    }

    std::shared_ptr<const features::connection::TrackerRowActions> m_actions;
    std::unique_ptr<toolkit::ScrollController> m_ownScroll;
    toolkit::ScrollPhysics::Ptr m_physics;
    common::SearchHaystackCache m_haystacks;
    toolkit::ListenerId m_listListener = 0;
    toolkit::ListenerId m_filterListener = 0;
    bool m_grouped = false;
};

} // namespace

std::unique_ptr<toolkit::State> RecentFeed::createState() const
{
    return std::make_unique<RecentFeedState>();
}

} // namespace views::connection
