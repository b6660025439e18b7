#include "app/common/snowflake.h"

#include <algorithm>
#include <chrono>

namespace common {

namespace {

constexpr std::int64_t kSequenceMask = 0xfff;

std::int64_t systemMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

Snowflake::Snowflake(Clock clock) : m_clock(std::move(clock)) {}

std::int64_t Snowflake::id()
{
    std::lock_guard lock(m_mutex);
    std::int64_t milliseconds = std::max(m_clock(), m_lastMilliseconds);
    if (milliseconds == m_lastMilliseconds) {
        m_sequence = (m_sequence + 1) & kSequenceMask;
        if (m_sequence == 0)
            ++milliseconds;
    } else {
        m_sequence = 0;
    }
    m_lastMilliseconds = milliseconds;
    return ((milliseconds - kEpochMilliseconds) << 22) | (kNode << 12) | m_sequence;
}

Snowflake& snowflake()
{
    static Snowflake generator(systemMilliseconds);
    return generator;
}

} // namespace common
