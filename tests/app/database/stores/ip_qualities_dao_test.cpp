#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/ip_qualities_dao.h"
#include "tests/support/await_task.h"
#include "tests/support/database/store_fixture.h"

namespace database {
namespace {

using namespace std::chrono_literals;
using test_support::resultOf;

constexpr std::int64_t kNowSeconds = 1'700'000'000;

models::DateTime at(std::int64_t seconds)
{
    return models::DateTime::fromMillisecondsSinceEpoch(seconds * 1000);
}

models::IpQuality quality(const std::string& ip)
{
    models::IpQuality q;
    q.ip = ip;
    q.organization = "Example";
    q.asn = 64500;
    q.isVpn = true;
    return q;
}

class IpQualitiesDaoTest : public StoreTest {
protected:
    IpQualitiesDaoTest() : executor(openExecutor()), dao(*executor, [this] { return now; }) {}

    std::optional<IpQualityRecord> lookup(const std::string& ip)
    {
        return resultOf(dao.lookup(ip, 1h));
    }
    void save(const std::string& ip, std::int64_t checkedAt)
    {
        resultOf(dao.save(quality(ip), at(checkedAt), 1h));
    }
    std::int64_t rows() { return resultOf(get(*executor, countRows(ipQualitiesTable()))); }

    models::DateTime now = at(kNowSeconds);
    std::unique_ptr<Executor> executor;
    IpQualitiesDao dao;
};

TEST_F(IpQualitiesDaoTest, FreshFromExactlyTheMaximumAgeUpToNow)
{
    save("a", kNowSeconds - 3600);
    const auto found = lookup("a");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->quality, quality("a"));
    EXPECT_EQ(found->checkedAt, kNowSeconds - 3600);

    now = at(kNowSeconds + 1);
    EXPECT_FALSE(lookup("a"));
}

TEST_F(IpQualitiesDaoTest, AReportFromTheFutureIsNeitherReturnedNorKept)
{
    save("a", kNowSeconds + 60);
    EXPECT_EQ(rows(), 1);
    EXPECT_FALSE(lookup("a"));
    save("b", kNowSeconds);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(lookup("b"));
}

TEST_F(IpQualitiesDaoTest, SavingPrunesOtherExpiredAddressesAndReplacesItsOwn)
{
    save("b", kNowSeconds - 3601);
    save("a", kNowSeconds - 10);
    EXPECT_EQ(rows(), 1);
    save("a", kNowSeconds);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(lookup("a")->checkedAt, kNowSeconds);
}

TEST_F(IpQualitiesDaoTest, MissingFlagsReadFalseAndDamagedReportsReadAsAMiss)
{
    resultOf(executor->run([](Connection& c) {
        c.execute("INSERT INTO ip_qualities (ip, quality, checked_at) VALUES ('a', ?, ?), "
                  "('b', 'not json', ?)",
                  {R"({"ip":"a","source":"ipApi","type":"hosting"})", kNowSeconds, kNowSeconds});
    }));
    const auto found = lookup("a");
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->quality.isProxy || found->quality.isVpn || found->quality.isTor ||
                 found->quality.isAbuser);
    EXPECT_FALSE(lookup("b"));
    EXPECT_TRUE(test_support::waitUntil([&] { return warnings.size() == 1; }));
}

} // namespace
} // namespace database
