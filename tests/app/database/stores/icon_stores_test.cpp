#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/icon_records_dao.h"
#include "app/database/stores/icon_sets_dao.h"
#include "tests/support/await_task.h"
#include "tests/support/database/store_fixture.h"

namespace database {
namespace {

using test_support::resultOf;

using IconSetsDaoTest = StoreTest;

TEST_F(IconSetsDaoTest, RoundTripsInListOrder)
{
    const models::IconSet flags{4,
                                "Flags",
                                "https://example.test/flags.json",
                                {{"Hong_Kong.png", "https://example.test/hk.png"},
                                 {"Japan.png", "https://example.test/jp.png"}},
                                models::DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000),
                                0};
    const models::IconSet local{2, "Local", "", {}, std::nullopt, std::nullopt};
    const models::IconSet later{1, "Later", "", {}, std::nullopt, std::nullopt};
    for (const auto& set : {local, later, flags})
        upsertRow(*connection, iconSetCompanion(set));
    EXPECT_EQ(IconSetsDao::all().read(*connection),
              (std::vector<models::IconSet>{flags, later, local}));
    EXPECT_EQ(*iconSetCompanion(local, 3).find("order"), SqlValue(std::int64_t{3}));
}

TEST_F(IconSetsDaoTest, LeavesOutASetWithDamagedIcons)
{
    upsertRow(*connection, iconSetCompanion({1, "a", "", {}, std::nullopt, std::nullopt}));
    connection->execute("INSERT INTO icon_sets (id, name, url, icons) VALUES (2, 'b', '', '[{')");
    EXPECT_EQ(IconSetsDao::all().read(*connection).size(), 1U);
    EXPECT_EQ(warnings.size(), 1U);
}

class IconRecordsDaoTest : public StoreTest {
protected:
    // Records url-0 … url-(count-1), url-i used at time i.
    void fill(int count)
    {
        connection->transaction([&](Connection& c) {
            for (int i = 0; i < count; ++i)
                c.execute("INSERT INTO icon_records (url, last_accessed) VALUES (?, ?)",
                          {"url-" + std::to_string(i), std::int64_t{i}});
        });
    }
    std::int64_t count() { return countRows(iconRecordsTable()).read(*connection); }
    std::optional<std::int64_t> accessedAt(const std::string& url)
    {
        const auto rows = selectRows<IconRecord>(columnEquals("url", url)).read(*connection);
        return rows.empty() ? std::nullopt : std::optional(rows.front().lastAccessed);
    }
};

TEST_F(IconRecordsDaoTest, TheThousandAndFirstUrlPushesOutTheOldest)
{
    fill(1000);
    IconRecordsDao::recordAccess(*connection, "new", 5000);
    EXPECT_EQ(count(), kIconRecordLimit);
    EXPECT_FALSE(accessedAt("url-0"));
    EXPECT_EQ(accessedAt("url-1"), 1);
    EXPECT_EQ(accessedAt("new"), 5000);
}

TEST_F(IconRecordsDaoTest, ReusingAStoredUrlUpdatesItsTimeAndDeletesNothing)
{
    fill(1000);
    IconRecordsDao::recordAccess(*connection, "url-0", 5000);
    EXPECT_EQ(count(), kIconRecordLimit);
    EXPECT_EQ(accessedAt("url-0"), 5000);
    EXPECT_EQ(accessedAt("url-1"), 1);
}

TEST_F(IconRecordsDaoTest, PrunesBackToTheLimitFromAnyCount)
{
    fill(1005);
    IconRecordsDao::recordAccess(*connection, "new", 5000);
    EXPECT_EQ(count(), kIconRecordLimit);
    EXPECT_FALSE(accessedAt("url-5"));
    EXPECT_EQ(accessedAt("url-6"), 6);
}

TEST_F(IconRecordsDaoTest, ListsNewestFirstAndDeletesByUrl)
{
    auto executor = openExecutor();
    std::int64_t now = 100;
    const MillisecondClock clock = [&now] { return now++; };
    resultOf(IconRecordsDao::recordAccess(*executor, "a", clock));
    resultOf(IconRecordsDao::recordAccess(*executor, "b", clock));
    resultOf(IconRecordsDao::recordAccess(*executor, "a", clock));
    EXPECT_EQ(resultOf(IconRecordsDao::recent(*executor)),
              (std::vector<IconRecord>{{"a", 102}, {"b", 101}}));
    EXPECT_EQ(resultOf(IconRecordsDao::deleteByUrl(*executor, "b")), 1);
    EXPECT_EQ(resultOf(IconRecordsDao::deleteByUrl(*executor, "b")), 0);
    EXPECT_EQ(resultOf(IconRecordsDao::recent(*executor)), (std::vector<IconRecord>{{"a", 102}}));
}

TEST_F(IconRecordsDaoTest, AFailedRecordInsideAnOuterTransactionStoresNothing)
{
    fill(1001);
    EXPECT_THROW(connection->transaction([](Connection& c) {
        IconRecordsDao::recordAccess(c, "new", 5000);
        throw std::runtime_error("group write failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(count(), 1001);
    EXPECT_FALSE(accessedAt("new"));
}

} // namespace
} // namespace database
