/*
 * Checks that an index over connection records finds the newest record with the same id as a given
 * one. The index is fed either groups or a plain list, and whichever was set last answers the
 * lookups.
 */
#include "app/features/connection/latest_record_index.h"

#include <gtest/gtest.h>

namespace features::connection {
namespace {

TrackerInfoPtr record(std::string id, std::int64_t download)
{
    models::TrackerInfo info;
    info.id = std::move(id);
    info.download = download;
    return std::make_shared<const models::TrackerInfo>(std::move(info));
}

TrackerInfoGroups groupsOf(std::vector<widgets::RecordGroup<TrackerInfoPtr>> groups)
{
    return std::make_shared<const std::vector<widgets::RecordGroup<TrackerInfoPtr>>>(
        std::move(groups));
}

TEST(LatestRecordIndex, GivesTheNewestRecordOfTheConnection)
{
    const TrackerInfoPtr first = record("1", 10);
    const TrackerInfoPtr later = record("1", 20);
    const TrackerInfoPtr missing = record("9", 0);
    LatestRecordIndex index;
    // Both groups hold a record with id "1", and the one in the later group is expected.
    index.setGroups(groupsOf({{"a", {first}}, {"b", {later}}}));
    EXPECT_EQ(index.latestOf(first), later);
    // An id the index does not know gives back the record that was passed in, not null.
    EXPECT_EQ(index.latestOf(missing), missing);

    // A new groups object drops the index; the same object keeps it.
    const TrackerInfoPtr newest = record("1", 30);
    const auto next = groupsOf({{"a", {newest}}});
    index.setGroups(next);
    EXPECT_EQ(index.latestOf(first), newest);
    index.setGroups(next);
    EXPECT_EQ(index.latestOf(first), newest);

    // A plain list replaces the groups, and groups the list.
    const TrackerInfoPtr listed = record("1", 40);
    index.setList(
        std::make_shared<const std::vector<TrackerInfoPtr>>(std::vector<TrackerInfoPtr>{listed}));
    EXPECT_EQ(index.latestOf(first), listed);
    // The same groups object as before must be indexed again here, because the list came in
    // between.
    index.setGroups(next);
    EXPECT_EQ(index.latestOf(first), newest);
}

} // namespace
} // namespace features::connection
