#include "app/common/snowflake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

namespace common {
namespace {

class SnowflakeTest : public ::testing::Test {
protected:
    std::int64_t m_now = Snowflake::kEpochMilliseconds + 1'000;
    Snowflake m_generator{[this] { return m_now; }};
};

TEST_F(SnowflakeTest, LaysOutTimeNodeAndSequence)
{
    const std::int64_t id = m_generator.id();
    EXPECT_EQ(id >> 22, 1'000);
    EXPECT_EQ((id >> 12) & 0x3ff, 1);
    EXPECT_EQ(id & 0xfff, 0);
    EXPECT_EQ(m_generator.id(), id + 1);
}

TEST_F(SnowflakeTest, MovesToTheNextMillisecondWhenTheSequenceWraps)
{
    std::vector<std::int64_t> ids;
    for (int i = 0; i < 4'097; ++i)
        ids.push_back(m_generator.id());
    EXPECT_EQ(ids[4'095] & 0xfff, 4'095);
    EXPECT_EQ(ids[4'096] >> 22, 1'001);
    EXPECT_EQ(ids[4'096] & 0xfff, 0);
    // The wall clock catching up with the logical millisecond continues its sequence.
    m_now += 1;
    EXPECT_EQ(m_generator.id(), ids[4'096] + 1);
}

TEST_F(SnowflakeTest, KeepsIncreasingWhenTheClockGoesBack)
{
    const std::int64_t first = m_generator.id();
    m_now -= 5'000;
    const std::int64_t second = m_generator.id();
    EXPECT_EQ(second, first + 1);
    m_now += 10'000;
    EXPECT_EQ(m_generator.id() >> 22, 6'000);
}

TEST(Snowflake, ProcessWideGeneratorIsUniqueAcrossThreads)
{
    constexpr int kThreads = 4;
    constexpr int kIdsPerThread = 20'000;
    std::vector<std::vector<std::int64_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&ids, t] {
            for (int i = 0; i < kIdsPerThread; ++i)
                ids[t].push_back(snowflake().id());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::set<std::int64_t> all;
    for (const auto& perThread : ids) {
        EXPECT_TRUE(std::is_sorted(perThread.begin(), perThread.end()));
        all.insert(perThread.begin(), perThread.end());
    }
    EXPECT_EQ(all.size(), std::size_t{kThreads * kIdsPerThread});
}

} // namespace
} // namespace common
