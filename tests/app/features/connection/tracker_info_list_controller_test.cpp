/*
 * Drives the list of shown connections and the saved grouping of the requests. The controller
 * starts from a state of list, query and a flag for following the end; a new answer either
 * replaces the list or is merged behind it, depending on that flag, and listeners hear of a state
 * that differs. The grouping test goes through a reactive container and checks both the stored
 * setting and what is read back.
 */
#include "app/features/connection/tracker_info_list_controller.h"

#include "app/features/connection/requests_grouping.h"
#include "app/providers/settings_holders.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace features::connection {
namespace {

TrackerInfoPtr connectionWithId(std::string id)
{
    models::TrackerInfo info;
    info.id = std::move(id);
    return std::make_shared<const models::TrackerInfo>(std::move(info));
}

// Makes new record objects on each call, so lists built from equal ids share no pointers and a
// merge has to match by id.
TrackerInfoList listOf(const std::vector<std::string>& ids)
{
    auto list = std::make_shared<std::vector<TrackerInfoPtr>>();
    for (const std::string& id : ids)
        list->push_back(connectionWithId(id));
    return list;
}

std::vector<std::string> idsOf(const TrackerInfoList& list)
{
    std::vector<std::string> ids;
    for (const TrackerInfoPtr& info : *list)
        ids.push_back(info->id);
    return ids;
}

TEST(TrackerInfoListController, FollowingTheEndTakesEveryAnswerWhole)
{
    TrackerInfoListController controller({listOf({"a", "b", "c"}), "", true});
    const TrackerInfoList shorter = listOf({"c"});
    controller.replaceTrackerInfos(shorter);
    EXPECT_EQ(controller.state().value().trackerInfos, shorter);
}

TEST(TrackerInfoListController, AwayFromTheEndMergesTheAnswerBehindTheShownList)
{
    using Ids = std::vector<std::string>;
    struct Case {
        const char* name;
        Ids next;
        Ids expected;
    };
    // The first id of the answer is looked up in the shown list; what precedes it stays and the
    // whole answer follows. "c" is at index 2, so "a" and "b" stay; "b" is at index 1, so just "a"
    // stays and the old "d" goes. An empty answer clears the list.
    const Case cases[] = {
        {"overlapping", {"c", "d", "e"}, {"a", "b", "c", "d", "e"}},
        {"no common first id", {"x", "y"}, {"a", "b", "c", "d", "x", "y"}},
        {"a shorter overlap", {"b", "c"}, {"a", "b", "c"}},
        {"the same start", {"a", "z"}, {"a", "z"}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrackerInfoListController controller({listOf({"a", "b", "c", "d"}), "q", false});
        controller.replaceTrackerInfos(listOf(c.next));
        EXPECT_EQ(idsOf(controller.state().value().trackerInfos), c.expected);
        EXPECT_EQ(controller.state().value().query, "q");
    }
}

TEST(TrackerInfoListController, KeepsAtMost2000Entries)
{
    std::vector<std::string> old;
    for (int i = 0; i < 1999; ++i)
        old.push_back("old" + std::to_string(i));
    TrackerInfoListController controller({listOf(old), "", false});
    controller.replaceTrackerInfos(listOf({"n0", "n1", "n2", "n3", "n4"}));
    const auto ids = idsOf(controller.state().value().trackerInfos);
    // 1,999 old and 5 new entries make 2,004; the cut takes the last four, so "n0" is the one new
    // entry left.
    ASSERT_EQ(ids.size(), kMaxTrackerInfos);
    EXPECT_EQ(ids[1998], "old1998");
    EXPECT_EQ(ids.back(), "n0");
}

TEST(TrackerInfoListController, TellsListenersOnlyOfStatesThatDiffer)
{
    const TrackerInfoList list = listOf({"a"});
    TrackerInfoListController controller({list, "", true});
    int told = 0;
    const toolkit::ListenerSubscription listening(controller.state(), [&] { ++told; });
    // Another list object with the same record pointers counts as the same state.
    controller.replaceTrackerInfos(std::make_shared<const std::vector<TrackerInfoPtr>>(*list));
    controller.setQuery("");
    EXPECT_EQ(told, 0);
    controller.setAutoScrollToEnd(false);
    // Away from the end, "b" is merged behind "a", which is the second change.
    controller.replaceTrackerInfos(listOf({"b"}));
    EXPECT_EQ(told, 2);
}

TEST(RequestsGrouping, IsRememberedByNameUnderRequests)
{
    reactive::Container container;
    EXPECT_EQ(savedRequestsGrouping(container), std::nullopt);

    saveRequestsGrouping(container, models::RecordGrouping::Host);
    EXPECT_EQ(container.read(providers::appSettingProvider).recordGroupings.at("requests"), "host");
    EXPECT_EQ(savedRequestsGrouping(container), models::RecordGrouping::Host);

    // Saving no grouping removes the entry instead of storing an empty name.
    saveRequestsGrouping(container, std::nullopt);
    EXPECT_FALSE(
        container.read(providers::appSettingProvider).recordGroupings.contains("requests"));

    container.notifier(providers::appSettingProvider)->update([](models::AppSettingProps props) {
        props.recordGroupings.set("requests", "colour");
        props.recordGroupings.set("logs", "app");
        return props;
    });
    // A stored name that matches no grouping reads as none.
    EXPECT_EQ(savedRequestsGrouping(container), std::nullopt);
    saveRequestsGrouping(container, models::RecordGrouping::Exit);
    EXPECT_EQ(
        container.read(providers::appSettingProvider).recordGroupings,
        (records::OrderedMap<std::string, std::string>{{"logs", "app"}, {"requests", "exit"}}));
}

} // namespace
} // namespace features::connection
