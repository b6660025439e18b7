#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

namespace common {

// 64-bit record ids: 41 bits of milliseconds since 2024-01-01T00:00:00Z, 10 bits of node and
// 12 bits of sequence. One generator serves the whole process, background workers included,
// so ids never collide across threads.
//
// Ids run on a logical clock that never goes back: when the wall clock is behind the last id
// (it was set back) or a millisecond's 4,096 sequence numbers are used up, the generator moves
// its logical millisecond one step ahead instead of failing or waiting.
class Snowflake final {
public:
    using Clock = std::function<std::int64_t()>; // milliseconds since the Unix epoch

    static constexpr std::int64_t kEpochMilliseconds = 1'704'067'200'000;
    static constexpr std::int64_t kNode = 1;

    explicit Snowflake(Clock clock);

    // Strictly increasing from one call to the next; safe from any thread.
    [[nodiscard]] std::int64_t id();

private:
    Clock m_clock;
    std::mutex m_mutex;
    std::int64_t m_lastMilliseconds = -1;
    std::int64_t m_sequence = 0;
};

// The process-wide generator on the system clock.
[[nodiscard]] Snowflake& snowflake();

} // namespace common
